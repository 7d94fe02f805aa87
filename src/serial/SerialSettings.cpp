/*
 * Turns the setting names into values for the port component, picks the settings file and lists
 * the ports on offer. ApplyPortSettings takes the text settings through the lookup functions,
 * which write their out parameter only on a match, so an unknown name leaves that property alone.
 * A port is either a path or a COM number, and a nonempty DevicePath marks the first kind.
 */
#include "SerialSettings.h"

#include "NetPortName.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool ParityFromName(const QString& name, TCommParityBits& out)
{
    if (name == QLatin1String("NONE"))
        out = cpbNone;
    else if (name == QLatin1String("ODD"))
        out = cpbOdd;
    else if (name == QLatin1String("EVEN"))
        out = cpbEven;
    else
        return false;
    return true;
}

bool StopBitFromName(const QString& name, TCommStopBits& out)
{
    if (name == QLatin1String("1"))
        out = csb1;
    else if (name == QLatin1String("1.5"))
        out = csb1p5;
    else if (name == QLatin1String("2"))
        out = csb2;
    else
        return false;
    return true;
}

bool FlowCtrlFromName(const QString& name, TCommFlowCtrls& out)
{
    static const struct {
        const char* name;
        TCommFlowCtrls flow;
    } kTable[] = {
        {"DTR/DSR", cfcDtrDsr},  {"RTS/CTS", cfcRtsCts},  {"XON/XOFF", cfcXonXoff},
        {"HDX ON", cfcHalfHigh}, {"HDX OFF", cfcHalfLow}, {"NONE", cfcNone},
    };
    for (const auto& row : kTable) {
        if (name == QLatin1String(row.name)) {
            out = row.flow;
            return true;
        }
    }
    return false;
}

bool PortNoFromName(const QString& name, int& out)
{
    if (!name.startsWith(QLatin1String("COM"), Qt::CaseInsensitive))
        return false;
    int i = 3;
    long long n = 0;
    // The bound on n ends the loop before it could overflow: "COM1234567" stops at 1234567 and is
    // refused below. isDigit also accepts digits of other scripts, for which subtracting '0' would
    // give nonsense, hence the ASCII test. Reading ends at the first other character.
    while (i < name.size() && name[i].isDigit() && name[i].unicode() < 128 && n < 1000000) {
        n = n * 10 + (name[i].unicode() - '0');
        ++i;
    }
    if (i == 3 || n < 1 || n >= 1000000)
        return false;
    out = static_cast<int>(n);
    return true;
}

bool IsDevicePathName(const QString& name)
{
    return name.startsWith(QLatin1Char('/')) || IsNetPortName(name.toStdString());
}

void ApplyPortSettings(const TSerialSettings& s, TCustomCommX& comm)
{
    int portNo = 0;
    if (IsDevicePathName(s.Port)) {
        comm.SetDevicePath(s.Port.toStdString());
    } else if (PortNoFromName(s.Port, portNo)) {
        // A path left from an earlier setting has to go, or PortSuffix would still report it
        // instead of the COM number.
        if (!comm.DevicePath().empty())
            comm.SetDevicePath(std::string());
        comm.SetPortNo(portNo);
    }
    comm.SetBitRate(s.BaudRate);
    comm.SetCharSize(s.ByteSize);
    // Left unassigned until the lookup succeeds, so it may be read only inside the if; the same
    // holds for stop and flow.
    TCommParityBits parity;
    if (ParityFromName(s.ParityBit, parity))
        comm.SetParityBit(parity);
    TCommStopBits stop;
    if (StopBitFromName(s.StopBit, stop))
        comm.SetStopBit(stop);
    TCommFlowCtrls flow;
    if (FlowCtrlFromName(s.FlowControl, flow))
        comm.SetFlowCtrl(flow);
}

QString ChooseSerialSettingsFile(const QString& folder)
{
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString nine = dir.filePath(QStringLiteral("Serial9.INI"));
    if (QFileInfo::exists(nine))
        return nine;
    return dir.filePath(QStringLiteral("Serial1.INI"));
}

QStringList ListSerialPorts(const QString& devRoot)
{
    QStringList ports;
    for (int n = 1; n <= 12; ++n)
        ports << QStringLiteral("COM%1").arg(n);
    const QDir root(devRoot);
    const QDir byId(root.filePath(QStringLiteral("serial/by-id")));
    // Device nodes are not regular files, so QDir::System is needed to have them listed at all.
    for (const QString& name : byId.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name))
        ports << byId.filePath(name);
    for (const char* pattern : {"ttyUSB*", "ttyACM*"}) {
        QStringList names = root.entryList({QLatin1String(pattern)}, QDir::System | QDir::Files);
        // ttyUSB10 after ttyUSB9.
        std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
            // Names of one pattern share their prefix, so with only digits after it the shorter
            // name has the smaller number; equal lengths compare as text.
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        for (const QString& name : names)
            ports << root.filePath(name);
    }
    return ports;
}

QString PortSuffix(const TCustomCommX& comm)
{
    if (!comm.DevicePath().empty())
        return QStringLiteral(" ") + QString::fromStdString(comm.DevicePath());
    return QStringLiteral(" COM%1").arg(comm.PortNo());
}
