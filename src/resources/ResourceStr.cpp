/*
 * Supplies the interface, monitor and error texts, one function for each. Apart from the version,
 * a text is looked up through QCoreApplication::translate at the moment of the call, so it follows
 * the translator installed then and falls back to the Japanese source when there is no
 * translation. A few functions take a value and return the finished sentence. The others that
 * contain %1, %2 or %3 return the markers unfilled, and the caller completes them with
 * QString::arg.
 */
#include "ResourceStr.h"

#include "RigmoVersion.h"

#include <QCoreApplication>

namespace ResourceStr {
// The context is written out as a literal in each call because lupdate collects texts from the
// source and cannot follow a variable. Changing a Japanese text also changes its lookup key, so
// its old translation no longer matches.
QString MainCaption() { return QCoreApplication::translate("ResourceStr", "Rigmo コントロール"); }
// The blank and the macro are joined by literal concatenation, so RIGMO_VERSION has to be a string
// literal, not a number. No translation is looked up here.
QString Version() { return QStringLiteral(" " RIGMO_VERSION); }
// A single-value arg call replaces the lowest-numbered marker left, so the file goes in before the
// reason. In chained calls a file name that itself contains %2 would be altered by the second one;
// arg(file, reason) fills both in one pass.
QString ImageFileError() { return QCoreApplication::translate("ResourceStr", "画像 %1 を読み込めません: %2"); }

// Monitor lines read in the interface language; a saved log keeps them as shown.
QString DialReplySuppressed() { return QCoreApplication::translate("ResourceStr", "受信周波数表示禁止"); }
// Counterpart of DialReplySuppressed: the two lines bracket one step in the monitor, so their
// wording should stay a recognisable pair.
QString DialReplyReleased() { return QCoreApplication::translate("ResourceStr", "受信周波数表示禁止解除"); }
QString TypedFrequencyHint()
{
    // The examples are promises about how typed text is read: 7030 and 14074.5 count as kHz,
    // 14.074 as MHz. If that reading or the Enter and Esc keys change, this text must change too,
    // and so must the examples in TypedFrequencyUnreadable.
    return QCoreApplication::translate("ResourceStr",
                                       "7030 や 14074.5 は kHz、14.074 は MHz。Enter で同調、Esc で取り消し");
}
QString TypedFrequencyUnreadable()
{
    return QCoreApplication::translate("ResourceStr", "周波数として読めません（例: 7030、14074.5、14.074）");
}
QString TypedFrequencyOutOfRange()
{
    // The unit is part of the text, so the limits go in as bare MHz numbers, the lower one first.
    return QCoreApplication::translate("ResourceStr", "このダイヤルの範囲外です（%1～%2 MHz）");
}

// The ampersand makes the following letter the entry's mnemonic. U, T, C, P, D and A are all
// different within this menu; a translation that repeats a letter makes that key ambiguous.
QString NumEditUndo() { return QCoreApplication::translate("ResourceStr", "元に戻す(&U)"); }
QString NumEditCut() { return QCoreApplication::translate("ResourceStr", "切り取り(&T)"); }
QString NumEditCopy() { return QCoreApplication::translate("ResourceStr", "コピー(&C)"); }
QString NumEditPaste() { return QCoreApplication::translate("ResourceStr", "貼り付け(&P)"); }
QString NumEditDelete() { return QCoreApplication::translate("ResourceStr", "削除(&D)"); }
QString NumEditSelectAll() { return QCoreApplication::translate("ResourceStr", "すべて選択(&A)"); }

// Serial port component.
QString CommAlreadyOpen() { return QCoreApplication::translate("ResourceStr", "ポートは、すでにオープンされています"); }
QString CommOpenFailed() { return QCoreApplication::translate("ResourceStr", "ポートをオープンできませんでした"); }
QString CommTransThreadFailed()
{
    return QCoreApplication::translate("ResourceStr", "送信用スレッドを生成できませんでした");
}
QString CommReceiveThreadFailed()
{
    return QCoreApplication::translate("ResourceStr", "受信用スレッドを生成できませんでした");
}
QString CommBitRateFailed()
{
    // TCommLineSettings::ApplyBitRate reports this text in two cases: when the rate is below 10
    // and the device is not asked, and when the device refuses the rate.
    return QCoreApplication::translate("ResourceStr", "通信速度の設定でエラーが発生しました");
}
QString CommCharSizeFailed()
{
    return QCoreApplication::translate("ResourceStr", "通信ビット数の設定でエラーが発生しました");
}
QString CommParityFailed()
{
    return QCoreApplication::translate("ResourceStr", "通信パリティチェックの設定でエラーが発生しました");
}
QString CommStopBitFailed()
{
    return QCoreApplication::translate("ResourceStr", "通信ストップビット数の設定でエラーが発生しました");
}
QString CommFlowCtrlFailed()
{
    return QCoreApplication::translate("ResourceStr", "通信フロー制御の設定で失敗しました");
}
QString CommXonFailed() { return QCoreApplication::translate("ResourceStr", "Ｘｏｎ文字の設定でエラーが発生しました"); }
QString CommXoffFailed()
{
    return QCoreApplication::translate("ResourceStr", "Ｘｏｆｆ文字の設定でエラーが発生しました");
}
QString CommBufferFailed()
{
    // Reported when the device refuses the queue sizes, which TCommLineSettings::ApplyBufferSizes
    // sets for both directions in one call, so the text does not say which direction failed.
    return QCoreApplication::translate("ResourceStr", "通信用ポートのバッファを準備できませんでした");
}

// Serial settings frame.
QString SerialNotInteger(const QString& text)
{
    // The value is filled in here, so the caller gets a finished sentence: "96x" gives '96x'
    // は有効な整数ではありません. The quotes keep an empty entry visible as ''.
    return QCoreApplication::translate("ResourceStr", "'%1' は有効な整数ではありません").arg(text);
}
QString SerialSettingsSaveFailed()
{
    // One marker stands for both the file and the reason, so the caller joins them into one string
    // first.
    return QCoreApplication::translate("ResourceStr", "シリアル設定を保存できません: %1");
}
// Command engine.
QString SendTableReadError() { return QCoreApplication::translate("ResourceStr", "送信コマンドファイルを読込エラー"); }
QString NotSendTable() { return QCoreApplication::translate("ResourceStr", "送信コマンドファイルではありません"); }
QString ReceiveTableReadError()
{
    return QCoreApplication::translate("ResourceStr", "受信コマンドファイルを読込エラー");
}
QString NotReceiveTable() { return QCoreApplication::translate("ResourceStr", "受信コマンドファイルではありません"); }
// Monitor lines.
QString LogCommandSent() { return QCoreApplication::translate("ResourceStr", "コマンド送信"); }
QString LogReplyHead() { return QCoreApplication::translate("ResourceStr", "受信コマンド=%1"); }
QString LogReplyParam() { return QCoreApplication::translate("ResourceStr", "受信パラメータ=%1"); }
QString LogDigitCount() { return QCoreApplication::translate("ResourceStr", "桁数=%1"); }
QString LogFieldCut() { return QCoreApplication::translate("ResourceStr", "データの切り出し=%1"); }
// The part number goes in first, then the value: 12 and 7030 give パーツ[12]d=7030. LogPartState
// differs only in the letter after the bracket, so that letter is what tells the two lines apart
// in a log.
QString LogPartValue() { return QCoreApplication::translate("ResourceStr", "パーツ[%1]d=%2"); }
QString LogPartState() { return QCoreApplication::translate("ResourceStr", "パーツ[%1]s=%2"); }
QString LogPendingDisplay() { return QCoreApplication::translate("ResourceStr", "表示パーツ[%1]d"); }
QString LogBandStackNotSaved()
{
    return QCoreApplication::translate("ResourceStr", "バンドスタックを保存できません: %1");
}
QString LogBandStackIgnored()
{
    // [BandStack] is literal text, the section name as it stands in the file, and must survive
    // translation unchanged.
    return QCoreApplication::translate("ResourceStr", "[BandStack] の読めない項目を無視しました: %1");
}
QString LogConnected() { return QCoreApplication::translate("ResourceStr", "接続しました"); }
QString LogDisconnected() { return QCoreApplication::translate("ResourceStr", "切断しました"); }
QString LogStartupCommands() { return QCoreApplication::translate("ResourceStr", "起動時コマンド"); }
QString LogPeriodicStarted() { return QCoreApplication::translate("ResourceStr", "コマンド定期送信を開始しました"); }
QString LogPeriodicStopped() { return QCoreApplication::translate("ResourceStr", "コマンド定期送信を停止しました"); }
// The action texts name the act, while LogConnected and the lines after it report it as done; the
// two sets are not interchangeable.
QString ActionConnect() { return QCoreApplication::translate("ResourceStr", "接続"); }
QString ActionDisconnect() { return QCoreApplication::translate("ResourceStr", "切断"); }
QString ActionSendEnable() { return QCoreApplication::translate("ResourceStr", "コマンド定期送信開始"); }
QString ActionSendDisable() { return QCoreApplication::translate("ResourceStr", "コマンド定期送信停止"); }
QString ActionMonitor() { return QCoreApplication::translate("ResourceStr", "モニター"); }
QString ActionMonitorDisplay() { return QCoreApplication::translate("ResourceStr", "モニター表示"); }
QString LogMonitorStoppedForSave()
{
    // The sentence reports the stop as done and the saving as still to come, so it fits only
    // between those two steps.
    return QCoreApplication::translate("ResourceStr", "モニターを停止しました。ログを保存します");
}
QString LogSaveError() { return QCoreApplication::translate("ResourceStr", "ログファイルを保存できません"); }
// Shell.
QString PartsFileMissing()
{
    // The three missing-file warnings also tell the user that the default file is used instead.
    // They hold only where the caller really falls back to it.
    return QCoreApplication::translate("ResourceStr",
                                       "パーツファイルを読み込めません。デフォルトのファイルを使用します");
}
QString SendCommandFileMissing()
{
    return QCoreApplication::translate("ResourceStr",
                                       "送信コマンドファイルを読み込めません。デフォルトのファイルを使用します");
}
QString ReceiveCommandFileMissing()
{
    return QCoreApplication::translate("ResourceStr",
                                       "受信コマンドファイルを読み込めません。デフォルトのファイルを使用します");
}
QString DesignChangedSave()
{
    return QCoreApplication::translate("ResourceStr", "デザインが変更されています。変更を保存しますか？");
}
QString SettingsSaveFailed() { return QCoreApplication::translate("ResourceStr", "設定を保存できません: %1"); }
QString ProgramEnds() { return QCoreApplication::translate("ResourceStr", "プログラムを終了します"); }
QString PanelEditModeCaption() { return QCoreApplication::translate("ResourceStr", "パネル編集モード"); }
QString NotConnected() { return QCoreApplication::translate("ResourceStr", "接続できません"); }
QString NoReply() { return QCoreApplication::translate("ResourceStr", "応答ありません"); }
// The leading blank, as in Version, lets the text be appended directly to a caption; a translation
// has to keep it.
QString Monitoring() { return QCoreApplication::translate("ResourceStr", " モニター中"); }
QString WarningTitle() { return QCoreApplication::translate("ResourceStr", "警告"); }
QString ConfirmTitle() { return QCoreApplication::translate("ResourceStr", "確認"); }
QString ErrorTitle() { return QCoreApplication::translate("ResourceStr", "エラー"); }

// Command table editors and the basic settings dialog.
QString EditorAlreadyRegistered() { return QCoreApplication::translate("ResourceStr", "すでに登録されています"); }
// Nothing separates the marker from the verb, so whatever is inserted runs straight into 削除しますか.
QString EditorConfirmDelete() { return QCoreApplication::translate("ResourceStr", "%1削除しますか？"); }
QString SendEditorSaveChanges()
{
    return QCoreApplication::translate("ResourceStr", "変更されています。保存しますか？");
}
QString ReceiveEditorSaveChanges()
{
    // PartsListAskSave has the same source text in the same context, so both share one translation
    // entry. Wording them differently in a translation needs a disambiguation argument in one of
    // the calls.
    return QCoreApplication::translate("ResourceStr", "変更されています。上書保存しますか？");
}
QString EditorCommandLengthDiffers() { return QCoreApplication::translate("ResourceStr", "コマンド長が異なります"); }
QString EditorSaveFailed() { return QCoreApplication::translate("ResourceStr", "ファイルを保存できません: %1"); }
QString SendEditorFilter()
{
    // Description and pattern alternate between bars, here two pairs: *.SCM and *.*. This is not
    // the form Qt's file dialogs take, so it has to be converted before it reaches one. Translate
    // the descriptions only, never the bars or patterns.
    return QCoreApplication::translate("ResourceStr", "コマンド定義ファイル|*.SCM|すべて|*.*");
}
QString ReceiveEditorFilter() { return QCoreApplication::translate("ResourceStr", "受信コマンド|*.RCM|すべて|*.*"); }
QString PartsFileFilter()
{
    return QCoreApplication::translate("ResourceStr", "パーツファイル|*.DEF|すべてのファイル|*.*");
}
QString SendFileFilter() { return QCoreApplication::translate("ResourceStr", "送信コマンドファイル|*.SCM|すべて|*.*"); }
QString ReceiveFileFilter()
{
    return QCoreApplication::translate("ResourceStr", "受信コマンドファイル|*.RCM|すべて|*.*");
}
QString GridAddRow() { return QCoreApplication::translate("ResourceStr", "行の追加"); }
QString GridDeleteRow() { return QCoreApplication::translate("ResourceStr", "行の削除"); }
QString MonitorClear() { return QCoreApplication::translate("ResourceStr", "クリア"); }

// Parts files.
QString PartsFileReadFailed() { return QCoreApplication::translate("ResourceStr", "ファイルの読み込みに失敗しました"); }
QString FileCannotBeWritten()
{
    return QCoreApplication::translate("ResourceStr", "ファイル %1 を作成できません。\n%2");
}
QString PartsFieldNotInteger()
{
    // Three values in order: the offending text, the field's number and the field's name. The
    // first comes from a file and may itself contain a percent marker, which chained arg calls
    // would then replace.
    return QCoreApplication::translate("ResourceStr", "'%1' は整数ではありません（フィールド %2、%3）");
}
QString PartsFileOpenFilter()
{
    // Qt's own form: entries separated by two semicolons, patterns in parentheses. Both spellings
    // of the extension are listed, so the match does not depend on whether the dialog
    // distinguishes letter case.
    return QCoreApplication::translate("ResourceStr", "パーツファイル (*.DEF *.def);;すべてのファイル (*)");
}

// Part editors and the parts list.
QString EditorNotInteger(const QString& text)
{
    return QCoreApplication::translate("ResourceStr", "'%1' は整数ではありません").arg(text);
}
QString EditorColourButton() { return QCoreApplication::translate("ResourceStr", "色"); }
QString EditorGradientStart() { return QCoreApplication::translate("ResourceStr", "開始色"); }
QString EditorImageMissing() { return QCoreApplication::translate("ResourceStr", "指定したイメージ画像はありません"); }
QString PartsListSaved(const QString& file)
{
    return QCoreApplication::translate("ResourceStr", "ファイル名%1で保存しました").arg(file);
}
QString PartsListAskSave()
{
    return QCoreApplication::translate("ResourceStr", "変更されています。上書保存しますか？");
}
QString PartsListAskApply(int number)
{
    // The number is filled in here: 3 gives パーツ番号3変更されています。更新しますか？
    return QCoreApplication::translate("ResourceStr", "パーツ番号%1変更されています。更新しますか？").arg(number);
}
QString PartsListSaveAsTitle() { return QCoreApplication::translate("ResourceStr", "パーツの別名保存"); }

// %3 takes a complete problem text. One with a marker of its own, such as PartsLineTooLong, must
// be filled before it is inserted, or a later arg call could hit the wrong marker.
QString FileLineProblem() { return QCoreApplication::translate("ResourceStr", "%1 の %2 行目: %3"); }
QString PartsFileHasNoParts() { return QCoreApplication::translate("ResourceStr", "%1 にパーツの定義がありません"); }
QString PartsLineTooLong() { return QCoreApplication::translate("ResourceStr", "行が長すぎます（%1 文字）"); }
QString DialLineNotADial()
{
    // The range 100～103 is fixed in the text and must be kept in step with the dial numbers the
    // program accepts.
    return QCoreApplication::translate("ResourceStr", "ダイヤルの番号（100～103）がありません");
}
QString DialPartsFileDamaged()
{
    // Here %1 is the problem and %2 the copy's name; the file has no marker of its own, unlike in
    // DialPartsLinesSkipped, where it takes %1 and moves the others up by one.
    return QCoreApplication::translate("ResourceStr",
                                       "ダイヤルパーツファイルを読めません。ダイヤルは既定値で動きます。\n%1\n"
                                       "保存の前に、元のファイルを %2 として残します。");
}
QString DialPartsLinesSkipped()
{
    return QCoreApplication::translate(
        "ResourceStr", "ダイヤルパーツファイル %1 の一部を使えませんでした。ほかの行は使っています。\n%2\n"
                       "保存の前に、元のファイルを %3 として残します。");
}
QString DialLineCutShort()
{
    // A cut dial line leaves its missing values at the defaults, whereas PartsLineCutShort says
    // that they stay as they are now. The two texts describe different outcomes and cannot replace
    // each other.
    return QCoreApplication::translate("ResourceStr", "値が足りません（切れた行）。足りない値は既定値です");
}
QString LineHasNulBytes()
{
    // Only the line holding the NUL is dropped; TableNulEndsText instead announces that nothing
    // after the NUL is read.
    return QCoreApplication::translate("ResourceStr", "NUL バイトがあります。この行は使いません");
}
QString PartsFileNotFullyUsed()
{
    return QCoreApplication::translate("ResourceStr",
                                       "パーツファイル %1 の一部を使えませんでした。ほかは使っています。\n%2\n"
                                       "保存の前に、元のファイルを %3 として残します。");
}
QString PartPictureMissing()
{
    return QCoreApplication::translate("ResourceStr", "画像 %1 がありません。パーツは画像なしで表示します");
}
QString PartsLineCutShort()
{
    return QCoreApplication::translate("ResourceStr", "行の途中で切れています。足りない値は今のままです");
}
QString TableFileNotFullyUsed()
{
    return QCoreApplication::translate("ResourceStr",
                                       "コマンドファイル %1 の一部を使えませんでした。ほかの行は使っています。\n%2\n"
                                       "保存の前に、元のファイルを %3 として残します。");
}
QString TableNulEndsText()
{
    return QCoreApplication::translate("ResourceStr", "NUL バイトがあります。ここから後は読みません");
}
QString TableLineMayBeCut()
{
    // Only a suspicion, since a complete last line may also lack its line end. Unlike
    // TableLineTooLong, it does not say that the line is dropped.
    return QCoreApplication::translate("ResourceStr", "行末がありません。この行は途中で切れているかもしれません");
}
QString TableLineTooLong()
{
    return QCoreApplication::translate("ResourceStr", "行が長すぎます（%1 文字）。この行は使いません");
}
QString FileKeptAsBackup() { return QCoreApplication::translate("ResourceStr", "元のファイルを %1 として残しました"); }
QString BackupFailed()
{
    // Announces a refusal to save: without a copy the unread file stays as it is. The other texts
    // promise the copy beforehand, and FileKeptAsBackup confirms it afterwards.
    return QCoreApplication::translate("ResourceStr",
                                       "読めなかったファイル %1 は、控えを作れないので上書きしません。\n%2");
}
QString SerialSettingsFileDamaged()
{
    // %2 stands before %1 in the sentence, but arg goes by number, not position: the problems are
    // still passed first and the copy's name second. SettingsFileDamaged works the same way.
    return QCoreApplication::translate(
        "ResourceStr", "シリアル設定ファイルに問題があります。使えない所は既定値で動きます。書き換える前に"
                       "元のファイルを %2 として残します。\n%1");
}

QString SettingsFileDamaged()
{
    return QCoreApplication::translate(
        "ResourceStr", "設定ファイルに問題があります。使えない所は既定値で動きます。書き換える前に元のファイルを %2 "
                       "として残します。\n%1");
}
QString SaveFailedAtExit() { return QCoreApplication::translate("ResourceStr", "%1 を保存できませんでした。"); }
QString ExitWithoutSaving() { return QCoreApplication::translate("ResourceStr", "保存せずに終了"); }
}
