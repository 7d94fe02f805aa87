#include "CommandEngine.h"

#include "Myutyfunc.h"
#include "PartNumbers.h"
#include "PartsCommaText.h"
#include "ResourceStr.h"
#include "ScopeGuard.h"

#include <exception>

using namespace CommandText;

TCommandEngine::TCommandEngine(TMainState& state, TLinkFlags& flags, TLinkHost& host, TPartAccess& parts,
                               TCommandPort& port, TPartEditorRoute* editors)
    : m_state(state), m_flags(flags), m_host(host), m_parts(parts), m_port(port), m_editors(editors)
{
}

void TCommandEngine::SetSendTerminator(const QString& setting)
{
    m_terminatorSource = nullptr;
    m_terminator = setting;
    m_terminatorChars = TerminatorCharacters(setting);
}

void TCommandEngine::SetSendTerminatorSource(std::function<QString()> source)
{
    m_terminatorSource = std::move(source);
}

QString TCommandEngine::SendTerminator()
{
    if (m_terminatorSource)
        SetSendTerminator(m_terminatorSource());
    return m_terminator;
}

void TCommandEngine::Log(const QString& text)
{
    if (m_flags.MonitorOn)
        m_host.AddLogLine(text);
}

bool TCommandEngine::LoadSendTable(const QString& fileName, TUserNotice& notice)
{
    return LoadCommandTable(m_state.SendTable, fileName, SendTableKind(), notice, [this](const QString& t) { Log(t); });
}

bool TCommandEngine::LoadReceiveTable(const QString& fileName, TUserNotice& notice)
{
    const bool ok = LoadCommandTable(m_state.ReceiveTable, fileName, ReceiveTableKind(), notice,
                                     [this](const QString& t) { Log(t); });
    m_rules.Rebuild(m_state.ReceiveTable);
    return ok;
}

int TCommandEngine::ExecuteCommandText(const QString& text)
{
    if (!m_port.PortOpen() || TrimBlanks(text).isEmpty() || m_flags.ApplyingReply)
        return -1;
    QStringList items;
    SplitCommaText(items, text);
    for (const QString& item : items) {
        bool sent = false;
        try {
            sent = ExecuteItem(item);
        } catch (const std::exception&) {
            sent = false;
        }
        if (!sent) {
            m_host.SendFailed();
            break;
        }
    }
    return static_cast<int>(items.size());
}

int TCommandEngine::ExecuteListText(const QString& text)
{
    TFlagGuard polling(m_polling);
    return ExecuteCommandText(text);
}

bool TCommandEngine::ExecuteItem(const QString& item)
{
    QString title = item;
    if (const auto choice = ParseIfItem(item)) {
        if (!PartNumbers::IsButton(choice->Part))
            return true;
        title = m_parts.ButtonPush(choice->Part) ? choice->OnTitle : choice->OffTitle;
    }
    QString value = LookupCommandValue(m_state.SendTable, title);
    // A command that carries a part's value, and an item of a list, are made
    // stale by a newer one of the same title; others (a step up, a key press)
    // each count.
    const bool carriesValue = value.contains(u'[');
    if (carriesValue) {
        if (const auto assign = ParsePartAssignment(value)) {
            value = assign->Text;
            if (PartNumbers::IsDial(assign->Target) || PartNumbers::IsButton(assign->Target))
                m_parts.SetOnCmd(assign->Target, value);
            else if (PartNumbers::IsDisplay(assign->Target))
                m_parts.SetSpinCommands(assign->Target, value);
        }
        value = SubstitutePartValues(value);
    }
    if (value.isEmpty())
        return true;
    value.remove(u',');
    Log(ResourceStr::LogCommandSent());
    Log(value);
    return m_port.SendCommand(value, carriesValue || m_polling ? title.toUpper() : QString());
}

QString TCommandEngine::SubstitutePartValues(const QString& value)
{
    SendTerminator();
    QString result;
    for (const QString& piece : SplitPartsCommaText(value)) {
        const auto ref = ParsePartReference(piece);
        if (!ref)
            result += piece;
        else if (ref->Part < 1)
            result += u' ';
        else
            result += m_parts.FormatPartValue(ref->Part, ref->Digits);
    }
    if (!m_terminatorChars.isEmpty() && !result.contains(m_terminatorChars))
        result += m_terminatorChars;
    return result;
}

void TCommandEngine::ComponentClick(int number)
{
    if (EditModeActive()) {
        if (m_editors->Showing())
            m_editors->Show(number);
        return;
    }
    if (!PartNumbers::IsButton(number))
        return;
    const auto b = m_parts.ButtonCommands(number);
    if (!b || !b->Activate)
        return;
    ExecuteCommandText(b->Alternative && !b->Push ? b->OffCmd : b->OnCmd);
}

void TCommandEngine::EditorOnChange(int number)
{
    if (EditModeActive())
        return;
    const auto d = m_parts.DisplayCommands(number);
    if (!d)
        return;
    if (d->SpinDirection == 1 && !d->UpCommand.isEmpty())
        ExecuteCommandText(d->UpCommand);
    else if (d->SpinDirection == 2 && !d->DownCommand.isEmpty())
        ExecuteCommandText(d->DownCommand);
    m_parts.SetSpinDirection(number, 0);
}

void TCommandEngine::DialCommand(int number)
{
    if (PartNumbers::IsDial(number))
        ExecuteCommandText(m_parts.DialOnCmd(number));
}

void TCommandEngine::PushFromReply(int number, bool push)
{
    // The click this causes must not send anything back.
    TFlagGuard applying(m_flags.ApplyingReply);
    m_parts.SetButtonPush(number, push);
}

void TCommandEngine::DispatchReply(const QString& reply)
{
    if (m_flags.ReplySuppressed)
        return;

    const qsizetype headLength = std::max(0, m_state.CommandLength);
    const QString head = reply.left(headLength);
    const QString param = reply.mid(std::min(headLength, reply.size()));
    if (TrimBlanks(head).size() == 2)
        m_flags.ReplyReceived = true;

    const TReceiveRules::TEntry& entry = m_rules.Find(m_state.ReceiveTable, head);
    LogMade([&] { return ResourceStr::LogReplyHead().arg(head); });
    LogMade([&] { return ResourceStr::LogReplyParam().arg(param); });
    Log(entry.RuleText);

    TFlagGuard suppressed(m_flags.ReplySuppressed);
    long long pos = 1;
    std::optional<int> pending;
    for (const TReplyRule& rule : entry.Parsed) {
        long long n = 0;
        if (pending) {
            n = rule.AsInteger;
            const QString field = CopyChars(param, pos, n);
            m_parts.SetPartValue(*pending, field);
            LogMade([&, part = *pending] { return ResourceStr::LogPartValue().arg(QString::number(part), field); });
            pending.reset();
        } else if (!rule.IsField) {
            n = rule.AsInteger;
        } else {
            n = rule.FieldWidth;
            LogMade([&] { return ResourceStr::LogDigitCount().arg(n); });
            if (n != 0 && !rule.Targets.empty()) {
                const QString field = CopyChars(param, pos, n);
                LogMade([&] { return ResourceStr::LogFieldCut().arg(field); });
                if (rule.Targets.size() == 1) {
                    const TPartTarget& target = rule.Targets.front();
                    if (target.Part != 0) {
                        if (target.Display) {
                            m_parts.SetPartValue(target.Part, field);
                            LogMade(
                                [&] { return ResourceStr::LogPartValue().arg(QString::number(target.Part), field); });
                        } else {
                            if (PartNumbers::IsButton(target.Part) && m_parts.IsButton(target.Part))
                                PushFromReply(target.Part, IntOrZero(field) % 256 != 0);
                            LogMade(
                                [&] { return ResourceStr::LogPartState().arg(QString::number(target.Part), field); });
                        }
                    }
                } else {
                    const auto k = SelectorIndex(field);
                    if (k && *k >= 0 && static_cast<size_t>(*k) < rule.Targets.size()) {
                        const TPartTarget& target = rule.Targets[static_cast<size_t>(*k)];
                        if (target.Display) {
                            pending = target.Part;
                            LogMade([&] { return ResourceStr::LogPendingDisplay().arg(target.Part); });
                        } else if (PartNumbers::IsButton(target.Part) && m_parts.IsButton(target.Part)) {
                            PushFromReply(target.Part, true);
                            LogMade([&] {
                                return ResourceStr::LogPartState().arg(QString::number(target.Part),
                                                                       QStringLiteral("ON"));
                            });
                        }
                    }
                }
            }
        }
        pos += n;
    }
}
