/*
 * Moves the main window's state between memory and the settings file. Reading fills the state from
 * one loaded document, using defaults for what is missing; writing loads the file again, changes
 * the known keys in it and saves once. The state's file name must be set before either. Each
 * integer default appears in both directions and the two must stay equal.
 */
#include "MainSettings.h"

#include "IniDocument.h"
#include "MyutyFiles.h"
#include "TextFile.h"
#include "WindowSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Sections and keys of the main window.
const QString kMachine = QStringLiteral("Machine");
const QString kWindow = QStringLiteral("Window");
const QString kFiles = QStringLiteral("Files");
const QString kParameter = QStringLiteral("Parameter");
const QString kInitial = QStringLiteral("Initial");
const QString kSked = QStringLiteral("SKED Send");
const QString kDebug = QStringLiteral("TRCV_DEBUG");
const QString kUpDown = QStringLiteral("UpDownInv");

const QString kStartupPrefix = QStringLiteral("SendIniList");
const QString kPeriodicPrefix = QStringLiteral("Send Command");

// Ties a [Files] key and its default to the state member that holds it, so reading and writing
// walk the same table and a new file needs just one row.
struct TFileKey {
    const char* key;
    const char* def;
    QString TMainState::*field;
};

const TFileKey kFileKeys[] = {
    {"PartsFile", "MyParts.def", &TMainState::PartsFile},
    {"DialPartsFile", "DialParts.DEF", &TMainState::DialPartsFile},
    {"SendCommand", "SC_Rigmo.SCM", &TMainState::SendCommandFile},
    {"ReceiveCommand", "RC_Rigmo.RCM", &TMainState::ReceiveCommandFile},
};

QString Text(const TIniDocument& doc, const QString& section, const QString& key, const QString& def)
{
    return doc.Value(section, key).value_or(def);
}

int Int(const TIniDocument& doc, const QString& section, const QString& key, int def)
{
    return SettingIntValue(doc.Value(section, key), def);
}

void SetInt(TIniDocument& doc, const QString& section, const QString& key, int value, int def)
{
    doc.SetIntValue(section, key, value, def);
}

}   // namespace

QString ProtocolName(bool civ) { return civ ? QStringLiteral("CI-V") : QStringLiteral("TEXT"); }

bool IsCivProtocolName(const QString& name)
{
    return name.trimmed().compare(QLatin1String("CI-V"), Qt::CaseInsensitive) == 0;
}

int ParseCivAddress(const QString& text, int def)
{
    const QString t = text.trimmed();
    bool ok = false;
    const int value = t.toInt(&ok, 16);
    // The length limit turns away "0x94", which toInt would accept in base 16, and the range check
    // turns away "-1".
    return ok && t.size() <= 2 && value >= 0 && value <= 0xFF ? value : def;
}

QString FormatCivAddress(int address)
{
    // Only the low byte is kept, padded to two digits: 5 gives "05" and 0x1E0 gives "E0", both of
    // which ParseCivAddress reads back.
    return QStringLiteral("%1").arg(address & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// Looked up on each call rather than held in a constant, so it follows the translators installed
// by then.
QString DefaultTitleText() { return QCoreApplication::translate("MainSettings", "Rigmo コントロール "); }

void ReadSettings(TMainState& state)
{
    TIniDocument doc;
    doc.Load(state.SettingsFileName);   // unreadable: every value at its default

    state.TitleText = Text(doc, kMachine, QStringLiteral("name"), DefaultTitleText());

    const TWindowGeometry g = ReadWindowGeometry(doc, WindowKeys::Main());
    state.MainTop = g.Top;
    state.MainLeft = g.Left;
    state.MainWidth = g.Width;
    state.MainHeight = g.Height;
    // 8421504 is 0x808080, the same grey as the state's initial value.
    state.SelectedDigitColor = Int(doc, kWindow, QStringLiteral("UpDnSelectedColor"), 8421504);

    for (const TFileKey& f : kFileKeys)
        state.*f.field = FileNameFromFile(Text(doc, kFiles, QLatin1String(f.key), QLatin1String(f.def)));

    state.CommandLength = Int(doc, kParameter, QStringLiteral("CommandLength"), 2);
    // A missing or unknown name means text commands.
    state.CivProtocol = IsCivProtocolName(Text(doc, kParameter, QStringLiteral("Protocol"), {}));
    // The fallbacks, 0x94 and 0xE0, match the initial values in TMainState.
    state.CivRigAddress = ParseCivAddress(Text(doc, kParameter, QStringLiteral("CivAddress"), {}), 0x94);
    state.CivControllerAddress = ParseCivAddress(Text(doc, kParameter, QStringLiteral("CivController"), {}), 0xE0);
    state.SendFreqTime = Int(doc, kInitial, QStringLiteral("SendFreqTime"), 10);
    state.StartupList = doc.ReadList(kInitial, kStartupPrefix);
    state.Period = Int(doc, kSked, QStringLiteral("Period"), 200);
    state.PeriodicList = doc.ReadList(kSked, kPeriodicPrefix);
    state.MonitorAtStart = Int(doc, kDebug, QStringLiteral("TRCV_DEBUG"), 0) != 0;
    state.MouseInversion = Int(doc, kUpDown, QStringLiteral("Mouse"), 0);
}

QString SettingsFileProblem(const QString& file)
{
    // Besides the [Window] row, these are the integer keys that ReadSettings takes; one added
    // there needs a row here to be looked at too.
    const QList<TSettingsIntKey> intKeys = {
        {kWindow, QString()},
        {kParameter, QStringLiteral("CommandLength")},
        {kInitial, QStringLiteral("SendFreqTime")},
        {kSked, QStringLiteral("Period")},
        {kDebug, QStringLiteral("TRCV_DEBUG")},
        {kUpDown, QStringLiteral("Mouse")},
    };
    return SettingsFileProblems(file, intKeys).join(u'\n');
}

bool WriteSettings(const TMainState& state, QString* error)
{
    TIniDocument doc;
    // Loading afresh keeps comments, foreign keys and edits made to other keys since the start. If
    // it fails, nothing is saved, so a file that can't be read is not replaced by one holding only
    // these keys.
    if (!doc.Load(state.SettingsFileName, error))
        return false;

    // This also stores a default title, which from then on is a plain value and no longer follows
    // the interface language.
    doc.SetValue(kMachine, QStringLiteral("name"), state.TitleText);

    WriteWindowGeometry(doc, WindowKeys::Main(),
                        TWindowGeometry{state.MainTop, state.MainLeft, state.MainWidth, state.MainHeight});
    SetInt(doc, kWindow, QStringLiteral("UpDnSelectedColor"), state.SelectedDigitColor, 8421504);

    for (const TFileKey& f : kFileKeys)
        doc.SetValue(kFiles, QLatin1String(f.key), state.*f.field);

    // The last argument has to be the default used in ReadSettings: SetIntValue takes a value
    // equal to it as unchanged and spares text that is no integer.
    SetInt(doc, kParameter, QStringLiteral("CommandLength"), state.CommandLength, 2);
    // A text panel's file gains no keys it never had.
    if (state.CivProtocol || doc.Value(kParameter, QStringLiteral("Protocol"))) {
        // Once the file has a Protocol key it is kept up to date, so switching back from CI-V is
        // stored as "TEXT" instead of leaving the old name.
        doc.SetValue(kParameter, QStringLiteral("Protocol"), ProtocolName(state.CivProtocol));
        doc.SetValue(kParameter, QStringLiteral("CivAddress"), FormatCivAddress(state.CivRigAddress));
        doc.SetValue(kParameter, QStringLiteral("CivController"), FormatCivAddress(state.CivControllerAddress));
    }
    SetInt(doc, kInitial, QStringLiteral("SendFreqTime"), state.SendFreqTime, 10);
    // The [Initial] and [SKED Send] lists share their sections with single keys, which the list's
    // own prefix keeps apart.
    doc.WriteList(kInitial, kStartupPrefix, state.StartupList);
    SetInt(doc, kSked, QStringLiteral("Period"), state.Period, 200);
    doc.WriteList(kSked, kPeriodicPrefix, state.PeriodicList);
    SetInt(doc, kDebug, QStringLiteral("TRCV_DEBUG"), 0, 0);
    SetInt(doc, kUpDown, QStringLiteral("Mouse"), state.MouseInversion, 0);

    // Until here only the document in memory has changed.
    return doc.Save(state.SettingsFileName, error);
}
