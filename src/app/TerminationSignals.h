#pragma once
// SIGTERM, SIGINT and SIGHUP, turned into a Qt signal on the GUI thread.
// The handler only writes the signal number into a pipe (async-signal-safe);
// a socket notifier reads it in the event loop. One instance at a time.
#include <QObject>

class QSocketNotifier;

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit TTerminationSignals(QObject* parent = nullptr);
    ~TTerminationSignals() override;

    bool Installed() const { return m_notifier != nullptr; }

signals:
    void Received(int signalNumber);

private:
    void ReadPipe();

    QSocketNotifier* m_notifier = nullptr;
};
