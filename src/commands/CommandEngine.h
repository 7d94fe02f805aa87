#pragma once
// Runs command texts (clicks, dial and display steps, the start-up and
// periodic lists) and writes replies into the parts. Toolkit-free: the parts
// and the port are reached through the two small interfaces below.
#include "CommandTable.h"
#include "LinkState.h"
#include "MainState.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

// What the engine needs of the parts, by part number. Numbers that name no
// part of the asked kind are ignored (or give the empty answer).
class TPartAccess {
public:
    struct TButtonCommands {
        bool Activate = true;
        bool Alternative = false;
        bool Push = false;
        QString OnCmd;
        QString OffCmd;
    };
    struct TDisplayCommands {
        int SpinDirection = 0;
        QString UpCommand;
        QString DownCommand;
    };

    virtual ~TPartAccess() = default;
    virtual QString FormatPartValue(int number, int digits) = 0;
    virtual void SetPartValue(int number, const QString& text) = 0;
    // A button part (200 to 299) that exists.
    virtual bool IsButton(int number) = 0;
    virtual bool ButtonPush(int number) = 0;
    // Setting Push to true clicks the button (its click handler runs).
    virtual void SetButtonPush(int number, bool push) = 0;
    virtual std::optional<TButtonCommands> ButtonCommands(int number) = 0;
    virtual std::optional<TDisplayCommands> DisplayCommands(int number) = 0;
    virtual void SetSpinDirection(int number, int direction) = 0;
    // A dial's On_cmd, run after a tuning step.
    virtual QString DialOnCmd(int number) = 0;
    // A dial's or a button's On_cmd.
    virtual void SetOnCmd(int number, const QString& text) = 0;
    // A display's UpCommand and DownCommand together.
    virtual void SetSpinCommands(int number, const QString& text) = 0;
};

// The serial port as the engine sees it. SendString false or an exception
// is a send error.
class TCommandPort {
public:
    virtual ~TCommandPort() = default;
    virtual bool PortOpen() = 0;
    virtual bool SendString(const QString& text) = 0;
    // A command of the send table. key (not empty) names what it sets: a port
    // that holds commands back may drop a waiting one of the same key, whose
    // value the new one makes stale.
    virtual bool SendCommand(const QString& text, const QString& key)
    {
        (void)key;
        return SendString(text);
    }
};

class TCommandEngine {
public:
    // editors: edit mode and where a click in it goes (none: never in edit mode).
    TCommandEngine(TMainState& state, TLinkFlags& flags, TLinkHost& host, TPartAccess& parts, TCommandPort& port,
                   TPartEditorRoute* editors = nullptr);

    // The terminator setting (";" by default). With a source, the setting is
    // taken from it once, when first needed, and kept for the run.
    void SetSendTerminator(const QString& setting);
    void SetSendTerminatorSource(std::function<QString()> source);
    QString SendTerminator();

    bool LoadSendTable(const QString& fileName, TUserNotice& notice);
    bool LoadReceiveTable(const QString& fileName, TUserNotice& notice);

    // -1 when nothing was attempted, else the number of items of text.
    int ExecuteCommandText(const QString& text);
    // The start-up and periodic lists, which run again and again: a waiting
    // item gives way to the same item (by its place in the list) of the next
    // run, and an item listed twice is sent twice.
    int ExecuteListText(const QString& text, TCommandList list);
    // A CI-V panel's value is read as bytes (the result's characters), with
    // no terminator added; a value that does not read gives nothing.
    QString SubstitutePartValues(const QString& value);
    void ComponentClick(int number);
    // The command a click of a button would send once pressed to push, sent
    // without the click (a set from outside the panel in edit mode).
    void ButtonCommand(int number, bool push);
    void EditorOnChange(int number);
    // The up command an arrow step of a display to value would send, sent
    // with that value in place of the one the display keeps showing.
    void DisplayCommand(int number, long long value);
    // Whether that up command would send anything: it names at least one
    // title the send table gives a command for.
    bool DisplayHasCommand(int number);
    void DispatchReply(const QString& reply);
    // The command a dial sends after a tuning step.
    void DialCommand(int number);

private:
    void Log(const QString& text);
    // A line that has to be made: made only while the monitor is on.
    template <class F>
    void LogMade(F make)
    {
        if (m_flags.MonitorOn)
            Log(make());
    }
    // One item of a command text; false on a send error.
    bool ExecuteItem(const QString& item);
    // The send-table title an item stands for now; nullopt: nothing to send.
    std::optional<QString> ItemTitle(const QString& item);
    // The key under which a newer command makes this one stale (empty: never).
    QString StaleKey(const QString& title, bool carriesValue) const;
    void PushFromReply(int number, bool push);
    QString EncodeCiv(const QString& value);
    // The field of a reply's parameter at pos (1-based) that a rule cuts:
    // characters, or in a CI-V reply bytes read in the rule's encoding (empty
    // when they are not of it); n is how far the position moves.
    std::optional<QString> CutField(const QString& param, long long pos, const CommandText::TReplyRule& rule,
                                    bool pendingCount, long long& n) const;
    void ApplyRules(const QString& param, const TReceiveRules::TEntry& entry);
    bool EditModeActive() const { return m_editors && m_editors->EditModeActive(); }
    // A part's value for a command, or the value a DisplayCommand puts in its place.
    QString PartValue(int number, int digits);

    TMainState& m_state;
    TLinkFlags& m_flags;
    TLinkHost& m_host;
    TPartAccess& m_parts;
    TCommandPort& m_port;
    TPartEditorRoute* m_editors;
    QString m_terminator = QStringLiteral(";");
    QString m_terminatorChars = QStringLiteral(";");
    std::function<QString()> m_terminatorSource;
    // While a list runs: which one; the place of the item being sent.
    std::optional<TCommandList> m_list;
    int m_listItem = 0;
    TReceiveRules m_rules;
    std::optional<std::pair<int, long long>> m_valueInPlace;
};
