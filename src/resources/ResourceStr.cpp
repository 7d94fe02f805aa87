#include "ResourceStr.h"

namespace ResourceStr {
QString MainCaption() { return QStringLiteral("Rigmo コントロール"); }
QString Version() { return QStringLiteral(" 1.4"); }
QString ImageFileError() { return QStringLiteral("Cannot read the picture %1: %2"); }
}
