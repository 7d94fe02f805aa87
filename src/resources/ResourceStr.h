#pragma once
// Every fixed text the program shows or writes, in one place.
#include <QString>

namespace ResourceStr {
QString MainCaption();   // "Rigmo コントロール"
QString Version();       // " 1.4"
// Part pictures.
QString ImageFileError();   // "Cannot read the picture %1: %2"

// Dial: monitor lines around a step by a step button or the wheel.
QString DialReplySuppressed();   // "受信周波数表示禁止"
QString DialReplyReleased();     // "受信周波数表示禁止解除"

// Numeric edit: the built-in popup menu.
QString NumEditUndo();
QString NumEditCut();
QString NumEditCopy();
QString NumEditPaste();
QString NumEditDelete();
QString NumEditSelectAll();

// Serial port component (ECommError messages).
QString CommAlreadyOpen();
QString CommOpenFailed();
QString CommTransThreadFailed();
QString CommReceiveThreadFailed();
QString CommBitRateFailed();
QString CommCharSizeFailed();
QString CommParityFailed();
QString CommStopBitFailed();
QString CommFlowCtrlFailed();
QString CommTimeoutsFailed();
QString CommXonFailed();
QString CommXoffFailed();
QString CommBufferFailed();

// Serial settings frame.
QString SerialNotInteger(const QString& text);
}
