#pragma once
// The state the main window owns and shares with its collaborators. Each
// collaborator gets a reference to this object (or to the members it uses),
// never to the whole window.
#include <QString>
#include <QStringList>

// A flag owned elsewhere: bound, it reads and writes its owner's; unbound
// (tests of one module) it holds its own value.
class TOwnedFlag {
public:
    TOwnedFlag() = default;
    // Copies carry the value, not the binding.
    TOwnedFlag(const TOwnedFlag& other) : m_value(other) {}
    TOwnedFlag& operator=(const TOwnedFlag& other) { return *this = static_cast<bool>(other); }
    TOwnedFlag& operator=(bool value)
    {
        (m_owner ? *m_owner : m_value) = value;
        return *this;
    }
    operator bool() const { return m_owner ? *m_owner : m_value; }
    void Bind(bool* owner) { m_owner = owner; }
    // Keeps the owner's last value.
    void Unbind()
    {
        if (m_owner)
            m_value = *m_owner;
        m_owner = nullptr;
    }

private:
    bool m_value = false;
    bool* m_owner = nullptr;
};

struct TMainState {
    // Flags, all false at start.
    bool PanelEditMode = false;
    bool DesignChanged = false;
    int CurrentPart = -1;
    // The rig link's flags (TLinkFlags), bound to it by the main window, for
    // the code that still reads them here rather than through the link.
    TOwnedFlag MonitorOn;
    TOwnedFlag ReplySuppressed;
    TOwnedFlag ApplyingReply;
    TOwnedFlag Connected;
    TOwnedFlag ReplyReceived;

    // Files.
    QString SettingsFileName;
    QString HomeFolder;   // stands for the executable's folder, with a trailing '/'
    QString PartsFile;
    QString DialPartsFile;
    QString SendCommandFile;
    QString ReceiveCommandFile;

    // Window geometry (outer frame, screen coordinates) from [Window].
    int MainTop = 0;
    int MainLeft = 0;
    int MainWidth = 800;
    int MainHeight = 274;

    // Caption and settings values held by the main window.
    QString TitleText;
    int CommandLength = 2;
    int SendFreqTime = 10;
    int Period = 200;
    int MouseInversion = 0;
    int SelectedDigitColor = 0x808080;
    int WheelDownStep = -1;
    int WheelUpStep = +1;
    unsigned SavedWheelLines = 3;
    // What the last look-up found, for the exit message; the live answer is
    // TPeerLink::PeerPresent.
    bool PeerPresent = false;

    // Lists.
    QStringList SendTable;
    QStringList ReceiveTable;
    QStringList PartsLines;
    QStringList StartupList;
    QStringList PeriodicList;
};
