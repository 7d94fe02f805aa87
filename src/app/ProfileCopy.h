#pragma once
// The one copier of a panel (a rig profile or the demo's sample folder) into
// a home folder, in the interface language. No widgets: the questions go
// through TProfileCopyHost, which the window side answers.
#include <QString>
#include <QStringList>

#include <optional>

// A port and a rate chosen for the serial settings file.
struct TSerialChoice {
    QString Port;
    int BitRate = 0;
};

struct TProfileCopyRequest {
    QString Source;   // holds the panel files, English ones in en/
    QString Home;
    QString Language = QStringLiteral("ja");   // "en" takes the files of en/ where there are some
    // Keep: only what home lacks is written and nothing is asked (the demo).
    // Ask: the host is asked before files that differ are replaced.
    enum class TExisting { Ask, Keep };
    TExisting Existing = TExisting::Ask;
    // The serial settings file the program reads (Serial9.INI when there,
    // else Serial1.INI) stays when it exists.
    bool KeepSerialSettings = true;
    // Written into the serial settings when they are written.
    std::optional<TSerialChoice> Serial;
};

// What a copy would do, looked at before anything is written.
struct TProfileCopyPlan {
    QStringList Write;   // names in home, in the order written
    QStringList Replace;   // those of Write that exist with other contents
    QStringList Kept;   // left as they are
};

struct TProfileCopyResult {
    enum class TOutcome { Copied, Refused, Failed };
    TOutcome Outcome = TOutcome::Copied;
    QStringList Written;
    QString Error;   // Failed: names the file
};

class TProfileCopyHost {
public:
    virtual ~TProfileCopyHost() = default;
    // Asked once, only when files of home would be replaced; true goes on.
    virtual bool ConfirmReplace(const QStringList& files) = 0;
    // After the answer and before the first write: whoever holds the files
    // writes out what it keeps and lets go. False stops the copy, nothing
    // written.
    virtual bool ReleaseFiles() { return true; }
};

// The serial settings file the program reads in folder.
QString SerialSettingsFileIn(const QString& folder);

TProfileCopyPlan PlanProfileCopy(const TProfileCopyRequest& request, QString* error = nullptr);
TProfileCopyResult CopyProfile(const TProfileCopyRequest& request, TProfileCopyHost& host);
