/*
 * Turns a panel into a new profile folder in stages: the id is derived from the name, a taken id
 * is refused, the panel files are read into memory, and they and a profile.ini are written to a
 * staging folder that is then renamed to the target. A stage that goes wrong returns through one
 * fail helper, which fills error where the caller gave one and yields false.
 */
#include "ProfileSave.h"

#include "IniDocument.h"
#include "ProfileCopy.h"
#include "RigProfiles.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

QString ProfileIdFromName(const QString& name)
{
    QString id;
    for (const QChar c : name.trimmed().toLower()) {
        // A run of other characters gives one dash, and none at the start, so "K3 / FT8" becomes
        // k3-ft8. A name without a single a-z or digit, such as one all in kana, leaves id empty.
        if ((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9'))
            id += c;
        else if (!id.isEmpty() && !id.endsWith(u'-'))
            id += u'-';
    }
    while (id.endsWith(u'-'))
        id.chop(1);
    return id.left(40);
}

bool SavePanelAsProfile(const TPanelProfileSave& save, QString* id, QString* error)
{
    const auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QString newId = ProfileIdFromName(save.Name);
    if (newId.isEmpty())
        return fail(
            QCoreApplication::translate("ProfileSave", "「%1」からプロファイルの名前を作れません").arg(save.Name));
    const QDir user(save.UserFolder);
    const QString target = user.filePath(newId);
    if (QFileInfo::exists(target))
        return fail(QCoreApplication::translate("ProfileSave", "プロファイル %1 はもうあります").arg(newId));

    // Every file is read before anything is written.
    const QDir home(save.Home);
    std::vector<std::pair<QString, QByteArray>> files;
    for (const QString& name : ProfilePanelFiles()) {
        // The serial settings the panel runs with (Serial9.INI where there is one) become the profile's.
        const QString source =
            name == QStringLiteral("Serial1.INI") ? SerialSettingsFileIn(save.Home) : home.filePath(name);
        QByteArray bytes;
        QString why;
        if (!QFileInfo(source).isFile() || !ReadFileBytes(source, bytes, &why))
            return fail(QCoreApplication::translate("ProfileSave", "%1 を読めません %2").arg(source, why));
        // Stored under the panel's name for the file, not the source's, so settings read from
        // another serial file still land in Serial1.INI.
        files.emplace_back(name, bytes);
    }
    const QString section = QStringLiteral("Profile");
    TIniDocument about;
    about.SetValue(section, QStringLiteral("Maker"), QCoreApplication::translate("ProfileSave", "自作"));
    about.SetValue(section, QStringLiteral("Model"), QString(save.Name).simplified());
    about.SetValue(section, QStringLiteral("Note"), QStringLiteral("Saved from ") + QDir::cleanPath(save.Home));

    // Written beside the target and renamed into place: a failure leaves no half profile.
    if (!QDir().mkpath(save.UserFolder))
        return fail(QCoreApplication::translate("ProfileSave", "%1 を作れません").arg(save.UserFolder));
    // Made inside UserFolder so that the rename below stays within one folder; until then an early
    // return lets the destructor delete it with whatever was written.
    QTemporaryDir staging(user.filePath(QStringLiteral(".saving-XXXXXX")));
    if (!staging.isValid())
        return fail(QCoreApplication::translate("ProfileSave", "%1 に書けません").arg(save.UserFolder));
    for (const auto& [name, bytes] : files) {
        QString why;
        if (!WriteFileBytes(QDir(staging.path()).filePath(name), bytes, &why))
            return fail(why);
    }
    if (QString why; !about.Save(QDir(staging.path()).filePath(QStringLiteral("profile.ini")), &why))
        return fail(why);
    if (!QDir().rename(staging.path(), target))
        return fail(QCoreApplication::translate("ProfileSave", "%1 に書けません").arg(target));
    // After the rename the staging path is gone, so the destructor must not try to remove it.
    staging.setAutoRemove(false);
    if (id)
        *id = newId;
    return true;
}
