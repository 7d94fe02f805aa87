<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>MainSettings</name>
    <message>
        <source>Rigmo コントロール </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResourceStr</name>
    <message>
        <source>Rigmo コントロール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像 %1 を読み込めません: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切り取り(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>貼り付け(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべて選択(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポートは、すでにオープンされています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポートをオープンできませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信用スレッドを生成できませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信用スレッドを生成できませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信速度の設定でエラーが発生しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信ビット数の設定でエラーが発生しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信パリティチェックの設定でエラーが発生しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信ストップビット数の設定でエラーが発生しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信フロー制御の設定で失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信タイムアウト時間の設定で失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｘｏｎ文字の設定でエラーが発生しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ｘｏｆｆ文字の設定でエラーが発生しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通信用ポートのバッファを準備できませんでした</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; は有効な整数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シリアル設定を保存できません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信コマンドファイルを読込エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信コマンドファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信コマンドファイルを読込エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信コマンドファイルではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接続</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド定期送信開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド定期送信停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モニター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モニター表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モニターを停止しました。ログを保存します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ログファイルを保存できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツファイルを読み込めません。デフォルトのファイルを使用します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信コマンドファイルを読み込めません。デフォルトのファイルを使用します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信コマンドファイルを読み込めません。デフォルトのファイルを使用します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デザインが変更されています。変更を保存しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定を保存できません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>プログラムを終了します</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パネル編集モード</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接続できません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>応答ありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> モニター中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>警告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>確認</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>エラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すでに登録されています</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1削除しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変更されています。保存しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>変更されています。上書保存しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド長が異なります</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルを保存できません: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド定義ファイル|*.SCM|すべて|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信コマンド|*.RCM|すべて|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツファイル|*.DEF|すべてのファイル|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信コマンドファイル|*.SCM|すべて|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信コマンドファイル|*.RCM|すべて|*.*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行の追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>行の削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイルの読み込みに失敗しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル %1 を作成できません。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません（フィールド %2、%3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツファイル (*.DEF *.def);;すべてのファイル (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; は整数ではありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開始色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定したイメージ画像はありません</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル名%1で保存しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツ番号%1変更されています。更新しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツの別名保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBasicPropertyForm</name>
    <message>
        <source>基本動作設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>無線機との通信設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信モニターON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ターミネータ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CR+LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NULLを無視する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>参照</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信コマンドファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信コマンドファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信遅延時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周波数を変更してから装置へ変更の通知を送信する遅延時間</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ミリ秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定期送信間隔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDialEditForm</name>
    <message>
        <source>ダイヤル デザイン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツ番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グラデーション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用しない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下層と同じ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形状</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>標準</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フラット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フラットフレームなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丸角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丸角フレームなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ダイヤル数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小周波数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大周波数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可変幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x10Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アップダウンボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景にグラデーション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カンマ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>単位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド送信</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akTop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akBottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示するイメージ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横センター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦センター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ストレッチ表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示位置・大きさ（ドット）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>適用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDspEditForm</name>
    <message>
        <source>パーツの編集：表示窓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツ番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カラー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オリジナル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下層と同じ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最小値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ステップ値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示位置・大きさ（ドット）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akTop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akBottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>UPの時のコマンド送信</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DOWNの時のコマンド送信</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>適用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLogForm</name>
    <message>
        <source>LOG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>制御</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainMenu</name>
    <message>
        <source>パーツの上書き保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツを別名で保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツファイルを読込む</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接続</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示サイズの変更を許可する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツの表示設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パネルのデザイン変更</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モニター表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド定期送信停止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド定期送信開始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デフォルトサイズに戻す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>環境設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信コマンド編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信コマンド編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定期的に出力するコマンドの編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モニター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デフォルト・デザイン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コピー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>すべて貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>デザインを貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイズを貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横位置のペースト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦位置のペースト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ペースト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横位置の貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦位置の貼り付け</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMeterEditForm</name>
    <message>
        <source>パーツの編集：メーター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツ番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ラベル背景</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オリジナル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下層と同じ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ラベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>方向</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦長</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示コントロール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベル1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベル2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハイレベル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大値</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ローレベル色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベル1色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>レベル2色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ハイレベル色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示位置・大きさ（ドット）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akTop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akBottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>適用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPartEditorWindow</name>
    <message>
        <source>すべてのファイル (*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;GIF 画像 (*.gif);;JPEG イメージファイル (*.jpg);;JPEG イメージファイル (*.jpeg);;ビットマップ (*.bmp);;アイコン (*.ico);;エンハンス メタファイル (*.emf);;メタファイル (*.wmf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画像 %1 を書き込めません: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPartsEditForm</name>
    <message>
        <source>パーツの編集：ボタン・パネル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツ番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パーツ名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>非表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>種類</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パネル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景色にグラデーション</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用しない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下層と同じ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>背景色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オルタネイト時の背景色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>形状</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>標準</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フラット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フラットフレームなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丸角</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>丸角フレームなし</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>動作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モーメンタリ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>オルタネイト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グループ番号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONの時のコマンド送信</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFFの時のコマンド送信/オルタネイト動作時</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フォント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ONの時のフォント</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示位置・大きさ（ドット）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LEFT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>幅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高さ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>１行目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>２行目</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>押された時に表示を次のように変更する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akLeft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akTop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akRight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>akBottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示するイメージ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>横センター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縦センター</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ストレッチ表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>適用</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPartsListForm</name>
    <message>
        <source>パーツリスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上書保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>別名保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReceiveCmdForm</name>
    <message>
        <source>受信コマンド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド一覧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド文字数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ターミネータ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CR+LF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>並べ替え</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>桁数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表示パーツ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRigctlSettingsBox</name>
    <message>
        <source>rigctld サーバー (次回の起動から有効)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有効</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>127.0.0.1 以外にすると他のコンピューターから接続できます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アドレス</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>周波数のダイアル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>モードのボタン</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>送信のボタン (0 = なし)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S メーター (0 = なし)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRigmoApplication</name>
    <message>
        <source>不明なエラー</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSKEDSendForm</name>
    <message>
        <source>定期的に送信するコマンドリスト</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録されている送信コマンド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>実行するコマンド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>＞＞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>＜＜</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新して終了</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSendCmdForm</name>
    <message>
        <source>送信コマンド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド一覧</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タイトル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド区切り</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起動時送信する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>コマンド実行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>追加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>削除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クリア</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>開く</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>並べ替え</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSetSerialFrame</name>
    <message>
        <source>ＣＯＭポート</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ビット/秒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>38400</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>56000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>57600</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>115200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>128000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>256000</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>データ ビット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>パリティ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EVEN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ODD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ストップビット</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1.5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>フロー制御</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DTR/DSR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTS/CTS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XON/XOFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDX ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDX OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定内容が保存されます</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定内容をキャンセルします</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFile</name>
    <message>
        <source>フォルダーです</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
