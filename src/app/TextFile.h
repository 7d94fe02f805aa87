#pragma once
// The one reader and writer of the program's text files: UTF-8 (BOM skipped)
// or CP932 on reading, CP932 when every character fits (else UTF-8) on
// writing, CR LF line ends, atomic replacement.
#include <QString>
#include <QStringList>
