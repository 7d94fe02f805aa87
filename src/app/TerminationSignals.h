#pragma once
// SIGTERM, SIGINT and SIGHUP, turned into a Qt signal on the GUI thread.
// The handler only writes the signal number into a pipe (async-signal-safe);
// a socket notifier reads it in the event loop. One instance at a time.
#include <QObject>

class QSocketNotifier;

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // watch false: the signals are caught from here on but wait until
    // Watch(), for the stage before the event loop's application exists.
    explicit TTerminationSignals(QObject* parent = nullptr, bool watch = true);
    ~TTerminationSignals() override;

    bool Installed() const { return m_notifier != nullptr; }
    // A signal caught before arrives as soon as the event loop runs.
    void Watch();
    // Whether a signal came that has not arrived as Received yet.
    bool Waiting() const;

signals:
    void Received(int signalNumber);

private:
    void ReadPipe();

    bool m_caught = false;
    QSocketNotifier* m_notifier = nullptr;
};
