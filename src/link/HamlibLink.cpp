/*
 * Keeps a rigctld process for the radio unless the user runs their own, and tells the port side
 * where to connect. Start hands the radio's device and rate to the process; ForPort puts rigctld's
 * address in their place in the settings for the port. A null m_process stands for the user's own
 * rigctld in every method.
 */
#include "HamlibLink.h"

THamlibLink::THamlibLink(const THamlibSettings& settings, TRigctldTimings timings, QObject* parent)
    : QObject(parent), m_settings(settings)
{
    if (m_settings.OwnRigctld())
        return;
    m_process = std::make_unique<TRigctldProcess>(timings);
    connect(m_process.get(), &TRigctldProcess::Problem, this, &THamlibLink::Problem);
    connect(m_process.get(), &TRigctldProcess::Output, this, &THamlibLink::Output);
    connect(m_process.get(), &TRigctldProcess::PortChanged, this, &THamlibLink::PortChanged);
}

void THamlibLink::Start(const TSerialSettings& serial)
{
    if (!m_process)
        return;
    TRigctldLaunch launch;
    launch.Program = m_settings.Program;
    launch.Model = m_settings.Model;
    // A "COM1" of a file that never named a device is no device.
    if (m_settings.NeedsDevice() && IsDevicePathName(serial.Port)) {
        launch.Device = serial.Port;
        launch.Rate = serial.BaudRate;
    }
    // m_launched counts only while the process runs: once it has ended, an unchanged launch starts
    // it again.
    if (m_process->Running() && launch == m_launched)
        return;
    m_launched = launch;
    m_process->Start(launch);
}

QString THamlibLink::PortName() const
{
    if (m_process)
        return m_process->PortName();
    // An IPv6 host has colons of its own; the brackets keep them apart from the colon before the
    // port.
    return QStringLiteral("tcp://%1:%2")
        .arg(m_settings.Host.contains(u':') ? u'[' + m_settings.Host + u']' : m_settings.Host)
        .arg(m_settings.Port);
}

TSerialSettings THamlibLink::ForPort(const TSerialSettings& serial) const
{
    TSerialSettings s = serial;
    s.Port = PortName();
    s.BaudRate = 115200;
    s.FlowControl = QStringLiteral("NONE");
    return s;
}
