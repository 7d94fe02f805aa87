// The serial settings file, through the settings helpers.
#include "SerialSettings.h"

#include "MyutyFiles.h"

namespace {
const QString kSection = QStringLiteral("SerialPort");
}

TSerialSettings ReadSerialSettings(const QString& file)
{
    const TSerialSettings d;
    TSerialSettings s;
    s.Port = ReadSettingString(file, kSection, QStringLiteral("Port"), d.Port);
    s.BaudRate = ReadSettingInt(file, kSection, QStringLiteral("BaudRate"), d.BaudRate);
    s.ByteSize = ReadSettingInt(file, kSection, QStringLiteral("ByteSize"), d.ByteSize);
    s.ParityBit = ReadSettingString(file, kSection, QStringLiteral("ParityBit"), d.ParityBit);
    s.StopBit = ReadSettingString(file, kSection, QStringLiteral("StopBit"), d.StopBit);
    s.FlowControl = ReadSettingString(file, kSection, QStringLiteral("FlowControl"), d.FlowControl);
    return s;
}

void WriteSerialSettings(const QString& file, const TSerialSettings& s)
{
    WriteSettingString(file, kSection, QStringLiteral("Port"), s.Port);
    WriteSettingInt(file, kSection, QStringLiteral("BaudRate"), s.BaudRate);
    WriteSettingInt(file, kSection, QStringLiteral("ByteSize"), s.ByteSize);
    WriteSettingString(file, kSection, QStringLiteral("ParityBit"), s.ParityBit);
    WriteSettingString(file, kSection, QStringLiteral("StopBit"), s.StopBit);
    WriteSettingString(file, kSection, QStringLiteral("FlowControl"), s.FlowControl);
}
