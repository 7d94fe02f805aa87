#pragma once
// The rig link's widgets: its menu actions, the monitor log, and the message
// boxes that show what the link reports.
#include "LinkActions.h"
#include "Log.h"
#include "RigLink.h"

#include <QObject>
#include <QWidget>

// The information beep and a box that does not wait (one per text while it shows).
class TMessageBoxNotice : public TUserNotice {
public:
    explicit TMessageBoxNotice(QWidget* owner) : m_owner(owner) {}
    void Inform(const QString& text) override;

private:
    QWidget* m_owner;
};

class TCommandModule : public QObject {
    Q_OBJECT
public:
    // notice: where table problems go (a message box when null). Port
    // failures are shown as an error box with a beep.
    TCommandModule(QWidget* owner, TMainState& state, TRigLink& link, TUserNotice* notice = nullptr);
    ~TCommandModule() override;

    TRigLink& Link() { return m_link; }
    TLinkActions& Actions() { return *m_actions; }
    TLogForm& LogForm() { return *m_log; }

private:
    TRigLink& m_link;
    TMessageBoxNotice m_boxNotice;
    TUserNotice& m_notice;
    TLinkActions* m_actions = nullptr;
    TLogForm* m_log = nullptr;
};
