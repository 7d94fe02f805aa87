/*
 * Reads and rewrites INI settings files, with one full load per call and nothing kept in memory
 * between calls. Writers hand a small change to Update, which passes it to UpdateSettingsFile to
 * load, edit and save the document. Readers load a document of their own and pick values out of
 * it, and integers and booleans go through SettingIntValue. SettingsFileProblems works on the raw
 * bytes and lines instead, so that it can name the line at fault.
 */
#include "MyutyFiles.h"

#include "IniDocument.h"
#include "Myutyfunc.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Open, change, replace: one atomic rewrite per call, so every write is in
// the file at once and a failure leaves it as it was.
template <typename Change>
int Update(const QString& file, Change change)
{
    // Stays -1 when the load fails, as change then never runs. When the save fails, the result of
    // change is dropped for -1, so a count or 0 is returned only once the file is written.
    int result = -1;
    return UpdateSettingsFile(file, [&](TIniDocument& doc) { result = change(doc); }) ? result : -1;
}

}   // namespace

// change runs once, and only after a successful load. The save follows whatever change did, as
// change has no way to call it off.
bool UpdateSettingsFile(const QString& file, const std::function<void(TIniDocument&)>& change, QString* error)
{
    TIniDocument doc;
    if (!doc.Load(file, error))
        return false;
    change(doc);
    return doc.Save(file, error);
}

int WriteSettingString(const QString& file, const QString& section, const QString& key, const QString& value)
{
    return Update(file, [&](TIniDocument& doc) {
        doc.SetValue(section, key, value);
        return 0;
    });
}

// def covers both a failed load and a lookup without a value; a value that is present but empty
// comes back as it is.
QString ReadSettingString(const QString& file, const QString& section, const QString& key, const QString& def)
{
    TIniDocument doc;
    if (!doc.Load(file))
        return def;
    return doc.Value(section, key).value_or(def);
}

int WriteSettingInt(const QString& file, const QString& section, const QString& key, int value)
{
    return WriteSettingString(file, section, key, QString::number(value));
}

// A stored -1 cannot be told from a failed load by the result.
int ReadSettingInt(const QString& file, const QString& section, const QString& key, int def)
{
    TIniDocument doc;
    if (!doc.Load(file))
        return -1;
    return SettingIntValue(doc.Value(section, key), def);
}

int WriteSettingBool(const QString& file, const QString& section, const QString& key, bool value)
{
    return WriteSettingString(file, section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Any integer but 0 counts as true, so "2" and "0x10" are true. A word such as "true" is no
// integer and gives def, and so does a failed load, where ReadSettingInt gives -1.
bool ReadSettingBool(const QString& file, const QString& section, const QString& key, bool def)
{
    TIniDocument doc;
    if (!doc.Load(file))
        return def;
    return SettingIntValue(doc.Value(section, key), def ? 1 : 0) != 0;
}

int WriteSettingList(const QString& file, const QString& section, const QString& prefix, const QStringList& list)
{
    // The old keys go and the new ones come within one save, so the file never holds half a list.
    return Update(file, [&](TIniDocument& doc) { return doc.WriteList(section, prefix, list); });
}

int ReadSettingList(const QString& file, const QString& section, const QString& prefix, QStringList& list)
{
    // Cleared before the load, so that after a failure the caller does not go on with old entries.
    list.clear();
    TIniDocument doc;
    if (!doc.Load(file))
        return -1;
    list = doc.ReadList(section, prefix);
    return int(list.size());
}

bool DeleteSettingKey(const QString& file, const QString& section, const QString& key)
{
    return Update(file, [&](TIniDocument& doc) {
               // The result is 0 whether or not the key was there: true tells that the file was
               // saved, not that something was deleted.
               doc.DeleteKey(section, key);
               return 0;
           }) == 0;
}

QStringList ReadSettingSection(const QString& file, const QString& section)
{
    TIniDocument doc;
    if (!doc.Load(file))
        return {};
    return doc.SectionEntries(section);
}

// The whole text must be an integer in range: "12" gives 12, while "12px", an empty text or
// 3000000000 gives def.
int SettingIntValue(const std::optional<QString>& value, int def)
{
    int parsed = def;
    if (value && ParseInteger(*value, parsed))
        return parsed;
    return def;
}

QStringList SettingsFileProblems(const QString& file, const QList<TSettingsIntKey>& intKeys)
{
    if (!QFileInfo::exists(file))
        return {};
    const QString shown = QDir::toNativeSeparators(file);
    QByteArray bytes;
    QString error;
    if (!ReadFileBytes(file, bytes, &error))
        return {error};
    if (bytes.trimmed().isEmpty())
        return {QCoreApplication::translate("MainSettings", "%1 は空です").arg(shown)};
    // A long list of a random file's lines tells no more than its first few.
    constexpr int kMostProblems = 5;
    QStringList problems;
    auto add = [&](const QString& text) {
        // Texts past the fifth are dropped while the checks run on. The checks after the loop add
        // theirs last, so five bad lines leave no room for them.
        if (problems.size() < kMostProblems)
            problems << text;
    };
    const QStringList lines = SplitTextLines(DecodeText(bytes));
    bool anySection = false;
    QString section;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = static_cast<int>(i + 1);
        // NUL is valid UTF-8 and survives decoding, so it is tested apart from U+FFFD, which
        // stands for undecodable bytes. Such a line is not parsed further: it neither opens a
        // section nor is checked as an entry.
        if (line.contains(QChar(0)) || line.contains(QChar::ReplacementCharacter)) {
            add(QCoreApplication::translate("MainSettings", "%1 の %2 行目に文字でないバイトがあります")
                    .arg(shown)
                    .arg(number));
            continue;
        }
        const QString trimmed = line.trimmed();
        QString name, key, raw;
        if (IniLineIsSection(line, &name)) {
            anySection = true;
            section = name;
        } else if (IniLineIsEntry(line, &key, &raw)) {
            int parsed = 0;
            for (const TSettingsIntKey& k : intKeys) {
                if (k.Section.compare(section, Qt::CaseInsensitive) != 0 ||
                    (!k.Key.isEmpty() && k.Key.compare(key, Qt::CaseInsensitive) != 0))
                    continue;
                // Only success counts here, and parsed is not used. The break below ends the
                // search at the first matching rule, so a key matched by its name and by a
                // whole-section rule is reported once.
                if (!ParseInteger(IniCleanValue(raw), parsed))
                    add(QCoreApplication::translate(
                            "MainSettings",
                            "%1 の %2 行目: %3 の値「%4」は整数ではありません。既定値で動き、書いたままに残します")
                            .arg(shown)
                            .arg(number)
                            .arg(key, IniCleanValue(raw)));
                break;
            }
        } else if (!trimmed.isEmpty() && !trimmed.startsWith(u';') && !trimmed.startsWith(u'#')) {
            add(QCoreApplication::translate("MainSettings", "%1 の %2 行目は [セクション] でも キー=値 でもありません")
                    .arg(shown)
                    .arg(number));
        }
    }
    if (!anySection)
        add(QCoreApplication::translate("MainSettings", "%1 に [セクション] の行がありません").arg(shown));
    if (EndsInsideALine(bytes))
        add(QCoreApplication::translate("MainSettings", "%1 は %2 行目の途中で終わっています（切れたファイル）")
                .arg(shown)
                .arg(lines.size()));
    return problems;
}
