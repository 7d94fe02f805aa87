#include "ResourceStr.h"

namespace ResourceStr {
QString MainCaption() { return QStringLiteral("Rigmo コントロール"); }
QString Version() { return QStringLiteral(" 1.4"); }
}
