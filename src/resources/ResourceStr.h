#pragma once
// Every fixed text the program shows or writes, in one place. Those the user
// reads are translated (context "ResourceStr"); the monitor lines are not.
#include <QString>

namespace ResourceStr {
QString MainCaption();   // "Rigmo コントロール"
QString Version();   // " 1.4"
// Part pictures.
QString ImageFileError();   // "画像 %1 を読み込めません: %2"

// Dial: monitor lines around a step by a step button or the wheel.
QString DialReplySuppressed();   // "受信周波数表示禁止"
QString DialReplyReleased();   // "受信周波数表示禁止解除"
// Dial: the typed frequency's entry (its hint and why a value is refused;
// %1 and %2 the dial's limits in MHz).
QString TypedFrequencyHint();
QString TypedFrequencyUnreadable();
QString TypedFrequencyOutOfRange();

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
QString CommXonFailed();
QString CommXoffFailed();
QString CommBufferFailed();

// Serial settings frame.
QString SerialNotInteger(const QString& text);
QString SerialSettingsSaveFailed();   // "シリアル設定を保存できません: %1" (the file and the reason)
// Command engine: tables, command texts, replies, link, monitor log.
QString SendTableReadError();   // "送信コマンドファイルを読込エラー"
QString NotSendTable();   // "送信コマンドファイルではありません"
QString ReceiveTableReadError();   // "受信コマンドファイルを読込エラー"
QString NotReceiveTable();   // "受信コマンドファイルではありません"
QString LogCommandSent();   // "コマンド送信"
QString LogReplyHead();   // "受信コマンド=%1"
QString LogReplyParam();   // "受信パラメータ=%1"
QString LogDigitCount();   // "桁数=%1"
QString LogFieldCut();   // "データの切り出し=%1"
QString LogPartValue();   // "パーツ[%1]d=%2"
QString LogPartState();   // "パーツ[%1]s=%2"
QString LogPendingDisplay();   // "表示パーツ[%1]d"
QString LogConnected();   // "接続しました"
QString LogBandStackNotSaved();   // "バンドスタックを保存できません: %1"
QString LogBandStackIgnored();   // "[BandStack] の読めない項目を無視しました: %1"
QString LogDisconnected();   // "切断しました"
QString LogStartupCommands();   // "起動時コマンド"
QString LogPeriodicStarted();   // "コマンド定期送信を開始しました"
QString LogPeriodicStopped();   // "コマンド定期送信を停止しました"
QString ActionConnect();   // "接続"
QString ActionDisconnect();   // "切断"
QString ActionSendEnable();   // "コマンド定期送信開始"
QString ActionSendDisable();   // "コマンド定期送信停止"
QString ActionMonitor();   // "モニター"
QString ActionMonitorDisplay();   // "モニター表示"
QString LogMonitorStoppedForSave();   // "モニターを停止しました。ログを保存します"
QString LogSaveError();   // "ログファイルを保存できません"

// Shell: start warnings, close question, caption pieces, box titles.
QString PartsFileMissing();   // "パーツファイルを読み込めません。デフォルトのファイルを使用します"
QString SendCommandFileMissing();   // "送信コマンドファイルを読み込めません。デフォルトのファイルを使用します"
QString ReceiveCommandFileMissing();   // "受信コマンドファイルを読み込めません。デフォルトのファイルを使用します"
QString DesignChangedSave();   // "デザインが変更されています。変更を保存しますか？"
QString ProgramEnds();   // "プログラムを終了します"
QString SettingsSaveFailed();   // "設定を保存できません: %1" (the file and the reason)
QString PanelEditModeCaption();   // "パネル編集モード"
QString NotConnected();   // "接続できません"
QString NoReply();   // "応答ありません"
QString Monitoring();   // " モニター中" (with its own leading blank)
QString WarningTitle();   // "警告"
QString ConfirmTitle();   // "確認"
QString ErrorTitle();   // "エラー"

// Command table editors and the basic settings dialog.
QString EditorAlreadyRegistered();   // "すでに登録されています"
QString EditorConfirmDelete();   // "%1削除しますか？"
QString SendEditorSaveChanges();   // "変更されています。保存しますか？"
QString ReceiveEditorSaveChanges();   // "変更されています。上書保存しますか？"
QString EditorCommandLengthDiffers();   // "コマンド長が異なります"
QString EditorSaveFailed();   // "ファイルを保存できません: %1"
QString SendEditorFilter();   // "コマンド定義ファイル|*.SCM|すべて|*.*"
QString ReceiveEditorFilter();   // "受信コマンド|*.RCM|すべて|*.*"
QString PartsFileFilter();   // "パーツファイル|*.DEF|すべてのファイル|*.*"
QString SendFileFilter();   // "送信コマンドファイル|*.SCM|すべて|*.*"
QString ReceiveFileFilter();   // "受信コマンドファイル|*.RCM|すべて|*.*"
QString GridAddRow();   // "行の追加"
QString GridDeleteRow();   // "行の削除"
QString MonitorClear();   // "クリア"

// Parts files.
QString PartsFileReadFailed();   // "ファイルの読み込みに失敗しました"
QString FileCannotBeWritten();   // file %1 cannot be created: %2 (the reason)
QString PartsFieldNotInteger();   // %1 (the text) in field %2 (%3, its name) is no integer
QString PartsFileOpenFilter();   // the same filter as Qt writes it (both letter cases)

// Part editors and the parts list.
QString EditorNotInteger(const QString& text);   // "'%1' は整数ではありません"
QString EditorColourButton();   // "色"
QString EditorGradientStart();
QString EditorImageMissing();   // "指定したイメージ画像はありません"      // "開始色"
QString PartsListSaved(const QString& file);   // "ファイル名%1で保存しました"
QString PartsListAskSave();   // "変更されています。上書保存しますか？"
QString PartsListAskApply(int number);   // "パーツ番号%1変更されています。更新しますか？"
QString PartsListSaveAsTitle();   // "パーツの別名保存"

// Damaged, unreadable and oversized files.
QString FileLineProblem();   // "%1 の %2 行目: %3" (file, line number, what is wrong)
QString PartsFileHasNoParts();   // "%1 にパーツの定義がありません"
QString PartsLineTooLong();   // "行が長すぎます（%1 文字）"
QString DialLineNotADial();   // "ダイヤルの番号（100～103）がありません"
QString DialPartsFileDamaged();
// %1 the file, %2 its lines that were not fully used, %3 the copy kept
QString DialPartsLinesSkipped();
QString DialLineCutShort();
QString LineHasNulBytes();
// %1 the file, %2 its problems, %3 the copy kept
QString TableFileNotFullyUsed();
QString TableNulEndsText();
QString TableLineMayBeCut();
QString TableLineTooLong();   // %1 its length
// %1 the file, %2 what it lacked, %3 the copy kept
QString PartsFileNotFullyUsed();
QString PartPictureMissing();   // %1 the picture
QString PartsLineCutShort();   // the dials keep their defaults; %1 the problem, %2 the copy kept before saving
QString FileKeptAsBackup();   // "元のファイルを %1 として残しました"
QString BackupFailed();   // the unread file %1 is not overwritten without a copy; %2 the reason
QString SettingsFileDamaged();   // %1 the problems, %2 the copy kept
QString SerialSettingsFileDamaged();   // %1 the problems, %2 the copy kept
QString SaveFailedAtExit();   // "%1 を保存できませんでした。" (the file)
QString ExitWithoutSaving();   // "保存せずに終了"
}
