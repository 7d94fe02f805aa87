#include "ResourceStr.h"

namespace ResourceStr {
QString MainCaption() { return QStringLiteral("Rigmo コントロール"); }
QString Version() { return QStringLiteral(" 1.4"); }
QString ImageFileError() { return QStringLiteral("Cannot read the picture %1: %2"); }

QString DialReplySuppressed() { return QStringLiteral("受信周波数表示禁止"); }
QString DialReplyReleased() { return QStringLiteral("受信周波数表示禁止解除"); }

QString NumEditUndo() { return QStringLiteral("元に戻す(&U)"); }
QString NumEditCut() { return QStringLiteral("切り取り(&T)"); }
QString NumEditCopy() { return QStringLiteral("コピー(&C)"); }
QString NumEditPaste() { return QStringLiteral("貼り付け(&P)"); }
QString NumEditDelete() { return QStringLiteral("削除(&D)"); }
QString NumEditSelectAll() { return QStringLiteral("すべて選択(&A)"); }
}
