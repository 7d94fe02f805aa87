#pragma once
// The serial settings as the frame holds them, their file, and how their
// names drive the port component. No widgets here.
#include "CommX.h"

#include <QString>
#include <QStringList>

struct TSerialSettings {
    QString Port = QStringLiteral("COM1");
    int BaudRate = 9600;
    int ByteSize = 8;
    QString ParityBit = QStringLiteral("NONE");
    QString StopBit = QStringLiteral("1");
    QString FlowControl = QStringLiteral("NONE");   // the samples' and most CAT cables'

    bool operator==(const TSerialSettings&) const = default;
};

// Name tables: exact text, letter case significant; false for any other name.
bool ParityFromName(const QString& name, TCommParityBits& out);
bool StopBitFromName(const QString& name, TCommStopBits& out);
bool FlowCtrlFromName(const QString& name, TCommFlowCtrls& out);
// "COM12" gives 12 (letter case of "COM" ignored); false without a number >= 1.
bool PortNoFromName(const QString& name, int& out);
// A name that starts with '/' is a device path opened as it is, and so is a
// server on the network ("tcp://HOST:PORT", "rfc2217://HOST:PORT").
bool IsDevicePathName(const QString& name);

// Held settings into the component's properties; a name found in no table
// leaves its property as it was.
void ApplyPortSettings(const TSerialSettings& s, TCustomCommX& comm);

// Serial9.INI when it exists in folder, else Serial1.INI (existing or not).
QString ChooseSerialSettingsFile(const QString& folder);
TSerialSettings ReadSerialSettings(const QString& file);
// What is wrong with the file (each naming it and the line); empty for a
// sound or missing one.
QStringList SerialSettingsProblems(const QString& file);
// One atomic save of the six keys (a number the user wrote that is no
// number stays while the setting is still its default); false (error names the file) when the
// file could not be written, which then is as it was.
bool WriteSerialSettings(const QString& file, const TSerialSettings& s, QString* error = nullptr);

// COM1..COM12, then the devices present under devRoot: serial/by-id/*,
// ttyUSB*, ttyACM*.
QStringList ListSerialPorts(const QString& devRoot = QStringLiteral("/dev"));

// What follows the error text in the open-failure box: " COM3", or a blank
// and the device path when the port is a path.
QString PortSuffix(const TCustomCommX& comm);
