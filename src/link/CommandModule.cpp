#include "CommandModule.h"

#include "MessageBoxes.h"
#include "ResourceStr.h"

#include <QApplication>

void TMessageBoxNotice::Inform(const QString& text)
{
    // Beeps only when the box is new: a notice raised again while it shows changes nothing.
    if (MessageBoxes::Notify(m_owner, text, QMessageBox::Information))
        QApplication::beep();
}

TCommandModule::TCommandModule(QWidget* owner, TMainState& state, TRigLink& link, TUserNotice* notice)
    : QObject(owner), m_link(link), m_boxNotice(owner), m_notice(notice ? *notice : m_boxNotice)
{
    m_actions = new TLinkActions(m_link, this);
    m_log = new TLogForm(state, *m_actions, owner);

    connect(&m_link, &TRigLink::LogLine, m_log, &TLogForm::AddLogLine);
    connect(&m_link, &TRigLink::Notice, this, [this](const QString& text) { m_notice.Inform(text); });
    // The link's timer retries the port at every tick: the box must neither
    // wait there nor open again while the user has not closed it.
    connect(&m_link, &TRigLink::Failed, this, [owner](const QString& text) {
        if (MessageBoxes::Notify(owner, text, QMessageBox::Critical))
            QApplication::beep();
    });
    if (const QStringList problems = m_link.SerialSettingsProblems(); !problems.isEmpty())
        MessageBoxes::Notify(
            owner, ResourceStr::SerialSettingsFileDamaged().arg(problems.join(u'\n'), m_link.SerialSettingsCopy()));
    connect(m_actions->DebugDispAction, &QAction::triggered, m_log, [this](bool checked) {
        if (checked)
            m_log->show();
        else
            m_log->close();
    });
}

TCommandModule::~TCommandModule() { delete m_log; }
