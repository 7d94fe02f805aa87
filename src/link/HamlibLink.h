#pragma once
// What the rig link adds for a panel whose radio Hamlib's rigctld drives: the
// rigctld it starts and watches (none for the user's own), the address the
// port component connects to in place of the radio's port, and the adapter
// between rigctld's answers and the receive table. QtCore only.
#include "HamlibAdapter.h"
#include "HamlibSettings.h"
#include "RigctldProcess.h"
#include "SerialSettings.h"

#include <QObject>

#include <memory>

class THamlibLink : public QObject {
    Q_OBJECT
public:
    explicit THamlibLink(const THamlibSettings& settings, TRigctldTimings timings = {}, QObject* parent = nullptr);

    const THamlibSettings& Settings() const { return m_settings; }
    // Starts rigctld for the radio's device and bit rate in serial, unless it
    // already runs for them or the user's own rigctld is used.
    void Start(const TSerialSettings& serial);
    // The settings the port component gets: rigctld's address as the port,
    // and a line that is never paced (the radio's rate is rigctld's matter).
    TSerialSettings ForPort(const TSerialSettings& serial) const;
    QString PortName() const;

    QString Outgoing(const QString& text) { return m_adapter.Outgoing(text); }
    THamlibOutput Incoming(const QString& line) { return m_adapter.Incoming(line); }
    void Reset() { m_adapter.Reset(); }

    // Null for the user's own rigctld.
    TRigctldProcess* Process() { return m_process.get(); }

signals:
    void Problem(const QString& text);
    void Output(const QString& line);
    void PortChanged(const QString& portName);

private:
    THamlibSettings m_settings;
    THamlibAdapter m_adapter;
    std::unique_ptr<TRigctldProcess> m_process;
    TRigctldLaunch m_launched;
};
