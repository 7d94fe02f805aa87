/*
 * Prepares a home folder for the demo and runs rigsim as a child process that plays the
 * transceiver. Start copies the missing sample files, writes the link path into the serial
 * settings, launches the program and returns once its first output line is there. The link,
 * control and log paths all derive from the home folder, so they hold before and after a run. Stop
 * ends the child by closing its standard input and turns to signals only when that does not work;
 * the destructor calls it too.
 */
#include "DemoStart.h"

#include "InterfaceLanguage.h"
#include "MyutyFiles.h"
#include "ProfileCopy.h"
#include "RigProfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// A relative homeOption is resolved against the current directory. The option is used as given,
// while the other two sources get /rigmo/demo appended.
QString DemoHomeFolder(const QString& homeOption, const QString& xdgDataHome, const QString& userHome)
{
    if (!homeOption.isEmpty())
        return QDir::cleanPath(QDir(homeOption).absolutePath());
    const QString data = xdgDataHome.isEmpty() ? userHome + QStringLiteral("/.local/share") : xdgDataHome;
    return QDir::cleanPath(data + QStringLiteral("/rigmo/demo"));
}

TDemoRig::TDemoRig(QString home, QString sampleFolder) : home_(std::move(home)), samples_(std::move(sampleFolder)) {}

TDemoRig::~TDemoRig() { Stop(); }

QString TDemoRig::LinkPath() const { return home_ + QStringLiteral("/rigsim.tty"); }

QString TDemoRig::ControlPath() const { return home_ + QStringLiteral("/rigsim.ctl"); }

QString TDemoRig::LogPath() const { return home_ + QStringLiteral("/rigsim.log"); }

QStringList TDemoRig::SampleFiles() { return ProfilePanelFiles(); }

QStringList TDemoRig::CopyMissingSamples(const QString& from, const QString& home, const QString& language)
{
    TProfileCopyRequest request;
    request.Source = from;
    request.Home = home;
    request.Language = language.isEmpty() ? InterfaceLanguageCode() : language;
    request.Existing = TProfileCopyRequest::TExisting::Keep;
    // Nothing is replaced, so nothing is asked.
    class TNoQuestions : public TProfileCopyHost {
        bool ConfirmReplace(const QStringList&) override { return false; }
    } host;
    return CopyProfile(request, host).Written;
}

bool TDemoRig::PointSerialSettingsAt(const QString& home, const QString& port)
{
    // A port that already matches is not written again, so a second start leaves the settings file
    // untouched.
    const QString file = SerialSettingsFileIn(home);
    if (ReadSettingString(file, QStringLiteral("SerialPort"), QStringLiteral("Port"), QString()) == port)
        return true;
    return WriteSettingString(file, QStringLiteral("SerialPort"), QStringLiteral("Port"), port) == 0;
}

QString TDemoRig::FindRigsim(const QString& executableDir)
{
    const QString beside = executableDir + QStringLiteral("/rigsim");
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(QStringLiteral("rigsim"));
}

QString TDemoRig::FindSampleFolder(const QString& executableDir)
{
    const QString share = QDir::cleanPath(executableDir + QStringLiteral("/../share/rigmo"));
    // One missing file rejects the whole installed folder, so the samples come from a single place
    // and are not mixed with the embedded ones.
    for (const QString& name : SampleFiles()) {
        if (!QFileInfo(share + QLatin1Char('/') + name).isFile())
            return QStringLiteral(":/demo");
    }
    return share;
}

bool TDemoRig::Start(const QString& program, QString* error, const QStringList& rigsimArguments)
{
    auto fail = [&](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    CopyMissingSamples(samples_, home_);
    if (!PointSerialSettingsAt(home_, LinkPath()))
        return fail(QStringLiteral("cannot write the serial settings in %1").arg(home_));

    const QString rigsim = program;
    // Tested only after the files are prepared, so an empty program path still leaves a usable
    // home folder.
    if (rigsim.isEmpty())
        return fail(QStringLiteral("rigsim, the simulated transceiver, was not found"));

    // Must be set before the start to take effect; Truncate makes the log hold the latest run
    // only.
    process_.setStandardErrorFile(LogPath(), QIODevice::Truncate);
    // Standard input stays a pipe to us: when it ends (also when this
    // program dies) rigsim ends with it.
    process_.start(rigsim, QStringList{QStringLiteral("--link"), LinkPath(), QStringLiteral("--control"), ControlPath(),
                                       QStringLiteral("--quit-on-eof")} +
                               rigsimArguments);
    if (!process_.waitForStarted(5000))
        return fail(QStringLiteral("cannot start %1: %2").arg(rigsim, process_.errorString()));
    // The first line is the slave path: from then on the link exists.
    while (!process_.canReadLine()) {
        // The 10 seconds count anew after each piece of output, since a piece may end before its
        // newline. On a timeout or an early exit, Stop runs first so that no child is left behind.
        if (!process_.waitForReadyRead(10000)) {
            Stop();
            return fail(QStringLiteral("rigsim did not start; see %1").arg(LogPath()));
        }
    }
    return true;
}

void TDemoRig::Stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // Closing the pipe is the normal way out, because Start passes --quit-on-eof. The waits add up
    // to about 7 seconds at worst: 3 for the end of input, 3 for terminate and 1 after kill.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(3000)) {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
        process_.waitForFinished(1000);
    }
}
