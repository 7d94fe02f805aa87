#pragma once
// The monitor log window: the traffic, newest line first. While the monitor
// switch is off it says so and offers to switch it on.
#include "LinkActions.h"
#include "LogModel.h"
#include "MainState.h"

#include <QMainWindow>
#include <QMenu>

#include <functional>
#include <memory>

namespace Ui {
class TLogForm;
}

class TLogForm : public QMainWindow {
    Q_OBJECT
public:
    TLogForm(TMainState& state, TLinkActions& actions, QWidget* parent = nullptr);
    ~TLogForm() override;

    void AddLogLine(const QString& text) { m_model.AddLogLine(text); }
    TLogModel& Model() { return m_model; }

    void ClearActionExecute();
    // Writes every line the log holds, newest first, as UTF-8 (CR LF).
    void SaveToFileActionExecute();
    // The bar's button: the monitor switch on, as from the menu.
    void SwitchMonitorOn();
    // "yymmddhhMM_trcv.log" for the moment t.
    static QString ProposedLogFileName(const QDateTime& t);

    // The save dialog and the message box; tests answer them.
    std::function<QString(const QString& proposedName)> AskSaveFileName;
    std::function<void(const QString& text)> ShowMessage;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QString RunSaveDialog(const QString& proposedName);
    // The "monitor off" bar follows the link's switch.
    void ShowMonitorState();

    std::unique_ptr<Ui::TLogForm> ui;
    TMainState& m_state;
    TLinkActions& m_actions;
    TLogModel m_model;
    QMenu m_popup;
};
