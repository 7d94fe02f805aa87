#include "ResourceStr.h"

#include <QCoreApplication>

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
QString SerialSettingsSaveFailed() { return QStringLiteral("シリアル設定を保存できません: %1"); }
// Command engine.
QString SendTableReadError() { return QStringLiteral("送信コマンドファイルを読込エラー"); }
QString NotSendTable() { return QStringLiteral("送信コマンドファイルではありません"); }
QString ReceiveTableReadError() { return QStringLiteral("受信コマンドファイルを読込エラー"); }
QString NotReceiveTable() { return QStringLiteral("受信コマンドファイルではありません"); }
QString LogCommandSent() { return QStringLiteral("コマンド送信"); }
QString LogReplyHead() { return QStringLiteral("受信コマンド=%1"); }
QString LogReplyParam() { return QStringLiteral("受信パラメータ=%1"); }
QString LogDigitCount() { return QStringLiteral("桁数=%1"); }
QString LogFieldCut() { return QStringLiteral("データの切り出し=%1"); }
QString LogPartValue() { return QStringLiteral("パーツ[%1]d=%2"); }
QString LogPartState() { return QStringLiteral("パーツ[%1]s=%2"); }
QString LogPendingDisplay() { return QStringLiteral("表示パーツ[%1]d"); }
QString LogConnected() { return QStringLiteral("接続しました"); }
QString LogDisconnected() { return QStringLiteral("切断しました"); }
QString LogStartupCommands() { return QStringLiteral("起動時コマンド"); }
QString LogPeriodicStarted() { return QStringLiteral("コマンド定期送信を開始しました"); }
QString LogPeriodicStopped() { return QStringLiteral("コマンド定期送信を停止しました"); }
QString ActionConnect() { return QStringLiteral("接続"); }
QString ActionDisconnect() { return QStringLiteral("切断"); }
QString ActionSendEnable() { return QStringLiteral("コマンド定期送信開始"); }
QString ActionSendDisable() { return QStringLiteral("コマンド定期送信停止"); }
QString ActionMonitor() { return QStringLiteral("モニター"); }
QString ActionMonitorDisplay() { return QStringLiteral("モニター表示"); }
QString LogMonitorStoppedForSave() { return QStringLiteral("モニターを停止しました。ログを保存します"); }
QString LogSaveError() { return QStringLiteral("ログファイルを保存できません"); }
// Shell.
QString PartsFileMissing()
{
    return QStringLiteral("パーツファイルを読み込めません。デフォルトのファイルを使用します");
}
QString SendCommandFileMissing()
{
    return QStringLiteral("送信コマンドファイルを読み込めません。デフォルトのファイルを使用します");
}
QString ReceiveCommandFileMissing()
{
    return QStringLiteral("受信コマンドファイルを読み込めません。デフォルトのファイルを使用します");
}
QString DesignChangedSave() { return QStringLiteral("デザインが変更されています。変更を保存しますか？"); }
QString SettingsSaveFailed() { return QStringLiteral("設定を保存できません: %1"); }
QString ProgramEnds() { return QStringLiteral("プログラムを終了します"); }
QString PanelEditModeCaption() { return QStringLiteral("パネル編集モード"); }
QString NotConnected() { return QStringLiteral("接続できません"); }
QString NoReply() { return QStringLiteral("応答ありません"); }
QString Monitoring() { return QStringLiteral(" モニター中"); }
QString WarningTitle() { return QStringLiteral("警告"); }
QString ConfirmTitle() { return QStringLiteral("確認"); }
QString ErrorTitle() { return QStringLiteral("エラー"); }

// Command table editors and the basic settings dialog.
QString EditorAlreadyRegistered() { return QStringLiteral("すでに登録されています"); }
QString EditorConfirmDelete() { return QStringLiteral("%1削除しますか？"); }
QString SendEditorSaveChanges() { return QStringLiteral("変更されています。保存しますか？"); }
QString ReceiveEditorSaveChanges() { return QStringLiteral("変更されています。上書保存しますか？"); }
QString EditorCommandLengthDiffers() { return QStringLiteral("コマンド長が異なります"); }
QString EditorSaveFailed() { return QStringLiteral("ファイルを保存できません: %1"); }
QString SendEditorFilter() { return QStringLiteral("コマンド定義ファイル|*.SCM|すべて|*.*"); }
QString ReceiveEditorFilter() { return QStringLiteral("受信コマンド|*.RCM|すべて|*.*"); }
QString PartsFileFilter() { return QStringLiteral("パーツファイル|*.DEF|すべてのファイル|*.*"); }
QString SendFileFilter() { return QStringLiteral("送信コマンドファイル|*.SCM|すべて|*.*"); }
QString ReceiveFileFilter() { return QStringLiteral("受信コマンドファイル|*.RCM|すべて|*.*"); }
QString GridAddRow() { return QStringLiteral("行の追加"); }
QString GridDeleteRow() { return QStringLiteral("行の削除"); }
QString MonitorClear() { return QStringLiteral("クリア"); }

// Parts files.
QString PartsFileReadFailed() { return QStringLiteral("ファイルの読み込みに失敗しました"); }
QString FileCannotBeWritten() { return QStringLiteral("ファイル %1 を作成できません。\n%2"); }
QString PartsFieldNotInteger() { return QStringLiteral("'%1' は整数ではありません（フィールド %2、%3）"); }
QString PartsFileOpenFilter() { return QStringLiteral("パーツファイル (*.DEF *.def);;すべてのファイル (*)"); }

// Part editors and the parts list.
QString EditorNotInteger(const QString& text) { return QStringLiteral("'%1' は整数ではありません").arg(text); }
QString EditorColourButton() { return QStringLiteral("色"); }
QString EditorGradientStart() { return QStringLiteral("開始色"); }
QString EditorImageMissing() { return QStringLiteral("指定したイメージ画像はありません"); }
QString PartsListSaved(const QString& file) { return QStringLiteral("ファイル名%1で保存しました").arg(file); }
QString PartsListAskSave() { return QStringLiteral("変更されています。上書保存しますか？"); }
QString PartsListAskApply(int number)
{
    return QStringLiteral("パーツ番号%1変更されています。更新しますか？").arg(number);
}
QString PartsListSaveAsTitle() { return QStringLiteral("パーツの別名保存"); }

QString FileLineProblem() { return QCoreApplication::translate("ResourceStr", "%1 の %2 行目: %3"); }
QString PartsFileHasNoParts() { return QCoreApplication::translate("ResourceStr", "%1 にパーツの定義がありません"); }
QString PartsLineTooLong() { return QCoreApplication::translate("ResourceStr", "行が長すぎます（%1 文字）"); }
QString DialLineNotADial()
{
    return QCoreApplication::translate("ResourceStr", "ダイヤルの番号（100～103）がありません");
}
QString DialPartsFileDamaged()
{
    return QCoreApplication::translate("ResourceStr",
                                       "ダイヤルパーツファイルを読めません。ダイヤルは既定値で動きます。\n%1\n"
                                       "保存の前に、元のファイルを %2 として残します。");
}
QString FileKeptAsBackup() { return QCoreApplication::translate("ResourceStr", "元のファイルを %1 として残しました"); }
QString BackupFailed()
{
    return QCoreApplication::translate("ResourceStr",
                                       "読めなかったファイル %1 は、控えを作れないので上書きしません。\n%2");
}
QString SettingsFileDamaged()
{
    return QCoreApplication::translate("ResourceStr", "設定ファイルを読めません。既定値を使います。\n%1");
}
QString SaveFailedAtExit() { return QCoreApplication::translate("ResourceStr", "%1 を保存できませんでした。"); }
QString ExitWithoutSaving() { return QCoreApplication::translate("ResourceStr", "保存せずに終了"); }
}
