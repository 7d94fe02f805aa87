/*
 * Reads profile folders into catalogues. ReadProfileCatalogue walks the subfolders of one folder,
 * passes those with a usable name to ReadRigProfile and files the outcome under Profiles or
 * Problems, so one bad folder does not stop the rest. ReadProfileCatalogues does that for the
 * installed and the user's folder and lays the second over the first. Nothing is kept between
 * calls apart from constants; FindProfileFolder and UserProfileFolder only work out paths for a
 * caller to pass in.
 */
#include "RigProfiles.h"

#include "IniDocument.h"
#include "MyutyFiles.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QString kSection = QStringLiteral("Profile");

bool IsProfileId(const QString& name)
{
    // The first character must be a letter or digit, so names that begin with a dot, a dash or an
    // underscore are turned away; those characters may follow later.
    static const QRegularExpression id(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9_.-]*$"));
    return id.match(name).hasMatch();
}

QString Value(const TIniDocument& doc, const char* key)
{
    return doc.Value(kSection, QLatin1String(key)).value_or(QString());
}

}   // namespace

QString TRigProfile::Title() const { return Maker + u' ' + Model; }

QString TRigProfile::NoteIn(const QString& language) const
{
    const QString& first = language == QLatin1String("ja") ? NoteJa : Note;
    const QString& second = language == QLatin1String("ja") ? Note : NoteJa;
    return first.isEmpty() ? second : first;
}

const TRigProfile* TProfileCatalogue::Find(const QString& id) const
{
    for (const TRigProfile& p : Profiles)
        if (p.Id == id)
            return &p;
    return nullptr;
}

QStringList TProfileCatalogue::Ids() const
{
    QStringList ids;
    for (const TRigProfile& p : Profiles)
        ids << p.Id;
    return ids;
}

QStringList ProfilePanelFiles()
{
    return {QStringLiteral("rigmo.ini"),     QStringLiteral("Serial1.INI"),  QStringLiteral("MyParts.DEF"),
            QStringLiteral("DialParts.DEF"), QStringLiteral("SC_Rigmo.SCM"), QStringLiteral("RC_Rigmo.RCM")};
}

std::optional<TRigProfile> ReadRigProfile(const QString& profileFolder, QString* reason)
{
    auto fail = [&](const QString& why) -> std::optional<TRigProfile> {
        if (reason)
            *reason = why;
        return std::nullopt;
    };
    const QDir dir(profileFolder);
    const QString ini = dir.filePath(QStringLiteral("profile.ini"));
    if (!QFileInfo(ini).isFile())
        return fail(QCoreApplication::translate("RigProfiles", "profile.ini がありません"));
    TIniDocument doc;
    QString error;
    if (!doc.Load(ini, &error))
        return fail(error);
    if (!doc.HasSection(kSection))
        return fail(QCoreApplication::translate("RigProfiles", "profile.ini に [Profile] がありません"));

    TRigProfile p;
    p.Id = dir.dirName();
    p.Folder = dir.absolutePath();
    p.Maker = Value(doc, "Maker");
    p.Model = Value(doc, "Model");
    if (p.Maker.isEmpty() || p.Model.isEmpty())
        return fail(QCoreApplication::translate("RigProfiles", "profile.ini に Maker または Model がありません"));
    for (const QString& name : ProfilePanelFiles())
        if (!QFileInfo(dir.filePath(name)).isFile())
            return fail(QCoreApplication::translate("RigProfiles", "%1 がありません").arg(name));

    // Comma, semicolon and slash all separate radios: "TS-480, TS-590/TS-2000" gives three names,
    // trimmed, and blank pieces are dropped.
    static const QRegularExpression separators(QStringLiteral("[,;/]"));
    for (const QString& radio : Value(doc, "AlsoFits").split(separators, Qt::SkipEmptyParts))
        if (!radio.trimmed().isEmpty())
            p.AlsoFits << radio.trimmed();

    // The rate the radio leaves the factory with; without one, what the
    // profile's serial settings say.
    const QString rate = Value(doc, "BitRate");
    // ok stays false when the rate comes from Serial1.INI, so the check below looks at it only
    // when BitRate was given: 38400 passes, while "fast" and 0 fail.
    bool ok = false;
    p.BitRate = rate.isEmpty() ? ReadSettingInt(dir.filePath(QStringLiteral("Serial1.INI")),
                                                QStringLiteral("SerialPort"), QStringLiteral("BaudRate"), 9600)
                               : rate.toInt(&ok);
    if ((!rate.isEmpty() && !ok) || p.BitRate <= 0)
        return fail(QCoreApplication::translate("RigProfiles", "BitRate %1 は速度ではありません").arg(rate));
    p.StopBits = Value(doc, "StopBits");
    p.FlowControl = Value(doc, "FlowControl");
    p.Note = Value(doc, "Note");
    p.NoteJa = Value(doc, "Note_ja");
    return p;
}

namespace {

void SortProfiles(QList<TRigProfile>& profiles)
{
    // Maker and model compare without regard to case; the id settles equal pairs, so the result
    // does not depend on the order of reading.
    std::stable_sort(profiles.begin(), profiles.end(), [](const TRigProfile& a, const TRigProfile& b) {
        const int maker = a.Maker.compare(b.Maker, Qt::CaseInsensitive);
        if (maker != 0)
            return maker < 0;
        const int model = a.Model.compare(b.Model, Qt::CaseInsensitive);
        return model != 0 ? model < 0 : a.Id < b.Id;
    });
}

}   // namespace

TProfileCatalogue ReadProfileCatalogues(const QString& installed, const QString& user)
{
    TProfileCatalogue catalogue = ReadProfileCatalogue(installed);
    // With the same folder given twice, its profiles would be read again and all marked as the
    // user's.
    if (user.isEmpty() || QDir::cleanPath(user) == QDir::cleanPath(installed))
        return catalogue;
    TProfileCatalogue own = ReadProfileCatalogue(user);
    // Only profiles that could be read replace an installed one: a broken folder of the user's
    // lands in Problems, and the installed profile with its id stays.
    for (TRigProfile& p : own.Profiles) {
        p.User = true;
        catalogue.Profiles.removeIf([&p](const TRigProfile& q) { return q.Id == p.Id; });
        catalogue.Profiles.push_back(p);
    }
    catalogue.Problems += own.Problems;
    // The user's profiles were appended at the end, so the merged list is sorted anew.
    SortProfiles(catalogue.Profiles);
    return catalogue;
}

QString UserProfileFolder(const QString& xdgDataHome, const QString& userHome)
{
    const QString data = xdgDataHome.isEmpty() ? userHome + QStringLiteral("/.local/share") : xdgDataHome;
    return QDir::cleanPath(data + QStringLiteral("/rigmo/profiles"));
}

TProfileCatalogue ReadProfileCatalogue(const QString& folder)
{
    TProfileCatalogue catalogue;
    catalogue.Folder = folder;
    if (folder.isEmpty())
        return catalogue;
    const QDir dir(folder);
    // On Unix, names that start with a dot are left out because QDir::Hidden is not given, so a
    // staging folder of SavePanelAsProfile does not turn up as a problem.
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!IsProfileId(name)) {
            catalogue.Problems.push_back(
                {name, QCoreApplication::translate("RigProfiles", "名前に使えない文字があります")});
            continue;
        }
        QString reason;
        if (std::optional<TRigProfile> p = ReadRigProfile(dir.filePath(name), &reason))
            catalogue.Profiles.push_back(*p);
        else
            catalogue.Problems.push_back({name, reason});
    }
    SortProfiles(catalogue.Profiles);
    return catalogue;
}

QString DescribeProfileProblem(const TProfileProblem& problem)
{
    return QCoreApplication::translate("RigProfiles", "プロファイル %1 を飛ばしました: %2")
        .arg(problem.Id, problem.Reason);
}

QString FindProfileFolder(const TProfileFolderInputs& in)
{
    // An override is returned without a check that it exists; a relative one is taken from the
    // working directory.
    if (!in.Override.isEmpty())
        return QDir::cleanPath(QDir(in.Override).absolutePath());
    // The ".." is folded as text: /usr/bin gives /usr/share/rigmo/profiles.
    const QString installed = QDir::cleanPath(in.ExecutableDir + QStringLiteral("/../share/rigmo/profiles"));
    if (!in.ExecutableDir.isEmpty() && QFileInfo(installed).isDir())
        return installed;
    const QString build = QDir::cleanPath(in.BuildFolder) + u'/';
    const QString source = QDir::cleanPath(in.SourceFolder + QStringLiteral("/data/profiles"));
    // Both sides end in a slash, so /src/build/bin counts as inside /src/build while /src/build2
    // does not.
    const bool inBuildTree = !in.BuildFolder.isEmpty() && (QDir::cleanPath(in.ExecutableDir) + u'/').startsWith(build);
    if (inBuildTree && !in.SourceFolder.isEmpty() && QFileInfo(source).isDir())
        return source;
    return QString();
}
