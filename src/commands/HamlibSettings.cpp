/*
 * Loads and stores the rigctld settings, starting each read from the struct's defaults so that a
 * missing file name or an unusable entry still gives a complete set of values.
 */
#include "HamlibSettings.h"

#include "IniDocument.h"
#include "MyutyFiles.h"

namespace {
const QString Section = QStringLiteral("Hamlib");
}

THamlibSettings ReadHamlibSettings(const QString& file)
{
    THamlibSettings s;
    if (file.isEmpty())
        return s;
    // A negative model counts as 0, no Hamlib panel.
    s.Model = std::max(0, ReadSettingInt(file, Section, QStringLiteral("Model"), s.Model));
    s.Host = ReadSettingString(file, Section, QStringLiteral("Host"), s.Host).trimmed();
    // A port outside 1 to 65535 is ignored and the default of 4532 stays.
    const int port = ReadSettingInt(file, Section, QStringLiteral("Port"), s.Port);
    if (port > 0 && port < 65536)
        s.Port = port;
    const QString program = ReadSettingString(file, Section, QStringLiteral("Program"), s.Program).trimmed();
    // A blank entry must not replace the default program name.
    if (!program.isEmpty())
        s.Program = program;
    return s;
}

bool WriteHamlibSettings(const QString& file, const THamlibSettings& s)
{
    return UpdateSettingsFile(file, [&](TIniDocument& doc) {
        doc.SetValue(Section, QStringLiteral("Model"), QString::number(s.Model));
        doc.SetValue(Section, QStringLiteral("Host"), s.Host);
        doc.SetValue(Section, QStringLiteral("Port"), QString::number(s.Port));
        if (s.Program != THamlibSettings().Program)
            doc.SetValue(Section, QStringLiteral("Program"), s.Program);
    });
}
