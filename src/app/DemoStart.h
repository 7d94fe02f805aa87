#pragma once
// `rigmo --demo`: a home folder holding the sample panel, and the simulated
// transceiver rigsim on a pseudo-terminal that the serial settings point at.
#include <QProcess>
#include <QString>
#include <QStringList>

// The demo's home folder: --home when given, else $XDG_DATA_HOME/rigmo/demo
// (default ~/.local/share/rigmo/demo).
QString DemoHomeFolder(const QString& homeOption, const QString& xdgDataHome, const QString& userHome);

class TDemoRig {
public:
    // sampleFolder holds the sample files (the embedded ":/demo" by default).
    explicit TDemoRig(QString home, QString sampleFolder = QStringLiteral(":/demo"));
    ~TDemoRig();   // ends rigsim
    TDemoRig(const TDemoRig&) = delete;
    TDemoRig& operator=(const TDemoRig&) = delete;

    // Copies the missing sample files, points the serial settings at the
    // link and starts the rigsim program (FindRigsim finds it), with
    // rigsimArguments after its own (e.g. a fault to play). False with a
    // message when the simulator did not come up; the files are in place
    // even then.
    bool Start(const QString& program, QString* error, const QStringList& rigsimArguments = {});
    void Stop();
    bool Running() const { return process_.state() != QProcess::NotRunning; }

    QString LinkPath() const;   // home/rigsim.tty, kept pointing at the slave
    QString ControlPath() const;   // home/rigsim.ctl, rigsim's control pipe
    QString LogPath() const;   // home/rigsim.log, rigsim's standard error

    static QStringList SampleFiles();
    // Copies every sample file that home lacks, in the language (the
    // interface's by default); a file already there (maybe changed by the
    // user) is kept. Returns the names copied.
    static QStringList CopyMissingSamples(const QString& from, const QString& home, const QString& language = {});
    // Sets [SerialPort] Port in the serial settings file the program will read
    // (Serial9.INI when present, else Serial1.INI), keeping the other keys.
    static bool PointSerialSettingsAt(const QString& home, const QString& port);
    // rigsim beside the running executable, else on PATH; empty when none.
    static QString FindRigsim(const QString& executableDir);
    // The installed sample panel, executableDir/../share/rigmo, when it holds
    // every sample file; else the copy embedded in the program (":/demo"),
    // which is what a build tree uses.
    static QString FindSampleFolder(const QString& executableDir);

private:
    QString home_;
    QString samples_;
    QProcess process_;
};
