// The serial settings file, through the settings helpers.
#include "SerialSettings.h"

#include "IniDocument.h"
#include "MyutyFiles.h"

namespace {
// Every read, check and write below uses this one section name, so that what is saved is found
// again.
const QString kSection = QStringLiteral("SerialPort");
}

TSerialSettings ReadSerialSettings(const QString& file)
{
    // Supplies the fallback for each key, so the defaults stand only in the initialisers of
    // TSerialSettings.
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

QStringList SerialSettingsProblems(const QString& file)
{
    // Only the two integer keys are named here; the text settings are matched against the name
    // tables when they are applied.
    return SettingsFileProblems(file, {{kSection, QStringLiteral("BaudRate")}, {kSection, QStringLiteral("ByteSize")}});
}

bool WriteSerialSettings(const QString& file, const TSerialSettings& s, QString* error)
{
    // All six keys are set inside one callback, so they reach the file in a single save.
    return UpdateSettingsFile(
        file,
        [&](TIniDocument& doc) {
            doc.SetValue(kSection, QStringLiteral("Port"), s.Port);
            // The default goes along for the rule on malformed numbers: one in the file stays
            // while the rate is still 9600, but a held 19200 replaces it.
            doc.SetIntValue(kSection, QStringLiteral("BaudRate"), s.BaudRate, TSerialSettings{}.BaudRate);
            doc.SetIntValue(kSection, QStringLiteral("ByteSize"), s.ByteSize, TSerialSettings{}.ByteSize);
            doc.SetValue(kSection, QStringLiteral("ParityBit"), s.ParityBit);
            doc.SetValue(kSection, QStringLiteral("StopBit"), s.StopBit);
            doc.SetValue(kSection, QStringLiteral("FlowControl"), s.FlowControl);
        },
        error);
}
