#pragma once
// The basic settings dialog: the rig link's serial settings frame, the
// receive monitor, the reply terminator, the three file names and the
// periodic-send interval. The terminator, the NUL box and the monitor box
// are the link's settings, handed to it as they change; the dialog may be
// destroyed and made again at any time.
#include "LogModel.h"
#include "MainState.h"

#include <QString>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class TEditorDialogs;
class TRigLink;
class TSetSerialFrame;
class TRigctlSettingsBox;

namespace Ui {
class TBasicPropertyForm;
}

class TBasicPropertyForm : public QWidget {
    Q_OBJECT
public:
    explicit TBasicPropertyForm(TMainState& state, QWidget* parent = nullptr);
    ~TBasicPropertyForm() override;

    // Builds the serial settings frame on the link and shows the link's reply
    // settings, which the controls change from then on; once.
    void CreateSerialFrame(TRigLink& link);
    TSetSerialFrame* SerialFrame() const { return TSetSerialFrame1; }
    TRigctlSettingsBox* RigctlBox() const { return m_rigctlBox; }
    // "通信設定を適用しました..." once serial settings were applied.
    QString SerialStatus() const;

    void SetDialogs(TEditorDialogs* dialogs);
    // The terminator as read at creation; not changed during the run.
    const QString& SendTerminator() const { return m_sendTerminator; }

    // "参照" beside each file box.
    void BrowsePartsFile();
    void BrowseSendCommandFile();
    void BrowseReceiveCommandFile();
    // "更新終了" and "キャンセル". "更新終了" also applies serial choices
    // that differ from the link's, as "設定" does; when they cannot be read
    // the dialog stays open.
    void ApplyAndClose();
    void Cancel();
    // "クリア" of the receive monitor's menu.
    void ClearMonitor();
    // The receive monitor's replies, newest first, each after a ">".
    TLogModel& ReceiveMonitor() { return m_receiveMonitor; }

signals:
    // A "参照" chose a file, which is to be loaded now.
    void PartsFileChosen(const QString& file);
    void SendTableChosen(const QString& file);
    void ReceiveTableChosen(const QString& file);
    // The wheel's direction was switched (the state already holds it; the
    // dials' step buttons are to be placed again).
    void WheelDirectionChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape is "キャンセル", wherever the focus is.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormShow();
    void SetWheelUpRaises(bool raises);
    void MakeProtocolBox();
    // The terminator and NUL controls mean nothing to CI-V's frames.
    void ShowProtocolChoice();
    // One "参照": the chosen name goes into the box, the state and the settings, then is loaded.
    void Browse(class QLineEdit* box, QString& file, const char* key, const QString& filter,
                void (TBasicPropertyForm::*chosen)(const QString&));

    std::unique_ptr<Ui::TBasicPropertyForm> ui;
    TMainState& m_state;
    TEditorDialogs* m_dialogs;
    QString m_sendTerminator;
    TRigLink* m_link = nullptr;
    TSetSerialFrame* TSetSerialFrame1 = nullptr;   // a child: destroyed with the dialog
    TRigctlSettingsBox* m_rigctlBox = nullptr;
    TLogModel m_receiveMonitor{nullptr, false, QStringLiteral(">")};
    bool m_placeStored = false;   // the close's place went with the applied keys
    QLabel* m_serialStatus = nullptr;   // what the last applied serial settings were
    // Text commands or CI-V frames, and CI-V's two addresses.
    QComboBox* m_protocol = nullptr;
    QLineEdit* m_rigAddress = nullptr;
    QLineEdit* m_controllerAddress = nullptr;
};
