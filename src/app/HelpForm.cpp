/*
 * Builds the help window, with one tab about the program and one for mouse and keyboard actions,
 * and opens the README and the home folder through a replaceable opener. The keys text is made
 * once in the constructor, while the about text is rebuilt from the Facts callback on each show
 * event, so Facts may be set after construction but before the first show. That rebuild also
 * stores the home folder that the folder button opens later. Window geometry is read at
 * construction and written on close under the same key.
 */
#include "HelpForm.h"

#include "FormGeometry.h"
#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#ifndef RIGMO_SOURCE_DIR
// The fallback must be a string literal, because FindReadme joins it to "/README.md" by literal
// concatenation at compile time.
#define RIGMO_SOURCE_DIR ""
#endif

namespace {

// Both texts are escaped, so plain text goes in and characters such as < or & show as typed. The
// two-argument arg() fills both places in one pass, so a "%2" inside the first text is not taken
// for a placeholder.
QString Row(const QString& what, const QString& does)
{
    return QStringLiteral("<tr><td style=\"padding-right:12px\"><b>%1</b></td><td>%2</td></tr>")
        .arg(what.toHtmlEscaped(), does.toHtmlEscaped());
}

QString Heading(const QString& text) { return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped()); }

// Each section closes the table of the one before it, then adds its heading and opens its own
// table; the return closes the last. A new section has to keep that order or the HTML nests
// wrongly. The strings go through THelpForm::tr because a free function has no tr() of its own,
// which keeps them in the form's translation context.
QString KeysPage()
{
    QString html = Heading(THelpForm::tr("ダイヤル")) + QStringLiteral("<table>");
    html += Row(THelpForm::tr("ホイール"), THelpForm::tr("ポインターの下の桁で周波数を上下します"));
    html += Row(THelpForm::tr("桁の上下のボタン"), THelpForm::tr("クリックでその桁を 1 つ上下します"));
    html += Row(THelpForm::tr("↑ ↓ キー"), THelpForm::tr("選んだ桁で周波数を上下します"));
    html += Row(THelpForm::tr("← → キー"), THelpForm::tr("上下する桁を選び直します"));
    html += Row(THelpForm::tr("数字キー"),
                THelpForm::tr("周波数を入力します (7030 は kHz、14.074 は MHz)。Enter で同調、Esc で取り消し"));
    html += QStringLiteral("</table>") + Heading(THelpForm::tr("パネル")) + QStringLiteral("<table>");
    html += Row(THelpForm::tr("ボタンのクリック"), THelpForm::tr("ボタンのコマンドを送ります"));
    html += Row(THelpForm::tr("表示窓の上下"), THelpForm::tr("値を変えてコマンドを送ります"));
    html += Row(THelpForm::tr("右クリック"), THelpForm::tr("メニュー (ファイル、接続、表示、設定、ヘルプ)"));
    html += Row(THelpForm::tr("パーツの上で止める"), THelpForm::tr("クリックや上下で送るコマンドを表示します"));
    html += QStringLiteral("</table>") + Heading(THelpForm::tr("パネル編集モード")) + QStringLiteral("<table>");
    html += Row(THelpForm::tr("クリック"),
                THelpForm::tr("パーツを選びます (エディタが開いていればそのパーツを読み込みます)"));
    html += Row(THelpForm::tr("ダブルクリック"), THelpForm::tr("パーツのエディタを開きます"));
    html += Row(THelpForm::tr("ドラッグ"), THelpForm::tr("パーツを動かします。縁をドラッグすると大きさを変えます"));
    html += Row(THelpForm::tr("矢印キー"), THelpForm::tr("選んだパーツを 4 ドット動かします"));
    html += Row(THelpForm::tr("Ctrl + 矢印キー"), THelpForm::tr("選んだパーツを 1 ドット動かします"));
    html += Row(THelpForm::tr("Shift + 矢印キー"), THelpForm::tr("選んだパーツの幅と高さを 1 ドット変えます"));
    html += QStringLiteral("</table>") + Heading(THelpForm::tr("メモリー")) + QStringLiteral("<table>");
    html += Row(THelpForm::tr("Insert"), THelpForm::tr("VFO A の周波数とモードを登録します"));
    html += Row(THelpForm::tr("Enter、ダブルクリック"), THelpForm::tr("選んだチャンネルを呼び出します"));
    html += Row(THelpForm::tr("F2"), THelpForm::tr("名前やメモを編集します"));
    html += Row(THelpForm::tr("Delete"), THelpForm::tr("選んだチャンネルを削除します"));
    return html + QStringLiteral("</table>");
}

}   // namespace

// Qt::Window keeps this a separate top-level window even when it has a parent.
THelpForm::THelpForm(const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window), m_settingsFile(settingsFile)
{
    setObjectName(QStringLiteral("THelpForm"));
    setWindowTitle(tr("ヘルプ"));
    OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };

    Tabs = new QTabWidget(this);
    Tabs->setObjectName(QStringLiteral("Tabs"));
    Tabs->setUsesScrollButtons(false);   // the window is as wide as its tabs
    auto* about = new QWidget(Tabs);
    AboutText = new QLabel(about);
    AboutText->setObjectName(QStringLiteral("AboutText"));
    AboutText->setTextFormat(Qt::RichText);
    AboutText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AboutText->setWordWrap(true);
    OpenHomeButton = new QPushButton(tr("ホームフォルダーを開く(&H)"), about);
    OpenHomeButton->setObjectName(QStringLiteral("OpenHomeButton"));
    OpenHomeButton->setToolTip(tr("設定やパネルのファイルがあるフォルダーをファイルマネージャーで開きます"));
    auto* readme = new QPushButton(tr("README を開く(&R)"), about);
    readme->setObjectName(QStringLiteral("ReadmeButton"));
    readme->setToolTip(tr("使い方の説明をデスクトップのビューアーで開きます"));
    auto* aboutLayout = new QVBoxLayout(about);
    aboutLayout->addWidget(AboutText);
    aboutLayout->addWidget(OpenHomeButton, 0, Qt::AlignLeft);
    aboutLayout->addWidget(readme, 0, Qt::AlignLeft);
    aboutLayout->addStretch();
    Tabs->addTab(about, tr("バージョン情報"));

    auto* keysArea = new QScrollArea(Tabs);
    // The label follows the width of the viewport, so its text wraps there instead of running off
    // sideways.
    keysArea->setWidgetResizable(true);
    keysArea->setFrameShape(QFrame::NoFrame);
    KeysText = new QLabel(KeysPage(), keysArea);
    KeysText->setObjectName(QStringLiteral("KeysText"));
    KeysText->setTextFormat(Qt::RichText);
    KeysText->setWordWrap(true);
    KeysText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    KeysText->setMargin(8);
    keysArea->setWidget(KeysText);
    Tabs->addTab(keysArea, tr("マウスとキーボード"));

    auto* close = new QPushButton(tr("閉じる"), this);
    close->setObjectName(QStringLiteral("CloseButton"));
    close->setToolTip(tr("このウィンドウを閉じる"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Tabs);
    layout->addWidget(close, 0, Qt::AlignRight);

    connect(OpenHomeButton, &QPushButton::clicked, this, &THelpForm::OpenHomeFolder);
    connect(readme, &QPushButton::clicked, this, &THelpForm::OpenReadme);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    resize(580, 560);
    // Comes after resize(), which would otherwise overwrite the restored size.
    RestoreFormGeometry(*this, m_settingsFile, WindowKeys::Help());
}

// Refreshes before the base class handles the event, so the text is current when the window
// appears.
void THelpForm::showEvent(QShowEvent* event)
{
    Refresh();
    QWidget::showEvent(event);
}

// The close button ends up here too, since it is connected to QWidget::close; merely hiding the
// window would not store the geometry.
void THelpForm::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, WindowKeys::Help());
    QWidget::closeEvent(event);
}

void THelpForm::Refresh()
{
    // Calling an empty std::function would throw, so without a callback the facts are blank, which
    // also leaves the folder button disabled.
    const THelpFacts facts = Facts ? Facts() : THelpFacts{};
    // Kept as given for OpenHomeFolder; native separators are applied only to the text shown.
    m_home = facts.HomeFolder;
    QString html = QStringLiteral("<h2>Rigmo %1</h2>").arg(facts.Version.toHtmlEscaped());
    html += QStringLiteral("<p>%1</p>").arg(tr("無線機の CAT コマンドで動くコントロールパネル").toHtmlEscaped());
    html +=
        QStringLiteral("<p>%1</p>")
            .arg(tr("ライセンス: まだ決まっていません。それまではすべての権利を開発者が保有します。").toHtmlEscaped());
    html += QStringLiteral("<table>");
    html += Row(tr("ホームフォルダー"), QDir::toNativeSeparators(facts.HomeFolder));
    html += Row(tr("シリアルポート"), facts.SerialPort);
    html += QStringLiteral("</table>");
    AboutText->setText(html);
    OpenHomeButton->setEnabled(!m_home.isEmpty());
}

void THelpForm::ShowAbout()
{
    // The index is the order of the addTab calls in the constructor: 0 is the about tab, 1 the
    // keys tab. Reordering them means changing ShowAbout and ShowKeys as well.
    Tabs->setCurrentIndex(0);
    show();
    // show() does nothing for a window that is already open, so raising and activating bring it
    // out from behind others.
    raise();
    activateWindow();
}

void THelpForm::ShowKeys()
{
    Tabs->setCurrentIndex(1);
    show();
    raise();
    activateWindow();
}

// Candidates are tried in order and the first that is a regular file wins, the manual page being
// the last resort. The canonical path drops the "/../" and resolves symbolic links. Empty when
// none exists.
QString THelpForm::FindReadme()
{
    const QString bin = QCoreApplication::applicationDirPath();
    const QStringList candidates{
        bin + QStringLiteral("/../share/doc/rigmo/README.md"),
        QStringLiteral(RIGMO_SOURCE_DIR "/README.md"),
        bin + QStringLiteral("/../share/man/man1/rigmo.1.gz"),
    };
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile())
            return QFileInfo(c).canonicalFilePath();
    return {};
}

bool THelpForm::OpenReadme()
{
    const QString file = FindReadme();
    if (file.isEmpty()) {
        MessageBoxes::Warning(this, tr("README が見つかりません。`man rigmo` で説明を読めます。"));
        return false;
    }
    if (!OpenUrl(QUrl::fromLocalFile(file))) {
        MessageBoxes::Warning(this, tr("%1 を開けるプログラムがありません").arg(QDir::toNativeSeparators(file)));
        return false;
    }
    return true;
}

bool THelpForm::OpenHomeFolder()
{
    // An empty folder short-circuits the test, so the opener is not called and the result is false
    // without a message. A folder that opened gives true; only a failed opening reaches the
    // warning.
    if (m_home.isEmpty() || OpenUrl(QUrl::fromLocalFile(m_home)))
        return !m_home.isEmpty();
    MessageBoxes::Warning(this, tr("%1 を開けるプログラムがありません").arg(QDir::toNativeSeparators(m_home)));
    return false;
}
