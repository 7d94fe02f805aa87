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

// Serial port component.
QString CommAlreadyOpen() { return QStringLiteral("ポートは、すでにオープンされています"); }
QString CommOpenFailed() { return QStringLiteral("ポートをオープンできませんでした"); }
QString CommTransThreadFailed() { return QStringLiteral("送信用スレッドを生成できませんでした"); }
QString CommReceiveThreadFailed() { return QStringLiteral("受信用スレッドを生成できませんでした"); }
QString CommBitRateFailed() { return QStringLiteral("通信速度の設定でエラーが発生しました"); }
QString CommCharSizeFailed() { return QStringLiteral("通信ビット数の設定でエラーが発生しました"); }
QString CommParityFailed() { return QStringLiteral("通信パリティチェックの設定でエラーが発生しました"); }
QString CommStopBitFailed() { return QStringLiteral("通信ストップビット数の設定でエラーが発生しました"); }
QString CommFlowCtrlFailed() { return QStringLiteral("通信フロー制御の設定で失敗しました"); }
QString CommTimeoutsFailed() { return QStringLiteral("通信タイムアウト時間の設定で失敗しました"); }
QString CommXonFailed() { return QStringLiteral("Ｘｏｎ文字の設定でエラーが発生しました"); }
QString CommXoffFailed() { return QStringLiteral("Ｘｏｆｆ文字の設定でエラーが発生しました"); }
QString CommBufferFailed() { return QStringLiteral("通信用ポートのバッファを準備できませんでした"); }

// Serial settings frame.
QString SerialNotInteger(const QString& text) { return QStringLiteral("'%1' is not a valid integer value").arg(text); }
}
