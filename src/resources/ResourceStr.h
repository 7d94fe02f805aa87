#pragma once
// Every fixed text the program shows or writes, in one place.
#include <QString>

namespace ResourceStr {
QString MainCaption();   // "Rigmo コントロール"
QString Version();       // " 1.4"
// Part pictures.
QString ImageFileError();   // "Cannot read the picture %1: %2"
}
