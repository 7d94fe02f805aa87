#pragma once
// The rig profiles: one folder per radio holding the panel's six files and
// a profile.ini ([Profile] Maker, Model, AlsoFits, BitRate, StopBits,
// FlowControl, Note, Note_ja). No widgets here.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct TRigProfile {
    QString Id;   // the folder's name: ts2000, k3, ...
    QString Folder;   // absolute
    QString Maker;
    QString Model;
    QStringList AlsoFits;   // other radios the panel works with
    int BitRate = 0;
    QString StopBits;
    QString FlowControl;
    QString Note;   // English
    QString NoteJa;
    bool User = false;   // from the user's own profile folder

    // "Kenwood TS-2000"
    QString Title() const;
    // The note in the interface language ("ja" or "en"); the other one when
    // that one is empty.
    QString NoteIn(const QString& language) const;
};

// A profile folder that was left out, and why.
struct TProfileProblem {
    QString Id;
    QString Reason;
};

struct TProfileCatalogue {
    QString Folder;
    QList<TRigProfile> Profiles;   // by maker, then model, then id
    QList<TProfileProblem> Problems;

    const TRigProfile* Find(const QString& id) const;
    QStringList Ids() const;
};

// Every profile under folder; a broken one is skipped and named in Problems.
// A missing folder gives an empty catalogue.
TProfileCatalogue ReadProfileCatalogue(const QString& folder);
// The installed profiles and the user's own beside them: a user's profile
// with an installed one's id takes its place (the user made it from that
// one); the catalogue's Folder is the installed one.
TProfileCatalogue ReadProfileCatalogues(const QString& installed, const QString& user);
// The user's own profiles: $XDG_DATA_HOME/rigmo/profiles, by default
// ~/.local/share/rigmo/profiles.
QString UserProfileFolder(const QString& xdgDataHome, const QString& userHome);
// One profile folder; on failure reason says what is wrong.
std::optional<TRigProfile> ReadRigProfile(const QString& profileFolder, QString* reason = nullptr);

// "skipped profile ID: REASON"
QString DescribeProfileProblem(const TProfileProblem& problem);

// Where the profiles are: the override when given (tests, RIGMO_PROFILE_DIR),
// else the installed share/rigmo/profiles beside the executable's bin, else,
// for an executable inside the build tree, the source tree's data/profiles.
// Empty when none is there.
struct TProfileFolderInputs {
    QString Override;
    QString ExecutableDir;
    QString SourceFolder;
    QString BuildFolder;
};
QString FindProfileFolder(const TProfileFolderInputs& in);

// The panel's files every profile (and the demo's sample folder) holds.
QStringList ProfilePanelFiles();
// The files whose English version, when the folder has one, sits in en/.
inline constexpr const char* kEnglishFolder = "en";
