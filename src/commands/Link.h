#pragma once
// Keeps the link to the transceiver alive: connect and disconnect, the
// start-up list, periodic sending and the time-out tick. Toolkit-free: time
// comes from a clock and the three timers are deadlines that a thin adapter
// (or a test) fires by calling RunDue.
#include "Clock.h"
#include "LinkState.h"
#include "MainState.h"

#include <QString>

#include <optional>

// Every time the link waits for, in one place; tests shorten them.
struct TLinkTimings {
    int TickMs = 3000;   // the time-out tick
    int SettleMs = 200;   // between closing and reopening the port on connect
    int DesignedTickMs = 60000;   // the time-out timer's interval until start-up sets the tick
    // The port's own waits; the rig link takes them from its TSerialTimings.
    int OpenSettleMs = 0;   // after the device opened, before the port counts as open
    int ReopenWaitMs = 0;   // a reopen for new settings: between close and open
};

class TLinkPort {
public:
    virtual ~TLinkPort() = default;
    // Opens the port at once: false when it could not be opened.
    virtual bool OpenPort() = 0;
    // The link opens in two steps with its settle time between them: the
    // device (false when it could not be opened), then the port counts as
    // open when SettlePort says so.
    virtual bool OpenDevice() { return OpenPort(); }
    virtual bool SettlePort() { return PortOpen(); }
    virtual void ClosePort() = 0;
    virtual bool PortOpen() = 0;
};

// The link's owner: besides what every host hears, it runs the link's
// command lists and learns of every change of its check marks or deadlines.
class TLinkOwner : public TLinkHost {
public:
    // Runs a start-up or periodic list (a waiting item may give way to the
    // next run's); as the engine's command texts, -1 when nothing could go.
    virtual int ExecuteList(const QString& text, TCommandList list) = 0;
    virtual void LinkStateChanged() = 0;
};

class TLink {
public:
    // A timer as the old toolkit had them: setting the interval or enabling
    // it starts a new period from now; an interval of 0 or less never fires.
    struct TTimer {
        bool Enabled = false;
        int Interval = 0;
        long long Due = 0;
    };
    struct TChecks {
        bool Connect = false;
        bool DisConnect = false;
        bool SendEnable = false;
        bool SendDisable = false;
        bool operator==(const TChecks&) const = default;
    };

    TLink(TMainState& state, TLinkFlags& flags, TLinkOwner& owner, TLinkPort& port, const TClock& clock,
          TLinkTimings timings = {});

    void TrcvConnectAction();
    void TrcvDisConnectAction();
    void SendEnableAction();
    void SendDisableAction();
    // Holders pause periodic sending apart from the menu's switch: it runs
    // while the switch is on and no holder holds it. Only the first hold and
    // the last release change anything.
    void HoldPeriodic();
    void ReleasePeriodic();
    bool PeriodicHeld() const { return m_periodicHolds > 0; }
    void SendStartupCommands();
    // The time-out tick every TickMs from now, or none.
    void SetTimeOutTimer(bool enabled);
    // The device vanished under an open port: the next tick reconnects.
    void DeviceLost();
    // The port was closed for new settings: it opens again after the reopen
    // wait and its settle time, leaving Connected as it is.
    void ReopenPort();
    // A reply was seen: a silence ends at once.
    void ReplySeen();
    // In edit mode the panel is quiet on purpose: the tick neither judges
    // the silence nor restarts the link (null: never in edit mode).
    void SetEditModeView(const TEditModeView* view) { m_editMode = view; }
    TLinkHealth Health() const { return m_health; }
    // The port was closed by a disconnect and no connect came since; the
    // health keeps its own verdicts (the caption reads those).
    bool Disconnected() const { return m_disconnected; }

    // Fires every timer that is due now, earliest first, each at most once
    // (a period that ends again by now waits for the next call).
    void RunDue();
    // The earliest deadline of an enabled timer, if any.
    std::optional<long long> NextDue() const;

    const TChecks& Checks() const { return m_checks; }
    const TTimer& SKEDTimer() const { return m_sked; }
    const TTimer& TimeOutTimer() const { return m_timeOut; }
    // A connect or a reopen is waiting for its next step.
    bool ConnectPending() const { return m_settle.Enabled; }
    // Periodic cycles and time-out ticks run so far; a soak counts its polls
    // with them, a flood the ticks it lasted.
    long long PeriodicCycles() const { return m_periodicCycles; }
    long long TimeOutTicks() const { return m_timeOutTicks; }

private:
    static bool Running(const TTimer& t);
    // The steps of an open, each after its wait on the settle timer.
    enum class TOpenStep { ConnectOpen, ConnectSettled, ReopenOpen, ReopenSettled };

    void Start(TTimer& t, int interval);
    void StartPeriodic();
    void StartOpenStep(TOpenStep step, int waitMs);
    void OpenStepDue();
    void OpenDevice(bool connecting);
    void ConnectSettled();
    void SKEDTimerTimer();
    void RunList(const QString& text, TCommandList list);
    void TimeOutTimerTimer();
    void Log(const QString& text);
    void Notify();
    void SetHealth(TLinkHealth health);
    void SetDisconnected(bool disconnected);

    TMainState& m_state;
    TLinkFlags& m_flags;
    TLinkOwner& m_owner;
    TLinkPort& m_port;
    const TClock& m_clock;
    TLinkTimings m_timings;
    TChecks m_checks;
    TTimer m_sked;
    TTimer m_timeOut;
    TTimer m_settle;
    TOpenStep m_openStep = TOpenStep::ConnectOpen;
    long long m_periodicCycles = 0;
    long long m_timeOutTicks = 0;
    int m_periodicHolds = 0;
    const TEditModeView* m_editMode = nullptr;
    TLinkHealth m_health = TLinkHealth::CannotConnect;
    bool m_disconnected = false;
};
