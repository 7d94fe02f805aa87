#include "ProfileChoice.h"

#include "MainLifecycle.h"
#include "MainSettings.h"
#include "SerialSettings.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

bool HomeHasPartsFile(const QString& home, const QString& programName)
{
    TMainState state;
    state.HomeFolder = home.endsWith(u'/') ? home : home + u'/';
    state.SettingsFileName = TMainLifecycle::SettingsFileFor(state.HomeFolder, programName);
    ReadSettings(state);
    if (state.PartsFile.isEmpty())
        return false;
    // A relative name is the home folder's, as it is for the panel, which
    // runs in it.
    const QFileInfo file(QDir(home), state.PartsFile);
    return file.isFile();
}

QStringList DetectedSerialPorts(const QString& devRoot)
{
    QStringList ports = ListSerialPorts(devRoot);
    // The COM names stand for nothing on their own here.
    ports.erase(std::remove_if(ports.begin(), ports.end(), [](const QString& p) { return !IsDevicePathName(p); }),
                ports.end());
    return ports;
}

QString NetworkPortName(const QString& host, int port, bool rfc2217)
{
    const QString h = host.trimmed();
    if (h.isEmpty() || h.contains(u' ') || port < 1 || port > 65535)
        return QString();
    const QString shown = h.contains(u':') && !h.startsWith(u'[') ? u'[' + h + u']' : h;
    return (rfc2217 ? QStringLiteral("rfc2217://") : QStringLiteral("tcp://")) + shown + u':' + QString::number(port);
}

QString FormatProfileList(const TProfileCatalogue& catalogue)
{
    qsizetype width = 0;
    for (const TRigProfile& p : catalogue.Profiles)
        width = std::max(width, p.Id.size());
    QString out;
    // The user's own profiles say so.
    for (const TRigProfile& p : catalogue.Profiles)
        out += p.Id.leftJustified(width + 2) + p.Title() + (p.User ? QStringLiteral("  (own)") : QString()) + u'\n';
    return out;
}
