#pragma once
// The basic settings dialog: the serial settings frame that owns the port,
// the receive monitor, the reply terminator, the three file names and the
// periodic-send interval. It lives from start to exit, shown or not, since
// the framing of replies reads its controls at every byte.
#include "MainHooks.h"
#include "MainState.h"
#include "SerialDevice.h"
#include "SerialTimings.h"

#include <QString>
#include <QWidget>

#include <memory>

class TEditorDialogs;
class TSetSerialFrame;
class TRigctlSettingsBox;

namespace Ui {
class TBasicPropertyForm;
}

class TBasicPropertyForm : public QWidget {
    Q_OBJECT
public:
    TBasicPropertyForm(TMainState& state, TMainHooks& hooks, QWidget* parent = nullptr);
    ~TBasicPropertyForm() override;

    // Builds the serial settings frame, which owns the port for the rest of
    // the program and reads its file from homeFolder; called once at start.
    // Tests may give shorter waits and a device of their own.
    void CreateSerialFrame(const QString& homeFolder, TMainHooks& hooks, const TSerialTimings& timings = {},
                           std::unique_ptr<TSerialDevice> device = nullptr);
    TSetSerialFrame* SerialFrame() const { return TSetSerialFrame1; }
    TRigctlSettingsBox* RigctlBox() const { return m_rigctlBox; }

    void SetDialogs(TEditorDialogs* dialogs);
    // The terminator as read at creation; not changed during the run.
    const QString& SendTerminator() const { return m_sendTerminator; }

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void CancelBtnClick();
    void N1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape is "キャンセル", wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    // One "参照": the chosen name goes into the box, the state and the settings, then is loaded.
    template <typename Load>
    void Browse(class QLineEdit* box, QString& file, const char* key, const QString& filter, Load load);

    std::unique_ptr<Ui::TBasicPropertyForm> ui;
    TMainState& m_state;
    TMainHooks& m_hooks;
    TEditorDialogs* m_dialogs;
    QString m_sendTerminator;
    TSetSerialFrame* TSetSerialFrame1 = nullptr;   // a child: destroyed with the dialog
    TRigctlSettingsBox* m_rigctlBox = nullptr;
};
