#pragma once
// In-memory parts and port for the command engine's tests.
#include "CommandEngine.h"
#include "Link.h"
#include "LinkState.h"

#include <QMap>
#include <QStringList>

#include <functional>
#include <stdexcept>

class TFakeParts : public TPartAccess {
public:
    struct TButton {
        bool Activate = true;
        bool Alternative = false;
        bool Push = false;
        QString OnCmd;
        QString OffCmd;
        QString Caption;
    };
    struct TDisplay {
        int SpinDirection = 0;
        QString UpCommand;
        QString DownCommand;
        QString Text;
    };

    QMap<int, long long> Dials;   // frequency by number
    QMap<int, QString> DialCommands;
    QMap<int, TButton> Buttons;
    QMap<int, TDisplay> Displays;
    QMap<int, int> Meters;
    QStringList Calls;   // every SetPartValue / SetButtonPush, in order
    std::function<void(int)> OnClick;   // what a push to true runs (the click handler)
    std::function<void(int)> OnValue;   // runs after SetPartValue, with the part's number

    static long long NumberOr0(const QString& t)
    {
        bool ok = false;
        const long long v = t.toLongLong(&ok);
        return ok ? v : 0;
    }

    QString FormatPartValue(int n, int digits) override
    {
        long long v = 0;
        if (Dials.contains(n))
            v = Dials[n];
        else if (Buttons.contains(n))
            v = NumberOr0(Buttons[n].Caption);
        else if (Displays.contains(n))
            v = NumberOr0(Displays[n].Text);
        else if (Meters.contains(n))
            v = Meters[n];
        else
            return {};
        const QString digitsText = QString::number(v < 0 ? -v : v).rightJustified(digits, u'0');
        return v < 0 ? u'-' + digitsText : digitsText;
    }
    void SetPartValue(int n, const QString& text) override
    {
        Calls << QStringLiteral("value %1=%2").arg(n).arg(text);
        if (Dials.contains(n))
            Dials[n] = NumberOr0(text);
        else if (Buttons.contains(n))
            Buttons[n].Caption = text;
        else if (Displays.contains(n))
            Displays[n].Text = text;
        else if (Meters.contains(n))
            Meters[n] = static_cast<int>(NumberOr0(text));
        if (OnValue)
            OnValue(n);
    }
    bool IsButton(int n) override { return Buttons.contains(n); }
    bool ButtonPush(int n) override { return Buttons.value(n).Push; }
    void SetButtonPush(int n, bool push) override
    {
        Calls << QStringLiteral("push %1=%2").arg(n).arg(push ? 1 : 0);
        const bool was = Buttons[n].Push;
        Buttons[n].Push = push;
        if (push && !was && OnClick)
            OnClick(n);
    }
    std::optional<TButtonCommands> ButtonCommands(int n) override
    {
        if (!Buttons.contains(n))
            return std::nullopt;
        const TButton& b = Buttons[n];
        return TButtonCommands{b.Activate, b.Alternative, b.Push, b.OnCmd, b.OffCmd};
    }
    std::optional<TDisplayCommands> DisplayCommands(int n) override
    {
        if (!Displays.contains(n))
            return std::nullopt;
        const TDisplay& d = Displays[n];
        return TDisplayCommands{d.SpinDirection, d.UpCommand, d.DownCommand};
    }
    void SetSpinDirection(int n, int d) override { Displays[n].SpinDirection = d; }
    QString DialOnCmd(int n) override { return DialCommands.value(n); }
    void SetOnCmd(int n, const QString& t) override
    {
        if (Buttons.contains(n))
            Buttons[n].OnCmd = t;
        else
            DialCommands[n] = t;
    }
    void SetSpinCommands(int n, const QString& t) override
    {
        Displays[n].UpCommand = t;
        Displays[n].DownCommand = t;
    }
};

class TFakePort : public TCommandPort {
public:
    bool Open = true;
    QStringList Sent;
    int FailAt = -1;   // the send with this index returns false
    int ThrowAt = -1;   // the send with this index throws
    QStringList Keys;   // the key of each command of the send table, in order
    bool PortOpen() override { return Open; }
    bool SendCommand(const QString& text, const QString& key) override
    {
        Keys << key;
        return SendString(text);
    }
    bool SendString(const QString& text) override
    {
        const int index = static_cast<int>(Sent.size());
        if (index == ThrowAt)
            throw std::runtime_error("write failed");
        if (index == FailAt)
            return false;
        Sent << text;
        return true;
    }
};

class TRecordingNotice : public TUserNotice {
public:
    QStringList Texts;
    void Inform(const QString& text) override { Texts << text; }
};

// A port that opens when its device is there.
class TFakeLinkPort : public TLinkPort {
public:
    bool Available = true;
    bool Open = false;
    int Opens = 0;
    int Closes = 0;
    int DeviceOpens = 0;   // the first step of a two-step open
    int Settles = 0;   // the second
    bool OpenPort() override
    {
        ++Opens;
        Open = Available;
        return Open;
    }
    bool OpenDevice() override
    {
        ++DeviceOpens;
        return OpenPort();
    }
    bool SettlePort() override
    {
        ++Settles;
        return Open;
    }
    void ClosePort() override
    {
        ++Closes;
        Open = false;
    }
    bool PortOpen() override { return Open; }
};

// The owner of an engine or a link: what they report goes to the handlers given.
template <class THost>
class TFakeHostOf : public THost {
public:
    std::function<void(const QString&)> OnLog;
    std::function<void()> OnSendFailed;
    std::function<void()> OnTick;
    void AddLogLine(const QString& text) override
    {
        if (OnLog)
            OnLog(text);
    }
    void SendFailed() override
    {
        if (OnSendFailed)
            OnSendFailed();
    }
    void TickDone() override
    {
        if (OnTick)
            OnTick();
    }
};
using TFakeLinkHost = TFakeHostOf<TLinkHost>;

// A link's owner: its lists run through execute, whatever list they are;
// its changes go to OnChanged.
class TFakeLinkOwner : public TFakeHostOf<TLinkOwner> {
public:
    explicit TFakeLinkOwner(std::function<int(const QString&)> execute) : m_execute(std::move(execute)) {}
    std::function<void()> OnChanged;
    int ExecuteList(const QString& text, TCommandList) override { return m_execute(text); }
    void LinkStateChanged() override
    {
        if (OnChanged)
            OnChanged();
    }

private:
    std::function<int(const QString&)> m_execute;
};

// Edit mode off unless EditMode says so; part editors: none showing unless
// OnShowing says so.
class TFakeEditorRoute : public TPartEditorRoute {
public:
    bool EditMode = false;
    std::function<bool()> OnShowing;
    bool EditModeActive() const override { return EditMode; }
    std::function<void(int)> OnShow;
    bool Showing() override { return OnShowing && OnShowing(); }
    void Show(int number) override
    {
        if (OnShow)
            OnShow(number);
    }
};
