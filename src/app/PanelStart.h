#pragma once
// The way into the panel: the first-run chooser when the home folder has no
// parts file, the panel itself, the demo, and starting over from a profile
// (the panel's menu entry), which ends the running panel's session and
// opens a new one on the new files.
#include "ProfileCopy.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class TDemoRig;
class TProfileChooser;
struct TRigProfile;
class TRigmoMainForm;

struct TPanelStartSettings {
    QString Home;
    QString ProgramName = QStringLiteral("rigmo");
    QString ProfileFolder;   // empty: no profiles
    QString UserProfileFolder;   // the user's own profiles beside them; empty: none
    QString DemoHome;   // where the chooser's demo runs
    QString ExecutableDir;   // rigsim and the installed samples beside it
    QString Language = QStringLiteral("ja");
    QString DevRoot = QStringLiteral("/dev");   // where ports are detected
    bool Chooser = true;   // false: an empty home opens the empty panel (pictures of the panel itself)
    int LinkTickMs = 0;   // the link's time-out tick; 0: its own (3 s). Tests shorten it.
};

class TPanelStart : public QObject {
    Q_OBJECT
public:
    explicit TPanelStart(TPanelStartSettings settings, QObject* parent = nullptr);
    ~TPanelStart() override;   // the panel goes before the simulator

    // The chooser when the home folder has no parts file, else the panel.
    void Start();
    // --demo: the sample panel in home on the simulated transceiver.
    void StartDemo(const QString& home);
    // A termination signal: the chooser counts as cancelled and the panel
    // closes through its exit sequence. Before the start, or while a panel
    // is being made, it is remembered and the panel closes once shown.
    void RequestEnd();

    TRigmoMainForm* Panel() const { return m_panel.get(); }
    TProfileChooser* Chooser() const;   // null when it is not showing
    QString Home() const { return m_home; }

signals:
    // A panel window was made and is about to be shown: its start's boxes are still to come.
    void PanelMade(TRigmoMainForm* panel);
    // A panel window was made and shown (also after starting over).
    void PanelOpened(TRigmoMainForm* panel);
    // The panel closed for good, or the program is to end: quit.
    void Finished();

private:
    class TRestartHost;

    void ShowChooser(bool firstRun);
    // The chosen profile into home in the program's language (filled into the
    // request beside the serial part); a failure is told over the chooser. True
    // when copied.
    bool CopyChosen(const TRigProfile& profile, TProfileCopyRequest& request, TProfileCopyHost& host);
    // The same for the chooser's Hamlib model: its panel is written first.
    bool CopyChosenHamlib(TProfileCopyRequest& request, TProfileCopyHost& host);
    bool CopyFolder(const QString& source, TProfileCopyRequest& request, TProfileCopyHost& host);
    void FirstRunChosen();
    void RestartChosen();
    void OpenPanel(const QString& home);
    bool ClosePanelForRestart();
    void CloseChooser();
    // Asks the name (a window that does not wait), then saves the panel as the user's own profile.
    void AskProfileName();
    void SaveAsProfile(const QString& name);

    TPanelStartSettings m_settings;
    QString m_home;
    // Declared before the panel, so the simulator outlives the port.
    std::unique_ptr<TDemoRig> m_demo;
    std::unique_ptr<TRigmoMainForm> m_panel;
    QPointer<TProfileChooser> m_chooser;
    bool m_firstRun = false;
    bool m_ending = false;
    bool m_started = false;
    bool m_opening = false;   // a panel is being made and shown
    bool m_restarting = false;
};

// Loads a profile into home at start (--profile), asking in a box before
// files are replaced; the serial settings stay when there are some.
TProfileCopyResult LoadProfileAtStart(const QString& profileFolder, const QString& home, const QString& language);
