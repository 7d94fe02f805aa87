#include "MyutyFiles.h"

#include "IniDocument.h"
#include "Myutyfunc.h"

namespace {

// Open, change, replace: one atomic rewrite per call, so every write is in
// the file at once and a failure leaves it as it was.
template <typename Change>
int Update(const QString& file, Change change)
{
    int result = -1;
    return UpdateSettingsFile(file, [&](TIniDocument& doc) { result = change(doc); }) ? result : -1;
}

}   // namespace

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

bool ReadSettingBool(const QString& file, const QString& section, const QString& key, bool def)
{
    TIniDocument doc;
    if (!doc.Load(file))
        return def;
    return SettingIntValue(doc.Value(section, key), def ? 1 : 0) != 0;
}

int WriteSettingList(const QString& file, const QString& section, const QString& prefix, const QStringList& list)
{
    return Update(file, [&](TIniDocument& doc) { return doc.WriteList(section, prefix, list); });
}

int ReadSettingList(const QString& file, const QString& section, const QString& prefix, QStringList& list)
{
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

int SettingIntValue(const std::optional<QString>& value, int def)
{
    int parsed = def;
    if (value && ParseInteger(*value, parsed))
        return parsed;
    return def;
}
