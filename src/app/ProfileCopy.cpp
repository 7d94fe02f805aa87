/*
 * Copies a profile's panel files into a home folder, and can also just tell what a copy would do.
 * Both ways go through Prepare, which reads the sources and sorts the targets into kept, replaced
 * and written without changing the disk. CopyProfile then asks the host about replacements, has it
 * release the files, and writes last, so a refusal or an unreadable source leaves the existing
 * files untouched.
 */
#include "ProfileCopy.h"

#include "IniDocument.h"
#include "RigProfiles.h"
#include "SerialSettings.h"
#include "TextFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <map>

namespace {

// The source's version of name in the language.
QString SourceFile(const TProfileCopyRequest& r, const QString& name)
{
    // Decided file by file: one without an English version falls back to the common one.
    if (r.Language == QLatin1String("en")) {
        const QString english = r.Source + u'/' + QLatin1String(kEnglishFolder) + u'/' + name;
        if (QFileInfo(english).isFile())
            return english;
    }
    return r.Source + u'/' + name;
}

// The serial settings as they will be written: the source's file with the
// chosen port and rate.
QByteArray SerialBytes(const TProfileCopyRequest& r, const QByteArray& source)
{
    if (!r.Serial)
        return source;
    TIniDocument doc(SplitTextLines(DecodeText(source)));
    doc.SetValue(QStringLiteral("SerialPort"), QStringLiteral("Port"), r.Serial->Port);
    // A rate of 0 or less leaves the source's own rate standing.
    if (r.Serial->BitRate > 0)
        doc.SetValue(QStringLiteral("SerialPort"), QStringLiteral("BaudRate"), QString::number(r.Serial->BitRate));
    return EncodeText(JoinTextLines(doc.Lines()));
}

// Both maps have the names in Plan.Write as their keys.
struct TPrepared {
    TProfileCopyPlan Plan;
    std::map<QString, QByteArray> Bytes;   // by name in home
    std::map<QString, QString> Targets;
};

bool Prepare(const TProfileCopyRequest& r, TPrepared& out, QString* error)
{
    const QString serialTarget = SerialSettingsFileIn(r.Home);
    for (const QString& name : ProfilePanelFiles()) {
        const bool serial = name == QLatin1String("Serial1.INI");
        const QString target = serial ? serialTarget : r.Home + u'/' + name;
        const QString targetName = QFileInfo(target).fileName();
        const bool exists = QFileInfo::exists(target);
        // KeepSerialSettings protects only a serial file that exists; a missing one is still
        // written.
        if (exists && (r.Existing == TProfileCopyRequest::TExisting::Keep || (serial && r.KeepSerialSettings))) {
            out.Plan.Kept << targetName;
            continue;
        }
        QByteArray bytes;
        if (!ReadFileBytes(SourceFile(r, name), bytes, error))
            return false;
        if (serial)
            bytes = SerialBytes(r, bytes);
        if (exists) {
            QByteArray old;
            // Equal bytes count as kept, so the user is not asked about them; an old file that
            // cannot be read counts as different.
            if (ReadFileBytes(target, old, nullptr) && old == bytes) {
                out.Plan.Kept << targetName;
                continue;
            }
            out.Plan.Replace << targetName;
        }
        // A replaced file is in Write as well as in Replace.
        out.Plan.Write << targetName;
        out.Bytes[targetName] = bytes;
        out.Targets[targetName] = target;
    }
    return true;
}

}   // namespace

QString SerialSettingsFileIn(const QString& folder) { return ChooseSerialSettingsFile(folder); }

TProfileCopyPlan PlanProfileCopy(const TProfileCopyRequest& request, QString* error)
{
    TPrepared prepared;
    if (!Prepare(request, prepared, error))
        return {};
    return prepared.Plan;
}

TProfileCopyResult CopyProfile(const TProfileCopyRequest& request, TProfileCopyHost& host)
{
    TProfileCopyResult result;
    auto fail = [&](const QString& error) {
        result.Outcome = TProfileCopyResult::TOutcome::Failed;
        result.Error = error;
        return result;
    };
    if (!QDir().mkpath(request.Home))
        return fail(QCoreApplication::translate("ProfileCopy", "フォルダー %1 を作れません")
                        .arg(QDir::toNativeSeparators(request.Home)));
    // Every source is read before anything is written, so a broken source
    // leaves home as it was.
    TPrepared prepared;
    QString error;
    if (!Prepare(request, prepared, &error))
        return fail(error);
    if (!prepared.Plan.Replace.isEmpty() && !host.ConfirmReplace(prepared.Plan.Replace)) {
        result.Outcome = TProfileCopyResult::TOutcome::Refused;
        return result;
    }
    // Reached also when nothing is to be replaced or written.
    if (!host.ReleaseFiles()) {
        result.Outcome = TProfileCopyResult::TOutcome::Refused;
        return result;
    }
    for (const QString& name : prepared.Plan.Write) {
        // A failure here stops midway: the files written so far stay, and Written names them.
        if (!WriteFileBytes(prepared.Targets[name], prepared.Bytes[name], &error))
            return fail(error);
        result.Written << name;
    }
    return result;
}
