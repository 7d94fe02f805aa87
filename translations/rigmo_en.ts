<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>CivText</name>
    <message>
        <source>%1 文字目: $XX のバイト、$RIG、$PC、bcd5le[100] のような部品の値のどれでもありません</source>
        <translation>character %1: none of a byte $XX, $RIG, $PC or a part&apos;s value such as bcd5le[100]</translation>
    </message>
    <message>
        <source>%1 文字目: $ の後に 16 進 2 桁 (または RIG、PC) がありません</source>
        <translation>character %1: &quot;$&quot; is not followed by two hex digits (or RIG, PC)</translation>
    </message>
    <message>
        <source>%1 文字目: 部品の値は bcd5le[100] のように符号化と部品番号で書きます</source>
        <translation>character %1: a part&apos;s value is written as an encoding and a part number, such as bcd5le[100]</translation>
    </message>
    <message>
        <source>%1 文字目: 部品 %2 の値がこの符号化に入りません</source>
        <translation>character %1: the value of part %2 does not fit its encoding</translation>
    </message>
</context>
<context>
    <name>EditorTables</name>
    <message>
        <source>CI-V のコマンドとして読めません。%1</source>
        <translation>Not a CI-V command: %1</translation>
    </message>
    <message>
        <source>CI-V の受信コマンドは $03 や $15$02 のように 1 バイトか 2 バイトで書きます</source>
        <translation>A CI-V reply command is one or two bytes, such as $03 or $15$02</translation>
    </message>
    <message>
        <source>%1 行目の「%2」は CI-V の規則として読めません (例: bcd5le[100d]、bcd1be[230;231]、2)</source>
        <translation>Row %1, &quot;%2&quot;, is not a CI-V rule (for example bcd5le[100d], bcd1be[230;231], 2)</translation>
    </message>
</context>
<context>
    <name>HamlibProfile</name>
    <message>
        <source>%1 を起動できません。Debian のパッケージ libhamlib-utils を入れてください（sudo apt install libhamlib-utils）</source>
        <translation>Cannot start %1. Install the Debian package libhamlib-utils (sudo apt install libhamlib-utils).</translation>
    </message>
    <message>
        <source>%1 が終わりませんでした</source>
        <translation>%1 did not finish</translation>
    </message>
    <message>
        <source>Hamlib に機種 %1 がありません</source>
        <translation>Hamlib has no model %1</translation>
    </message>
    <message>
        <source>Hamlib のパネルのひな形 (data/hamlib) が見つかりません</source>
        <translation>The Hamlib panel&apos;s template (data/hamlib) is missing</translation>
    </message>
</context>
<context>
    <name>MainSettings</name>
    <message>
        <source>Rigmo コントロール </source>
        <translation>Rigmo Control </translation>
    </message>
    <message>
        <source>%1 の %2 行目に文字でないバイトがあります</source>
        <translation>%1, line %2: bytes that are not text</translation>
    </message>
    <message>
        <source>%1 に [セクション] の行がありません</source>
        <translation>%1 has no [section] line</translation>
    </message>
    <message>
        <source>%1 は空です</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3 の値「%4」は整数ではありません。既定値で動き、書いたままに残します</source>
        <translation>%1 line %2: the value &quot;%4&quot; of %3 is not an integer. The default is used, and the value is kept as written</translation>
    </message>
    <message>
        <source>%1 の %2 行目は [セクション] でも キー=値 でもありません</source>
        <translation>%1 line %2 is neither a [section] nor key=value</translation>
    </message>
    <message>
        <source>%1 は %2 行目の途中で終わっています（切れたファイル）</source>
        <translation>%1 ends inside line %2 (the file is cut)</translation>
    </message>
</context>
<context>
    <name>ProfileCopy</name>
    <message>
        <source>フォルダー %1 を作れません</source>
        <translation>Cannot create the folder %1</translation>
    </message>
</context>
<context>
    <name>ProfileSave</name>
    <message>
        <source>「%1」からプロファイルの名前を作れません</source>
        <translation>No profile name can be made of “%1”</translation>
    </message>
    <message>
        <source>プロファイル %1 はもうあります</source>
        <translation>A profile %1 exists already</translation>
    </message>
    <message>
        <source>%1 を読めません %2</source>
        <translation>Cannot read %1 %2</translation>
    </message>
    <message>
        <source>自作</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>%1 を作れません</source>
        <translation>Cannot make %1</translation>
    </message>
    <message>
        <source>%1 に書けません</source>
        <translation>Cannot write in %1</translation>
    </message>
</context>
<context>
    <name>ResourceStr</name>
    <message>
        <source>Rigmo コントロール</source>
        <translation>Rigmo Control</translation>
    </message>
    <message>
        <source>画像 %1 を読み込めません: %2</source>
        <translation>Cannot read the picture %1: %2</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>すべて選択(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation>The port is already open</translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation>Cannot open the port</translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation>Cannot start the transmit thread</translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation>Cannot start the receive thread</translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation>Cannot set the bit rate</translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation>Cannot set the data bits</translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation>Cannot set the parity</translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation>Cannot set the stop bits</translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation>Cannot set the flow control</translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation>Cannot set the XON character</translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation>Cannot set the XOFF character</translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation>Cannot set up the port&apos;s buffers</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は有効な整数ではありません</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>シリアル設定を保存できません: %1</source>
        <translation>Cannot save the serial settings: %1</translation>
    </message>
    <message>
        <source>送信コマンドファイルを読込エラー</source>
        <translation>Cannot read the send command file</translation>
    </message>
    <message>
        <source>送信コマンドファイルではありません</source>
        <translation>Not a send command file</translation>
    </message>
    <message>
        <source>受信コマンドファイルを読込エラー</source>
        <translation>Cannot read the receive command file</translation>
    </message>
    <message>
        <source>受信コマンドファイルではありません</source>
        <translation>Not a receive command file</translation>
    </message>
    <message>
        <source>接続</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>切断</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>コマンド定期送信開始</source>
        <translation>Start polling</translation>
    </message>
    <message>
        <source>コマンド定期送信停止</source>
        <translation>Stop polling</translation>
    </message>
    <message>
        <source>モニター</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>モニター表示</source>
        <translation>Show monitor</translation>
    </message>
    <message>
        <source>モニターを停止しました。ログを保存します</source>
        <translation>The monitor has stopped. Saving the log</translation>
    </message>
    <message>
        <source>ログファイルを保存できません</source>
        <translation>Cannot save the log file</translation>
    </message>
    <message>
        <source>パーツファイルを読み込めません。デフォルトのファイルを使用します</source>
        <translation>Cannot read the parts file. Using the default file</translation>
    </message>
    <message>
        <source>送信コマンドファイルを読み込めません。デフォルトのファイルを使用します</source>
        <translation>Cannot read the send command file. Using the default file</translation>
    </message>
    <message>
        <source>受信コマンドファイルを読み込めません。デフォルトのファイルを使用します</source>
        <translation>Cannot read the receive command file. Using the default file</translation>
    </message>
    <message>
        <source>デザインが変更されています。変更を保存しますか？</source>
        <translation>The panel design has changed. Save the changes?</translation>
    </message>
    <message>
        <source>設定を保存できません: %1</source>
        <translation>Cannot save the settings: %1</translation>
    </message>
    <message>
        <source>プログラムを終了します</source>
        <translation>The program will now close</translation>
    </message>
    <message>
        <source>パネル編集モード</source>
        <translation>Panel edit mode</translation>
    </message>
    <message>
        <source>接続できません</source>
        <translation>Cannot connect</translation>
    </message>
    <message>
        <source>応答ありません</source>
        <translation>Not responding</translation>
    </message>
    <message>
        <source> モニター中</source>
        <translation> Monitoring</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>すでに登録されています</source>
        <translation>Already in the list</translation>
    </message>
    <message>
        <source>%1削除しますか？</source>
        <translation>Delete %1?</translation>
    </message>
    <message>
        <source>変更されています。保存しますか？</source>
        <translation>There are changes. Save them?</translation>
    </message>
    <message>
        <source>変更されています。上書保存しますか？</source>
        <translation>There are changes. Save over the file?</translation>
    </message>
    <message>
        <source>コマンド長が異なります</source>
        <translation>The command length differs</translation>
    </message>
    <message>
        <source>ファイルを保存できません: %1</source>
        <translation>Cannot save the file: %1</translation>
    </message>
    <message>
        <source>コマンド定義ファイル|*.SCM|すべて|*.*</source>
        <translation>Command files|*.SCM|All|*.*</translation>
    </message>
    <message>
        <source>受信コマンド|*.RCM|すべて|*.*</source>
        <translation>Receive commands|*.RCM|All|*.*</translation>
    </message>
    <message>
        <source>パーツファイル|*.DEF|すべてのファイル|*.*</source>
        <translation>Parts files|*.DEF|All files|*.*</translation>
    </message>
    <message>
        <source>送信コマンドファイル|*.SCM|すべて|*.*</source>
        <translation>Send command files|*.SCM|All|*.*</translation>
    </message>
    <message>
        <source>受信コマンドファイル|*.RCM|すべて|*.*</source>
        <translation>Receive command files|*.RCM|All|*.*</translation>
    </message>
    <message>
        <source>行の追加</source>
        <translation>Add row</translation>
    </message>
    <message>
        <source>行の削除</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>ファイルの読み込みに失敗しました</source>
        <translation>Cannot read the file</translation>
    </message>
    <message>
        <source>ファイル %1 を作成できません。
%2</source>
        <translation>Cannot create the file %1.
%2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません（フィールド %2、%3）</source>
        <translation>&apos;%1&apos; is not an integer (field %2, %3)</translation>
    </message>
    <message>
        <source>パーツファイル (*.DEF *.def);;すべてのファイル (*)</source>
        <translation>Parts files (*.DEF *.def);;All files (*)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation>&apos;%1&apos; is not an integer</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>開始色</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>指定したイメージ画像はありません</source>
        <translation>The picture does not exist</translation>
    </message>
    <message>
        <source>ファイル名%1で保存しました</source>
        <translation>Saved as %1</translation>
    </message>
    <message>
        <source>パーツ番号%1変更されています。更新しますか？</source>
        <translation>Part %1 has changed. Apply the changes?</translation>
    </message>
    <message>
        <source>パーツの別名保存</source>
        <translation>Save parts as</translation>
    </message>
    <message>
        <source>%1 の %2 行目: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>%1 にパーツの定義がありません</source>
        <translation>%1 defines no parts</translation>
    </message>
    <message>
        <source>行が長すぎます（%1 文字）</source>
        <translation>the line is too long (%1 characters)</translation>
    </message>
    <message>
        <source>ダイヤルの番号（100～103）がありません</source>
        <translation>no dial number (100 to 103)</translation>
    </message>
    <message>
        <source>ダイヤルパーツファイルを読めません。ダイヤルは既定値で動きます。
%1
保存の前に、元のファイルを %2 として残します。</source>
        <translation>Cannot read the dial parts file. The dials use their defaults.
%1
Before saving, the original file is kept as %2.</translation>
    </message>
    <message>
        <source>元のファイルを %1 として残しました</source>
        <translation>The original file was kept as %1</translation>
    </message>
    <message>
        <source>読めなかったファイル %1 は、控えを作れないので上書きしません。
%2</source>
        <translation>The unreadable file %1 is not overwritten, as no backup copy could be made.
%2</translation>
    </message>
    <message>
        <source>%1 を保存できませんでした。</source>
        <translation>Could not save %1.</translation>
    </message>
    <message>
        <source>保存せずに終了</source>
        <translation>Exit without saving</translation>
    </message>
    <message>
        <source>ダイヤルパーツファイル %1 の一部を使えませんでした。ほかの行は使っています。
%2
保存の前に、元のファイルを %3 として残します。</source>
        <translation>Part of the dial parts file %1 could not be used. The other lines are used.
%2
Before saving, the original file is kept as %3.</translation>
    </message>
    <message>
        <source>値が足りません（切れた行）。足りない値は既定値です</source>
        <translation>values are missing (a cut line); the missing ones are the defaults</translation>
    </message>
    <message>
        <source>NUL バイトがあります。この行は使いません</source>
        <translation>it holds NUL bytes; this line is not used</translation>
    </message>
    <message>
        <source>パーツファイル %1 の一部を使えませんでした。ほかは使っています。
%2
保存の前に、元のファイルを %3 として残します。</source>
        <translation>Part of the parts file %1 could not be used. The rest is used.
%2
Before saving, the original file is kept as %3.</translation>
    </message>
    <message>
        <source>画像 %1 がありません。パーツは画像なしで表示します</source>
        <translation>the picture %1 is missing; the part is shown without it</translation>
    </message>
    <message>
        <source>行の途中で切れています。足りない値は今のままです</source>
        <translation>the line is cut; the values it lacks stay as they are</translation>
    </message>
    <message>
        <source>コマンドファイル %1 の一部を使えませんでした。ほかの行は使っています。
%2
保存の前に、元のファイルを %3 として残します。</source>
        <translation>Part of the command file %1 could not be used. The other lines are used.
%2
Before saving, the original file is kept as %3.</translation>
    </message>
    <message>
        <source>NUL バイトがあります。ここから後は読みません</source>
        <translation>it holds a NUL byte; nothing after it is read</translation>
    </message>
    <message>
        <source>行末がありません。この行は途中で切れているかもしれません</source>
        <translation>it has no line end; this line may be cut</translation>
    </message>
    <message>
        <source>行が長すぎます（%1 文字）。この行は使いません</source>
        <translation>the line is too long (%1 characters); it is not used</translation>
    </message>
    <message>
        <source>シリアル設定ファイルに問題があります。使えない所は既定値で動きます。書き換える前に元のファイルを %2 として残します。
%1</source>
        <translation>The serial settings file has problems. What cannot be used takes its default. Before it is written over, the original file is kept as %2.
%1</translation>
    </message>
    <message>
        <source>設定ファイルに問題があります。使えない所は既定値で動きます。書き換える前に元のファイルを %2 として残します。
%1</source>
        <translation>The settings file has problems. What cannot be used takes its default. Before it is written over, the original file is kept as %2.
%1</translation>
    </message>
    <message>
        <source>7030 や 14074.5 は kHz、14.074 は MHz。Enter で同調、Esc で取り消し</source>
        <translation>7030 and 14074.5 are kHz, 14.074 is MHz. Enter tunes, Esc cancels</translation>
    </message>
    <message>
        <source>周波数として読めません（例: 7030、14074.5、14.074）</source>
        <translation>Not a frequency (for example 7030, 14074.5, 14.074)</translation>
    </message>
    <message>
        <source>このダイヤルの範囲外です（%1～%2 MHz）</source>
        <translation>Outside this dial&apos;s range (%1 to %2 MHz)</translation>
    </message>
    <message>
        <source>受信周波数表示禁止</source>
        <translation>Frequency from replies held</translation>
    </message>
    <message>
        <source>受信周波数表示禁止解除</source>
        <translation>Frequency from replies released</translation>
    </message>
    <message>
        <source>コマンド送信</source>
        <translation>Command sent</translation>
    </message>
    <message>
        <source>受信コマンド=%1</source>
        <translation>Reply command=%1</translation>
    </message>
    <message>
        <source>受信パラメータ=%1</source>
        <translation>Reply parameters=%1</translation>
    </message>
    <message>
        <source>桁数=%1</source>
        <translation>Digits=%1</translation>
    </message>
    <message>
        <source>データの切り出し=%1</source>
        <translation>Field cut=%1</translation>
    </message>
    <message>
        <source>パーツ[%1]d=%2</source>
        <translation>Part[%1]d=%2</translation>
    </message>
    <message>
        <source>パーツ[%1]s=%2</source>
        <translation>Part[%1]s=%2</translation>
    </message>
    <message>
        <source>表示パーツ[%1]d</source>
        <translation>Display part[%1]d</translation>
    </message>
    <message>
        <source>接続しました</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>切断しました</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>起動時コマンド</source>
        <translation>Start-up commands</translation>
    </message>
    <message>
        <source>コマンド定期送信を開始しました</source>
        <translation>Polling started</translation>
    </message>
    <message>
        <source>コマンド定期送信を停止しました</source>
        <translation>Polling stopped</translation>
    </message>
    <message>
        <source>バンドスタックを保存できません: %1</source>
        <translation>Cannot save the band stacks: %1</translation>
    </message>
    <message>
        <source>[BandStack] の読めない項目を無視しました: %1</source>
        <translation>Unreadable [BandStack] items ignored: %1</translation>
    </message>
</context>
<context>
    <name>RigProfiles</name>
    <message>
        <source>profile.ini がありません</source>
        <translation>profile.ini is missing</translation>
    </message>
    <message>
        <source>profile.ini に [Profile] がありません</source>
        <translation>profile.ini has no [Profile] section</translation>
    </message>
    <message>
        <source>profile.ini に Maker または Model がありません</source>
        <translation>profile.ini has no Maker or Model</translation>
    </message>
    <message>
        <source>%1 がありません</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <source>BitRate %1 は速度ではありません</source>
        <translation>BitRate %1 is not a bit rate</translation>
    </message>
    <message>
        <source>名前に使えない文字があります</source>
        <translation>the name holds characters a profile id cannot have</translation>
    </message>
    <message>
        <source>プロファイル %1 を飛ばしました: %2</source>
        <translation>Skipped the profile %1: %2</translation>
    </message>
</context>
<context>
    <name>TBasicPropertyForm</name>
    <message>
        <source>基本動作設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>無線機との通信設定</source>
        <translation>Transceiver link</translation>
    </message>
    <message>
        <source>受信した応答を下の一覧に表示する</source>
        <translation>Show the received replies in the list below</translation>
    </message>
    <message>
        <source>受信モニターON</source>
        <translation>Receive monitor on</translation>
    </message>
    <message>
        <source>受信した応答 (右クリックでクリア)</source>
        <translation>The received replies (right-click to clear)</translation>
    </message>
    <message>
        <source>ターミネータ</source>
        <translation>Terminator</translation>
    </message>
    <message>
        <source>応答の終わりを示す文字</source>
        <translation>The characters that end a reply</translation>
    </message>
    <message>
        <source>受信した NUL 文字を捨てる</source>
        <translation>Drop NUL characters in the replies</translation>
    </message>
    <message>
        <source>NULLを無視する</source>
        <translation>Ignore NUL</translation>
    </message>
    <message>
        <source>パーツファイル</source>
        <translation>Parts file</translation>
    </message>
    <message>
        <source>パネルのパーツファイル</source>
        <translation>The panel&apos;s parts file</translation>
    </message>
    <message>
        <source>パーツファイルを選ぶ</source>
        <translation>Choose the parts file</translation>
    </message>
    <message>
        <source>参照</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>送信コマンドファイル</source>
        <translation>Send command file</translation>
    </message>
    <message>
        <source>送信コマンドの定義ファイル</source>
        <translation>The send command file</translation>
    </message>
    <message>
        <source>送信コマンドファイルを選ぶ</source>
        <translation>Choose the send command file</translation>
    </message>
    <message>
        <source>受信コマンドファイル</source>
        <translation>Receive command file</translation>
    </message>
    <message>
        <source>受信コマンドの定義ファイル</source>
        <translation>The receive command file</translation>
    </message>
    <message>
        <source>受信コマンドファイルを選ぶ</source>
        <translation>Choose the receive command file</translation>
    </message>
    <message>
        <source>送信遅延時間</source>
        <translation>Send delay</translation>
    </message>
    <message>
        <source>周波数を変更してから装置へ変更の通知を送信する遅延時間</source>
        <translation>How long after a frequency change the rig is told of it</translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>定期送信間隔</source>
        <translation>Polling interval</translation>
    </message>
    <message>
        <source>定期送信コマンドを送る間隔 (ミリ秒)</source>
        <translation>Time between polled commands, in milliseconds</translation>
    </message>
    <message>
        <source>設定を保存して閉じる</source>
        <translation>Save the settings and close</translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>変更を捨てて閉じる</source>
        <translation>Discard the changes and close</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>通信設定を適用しました（%1、%2 bps）</source>
        <translation>Serial settings applied (%1, %2 bps)</translation>
    </message>
    <message>
        <source>マウスホイールを奥へ回すと周波数と表示窓の値が上がる（すぐに反映）</source>
        <translation>Turning the mouse wheel away from you raises the frequency and the displays&apos; values (applies at once)</translation>
    </message>
    <message>
        <source>ホイールを奥へ回すと周波数が上がる</source>
        <translation>Wheel turned away raises the frequency</translation>
    </message>
    <message>
        <source>通信方式</source>
        <translation>Rig protocol</translation>
    </message>
    <message>
        <source>テキストのコマンド (ターミネータで区切る)</source>
        <translation>Text commands (ended by the terminator)</translation>
    </message>
    <message>
        <source>CI-V (アイコムのバイナリ フレーム)</source>
        <translation>CI-V (Icom&apos;s binary frames)</translation>
    </message>
    <message>
        <source>無線機と交わすコマンドの形</source>
        <translation>The form of the commands exchanged with the rig</translation>
    </message>
    <message>
        <source>プロトコル</source>
        <translation>Protocol</translation>
    </message>
    <message>
        <source>無線機の CI-V アドレス (16 進 2 桁、無線機のメニューで設定したもの)</source>
        <translation>The rig&apos;s CI-V address (two hex digits, as set in the rig&apos;s menu)</translation>
    </message>
    <message>
        <source>このパネルの CI-V アドレス (16 進 2 桁、普通は E0)</source>
        <translation>This panel&apos;s CI-V address (two hex digits, usually E0)</translation>
    </message>
    <message>
        <source>無線機のアドレス</source>
        <translation>Rig address</translation>
    </message>
    <message>
        <source>パネルのアドレス</source>
        <translation>Panel address</translation>
    </message>
</context>
<context>
    <name>TDialEditForm</name>
    <message>
        <source>ダイヤル デザイン</source>
        <translation>Dial design</translation>
    </message>
    <message>
        <source>パーツ番号</source>
        <translation>Part no.</translation>
    </message>
    <message>
        <source>このパーツの番号</source>
        <translation>The number of this part</translation>
    </message>
    <message>
        <source>表示</source>
        <comment>group</comment>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>パネルにこのパーツを表示しない</source>
        <translation>Hide this part on the panel</translation>
    </message>
    <message>
        <source>非表示</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>パネルにこのパーツを表示する</source>
        <translation>Show this part on the panel</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>グラデーション</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>背景は単色</source>
        <translation>A plain background</translation>
    </message>
    <message>
        <source>使用しない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>背景を開始色から終了色へのグラデーションにする</source>
        <translation>A gradient from the start to the end colour</translation>
    </message>
    <message>
        <source>使用する</source>
        <translation>On</translation>
    </message>
    <message>
        <source>パネル全体の設定に従う</source>
        <translation>Follow the panel&apos;s setting</translation>
    </message>
    <message>
        <source>下層と同じ</source>
        <translation>As below</translation>
    </message>
    <message>
        <source>数字の背景色 (グラデーションの開始色)</source>
        <translation>Background colour of the digits (the gradient&apos;s start)</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>グラデーションの終了色</source>
        <translation>The gradient&apos;s end colour</translation>
    </message>
    <message>
        <source>終了色</source>
        <translation>End</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>立体的な標準の枠</source>
        <translation>The standard raised frame</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>平らな枠</source>
        <translation>A flat frame</translation>
    </message>
    <message>
        <source>フラット</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>平らで枠なし</source>
        <translation>Flat, without a frame</translation>
    </message>
    <message>
        <source>フラットフレームなし</source>
        <translation>Flat, no frame</translation>
    </message>
    <message>
        <source>角の丸い枠</source>
        <translation>A frame with rounded corners</translation>
    </message>
    <message>
        <source>丸角</source>
        <translation>Rounded</translation>
    </message>
    <message>
        <source>角が丸く枠なし</source>
        <translation>Rounded corners, without a frame</translation>
    </message>
    <message>
        <source>丸角フレームなし</source>
        <translation>Rounded, no frame</translation>
    </message>
    <message>
        <source>ダイヤル数字</source>
        <translation>Dial digits</translation>
    </message>
    <message>
        <source>周波数の数字のフォント</source>
        <translation>Font of the frequency digits</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>最小周波数</source>
        <translation>Min. freq.</translation>
    </message>
    <message>
        <source>ダイヤルの下限周波数 (Hz)</source>
        <translation>Lowest frequency of the dial, in Hz</translation>
    </message>
    <message>
        <source>最大周波数</source>
        <translation>Max. freq.</translation>
    </message>
    <message>
        <source>ダイヤルの上限周波数 (Hz)</source>
        <translation>Highest frequency of the dial, in Hz</translation>
    </message>
    <message>
        <source>可変幅</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>ホイール 1 ノッチで変わる周波数 (10 Hz 単位)</source>
        <translation>Frequency step of one wheel notch, in 10 Hz</translation>
    </message>
    <message>
        <source>アップダウンボタン</source>
        <translation>Up/down buttons</translation>
    </message>
    <message>
        <source>背景にグラデーション</source>
        <translation>Gradient background</translation>
    </message>
    <message>
        <source>アップダウンボタンは単色</source>
        <translation>Plain up/down buttons</translation>
    </message>
    <message>
        <source>アップダウンボタンをグラデーションにする</source>
        <translation>Up/down buttons with a gradient</translation>
    </message>
    <message>
        <source>アップダウンボタンの色 (グラデーションの開始色)</source>
        <translation>Colour of the up/down buttons (the gradient&apos;s start)</translation>
    </message>
    <message>
        <source>アップダウンボタンのグラデーションの終了色</source>
        <translation>The up/down buttons&apos; gradient end colour</translation>
    </message>
    <message>
        <source>UP</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>周波数を上げるボタンの文字</source>
        <translation>Caption of the buttons that tune up</translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>周波数を下げるボタンの文字</source>
        <translation>Caption of the buttons that tune down</translation>
    </message>
    <message>
        <source>アップダウンボタンのフォント</source>
        <translation>Font of the up/down buttons</translation>
    </message>
    <message>
        <source>選択された桁の色</source>
        <translation>Colour of the selected digit</translation>
    </message>
    <message>
        <source>選択色</source>
        <translation>Selected</translation>
    </message>
    <message>
        <source>カンマ</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>桁の区切り文字</source>
        <translation>The digit group separator</translation>
    </message>
    <message>
        <source>区切り文字のフォント</source>
        <translation>Font of the separator</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>周波数の後ろに表示する単位</source>
        <translation>The unit shown after the frequency</translation>
    </message>
    <message>
        <source>単位のフォント</source>
        <translation>Font of the unit</translation>
    </message>
    <message>
        <source>コマンド送信</source>
        <translation>Command sent</translation>
    </message>
    <message>
        <source>周波数が変わったときに送る送信コマンド</source>
        <translation>The send command sent when the frequency changes</translation>
    </message>
    <message>
        <source>Anchors</source>
        <translation>Anchors</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても左端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s left edge when it is resized</translation>
    </message>
    <message>
        <source>akLeft</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても上端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s top edge when it is resized</translation>
    </message>
    <message>
        <source>akTop</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても右端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s right edge when it is resized</translation>
    </message>
    <message>
        <source>akRight</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても下端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s bottom edge when it is resized</translation>
    </message>
    <message>
        <source>akBottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>表示するイメージ</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>パーツに表示する画像ファイル</source>
        <translation>The picture file the part shows</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>画像の左端の位置 (ドット)</source>
        <translation>Left edge of the picture, in pixels</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>画像の上端の位置 (ドット)</source>
        <translation>Top edge of the picture, in pixels</translation>
    </message>
    <message>
        <source>画像を左右の中央に置く</source>
        <translation>Centre the picture horizontally</translation>
    </message>
    <message>
        <source>横センター</source>
        <translation>Centre H</translation>
    </message>
    <message>
        <source>画像を上下の中央に置く</source>
        <translation>Centre the picture vertically</translation>
    </message>
    <message>
        <source>縦センター</source>
        <translation>Centre V</translation>
    </message>
    <message>
        <source>画像をパーツの大きさに合わせて伸縮する</source>
        <translation>Stretch the picture to the part&apos;s size</translation>
    </message>
    <message>
        <source>ストレッチ表示</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>画像ファイルを選ぶ</source>
        <translation>Choose a picture file</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>プレビューの画像をファイルに保存する</source>
        <translation>Save the previewed picture to a file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>表示位置・大きさ（ドット）</source>
        <translation>Position and size (pixels)</translation>
    </message>
    <message>
        <source>パネルの左端からの位置 (ドット)</source>
        <translation>Distance from the panel&apos;s left edge, in pixels</translation>
    </message>
    <message>
        <source>パネルの上端からの位置 (ドット)</source>
        <translation>Distance from the panel&apos;s top edge, in pixels</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>パーツの幅 (ドット)</source>
        <translation>Width of the part, in pixels</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>パーツの高さ (ドット)</source>
        <translation>Height of the part, in pixels</translation>
    </message>
    <message>
        <source>変更をパーツに反映して閉じる</source>
        <translation>Apply the changes to the part and close</translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>変更をパーツに反映する</source>
        <translation>Apply the changes to the part</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>変更を捨てて閉じる</source>
        <translation>Discard the changes and close</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヒント (空欄なら送るコマンドの名前)</source>
        <translation>Tooltip (empty: the names of the commands sent)</translation>
    </message>
    <message>
        <source>パーツの上でポインターを止めたときに出す説明</source>
        <translation>The text shown when the pointer rests on the part</translation>
    </message>
</context>
<context>
    <name>TDspEditForm</name>
    <message>
        <source>パーツの編集：表示窓</source>
        <translation>Edit part: display</translation>
    </message>
    <message>
        <source>パーツ番号</source>
        <translation>Part no.</translation>
    </message>
    <message>
        <source>このパーツの番号</source>
        <translation>The number of this part</translation>
    </message>
    <message>
        <source>表示</source>
        <comment>group</comment>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>パネルにこのパーツを表示しない</source>
        <translation>Hide this part on the panel</translation>
    </message>
    <message>
        <source>非表示</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>パネルにこのパーツを表示する</source>
        <translation>Show this part on the panel</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>カラー</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>このパーツ自身の色を使う</source>
        <translation>Use this part&apos;s own colour</translation>
    </message>
    <message>
        <source>オリジナル</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>パネル全体の設定に従う</source>
        <translation>Follow the panel&apos;s setting</translation>
    </message>
    <message>
        <source>下層と同じ</source>
        <translation>As below</translation>
    </message>
    <message>
        <source>表示窓の背景色</source>
        <translation>Background colour of the display</translation>
    </message>
    <message>
        <source>表示文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>表示する文字のフォント</source>
        <translation>Font of the shown value</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>最小値</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>表示できる最小の値</source>
        <translation>The lowest value shown</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>表示できる最大の値</source>
        <translation>The highest value shown</translation>
    </message>
    <message>
        <source>ステップ値</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>1 回の上げ下げで変わる値</source>
        <translation>How much one step up or down changes the value</translation>
    </message>
    <message>
        <source>表示位置・大きさ（ドット）</source>
        <translation>Position and size (pixels)</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>パネルの左端からの位置 (ドット)</source>
        <translation>Distance from the panel&apos;s left edge, in pixels</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>パネルの上端からの位置 (ドット)</source>
        <translation>Distance from the panel&apos;s top edge, in pixels</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>パーツの幅 (ドット)</source>
        <translation>Width of the part, in pixels</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>パーツの高さ (ドット)</source>
        <translation>Height of the part, in pixels</translation>
    </message>
    <message>
        <source>Anchors</source>
        <translation>Anchors</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても左端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s left edge when it is resized</translation>
    </message>
    <message>
        <source>akLeft</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても上端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s top edge when it is resized</translation>
    </message>
    <message>
        <source>akTop</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても右端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s right edge when it is resized</translation>
    </message>
    <message>
        <source>akRight</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても下端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s bottom edge when it is resized</translation>
    </message>
    <message>
        <source>akBottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>UPの時のコマンド送信</source>
        <translation>Command sent on up</translation>
    </message>
    <message>
        <source>値を上げたときに送る送信コマンド</source>
        <translation>The send command sent when the value goes up</translation>
    </message>
    <message>
        <source>DOWNの時のコマンド送信</source>
        <translation>Command sent on down</translation>
    </message>
    <message>
        <source>値を下げたときに送る送信コマンド</source>
        <translation>The send command sent when the value goes down</translation>
    </message>
    <message>
        <source>変更をパーツに反映して閉じる</source>
        <translation>Apply the changes to the part and close</translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>変更をパーツに反映する</source>
        <translation>Apply the changes to the part</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>変更を捨てて閉じる</source>
        <translation>Discard the changes and close</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヒント (空欄なら送るコマンドの名前)</source>
        <translation>Tooltip (empty: the names of the commands sent)</translation>
    </message>
    <message>
        <source>パーツの上でポインターを止めたときに出す説明</source>
        <translation>The text shown when the pointer rests on the part</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>ダイヤル</source>
        <translation>Dial</translation>
    </message>
    <message>
        <source>ホイール</source>
        <translation>Wheel</translation>
    </message>
    <message>
        <source>ポインターの下の桁で周波数を上下します</source>
        <translation>Tunes up or down by the digit under the pointer</translation>
    </message>
    <message>
        <source>桁の上下のボタン</source>
        <translation>A digit&apos;s up and down buttons</translation>
    </message>
    <message>
        <source>クリックでその桁を 1 つ上下します</source>
        <translation>A click steps that digit by one</translation>
    </message>
    <message>
        <source>↑ ↓ キー</source>
        <translation>Up and Down keys</translation>
    </message>
    <message>
        <source>選んだ桁で周波数を上下します</source>
        <translation>Tune up or down by the selected digit</translation>
    </message>
    <message>
        <source>← → キー</source>
        <translation>Left and Right keys</translation>
    </message>
    <message>
        <source>上下する桁を選び直します</source>
        <translation>Select another digit to tune by</translation>
    </message>
    <message>
        <source>数字キー</source>
        <translation>Digit keys</translation>
    </message>
    <message>
        <source>周波数を入力します (7030 は kHz、14.074 は MHz)。Enter で同調、Esc で取り消し</source>
        <translation>Type a frequency (7030 is kHz, 14.074 is MHz); Enter tunes, Esc cancels</translation>
    </message>
    <message>
        <source>パネル</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>ボタンのクリック</source>
        <translation>Click on a button</translation>
    </message>
    <message>
        <source>ボタンのコマンドを送ります</source>
        <translation>Sends the button&apos;s command</translation>
    </message>
    <message>
        <source>表示窓の上下</source>
        <translation>A display&apos;s up and down</translation>
    </message>
    <message>
        <source>値を変えてコマンドを送ります</source>
        <translation>Changes the value and sends its command</translation>
    </message>
    <message>
        <source>右クリック</source>
        <translation>Right click</translation>
    </message>
    <message>
        <source>メニュー (ファイル、接続、表示、設定、ヘルプ)</source>
        <translation>The menu (File, Rig, View, Settings, Help)</translation>
    </message>
    <message>
        <source>パーツの上で止める</source>
        <translation>Rest the pointer on a part</translation>
    </message>
    <message>
        <source>クリックや上下で送るコマンドを表示します</source>
        <translation>Shows the commands a click or a step sends</translation>
    </message>
    <message>
        <source>パネル編集モード</source>
        <translation>Panel edit mode</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>パーツを選びます (エディタが開いていればそのパーツを読み込みます)</source>
        <translation>Selects the part (an open editor loads it)</translation>
    </message>
    <message>
        <source>ダブルクリック</source>
        <translation>Double-click</translation>
    </message>
    <message>
        <source>パーツのエディタを開きます</source>
        <translation>Opens the part&apos;s editor</translation>
    </message>
    <message>
        <source>ドラッグ</source>
        <translation>Drag</translation>
    </message>
    <message>
        <source>パーツを動かします。縁をドラッグすると大きさを変えます</source>
        <translation>Moves the part; dragging an edge resizes it</translation>
    </message>
    <message>
        <source>矢印キー</source>
        <translation>Arrow keys</translation>
    </message>
    <message>
        <source>選んだパーツを 4 ドット動かします</source>
        <translation>Move the selected part by 4 pixels</translation>
    </message>
    <message>
        <source>Ctrl + 矢印キー</source>
        <translation>Ctrl + arrow keys</translation>
    </message>
    <message>
        <source>選んだパーツを 1 ドット動かします</source>
        <translation>Move the selected part by 1 pixel</translation>
    </message>
    <message>
        <source>Shift + 矢印キー</source>
        <translation>Shift + arrow keys</translation>
    </message>
    <message>
        <source>選んだパーツの幅と高さを 1 ドット変えます</source>
        <translation>Change the selected part&apos;s width and height by 1 pixel</translation>
    </message>
    <message>
        <source>メモリー</source>
        <translation>Memories</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>VFO A の周波数とモードを登録します</source>
        <translation>Stores VFO A&apos;s frequency and mode</translation>
    </message>
    <message>
        <source>Enter、ダブルクリック</source>
        <translation>Enter, double-click</translation>
    </message>
    <message>
        <source>選んだチャンネルを呼び出します</source>
        <translation>Recalls the selected channel</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>名前やメモを編集します</source>
        <translation>Edits the name or the note</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>選んだチャンネルを削除します</source>
        <translation>Deletes the selected channel</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>ホームフォルダーを開く(&amp;H)</source>
        <translation>Open the &amp;home folder</translation>
    </message>
    <message>
        <source>設定やパネルのファイルがあるフォルダーをファイルマネージャーで開きます</source>
        <translation>Opens the folder of the settings and panel files in the file manager</translation>
    </message>
    <message>
        <source>README を開く(&amp;R)</source>
        <translation>Open the &amp;README</translation>
    </message>
    <message>
        <source>使い方の説明をデスクトップのビューアーで開きます</source>
        <translation>Opens the guide in the desktop&apos;s viewer</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
    <message>
        <source>マウスとキーボード</source>
        <translation>Mouse and keyboard</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>無線機の CAT コマンドで動くコントロールパネル</source>
        <translation>A control panel that drives a transceiver with its CAT commands</translation>
    </message>
    <message>
        <source>ライセンス: まだ決まっていません。それまではすべての権利を開発者が保有します。</source>
        <translation>Licence: not chosen yet; until then all rights are reserved by the developers.</translation>
    </message>
    <message>
        <source>ホームフォルダー</source>
        <translation>Home folder</translation>
    </message>
    <message>
        <source>シリアルポート</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>README が見つかりません。`man rigmo` で説明を読めます。</source>
        <translation>The README was not found. `man rigmo` has the guide.</translation>
    </message>
    <message>
        <source>%1 を開けるプログラムがありません</source>
        <translation>No program can open %1</translation>
    </message>
    <message>
        <source>このウィンドウを閉じる</source>
        <translation>Close this window</translation>
    </message>
</context>
<context>
    <name>TLinkIndicator</name>
    <message>
        <source>無線機との接続状態（ドラッグで移動できます）</source>
        <translation>Link to the radio (drag to move)</translation>
    </message>
    <message>
        <source>接続中</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>切断中</source>
        <translation>Disconnected</translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>LOG</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>制御</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>ファイル保存</source>
        <translation>Save to file...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>モニターがオフです。新しい行は記録されません。</source>
        <translation>The monitor is off. New lines are not recorded.</translation>
    </message>
    <message>
        <source>モニターをオンにする</source>
        <translation>Switch the monitor on</translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>パーツの上書き保存</source>
        <translation>Save parts</translation>
    </message>
    <message>
        <source>パーツを別名で保存</source>
        <translation>Save parts as...</translation>
    </message>
    <message>
        <source>パーツファイルを読込む</source>
        <translation>Open parts file...</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>接続</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>切断</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>表示サイズの変更を許可する</source>
        <translation>Allow resizing the window</translation>
    </message>
    <message>
        <source>パーツの表示設定</source>
        <translation>Parts shown...</translation>
    </message>
    <message>
        <source>パネルのデザイン変更</source>
        <translation>Edit panel design...</translation>
    </message>
    <message>
        <source>モニター表示</source>
        <translation>Show monitor</translation>
    </message>
    <message>
        <source>コマンド定期送信停止</source>
        <translation>Stop polling</translation>
    </message>
    <message>
        <source>コマンド定期送信開始</source>
        <translation>Start polling</translation>
    </message>
    <message>
        <source>デフォルトサイズに戻す</source>
        <translation>Default window size</translation>
    </message>
    <message>
        <source>環境設定</source>
        <translation>Settings...</translation>
    </message>
    <message>
        <source>送信コマンド編集</source>
        <translation>Edit send commands...</translation>
    </message>
    <message>
        <source>受信コマンド編集</source>
        <translation>Edit receive commands...</translation>
    </message>
    <message>
        <source>定期的に出力するコマンドの編集</source>
        <translation>Edit polled commands...</translation>
    </message>
    <message>
        <source>モニター</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>デフォルト・デザイン</source>
        <translation>Default design</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>すべて貼り付け</source>
        <translation>Paste all</translation>
    </message>
    <message>
        <source>デザインを貼り付け</source>
        <translation>Paste design</translation>
    </message>
    <message>
        <source>サイズを貼り付け</source>
        <translation>Paste size</translation>
    </message>
    <message>
        <source>横位置のペースト</source>
        <translation>Paste left</translation>
    </message>
    <message>
        <source>縦位置のペースト</source>
        <translation>Paste top</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>接続</source>
        <comment>menu</comment>
        <translation>Rig</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>View</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>横位置の貼り付け</source>
        <translation>Paste left</translation>
    </message>
    <message>
        <source>縦位置の貼り付け</source>
        <translation>Paste top</translation>
    </message>
    <message>
        <source>プロファイルを読み込む…</source>
        <translation>Load a Rig Profile…</translation>
    </message>
    <message>
        <source>接続状態の表示</source>
        <translation>Show Link State</translation>
    </message>
    <message>
        <source>周波数を入力…</source>
        <translation>Enter frequency…</translation>
    </message>
    <message>
        <source>メモリー…</source>
        <translation>Memories…</translation>
    </message>
    <message>
        <source>バージョン情報…</source>
        <translation>About…</translation>
    </message>
    <message>
        <source>マウスとキーボード…</source>
        <translation>Mouse and Keyboard…</translation>
    </message>
    <message>
        <source>README を開く</source>
        <translation>Open the README</translation>
    </message>
    <message>
        <source>ヘルプ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>このパネルをプロファイルとして保存…</source>
        <translation>Save This Panel as a Profile…</translation>
    </message>
</context>
<context>
    <name>TMemoryForm</name>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>メモリー</source>
        <translation>Memories</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>周波数 (MHz)</source>
        <translation>Frequency (MHz)</translation>
    </message>
    <message>
        <source>モード</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Enter またはダブルクリックで呼び出し、F2 で名前やメモを編集、Delete で削除</source>
        <translation>Enter or double-click recalls, F2 edits the name or note, Delete deletes</translation>
    </message>
    <message>
        <source>登録(&amp;S)</source>
        <translation>&amp;Store</translation>
    </message>
    <message>
        <source>VFO A の周波数と点灯中のモードを新しいチャンネルに登録します (Insert)</source>
        <translation>Stores VFO A&apos;s frequency and the lit mode in a new channel (Insert)</translation>
    </message>
    <message>
        <source>呼び出し(&amp;R)</source>
        <translation>&amp;Recall</translation>
    </message>
    <message>
        <source>選んだチャンネルの周波数とモードをリグに送ります (Enter)</source>
        <translation>Sends the selected channel&apos;s frequency and mode to the rig (Enter)</translation>
    </message>
    <message>
        <source>名前の変更(&amp;N)</source>
        <translation>Re&amp;name</translation>
    </message>
    <message>
        <source>選んだチャンネルの名前を編集します (F2)</source>
        <translation>Edits the selected channel&apos;s name (F2)</translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>選んだチャンネルを削除します (Delete)</source>
        <translation>Deletes the selected channel (Delete)</translation>
    </message>
    <message>
        <source>読み込み(&amp;I)…</source>
        <translation>&amp;Import…</translation>
    </message>
    <message>
        <source>CSV ファイル (CHIRP の列名) からチャンネルを追加します</source>
        <translation>Adds channels from a CSV file (CHIRP&apos;s column names)</translation>
    </message>
    <message>
        <source>書き出し(&amp;E)…</source>
        <translation>&amp;Export…</translation>
    </message>
    <message>
        <source>すべてのチャンネルを CHIRP の列名の CSV ファイルに書き出します</source>
        <translation>Writes every channel to a CSV file with CHIRP&apos;s column names</translation>
    </message>
    <message>
        <source>番号順</source>
        <translation>By number</translation>
    </message>
    <message>
        <source>周波数順</source>
        <translation>By frequency</translation>
    </message>
    <message>
        <source>名前順</source>
        <translation>By name</translation>
    </message>
    <message>
        <source>チャンネルの並べ方</source>
        <translation>The channels&apos; order</translation>
    </message>
    <message>
        <source>並べ替え(&amp;O):</source>
        <translation>S&amp;ort:</translation>
    </message>
    <message>
        <source>メモリーの読み込み</source>
        <translation>Import Memories</translation>
    </message>
    <message>
        <source>メモリーの書き出し</source>
        <translation>Export Memories</translation>
    </message>
    <message>
        <source>読めない行を飛ばしました:</source>
        <translation>Skipped lines that cannot be read:</translation>
    </message>
    <message>
        <source>VFO A のダイヤルがないので登録できません</source>
        <translation>Nothing to store: the panel has no VFO A dial</translation>
    </message>
    <message>
        <source>チャンネル %1 に %2 MHz %3 を登録しました</source>
        <translation>Stored %2 MHz %3 in channel %1</translation>
    </message>
    <message>
        <source>チャンネルを選んでください</source>
        <translation>Select a channel</translation>
    </message>
    <message>
        <source>VFO A のダイヤルがないので呼び出せません</source>
        <translation>Cannot recall: the panel has no VFO A dial</translation>
    </message>
    <message>
        <source>リグに接続していないので呼び出せません</source>
        <translation>Cannot recall: not connected to the rig</translation>
    </message>
    <message>
        <source>%1 MHz はダイヤルの範囲の外です</source>
        <translation>%1 MHz is outside the dial&apos;s range</translation>
    </message>
    <message>
        <source>チャンネル %1 を呼び出しました</source>
        <translation>Recalled channel %1</translation>
    </message>
    <message>
        <source>(モード %1 のボタンがこのパネルにありません)</source>
        <translation>(the panel has no button for the mode %1)</translation>
    </message>
    <message>
        <source>チャンネル %1 を削除しますか？</source>
        <translation>Delete channel %1?</translation>
    </message>
    <message>
        <source>チャンネル %1 を削除しました</source>
        <translation>Deleted channel %1</translation>
    </message>
    <message>
        <source>%1 件のチャンネルを追加しました</source>
        <translation>Added %1 channels</translation>
    </message>
    <message>
        <source>ほか %1 行</source>
        <translation>and %1 more lines</translation>
    </message>
    <message>
        <source>%1 件のチャンネルを書き出しました</source>
        <translation>Wrote %1 channels</translation>
    </message>
    <message>
        <source>リグがコマンドを受け付けませんでした</source>
        <translation>The rig refused the command</translation>
    </message>
    <message>
        <source>リグが応答しません</source>
        <translation>The rig does not answer</translation>
    </message>
</context>
<context>
    <name>TMemoryList</name>
    <message>
        <source>%1、%2 行目: %3</source>
        <translation>%1, line %2: %3</translation>
    </message>
    <message>
        <source>見出しの行に Frequency の列がありません</source>
        <translation>the header line has no Frequency column</translation>
    </message>
    <message>
        <source>引用符が閉じていません</source>
        <translation>a quote is not closed</translation>
    </message>
    <message>
        <source>項目が足りません</source>
        <translation>too few fields</translation>
    </message>
    <message>
        <source>周波数 &quot;%1&quot; は MHz の数値ではありません</source>
        <translation>the frequency &quot;%1&quot; is not a number of MHz</translation>
    </message>
    <message>
        <source>番号 &quot;%1&quot; は 0 以上の整数ではありません</source>
        <translation>the number &quot;%1&quot; is not a whole number from 0</translation>
    </message>
    <message>
        <source>番号 %1 は %2 行目でも使われています</source>
        <translation>the number %1 is also used on line %2</translation>
    </message>
</context>
<context>
    <name>TMeterEditForm</name>
    <message>
        <source>パーツの編集：メーター</source>
        <translation>Edit part: meter</translation>
    </message>
    <message>
        <source>パーツ番号</source>
        <translation>Part no.</translation>
    </message>
    <message>
        <source>このパーツの番号</source>
        <translation>The number of this part</translation>
    </message>
    <message>
        <source>表示</source>
        <comment>group</comment>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>パネルにこのパーツを表示しない</source>
        <translation>Hide this part on the panel</translation>
    </message>
    <message>
        <source>非表示</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>パネルにこのパーツを表示する</source>
        <translation>Show this part on the panel</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>ラベル背景</source>
        <translation>Label background</translation>
    </message>
    <message>
        <source>ラベルにこのパーツ自身の背景色を使う</source>
        <translation>Use this part&apos;s own label background</translation>
    </message>
    <message>
        <source>オリジナル</source>
        <translation>Own</translation>
    </message>
    <message>
        <source>パネル全体の設定に従う</source>
        <translation>Follow the panel&apos;s setting</translation>
    </message>
    <message>
        <source>下層と同じ</source>
        <translation>As below</translation>
    </message>
    <message>
        <source>ラベルの背景色</source>
        <translation>Background colour of the label</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>表示文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>メーターの横に表示するラベル</source>
        <translation>The label shown beside the meter</translation>
    </message>
    <message>
        <source>ラベルのフォント</source>
        <translation>Font of the label</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>左から右へ伸びるメーター</source>
        <translation>A meter that grows from left to right</translation>
    </message>
    <message>
        <source>横長</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>下から上へ伸びるメーター</source>
        <translation>A meter that grows from bottom to top</translation>
    </message>
    <message>
        <source>縦長</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>表示コントロール</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>レベル1</source>
        <translation>Level 1</translation>
    </message>
    <message>
        <source>この値からレベル1の色になる</source>
        <translation>From this value the bar takes the level 1 colour</translation>
    </message>
    <message>
        <source>レベル2</source>
        <translation>Level 2</translation>
    </message>
    <message>
        <source>この値からレベル2の色になる</source>
        <translation>From this value the bar takes the level 2 colour</translation>
    </message>
    <message>
        <source>ハイレベル</source>
        <translation>High level</translation>
    </message>
    <message>
        <source>この値からハイレベルの色になる</source>
        <translation>From this value the bar takes the high colour</translation>
    </message>
    <message>
        <source>最大値</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>メーターの振り切れる値</source>
        <translation>The value at full scale</translation>
    </message>
    <message>
        <source>レベル1未満の色</source>
        <translation>Colour below level 1</translation>
    </message>
    <message>
        <source>ローレベル色</source>
        <translation>Low colour</translation>
    </message>
    <message>
        <source>レベル1からの色</source>
        <translation>Colour from level 1</translation>
    </message>
    <message>
        <source>レベル1色</source>
        <translation>Level 1 colour</translation>
    </message>
    <message>
        <source>レベル2からの色</source>
        <translation>Colour from level 2</translation>
    </message>
    <message>
        <source>レベル2色</source>
        <translation>Level 2 colour</translation>
    </message>
    <message>
        <source>ハイレベルからの色</source>
        <translation>Colour from the high level</translation>
    </message>
    <message>
        <source>ハイレベル色</source>
        <translation>High colour</translation>
    </message>
    <message>
        <source>表示位置・大きさ（ドット）</source>
        <translation>Position and size (pixels)</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>パネルの左端からの位置 (ドット)</source>
        <translation>Distance from the panel&apos;s left edge, in pixels</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>パネルの上端からの位置 (ドット)</source>
        <translation>Distance from the panel&apos;s top edge, in pixels</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>パーツの幅 (ドット)</source>
        <translation>Width of the part, in pixels</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>パーツの高さ (ドット)</source>
        <translation>Height of the part, in pixels</translation>
    </message>
    <message>
        <source>Anchors</source>
        <translation>Anchors</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても左端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s left edge when it is resized</translation>
    </message>
    <message>
        <source>akLeft</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても上端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s top edge when it is resized</translation>
    </message>
    <message>
        <source>akTop</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても右端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s right edge when it is resized</translation>
    </message>
    <message>
        <source>akRight</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても下端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s bottom edge when it is resized</translation>
    </message>
    <message>
        <source>akBottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>変更をパーツに反映して閉じる</source>
        <translation>Apply the changes to the part and close</translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>変更をパーツに反映する</source>
        <translation>Apply the changes to the part</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>変更を捨てて閉じる</source>
        <translation>Discard the changes and close</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TPanelStart</name>
    <message>
        <source>ホームフォルダーの次のファイルを置き換えます。よろしいですか?

%1</source>
        <translation>These files in the home folder will be replaced. Go ahead?

%1</translation>
    </message>
    <message>
        <source>プロファイルを書き込めませんでした: %1</source>
        <translation>Could not write the profile: %1</translation>
    </message>
    <message>
        <source>プロファイルとして保存</source>
        <translation>Save as a Profile</translation>
    </message>
    <message>
        <source>保存したパネルのファイルを、この名前の自分のプロファイルにします:</source>
        <translation>The panel&apos;s saved files become a profile of your own with this name:</translation>
    </message>
    <message>
        <source>プロファイル %1 として %2 に保存しました</source>
        <translation>Saved as profile %1 in %2</translation>
    </message>
    <message>
        <source>プロファイルを保存できませんでした: %1</source>
        <translation>The profile could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>TPartEditorWindow</name>
    <message>
        <source>すべてのファイル (*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;GIF 画像 (*.gif);;JPEG イメージファイル (*.jpg);;JPEG イメージファイル (*.jpeg);;ビットマップ (*.bmp);;アイコン (*.ico);;エンハンス メタファイル (*.emf);;メタファイル (*.wmf)</source>
        <translation>All pictures (*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;GIF pictures (*.gif);;JPEG pictures (*.jpg);;JPEG pictures (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced metafiles (*.emf);;Metafiles (*.wmf)</translation>
    </message>
    <message>
        <source>画像 %1 を書き込めません: %2</source>
        <translation>Cannot write the picture %1: %2</translation>
    </message>
</context>
<context>
    <name>TPartTipsView</name>
    <message>
        <source>同調</source>
        <translation>Tune</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <source>クリック</source>
        <translation>Click</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
</context>
<context>
    <name>TPartsEditForm</name>
    <message>
        <source>パーツの編集：ボタン・パネル</source>
        <translation>Edit part: button / panel</translation>
    </message>
    <message>
        <source>パーツ番号</source>
        <translation>Part no.</translation>
    </message>
    <message>
        <source>このパーツの番号</source>
        <translation>The number of this part</translation>
    </message>
    <message>
        <source>パーツ名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>パーツ一覧に表示される名前</source>
        <translation>The name shown in the parts list</translation>
    </message>
    <message>
        <source>表示</source>
        <comment>group</comment>
        <translation>Visibility</translation>
    </message>
    <message>
        <source>パネルにこのパーツを表示しない</source>
        <translation>Hide this part on the panel</translation>
    </message>
    <message>
        <source>非表示</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>パネルにこのパーツを表示する</source>
        <translation>Show this part on the panel</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>押せない背景のパネル</source>
        <translation>A background panel that cannot be pressed</translation>
    </message>
    <message>
        <source>パネル</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>押すとコマンドを送るボタン</source>
        <translation>A button that sends commands when pressed</translation>
    </message>
    <message>
        <source>ボタン</source>
        <translation>Button</translation>
    </message>
    <message>
        <source>背景色にグラデーション</source>
        <translation>Gradient background</translation>
    </message>
    <message>
        <source>背景は単色</source>
        <translation>A plain background</translation>
    </message>
    <message>
        <source>使用しない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>背景を開始色から終了色へのグラデーションにする</source>
        <translation>A gradient from the start to the end colour</translation>
    </message>
    <message>
        <source>使用する</source>
        <translation>On</translation>
    </message>
    <message>
        <source>パネル全体の設定に従う</source>
        <translation>Follow the panel&apos;s setting</translation>
    </message>
    <message>
        <source>下層と同じ</source>
        <translation>As below</translation>
    </message>
    <message>
        <source>背景色</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>背景色 (グラデーションの開始色)</source>
        <translation>Background colour (the gradient&apos;s start)</translation>
    </message>
    <message>
        <source>色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>グラデーションの終了色</source>
        <translation>The gradient&apos;s end colour</translation>
    </message>
    <message>
        <source>終了色</source>
        <translation>End</translation>
    </message>
    <message>
        <source>オルタネイト時の背景色</source>
        <translation>Background when on</translation>
    </message>
    <message>
        <source>オンのときの背景色 (グラデーションの開始色)</source>
        <translation>Background colour when on (the gradient&apos;s start)</translation>
    </message>
    <message>
        <source>オンのときのグラデーションの終了色</source>
        <translation>The gradient&apos;s end colour when on</translation>
    </message>
    <message>
        <source>形状</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>立体的な標準の枠</source>
        <translation>The standard raised frame</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>平らな枠</source>
        <translation>A flat frame</translation>
    </message>
    <message>
        <source>フラット</source>
        <translation>Flat</translation>
    </message>
    <message>
        <source>平らで枠なし</source>
        <translation>Flat, without a frame</translation>
    </message>
    <message>
        <source>フラットフレームなし</source>
        <translation>Flat, no frame</translation>
    </message>
    <message>
        <source>角の丸い枠</source>
        <translation>A frame with rounded corners</translation>
    </message>
    <message>
        <source>丸角</source>
        <translation>Rounded</translation>
    </message>
    <message>
        <source>角が丸く枠なし</source>
        <translation>Rounded corners, without a frame</translation>
    </message>
    <message>
        <source>丸角フレームなし</source>
        <translation>Rounded, no frame</translation>
    </message>
    <message>
        <source>動作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>押している間だけオン</source>
        <translation>On only while held down</translation>
    </message>
    <message>
        <source>モーメンタリ</source>
        <translation>Momentary</translation>
    </message>
    <message>
        <source>押すたびにオンとオフが切り替わる</source>
        <translation>Each press switches between on and off</translation>
    </message>
    <message>
        <source>オルタネイト</source>
        <translation>Toggle</translation>
    </message>
    <message>
        <source>グループ番号</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>同じ番号のボタンは一つだけオンになる (0 = グループなし)</source>
        <translation>Only one button of a group is on (0 = no group)</translation>
    </message>
    <message>
        <source>ONの時のコマンド送信</source>
        <translation>Command sent on press / on</translation>
    </message>
    <message>
        <source>押したとき (オンになったとき) に送る送信コマンド</source>
        <translation>The send command sent on a press (or when it goes on)</translation>
    </message>
    <message>
        <source>OFFの時のコマンド送信/オルタネイト動作時</source>
        <translation>Command sent when a toggle goes off</translation>
    </message>
    <message>
        <source>オフになったときに送る送信コマンド</source>
        <translation>The send command sent when it goes off</translation>
    </message>
    <message>
        <source>ボタンの文字のフォント</source>
        <translation>Font of the caption</translation>
    </message>
    <message>
        <source>フォント</source>
        <translation>Font...</translation>
    </message>
    <message>
        <source>オンのときの文字のフォント</source>
        <translation>Font of the caption when on</translation>
    </message>
    <message>
        <source>ONの時のフォント</source>
        <translation>Font when on...</translation>
    </message>
    <message>
        <source>表示位置・大きさ（ドット）</source>
        <translation>Position and size (pixels)</translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>パネルの左端からの位置 (ドット)</source>
        <translation>Distance from the panel&apos;s left edge, in pixels</translation>
    </message>
    <message>
        <source>TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>パネルの上端からの位置 (ドット)</source>
        <translation>Distance from the panel&apos;s top edge, in pixels</translation>
    </message>
    <message>
        <source>幅</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>パーツの幅 (ドット)</source>
        <translation>Width of the part, in pixels</translation>
    </message>
    <message>
        <source>高さ</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>パーツの高さ (ドット)</source>
        <translation>Height of the part, in pixels</translation>
    </message>
    <message>
        <source>表示文字</source>
        <translation>Captions</translation>
    </message>
    <message>
        <source>１行目</source>
        <translation>Line 1</translation>
    </message>
    <message>
        <source>ボタンの 1 行目の文字</source>
        <translation>First line of the caption</translation>
    </message>
    <message>
        <source>２行目</source>
        <translation>Line 2</translation>
    </message>
    <message>
        <source>ボタンの 2 行目の文字</source>
        <translation>Second line of the caption</translation>
    </message>
    <message>
        <source>オンのときに下の文字を表示する</source>
        <translation>Show the captions below while on</translation>
    </message>
    <message>
        <source>押された時に表示を次のように変更する</source>
        <translation>When pressed, show instead</translation>
    </message>
    <message>
        <source>オンのときの 1 行目の文字</source>
        <translation>First line while on</translation>
    </message>
    <message>
        <source>オンのときの 2 行目の文字</source>
        <translation>Second line while on</translation>
    </message>
    <message>
        <source>Anchors</source>
        <translation>Anchors</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても左端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s left edge when it is resized</translation>
    </message>
    <message>
        <source>akLeft</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても上端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s top edge when it is resized</translation>
    </message>
    <message>
        <source>akTop</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても右端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s right edge when it is resized</translation>
    </message>
    <message>
        <source>akRight</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>ウィンドウの大きさが変わっても下端との間隔を保つ</source>
        <translation>Keep the distance to the window&apos;s bottom edge when it is resized</translation>
    </message>
    <message>
        <source>akBottom</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>表示するイメージ</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>パーツに表示する画像ファイル</source>
        <translation>The picture file the part shows</translation>
    </message>
    <message>
        <source>画像ファイルを選ぶ</source>
        <translation>Choose a picture file</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>プレビューの画像をファイルに保存する</source>
        <translation>Save the previewed picture to a file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>画像の左端の位置 (ドット)</source>
        <translation>Left edge of the picture, in pixels</translation>
    </message>
    <message>
        <source>画像の上端の位置 (ドット)</source>
        <translation>Top edge of the picture, in pixels</translation>
    </message>
    <message>
        <source>画像を左右の中央に置く</source>
        <translation>Centre the picture horizontally</translation>
    </message>
    <message>
        <source>横センター</source>
        <translation>Centre H</translation>
    </message>
    <message>
        <source>画像を上下の中央に置く</source>
        <translation>Centre the picture vertically</translation>
    </message>
    <message>
        <source>縦センター</source>
        <translation>Centre V</translation>
    </message>
    <message>
        <source>画像をパーツの大きさに合わせて伸縮する</source>
        <translation>Stretch the picture to the part&apos;s size</translation>
    </message>
    <message>
        <source>ストレッチ表示</source>
        <translation>Stretch</translation>
    </message>
    <message>
        <source>変更をパーツに反映して閉じる</source>
        <translation>Apply the changes to the part and close</translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>変更をパーツに反映する</source>
        <translation>Apply the changes to the part</translation>
    </message>
    <message>
        <source>適用</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>変更を捨てて閉じる</source>
        <translation>Discard the changes and close</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ヒント (空欄なら送るコマンドの名前)</source>
        <translation>Tooltip (empty: the names of the commands sent)</translation>
    </message>
    <message>
        <source>パーツの上でポインターを止めたときに出す説明</source>
        <translation>The text shown when the pointer rests on the part</translation>
    </message>
</context>
<context>
    <name>TPartsListForm</name>
    <message>
        <source>パーツリスト</source>
        <translation>Parts list</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>上書保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>別名保存</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TPeerLink</name>
    <message>
        <source>ピアからの周波数指定を無視しました（9文字未満）: %1</source>
        <translation>Ignored a frequency from the peer (fewer than nine characters): %1</translation>
    </message>
    <message>
        <source>ピアからの周波数指定を無視しました（周波数が数字ではありません）: %1</source>
        <translation>Ignored a frequency from the peer (the frequency is not digits): %1</translation>
    </message>
    <message>
        <source>ピアからの周波数指定を無視しました（%2 Hz はダイヤルの範囲 %3〜%4 Hz の外です）: %1</source>
        <translation>Ignored a frequency from the peer (%2 Hz is outside the dial&apos;s range %3–%4 Hz): %1</translation>
    </message>
    <message>
        <source>（ほか%1件）</source>
        <translation> (and %1 more)</translation>
    </message>
</context>
<context>
    <name>TProfileChooser</name>
    <message>
        <source>Rigmo: 無線機を選ぶ</source>
        <translation>Rigmo: Choose Your Radio</translation>
    </message>
    <message>
        <source>使う無線機を選んでください。パネルのファイルをホームフォルダーに書き込み、接続します。</source>
        <translation>Choose your radio. Its panel files go into the home folder and the panel connects.</translation>
    </message>
    <message>
        <source>読み込むプロファイルを選んでください。パネルのファイルを置き換えて、開き直します。</source>
        <translation>Choose the profile to load. The panel files are replaced and the panel opens again.</translation>
    </message>
    <message>
        <source>メーカー</source>
        <translation>Maker</translation>
    </message>
    <message>
        <source>機種</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>ほかに使える機種</source>
        <translation>Also fits</translation>
    </message>
    <message>
        <source>デモ</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>シミュレーターの無線機 (rigsim)</source>
        <translation>Simulated transceiver (rigsim)</translation>
    </message>
    <message>
        <source>無線機のプロファイルが見つかりません。</source>
        <translation>No rig profiles were found.</translation>
    </message>
    <message>
        <source>無線機のつなぎ方</source>
        <translation>How the radio is connected</translation>
    </message>
    <message>
        <source>シリアルポート</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>/dev/ttyUSB0 など</source>
        <translation>e.g. /dev/ttyUSB0</translation>
    </message>
    <message>
        <source>ネットワーク (ser2net)</source>
        <translation>Network (ser2net)</translation>
    </message>
    <message>
        <source>ホスト名または IP アドレス</source>
        <translation>Host name or IP address</translation>
    </message>
    <message>
        <source>ポート </source>
        <translation>Port </translation>
    </message>
    <message>
        <source>RFC 2217 (速度なども送る)</source>
        <translation>RFC 2217 (sends the bit rate and line settings too)</translation>
    </message>
    <message>
        <source>速度 (bps)</source>
        <translation>Bit rate (bps)</translation>
    </message>
    <message>
        <source>シリアル設定 (ポートと速度) は今のまま使います。</source>
        <translation>The serial settings (port and bit rate) stay as they are.</translation>
    </message>
    <message>
        <source>選ぶ</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>無線機の既定の速度: %1 bps</source>
        <translation>The radio&apos;s default rate: %1 bps</translation>
    </message>
    <message>
        <source>、ストップビット %1</source>
        <translation>, stop bits %1</translation>
    </message>
    <message>
        <source>、フロー制御 %1</source>
        <translation>, flow control %1</translation>
    </message>
    <message>
        <source>シミュレーターの無線機を起動して、見本のパネルで試します。このホームフォルダーのファイルは変えません。</source>
        <translation>Starts the simulated transceiver to try the sample panel. The files in this home folder are not changed.</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Hamlib を通して使うほかの無線機</source>
        <translation>Other radio (through Hamlib)</translation>
    </message>
    <message>
        <source>Debian の rigctld (libhamlib-utils) が動かす約 300 機種から選びます</source>
        <translation>Choose among the about 300 models that Debian&apos;s rigctld (libhamlib-utils) drives</translation>
    </message>
    <message>
        <source>Hamlib の機種</source>
        <translation>Hamlib model</translation>
    </message>
    <message>
        <source>メーカーや機種で探す (例: icom 7300)</source>
        <translation>Search by maker or model (e.g. icom 7300)</translation>
    </message>
    <message>
        <source>番号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>動いている rigctld を使う</source>
        <translation>Use a running rigctld</translation>
    </message>
    <message>
        <source>Rigmo は rigctld を起動せず、このホストとポートにつなぎます</source>
        <translation>Rigmo starts no rigctld and connects to this host and port</translation>
    </message>
    <message>
        <source>Rigmo が rigctld を起動してつなぎます。Rigmo のプロファイルがある無線機は、そちらの方が直接で速く動きます。</source>
        <translation>Rigmo starts rigctld and connects to it. A radio with a Rigmo profile of its own works more directly and faster with that one.</translation>
    </message>
    <message>
        <source>%1 (Hamlib の機種 %2、%3)</source>
        <translation>%1 (Hamlib model %2, %3)</translation>
    </message>
</context>
<context>
    <name>TReceiveCmdForm</name>
    <message>
        <source>受信コマンド</source>
        <translation>Receive commands</translation>
    </message>
    <message>
        <source>コマンド一覧</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>登録されている受信コマンド</source>
        <translation>The receive commands in the file</translation>
    </message>
    <message>
        <source>コマンド文字数</source>
        <translation>Command length</translation>
    </message>
    <message>
        <source>応答の先頭でコマンドを表す文字数</source>
        <translation>How many characters at a reply&apos;s start name the command</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>応答の先頭のコマンド</source>
        <translation>The command at the start of a reply</translation>
    </message>
    <message>
        <source>ターミネータ</source>
        <translation>Terminator</translation>
    </message>
    <message>
        <source>応答の終わりを示す文字</source>
        <translation>The characters that end a reply</translation>
    </message>
    <message>
        <source>応答の各フィールドの桁数と、その値を表示するパーツ</source>
        <translation>Digits of each field of the reply and the part that shows it</translation>
    </message>
    <message>
        <source>新しいコマンドとして追加する</source>
        <translation>Add as a new command</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>選んだコマンドを書き換える</source>
        <translation>Change the selected command</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>選んだコマンドを削除する</source>
        <translation>Delete the selected command</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>コマンドファイルを保存する</source>
        <translation>Save the command file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>入力欄を空にする</source>
        <translation>Empty the boxes</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>別のコマンドファイルを開く</source>
        <translation>Open another command file</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>このウィンドウを閉じる</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>並べ替え</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>桁数</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>表示パーツ</source>
        <translation>Part shown</translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation>Save As…</translation>
    </message>
</context>
<context>
    <name>TRigLink</name>
    <message>
        <source>無線機がまたコマンドを受け取っています</source>
        <translation>The rig is taking commands again.</translation>
    </message>
    <message>
        <source>無線機がコマンドを受け取っていません。古くなったコマンドは送らずに捨てます</source>
        <translation>The rig is not taking commands. Stale commands are dropped instead of sent.</translation>
    </message>
    <message>
        <source> エコー</source>
        <translation> echo</translation>
    </message>
    <message>
        <source> 衝突</source>
        <translation> collision</translation>
    </message>
    <message>
        <source> 無視</source>
        <translation> ignored</translation>
    </message>
    <message>
        <source>無線機が設定を受け付けませんでした: %1（RPRT %2）</source>
        <translation>The rig did not take a setting: %1 (RPRT %2)</translation>
    </message>
</context>
<context>
    <name>TRigctlModule</name>
    <message>
        <source>rigctld サーバーを開始できません: アドレス %1 ポート %2 は使えません</source>
        <translation>The rigctld server cannot start: address %1 port %2 cannot be used</translation>
    </message>
    <message>
        <source>rigctld サーバーは %1:%2 で待ち受けできません: %3</source>
        <translation>rigctld: cannot listen on %1:%2: %3</translation>
    </message>
</context>
<context>
    <name>TRigctlSettingsBox</name>
    <message>
        <source>rigctld サーバー (次回の起動から有効)</source>
        <translation>rigctld server (from the next start)</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>Enabled</translation>
    </message>
    <message>
        <source>127.0.0.1 以外にすると他のコンピューターから接続できます</source>
        <translation>Anything but 127.0.0.1 lets other computers connect</translation>
    </message>
    <message>
        <source>アドレス</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>周波数のダイアル</source>
        <translation>Frequency dial</translation>
    </message>
    <message>
        <source>モードのボタン</source>
        <translation>Mode buttons</translation>
    </message>
    <message>
        <source>送信のボタン (0 = なし)</source>
        <translation>PTT button (0 = none)</translation>
    </message>
    <message>
        <source>S メーター (0 = なし)</source>
        <translation>S meter (0 = none)</translation>
    </message>
    <message>
        <source>hamlib の rigctld と同じ TCP の問い合わせに答える</source>
        <translation>Answer TCP requests as hamlib&apos;s rigctld does</translation>
    </message>
    <message>
        <source>待ち受ける TCP ポート (rigctld は 4532)</source>
        <translation>The TCP port to listen on (rigctld uses 4532)</translation>
    </message>
    <message>
        <source>周波数を読み書きするダイアルのパーツ番号</source>
        <translation>Part number of the dial that holds the frequency</translation>
    </message>
    <message>
        <source>モード名とそのモードを選ぶボタンのパーツ番号</source>
        <translation>Each mode&apos;s name and the part number of the button that selects it</translation>
    </message>
    <message>
        <source>送信と受信を切り替えるボタンのパーツ番号</source>
        <translation>Part number of the button that switches between transmit and receive</translation>
    </message>
    <message>
        <source>信号強度を読むメーターのパーツ番号</source>
        <translation>Part number of the meter that shows the signal strength</translation>
    </message>
    <message>
        <source>VFO B の周波数を読み書きするダイアルのパーツ番号 (0 = なし)</source>
        <translation>Part number of the dial that reads and sets VFO B (0 = none)</translation>
    </message>
    <message>
        <source>スプリットを切り替えるボタンのパーツ番号 (0 = なし)</source>
        <translation>Part number of the button that switches split (0 = none)</translation>
    </message>
    <message>
        <source>スプリットのボタンがないとき、スプリットにするコマンド (そのまま送ります)</source>
        <translation>Without a split button: the command that turns split on (sent as written)</translation>
    </message>
    <message>
        <source>スプリットのボタンがないとき、スプリットを解除するコマンド (そのまま送ります)</source>
        <translation>Without a split button: the command that turns split off (sent as written)</translation>
    </message>
    <message>
        <source>VFO A と B を入れ替えるボタンのパーツ番号 (0 = なし)</source>
        <translation>Part number of the button that swaps VFO A and B (0 = none)</translation>
    </message>
    <message>
        <source>無線機の電源を入り切りするボタンのパーツ番号 (0 = なし)</source>
        <translation>Part number of the button that switches the radio on and off (0 = none)</translation>
    </message>
    <message>
        <source>通過帯域幅を表すディスプレイのパーツ番号 (0 = なし)</source>
        <translation>Part number of the display that holds the passband (0 = none)</translation>
    </message>
    <message>
        <source>パーツの値 0, 1, 2 … の通過帯域幅 (Hz)。空欄ならパーツの値が Hz です</source>
        <translation>Passband in Hz for the part&apos;s values 0, 1, 2, …; empty: the value is in Hz</translation>
    </message>
    <message>
        <source>Hamlib のレベル名:パーツ番号[:0 の値:1 の値]</source>
        <translation>Hamlib level:part number[:value at 0:value at 1]</translation>
    </message>
    <message>
        <source>設定のたびに送る問い合わせ。その応答で無線機が受け付けたと判断します</source>
        <translation>Sent after every set; its answer shows that the radio took the set</translation>
    </message>
    <message>
        <source>この秒数なにも送ってこないクライアントを切断します (0 = 切断しない)</source>
        <translation>A client silent for this many seconds is closed (0 = never)</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>VFO B のダイアル (0 = なし)</source>
        <translation>VFO B dial (0 = none)</translation>
    </message>
    <message>
        <source>スプリットのボタン (0 = なし)</source>
        <translation>Split button (0 = none)</translation>
    </message>
    <message>
        <source>スプリット開始のコマンド</source>
        <translation>Split on command</translation>
    </message>
    <message>
        <source>スプリット解除のコマンド</source>
        <translation>Split off command</translation>
    </message>
    <message>
        <source>VFO 入れ替えのボタン (0 = なし)</source>
        <translation>VFO swap button (0 = none)</translation>
    </message>
    <message>
        <source>電源のボタン (0 = なし)</source>
        <translation>Power button (0 = none)</translation>
    </message>
    <message>
        <source>通過帯域のパーツ (0 = なし)</source>
        <translation>Passband part (0 = none)</translation>
    </message>
    <message>
        <source>通過帯域幅の表</source>
        <translation>Passband widths</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Levels</translation>
    </message>
    <message>
        <source>確認の問い合わせ</source>
        <translation>Confirming query</translation>
    </message>
    <message>
        <source>無通信で切断</source>
        <translation>Close when silent for</translation>
    </message>
</context>
<context>
    <name>TRigctldProcess</name>
    <message>
        <source>%1 を起動できません。Debian のパッケージ libhamlib-utils を入れてください（sudo apt install libhamlib-utils）</source>
        <translation>Cannot start %1. Install the Debian package libhamlib-utils (sudo apt install libhamlib-utils).</translation>
    </message>
    <message>
        <source>rigctld が続けて終了しました（%1 回）。無線機の機種、ポートと速度を確かめてください。%2</source>
        <translation>rigctld ended %1 times in a row. Check the rig model, port and bit rate. %2</translation>
    </message>
</context>
<context>
    <name>TRigmoApplication</name>
    <message>
        <source>不明なエラー</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TRigmoMainForm</name>
    <message>
        <source>%1、%2 bps</source>
        <translation>%1, %2 bps</translation>
    </message>
</context>
<context>
    <name>TSKEDSendForm</name>
    <message>
        <source>定期的に送信するコマンドリスト</source>
        <translation>Polled commands</translation>
    </message>
    <message>
        <source>登録されている送信コマンド</source>
        <translation>Send commands</translation>
    </message>
    <message>
        <source>実行するコマンド</source>
        <translation>Commands polled</translation>
    </message>
    <message>
        <source>送信コマンドファイルのコマンド</source>
        <translation>The commands of the send command file</translation>
    </message>
    <message>
        <source>選んだコマンドを定期送信に加える</source>
        <translation>Add the selected command to the polled ones</translation>
    </message>
    <message>
        <source>＞＞</source>
        <translation>&gt;&gt;</translation>
    </message>
    <message>
        <source>選んだコマンドを定期送信から外す</source>
        <translation>Remove the selected command from the polled ones</translation>
    </message>
    <message>
        <source>＜＜</source>
        <translation>&lt;&lt;</translation>
    </message>
    <message>
        <source>定期的に送るコマンド</source>
        <translation>The commands sent over and over</translation>
    </message>
    <message>
        <source>一覧を保存して閉じる</source>
        <translation>Save the list and close</translation>
    </message>
    <message>
        <source>更新して終了</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>変更を捨てて閉じる</source>
        <translation>Discard the changes and close</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TSendCmdForm</name>
    <message>
        <source>送信コマンド</source>
        <translation>Send commands</translation>
    </message>
    <message>
        <source>コマンド一覧</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>登録されている送信コマンド</source>
        <translation>Send commands</translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>コマンドの名前 (パーツから選ぶときの名前)</source>
        <translation>The command&apos;s name, as the parts choose it</translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation>Command</translation>
    </message>
    <message>
        <source>無線機へ送る CAT コマンド</source>
        <translation>The CAT command sent to the rig</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>コマンドに続くパラメータ ([n] はパーツ n の値)</source>
        <translation>The parameter after the command ([n] is part n&apos;s value)</translation>
    </message>
    <message>
        <source>コマンド区切り</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>コマンドの終わりに付ける文字</source>
        <translation>The characters that end each command</translation>
    </message>
    <message>
        <source>起動時にこのコマンドを送る</source>
        <translation>Send this command when the program starts</translation>
    </message>
    <message>
        <source>起動時送信する</source>
        <translation>Send at start</translation>
    </message>
    <message>
        <source>このコマンドを今すぐ無線機へ送る</source>
        <translation>Send this command to the rig now</translation>
    </message>
    <message>
        <source>コマンド実行</source>
        <translation>Send now</translation>
    </message>
    <message>
        <source>新しいコマンドとして追加する</source>
        <translation>Add as a new command</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>選んだコマンドを書き換える</source>
        <translation>Change the selected command</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>選んだコマンドを削除する</source>
        <translation>Delete the selected command</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>コマンドファイルを保存する</source>
        <translation>Save the command file</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>入力欄を空にする</source>
        <translation>Empty the boxes</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>別のコマンドファイルを開く</source>
        <translation>Open another command file</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>このウィンドウを閉じる</source>
        <translation>Close this window</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>送ったコマンド</source>
        <translation>The commands sent</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>編集</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>並べ替え</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>別名で保存</source>
        <translation>Save As…</translation>
    </message>
</context>
<context>
    <name>TSetSerialFrame</name>
    <message>
        <source>ＣＯＭポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>無線機がつながっているシリアルポート</source>
        <translation>The serial port the rig is on</translation>
    </message>
    <message>
        <source>ビット/秒</source>
        <translation>Bits/s</translation>
    </message>
    <message>
        <source>通信速度 (無線機の設定に合わせる)</source>
        <translation>The bit rate (as set on the rig)</translation>
    </message>
    <message>
        <source>データ ビット</source>
        <translation>Data bits</translation>
    </message>
    <message>
        <source>1 文字のデータビット数</source>
        <translation>Data bits per character</translation>
    </message>
    <message>
        <source>パリティ</source>
        <translation>Parity</translation>
    </message>
    <message>
        <source>ストップビット</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>ストップビット数</source>
        <translation>Stop bits</translation>
    </message>
    <message>
        <source>フロー制御</source>
        <translation>Flow control</translation>
    </message>
    <message>
        <source>設定内容が保存されます</source>
        <translation>Saves and applies these settings</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>設定内容をキャンセルします</source>
        <translation>Discards the changes</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>COM番号、デバイスのパス、またはネットワーク上のポート（tcp://ホスト:ポート、rfc2217://ホスト:ポート）</source>
        <translation>COM number, device path, or a port on the network (tcp://host:port, rfc2217://host:port)</translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>フォルダーです</source>
        <translation>is a folder</translation>
    </message>
</context>
</TS>
