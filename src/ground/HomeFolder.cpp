/*
 * Picks the first usable candidate folder and returns it as an absolute, cleaned path, without
 * creating it.
 */
#include "HomeFolder.h"

#include <QDir>

QString ResolveHomeFolder(const THomeFolderInputs& in)
{
    // A relative path counts from the current directory: "a/../b" in /tmp gives "/tmp/b".
    auto clean = [](const QString& p) { return QDir::cleanPath(QDir(p).absolutePath()); };
    if (!in.option.isEmpty())
        return clean(in.option);
    if (!in.environment.isEmpty())
        return clean(in.environment);
    if (!in.executableDir.isEmpty() && in.executableDirWritable && in.executableDirHasSettings)
        return clean(in.executableDir);
    const QString config = in.xdgConfigHome.isEmpty() ? in.userHome + QStringLiteral("/.config") : in.xdgConfigHome;
    return clean(config + QStringLiteral("/rigmo"));
}
