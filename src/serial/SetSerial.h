#pragma once
// The serial settings frame: six choices that drive the port component it
// owns, the serial settings file, and the framing of received replies.
#include "CommQtBridge.h"
#include "CommX.h"
#include "ReplyFraming.h"
#include "SerialSettings.h"
#include "SerialTimings.h"

#include <QFrame>

#include <functional>
#include <memory>

class QListWidget;
struct TMainHooks;

namespace Ui {
class TSetSerialFrame;
}

class TSetSerialFrame : public QFrame {
    Q_OBJECT
public:
    // The settings file is chosen in folder (the home folder). With hooks,
    // the frame fills the serial link's hooks and calls DispatchReply and
    // SerialDeviceLost. A device and a folder of devices may be given for tests.
    explicit TSetSerialFrame(const QString& folder, TMainHooks* hooks = nullptr, QWidget* parent = nullptr,
                             const TSerialTimings& timings = {}, std::unique_ptr<TSerialDevice> device = nullptr,
                             const QString& devRoot = QStringLiteral("/dev"));
    ~TSetSerialFrame() override;

    TCommX& CommX1() { return *m_comm; }
    bool PortOpen() const { return m_portOpen; }
    bool OpenPort();
    void ClosePort();
    void ApplyPortSettings();
    const TSerialSettings& HeldSettings() const { return m_held; }
    QString SerialSettingsFile() const { return m_file; }

    // The receive side's controls live in the dialog around the frame; it
    // hands them over here. Unset: terminator ";", NUL ignored, no monitor.
    struct TReceiveControls {
        std::function<QString()> Terminator;
        std::function<bool()> IgnoreNul;
        std::function<bool()> MonitorOn;
        QListWidget* Monitor = nullptr;
    };
    void SetReceiveControls(const TReceiveControls& controls) { m_rx = controls; }
    void TSetSerialFrame1CommX1Receive(TCustomCommX& sender, int receiveSize);
    // Newest line first; beyond 3000 lines the oldest go until 2900 remain.
    static void AddReceiveMonitorLine(QListWidget* list, const QString& reply);
    const TReplyFramer& Framer() const { return m_framer; }

    // Shows a failure to the user (beep and message box unless replaced).
    std::function<void(const QString& text)> ShowMessage;

    void Button1Click();
    void Button2Click();
    void ShowHeldSettings();
    // Throws std::invalid_argument for a rate or size that is not an
    // integer; the port name is taken before.
    void TakeSettingsFromControls();
    void RefreshPortList();

private:
    void WaitPumping(int ms);

    std::unique_ptr<Ui::TSetSerialFrame> ui;
    TMainHooks* m_hooks;
    TSerialTimings m_timings;
    QString m_devRoot;
    TCommQtBridge m_bridge;
    std::unique_ptr<TCommX> m_comm;
    TSerialSettings m_held;
    QString m_file;
    bool m_portOpen = false;
    bool m_inOpen = false;
    TReplyFramer m_framer;
    TReceiveControls m_rx;
};
