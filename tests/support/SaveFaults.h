#pragma once
// Runs a save while the disk is full or its folder is read-only, and looks at
// what is left in the folder afterwards.
//
// The save runs in a forked child, so the fault never reaches the test
// process. Tests run as root, for whom permission bits stop nothing, so the
// child makes the folder read-only for itself: it drops to an unprivileged
// user (the folder is made r-x for others beforehand), or, when it may not,
// bind-mounts the folder read-only in a mount namespace of its own. A full disk
// is a file size limit, which holds for root as well; no device node is ever
// the target of a save.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <ostream>

enum class TSaveFault {
    DiskFull,   // not one byte more fits
    DiskFillsUp,   // the first few bytes fit, the rest does not
    ReadOnlyFolder,   // no new file may be made in the folder
};

inline constexpr TSaveFault kSaveFaults[] = {TSaveFault::DiskFull, TSaveFault::DiskFillsUp, TSaveFault::ReadOnlyFolder};

const char* SaveFaultName(TSaveFault fault);
inline std::ostream& operator<<(std::ostream& os, TSaveFault f) { return os << SaveFaultName(f); }

// What a save told its caller and its user.
struct TSaveOutcome {
    bool Saved = false;   // the writer's result, or what the window now believes
    QStringList Messages;   // error texts handed back and messages shown
    bool KeptUnsaved = false;   // the caller still holds its changes as unsaved
};

// How a read-only folder is made for a child that runs as root.
enum class TReadOnlyBy {
    Any,   // another user if possible, else a read-only mount
    OtherUser,   // the child drops to an unprivileged user
    ReadOnlyMount,   // the child bind-mounts the folder read-only in its own mount namespace
};

struct TFaultRun {
    bool FaultMade = false;   // false: the fault could not be made here (see WhyNot)
    QString WhyNot;
    TSaveOutcome Outcome;
};

// Runs save in a child process with fault in force on folder (for a full
// disk: on every file) and hands back what it reported. The files in folder
// stay as they are apart from what the save does to them.
// A child that crashes or hangs fails the running test.
TFaultRun RunSaveUnderFault(TSaveFault fault, const QString& folder, const std::function<TSaveOutcome()>& save,
                            TReadOnlyBy readOnlyBy = TReadOnlyBy::Any);

// Runs save under each fault in turn and hands what it reported to check;
// after each, the folder must hold exactly what it held before. A fault that
// cannot be made here marks the test skipped, with the reason, once the
// others have run.
void ForEachSaveFault(const QString& folder, const std::function<TSaveOutcome()>& save,
                      const std::function<void(const TSaveOutcome&)>& check);

// Every file in folder (hidden ones too) with its bytes; folders as "name/".
QMap<QString, QByteArray> FolderContents(const QString& folder);

// Names and sizes, with the start of each file, for failure messages.
void PrintTo(const QMap<QString, QByteArray>& contents, std::ostream* os);

// True when some message names file (by its full path).
bool SomeMessageNames(const QStringList& messages, const QString& file);
