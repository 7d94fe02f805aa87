/*
 * Renders the panel's windows and menus to PNG files and lists their texts, once per run. Start
 * listens to the link; its caption and reply signals set flags, and TakeWhenReady decides from
 * them when Take may run, with a give-up timer as the fallback. Take does all the work in one go
 * and reports an exit code through Finished. AnswerEveryBox is separate: it must come before the
 * first box to be recorded, because Take only reads the list it fills.
 */
#include "Screenshots.h"

#include "Dial.h"
#include "FrequencyEntry.h"
#include "HelpForm.h"
#include "MainMenu.h"
#include "MessageBoxes.h"
#include "PartRegistry.h"
#include "RigLink.h"
#include "RigmoMain.h"
#include "TextFile.h"
#include "WindowGallery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>

#include <cstdio>

namespace {

// Layouts take their sizes before a picture; nothing else runs meanwhile.
void LayOutPending() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

// The boxes' texts since AnswerEveryBox, in order.
QStringList& Messages()
{
    // The responder fills this list and Take reads it; being static, it outlives any one run, so
    // AnswerEveryBox empties it first.
    static QStringList messages;
    return messages;
}

bool Save(QWidget* widget, const QString& file)
{
    widget->ensurePolished();
    return widget->grab().save(file, "PNG");
}

// Goes depth first and lists a submenu's own entry before its contents: a submenu File holding
// Open gives "File", then "File > Open".
void ListMenu(QMenu* menu, const QString& prefix, QStringList& lines)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        const QString path = prefix.isEmpty() ? action->text() : prefix + QStringLiteral(" > ") + action->text();
        lines << QStringLiteral("menu\t") + path;
        if (action->menu())
            ListMenu(action->menu(), path, lines);
    }
}

}   // namespace

TScreenshotRun::TScreenshotRun(TRigmoMainForm& main, QString folder, bool waitForReply, TScreenshotTimings timings)
    : m_main(main), m_folder(std::move(folder)), m_waitForReply(waitForReply)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(timings.SettleMs);
    m_giveUp.setSingleShot(true);
    m_giveUp.setInterval(timings.GiveUpMs);
    connect(&m_settle, &QTimer::timeout, this, &TScreenshotRun::Take);
    connect(&m_giveUp, &QTimer::timeout, this, &TScreenshotRun::Take);
}

// Writes stay held: the panel goes after the run, and the program ends.
TScreenshotRun::~TScreenshotRun() { MessageBoxes::SetResponder({}); }

void TScreenshotRun::AnswerEveryBox()
{
    Messages().clear();
    MessageBoxes::SetResponder(
        [](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton escape) {
            Messages() << text;
            return escape;
        });
}

void TScreenshotRun::Start()
{
    HoldFileWrites(true);
    // Once the link has tried the port, the caption tells how that went; a
    // panel on a rig (the demo's, or a radio's whose port opened) also waits
    // for the rig's answers.
    connect(&m_main.Link(), &TRigLink::CaptionChanged, this, [this] {
        m_captionShown = true;
        TakeWhenReady();
    });
    connect(&m_main.Link(), &TRigLink::Replied, this, [this] {
        m_replied = true;
        TakeWhenReady();
    });
    m_giveUp.start();
}

void TScreenshotRun::TakeWhenReady()
{
    const bool waitForReply = m_waitForReply || m_main.Link().Connected();
    // An active settle timer is left alone, since starting it again would begin the wait anew with
    // each reply. With the default 1500 ms and the caption already shown, a first reply at 400 ms
    // gives pictures at about 1900 ms, whatever replies arrive in between.
    if (m_taken || m_settle.isActive() || !m_captionShown || (waitForReply && !m_replied))
        return;
    // Without a rig to wait for, Take still goes through the event loop, so it does not run inside
    // the link's signal. Several calls may get queued; m_taken stops all but the first.
    if (waitForReply)
        m_settle.start();
    else
        QTimer::singleShot(0, this, &TScreenshotRun::Take);
}

void TScreenshotRun::Take()
{
    if (m_taken)
        return;
    m_taken = true;
    m_settle.stop();
    m_giveUp.stop();
    if (!QDir().mkpath(m_folder)) {
        std::fprintf(stderr, "rigmo: cannot make the folder %s\n", qPrintable(m_folder));
        emit Finished(1);
        return;
    }
    const QDir out(m_folder);
    bool ok = true;
    QStringList lines{QStringLiteral("caption\t") + m_main.windowTitle()};
    ListMenu(m_main.Menu().PopupMenu1, QString(), lines);

    for (const TNamedWindow& named : AllWindows(m_main)) {
        // Remembered so that a window that was already open stays open after its picture.
        const bool wasVisible = named.Window->isVisible();
        named.Window->show();
        LayOutPending();
        // Save stands before ok, so the remaining windows are still tried after one has failed.
        ok = Save(named.Window, out.filePath(named.Name + QStringLiteral(".png"))) && ok;
        // Help's second page, the mouse and keyboard actions.
        if (auto* help = qobject_cast<THelpForm*>(named.Window)) {
            help->Tabs->setCurrentIndex(1);
            LayOutPending();
            ok = Save(help, out.filePath(named.Name + QStringLiteral("-keys.png"))) && ok;
            help->Tabs->setCurrentIndex(0);
        }
        if (!wasVisible)
            named.Window->hide();
    }
    // Parts of the panel as they work: a frequency being typed over the main
    // dial, and the S meter with its scale.
    if (auto* dial = qobject_cast<TDial*>(m_main.Parts().Dial(100)); dial && dial->isVisible()) {
        dial->OpenFrequencyEntry(QStringLiteral("14074.5"));
        LayOutPending();
        ok = Save(dial, out.filePath(QStringLiteral("frequency-entry.png"))) && ok;
        dial->FrequencyEntry()->Close();
    }
    if (QWidget* meter = m_main.Parts().FindPartByNumber(320); meter && meter->isVisible())
        ok = Save(meter, out.filePath(QStringLiteral("meter-scale.png"))) && ok;

    QMenu* popup = m_main.Menu().PopupMenu1;
    // The menu is not popped up here, so it must be given the size of its entries before the grab.
    popup->adjustSize();
    ok = Save(popup, out.filePath(QStringLiteral("menu.png"))) && ok;
    for (QAction* action : popup->actions()) {
        if (QMenu* sub = action->menu()) {
            sub->adjustSize();
            // Only the direct submenus get a picture, named after their object name in lower case,
            // while ListMenu went down through the nested ones too.
            ok = Save(sub, out.filePath(QStringLiteral("menu-%1.png").arg(sub->objectName().toLower()))) && ok;
        }
    }

    // A line break inside a text would split its entry, as texts.txt holds one entry a line.
    for (const QString& text : std::as_const(Messages()))
        lines << QStringLiteral("message\t") + QString(text).replace(u'\n', u' ');
    // Qt's own buttons, which come from Qt's translations.
    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    lines << QStringLiteral("button\t") + box.button(QMessageBox::Yes)->text()
          << QStringLiteral("button\t") + box.button(QMessageBox::No)->text();

    QFile texts(out.filePath(QStringLiteral("texts.txt")));
    if (texts.open(QIODevice::WriteOnly | QIODevice::Truncate))
        ok = texts.write((lines.join(u'\n') + u'\n').toUtf8()) > 0 && ok;
    else
        ok = false;
    if (!ok)
        std::fprintf(stderr, "rigmo: cannot write every picture into %s\n", qPrintable(m_folder));
    emit Finished(ok ? 0 : 1);
}
