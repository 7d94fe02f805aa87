#pragma once
// The panel as the rigctld server sees it: the [Rigctld] settings, the parts
// they name, and the module the main window holds.
#include "LinkControl.h"
#include "RigctlProtocol.h"
#include "RigctlTimings.h"

#include <QObject>
#include <QString>

#include <deque>
#include <memory>
#include <utility>
#include <vector>

class TIniDocument;

// A Hamlib level read from (and, for a display, set through) a part.
struct TRigctlLevel {
    std::string Token;
    int Part = 0;
    // The part's values that stand for 0 and 1 of a fractional level; both 0:
    // the part's own limits. Integer levels are the part's value itself.
    int Low = 0;
    int High = 0;
    bool operator==(const TRigctlLevel&) const = default;
};

struct TRigctlSettings {
    bool Enabled = false;
    QString Address = QStringLiteral("127.0.0.1");
    int Port = 4532;
    int FreqDial = 100;
    int VfoBDial = 0;   // 0: none
    // Hamlib mode token and the button that selects it, in the order written;
    // a button may stand for several tokens (USB and PKTUSB).
    std::vector<std::pair<std::string, int>> ModeButtons;
    int PttButton = 0;   // 0: none
    int StrengthMeter = 0;   // 0: none
    int SplitButton = 0;   // 0: none
    // Without a split button: the command texts that switch split on and off,
    // sent as they are.
    QString SplitOnText;
    QString SplitOffText;
    int SwapButton = 0;   // 0: none
    int PowerButton = 0;   // 0: none
    int PassbandPart = 0;   // 0: none
    // The passband in Hz for each value of the passband part; empty: the
    // part's value is the passband in Hz.
    std::vector<int> PassbandWidths;
    std::vector<TRigctlLevel> Levels;
    // Sent after every set; its answer says the radio took the set.
    QString ConfirmQuery;
    // The reply (without its terminator) of a radio refusing a command; a "*"
    // in it stands for any text ("*?": the command echoed before the "?").
    QString RefusalReply = QStringLiteral("?");
    // The reply of a radio taking a set (CI-V's "$FB"); empty: none. With
    // it, a set waits for it (or a refusal) as for a confirming query.
    // Either reply may be written as $XX bytes.
    QString AcceptReply;
    // The head of a reply that brings a set's verdict as Hamlib's code
    // ("RPRT" for a radio behind Hamlib's rigctld: "RPRT -9"); empty: none.
    QString VerdictReply;
    int IdleTimeoutSeconds = 60;   // 0: never
};

// "USB:231,LSB:230": entries that are not TOKEN:number with a known token are skipped.
std::vector<std::pair<std::string, int>> ParseRigctlModeButtons(const QString& text);
QString FormatRigctlModeButtons(const std::vector<std::pair<std::string, int>>& buttons);
// "AF:300:0:255,KEYSPD:305": TOKEN:part[:low:high]; unusable entries are skipped.
std::vector<TRigctlLevel> ParseRigctlLevels(const QString& text);
QString FormatRigctlLevels(const std::vector<TRigctlLevel>& levels);
// "1400,1600,1800": widths in Hz; unusable entries are skipped.
std::vector<int> ParseRigctlWidths(const QString& text);
QString FormatRigctlWidths(const std::vector<int>& widths);
TRigctlSettings ReadRigctlSettings(const QString& settingsFile);
// False when the file could not be written.
bool WriteRigctlSettings(const QString& settingsFile, const TRigctlSettings& settings);
// The same keys into a settings file being rewritten, for a caller that saves
// more with them.
void StoreRigctlSettings(TIniDocument& settings, const TRigctlSettings& values);
// Whether a reply (without its terminator) is the refusal form: the form
// itself, or with a "*" in the form standing for any text ("*?" for a radio
// that answers the refused command followed by "?").
bool RigctlIsRefusal(const QString& reply, const QString& form);
// The verdict a reply "HEAD n" brings (n 0 or one of Hamlib's negative
// codes); nullopt for any other reply or an empty head.
std::optional<int> VerdictCode(const QString& reply, const QString& head);
// The meter's S-meter reading (0 to 30, S9 at 15, as the sample's SM reply
// gives it) in dB relative to S9: 6 dB an S unit below S9, 4 dB a step above.
// A meter part with another full scale is read on 0 to 30 first.
int RigctlStrengthFromMeter(int value);

class QWidget;
class TikButton;

// The parts the settings name, by part number: a dial is read and set through
// its Frequency, MinFrequency and MaxFrequency properties, a display through
// Value, MinValue, MaxValue and SpinDirection, a button is a TikButton.
class TRigctlParts {
public:
    virtual ~TRigctlParts() = default;
    // Null when the number names no part.
    virtual QWidget* FindPartByNumber(int number) = 0;
    virtual QString FormatPartValue(int number, int digits) = 0;
    // In edit mode a click selects the part and moves an open part editor to
    // it, so a set sends the button's command alone (SendButtonCommand).
    virtual bool EditModeActive() = 0;
    virtual void SendButtonCommand(int number, bool push) = 0;
    // The same for a display: its up command with value in place of its own.
    virtual void SendDisplayCommand(int number, int value) = 0;
    // Whether the display's up command sends anything at all; a set through
    // one that does not could never reach the radio.
    virtual bool DisplayHasCommand(int number) = 0;
};

// A button pressed for a set from outside the panel (a rigctld client, the
// peer program): as PressToSend, but in edit mode the button is left as it is
// and only its command goes out. Whether the button shows push after the
// press (in edit mode: would show).
bool PressForSet(TRigctlParts& parts, int number, TikButton& button, bool push);
// The button the first entry for token maps to; nullopt when none does.
std::optional<int> MappedModeButton(const std::vector<std::pair<std::string, int>>& buttons, const std::string& token);

// Answers from the parts and sets through the command path, as the user's
// own tuning and clicks would. A set that sent something answers Pending;
// its verdict follows from the radio's replies (RigReplied).
class TRigctlPanel : public TRigctlRig {
public:
    TRigctlPanel(TLinkControl& link, TRigctlParts& parts, TRigctlSettings settings, TRigctlTimings timings = {});
    ~TRigctlPanel() override;

    std::optional<long long> Frequency(TRigctlVfo vfo) override;
    int SetFrequency(TRigctlVfo vfo, long long hz) override;
    bool HasVfoB() override;
    std::pair<long long, long long> FrequencyRange() override;
    std::optional<std::string> Mode() override;
    std::vector<std::string> Modes() override;
    bool ShowsMode(const std::string& token) override;
    int SetMode(const std::string& token, long passband) override;
    std::optional<long> Passband() override;
    std::optional<bool> Ptt() override;
    int SetPtt(bool on) override;
    std::optional<bool> Split() override;
    int SetSplit(bool on) override;
    bool CanSwapVfos() override;
    int SwapVfos() override;
    std::vector<std::string> Levels(bool settable) override;
    std::optional<double> Level(const std::string& token) override;
    int SetLevel(const std::string& token, double value) override;
    std::optional<bool> Power() override;
    int SetPower(bool on) override;

    // Every reply of the radio, terminator removed.
    void RigReplied(const QString& reply);
    int WaitingSets() const { return static_cast<int>(m_pending.size()); }

private:
    struct TPendingSet;
    // After something was sent: Pending and a ticket whose verdict follows.
    int AwaitVerdict();
    void Decide(long ticket, int code);
    QWidget* Dial(TRigctlVfo vfo);
    // The lit entry of the mode buttons that names the radio's mode; null when none is lit.
    const std::pair<std::string, int>* LitMode();
    const TRigctlLevel* LevelOf(const std::string& token) const;
    // Sets a display part as an arrow step of the user would, so its up
    // command goes out; a value it shows already goes out again only when
    // resend. In edit mode the display is left as it is and its command goes
    // out alone, with the value.
    void SetDisplay(int number, int value, bool resend);
    // A mapped on/off button (PTT, power): its state, and a press to the state
    // asked; mustShow refuses the set when the button does not show it after.
    std::optional<bool> SwitchState(int number);
    int SetSwitch(int number, bool on, bool mustShow);

    TLinkControl& m_link;
    TRigctlParts& m_parts;
    TRigctlSettings m_settings;
    QString m_refusal;   // the two replies as they arrive ($XX read as bytes)
    QString m_accept;
    TRigctlTimings m_timings;
    std::unique_ptr<QObject> m_context;   // owns the sets' timers
    std::deque<std::unique_ptr<TPendingSet>> m_pending;
    bool m_splitSent = false;   // split as last set through the texts
};

class TRigctlServer;

class TRigctlModule : public QObject {
    Q_OBJECT
public:
    // Reads [Rigctld] from the settings file and listens when it is enabled;
    // an empty file name reads nothing.
    TRigctlModule(QObject* owner, const QString& settingsFile, TLinkControl& link, TRigctlParts& parts,
                  TRigctlTimings timings = {});
    ~TRigctlModule() override;

    TRigctlServer* Server() { return m_server.get(); }
    TRigctlPanel* Panel() { return m_panel.get(); }
    // Why the server does not listen; empty while it does or is not enabled.
    QString Problem() const { return m_problem; }
    // The radio's replies, for the verdicts of sets.
    void RigReplied(const QString& reply);

signals:
    // Once, from the event loop after the module was made.
    void ProblemFound(const QString& text);

private:
    void Fail(const QString& logLine, const QString& problem);

    TLinkControl& m_link;
    std::unique_ptr<TRigctlPanel> m_panel;
    std::unique_ptr<TRigctlServer> m_server;
    QString m_problem;
};
