#pragma once
// Hamlib's rigctld as a child of Rigmo: started for a model, device and bit
// rate on a free loopback port, started again when it ends, stopped with its
// owner. QtCore only.
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <QElapsedTimer>

struct TRigctldTimings {
    int RestartWaitMs = 1000;
    // After FailuresBeforeNotice short runs in a row: the user is told, and
    // rigctld is tried less often.
    int SlowRestartWaitMs = 10000;
    int FailuresBeforeNotice = 3;
    // A run shorter than this counts as a failure.
    int StableMs = 10000;
    // How long the first start waits for rigctld to listen, so the link's
    // first connect finds it.
    int ReadyWaitMs = 3000;
    int StopWaitMs = 2000;
};

struct TRigctldLaunch {
    QString Program = QStringLiteral("rigctld");
    int Model = 1;
    QString Device;   // empty: none given (the dummy radio)
    int Rate = 0;   // 0: none given
    bool operator==(const TRigctldLaunch&) const = default;
};

class TRigctldProcess : public QObject {
    Q_OBJECT
public:
    explicit TRigctldProcess(TRigctldTimings timings = {}, QObject* parent = nullptr);
    // Stops rigctld.
    ~TRigctldProcess() override;

    // Starts rigctld (stopping one already running); false when it could not
    // be started (Problem has been emitted). Waits at most ReadyWaitMs for it
    // to listen; a rigctld that is slow to open its radio is connected to by
    // the link's next tries.
    bool Start(const TRigctldLaunch& launch);
    void Stop();

    // "tcp://127.0.0.1:PORT", where the link connects; empty before Start.
    QString PortName() const;
    int Port() const { return m_port; }
    bool Running() const { return m_process.state() != QProcess::NotRunning; }
    qint64 ProcessId() const { return m_process.processId(); }
    int Starts() const { return m_starts; }
    QStringList Arguments() const;

    // A loopback port nobody listens on now.
    static int FreeLoopbackPort();

signals:
    // rigctld is missing, or ends again and again: what the user must know.
    void Problem(const QString& text);
    // A line rigctld wrote on its standard error, for the monitor.
    void Output(const QString& line);
    // rigctld now listens on another port (the old one was taken).
    void PortChanged(const QString& portName);

private:
    bool Launch();
    void Ended();
    void ReadOutput();
    bool WaitListening(int ms);

    TRigctldTimings m_timings;
    TRigctldLaunch m_launch;
    QProcess m_process;
    QTimer m_restart;
    QElapsedTimer m_running;
    QString m_lastOutput;
    QByteArray m_partial;
    int m_port = 0;
    int m_starts = 0;
    int m_failures = 0;
    bool m_stopping = false;
    bool m_missingTold = false;
    bool m_failuresTold = false;
};
