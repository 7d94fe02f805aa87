/*
 * Runs the traffic between the parts and the radio both ways. On the way out, a comma list of
 * titles is split, each title is looked up in the send table, part values are put in and the
 * result goes to the port. On the way in, DispatchReply splits a reply into head and parameter,
 * and ApplyRules cuts the parameter into fields that set parts. While a reply pushes a button,
 * ApplyingReply makes ExecuteCommandText send nothing, so the click does not echo to the radio.
 * m_list, m_listItem and m_valueInPlace describe the run in progress.
 */
#include "CommandEngine.h"

#include "CivText.h"

#include "Myutyfunc.h"
#include "PartNumbers.h"
#include "PartsCommaText.h"
#include "ResourceStr.h"
#include "ScopeGuard.h"

#include <algorithm>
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

// The source is asked once at most: SetSendTerminator clears it after its text has been fetched,
// and later calls return the stored setting.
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

// Returns -1 when nothing was tried, else the number of items in the list, not the number sent. If
// the second of three fails, the first has gone, the third is not tried and 3 comes back.
int TCommandEngine::ExecuteCommandText(const QString& text)
{
    if (!m_port.PortOpen() || TrimBlanks(text).isEmpty() || m_flags.ApplyingReply)
        return -1;
    QStringList items;
    SplitCommaText(items, text);
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString& item = items[i];
        m_listItem = static_cast<int>(i);
        bool sent = false;
        // A standard exception counts as a failed send, so it ends the list and does not reach the
        // caller.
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

int TCommandEngine::ExecuteListText(const QString& text, TCommandList list)
{
    m_list = list;
    // Clears the list mark on the way out, so that a later single command does not get a list key.
    TScopeExit done([this] { m_list.reset(); });
    return ExecuteCommandText(text);
}

QString TCommandEngine::StaleKey(const QString& title, bool carriesValue) const
{
    // A list item is made stale only by the same place of the next run, so
    // a title listed twice goes twice; outside a list a newer value of the
    // same title makes the waiting one stale.
    if (m_list)
        return QStringLiteral("\x1f%1:%2:%3")
            .arg(m_list == TCommandList::Startup ? u'S' : u'P')
            .arg(m_listItem)
            .arg(title.toUpper());
    return carriesValue ? title.toUpper() : QString();
}

// A plain item is its own title; a conditional one is chosen by the button's push state at this
// moment. nullopt means a condition on a part that is no button.
std::optional<QString> TCommandEngine::ItemTitle(const QString& item)
{
    const auto choice = ParseIfItem(item);
    if (!choice)
        return item;
    if (!PartNumbers::IsButton(choice->Part))
        return std::nullopt;
    return m_parts.ButtonPush(choice->Part) ? choice->OnTitle : choice->OffTitle;
}

bool TCommandEngine::ExecuteItem(const QString& item)
{
    const std::optional<QString> chosen = ItemTitle(item);
    // Reported as done, since false would make ExecuteCommandText drop the rest of the list.
    if (!chosen)
        return true;
    const QString& title = *chosen;
    QString value = LookupCommandValue(m_state.SendTable, title);
    // A command that carries a part's value is made stale by a newer one of
    // the same title; others (a step up, a key press) each count.
    const bool carriesValue = value.contains(u'[');
    if (carriesValue) {
        // The assigned text is stored with the target and also carried on as this item's value.
        // carriesValue was settled before, so it holds even if that text has no bracket.
        if (const auto assign = ParsePartAssignment(value)) {
            value = assign->Text;
            if (PartNumbers::IsDial(assign->Target) || PartNumbers::IsButton(assign->Target))
                m_parts.SetOnCmd(assign->Target, value);
            else if (PartNumbers::IsDisplay(assign->Target))
                m_parts.SetSpinCommands(assign->Target, value);
        }
    }
    // CI-V texts are encoded with their commas, which Encode passes over. Otherwise the commas go
    // only after the substitution, which still works on the value's separate pieces.
    if (m_state.CivProtocol) {
        value = EncodeCiv(value);
    } else {
        if (carriesValue)
            value = SubstitutePartValues(value);
        value.remove(u',');
    }
    // An encoding error also comes back from EncodeCiv as an empty text; it is logged there and
    // counts as done, so the following items still go.
    if (value.isEmpty())
        return true;
    Log(ResourceStr::LogCommandSent());
    if (m_state.CivProtocol)
        LogMade([&] { return CivText::DescribeFrame(CivText::BytesOf(value)); });
    else
        Log(value);
    return m_port.SendCommand(value, StaleKey(title, carriesValue));
}

QString TCommandEngine::EncodeCiv(const QString& value)
{
    const CivText::TAddresses addresses{static_cast<std::uint8_t>(m_state.CivRigAddress),
                                        static_cast<std::uint8_t>(m_state.CivControllerAddress)};
    // The part's text must read as a whole number; if it does not, nullopt makes Encode report
    // that the value does not fit.
    const CivText::TEncoded encoded = CivText::Encode(value, addresses, [this](int part) -> std::optional<long long> {
        bool ok = false;
        const long long v = PartValue(part, 1).trimmed().toLongLong(&ok);
        return ok ? std::optional<long long>(v) : std::nullopt;
    });
    if (encoded.Error)
        LogMade([&] { return value + QStringLiteral(": ") + CivText::ErrorText(*encoded.Error); });
    return CivText::TextOf(encoded.Bytes);
}

QString TCommandEngine::SubstitutePartValues(const QString& value)
{
    if (m_state.CivProtocol)
        return EncodeCiv(value);
    // Called for its effect: it fills m_terminatorChars from the source if that has not been asked
    // yet.
    SendTerminator();
    QString result;
    for (const QString& piece : SplitPartsCommaText(value)) {
        const auto ref = ParsePartReference(piece);
        if (!ref)
            result += piece;
        else if (ref->Part < 1)
            result += u' ';
        else
            result += PartValue(ref->Part, ref->Digits);
    }
    // Added only if it is nowhere in the text: with ; as the terminator, FA00007030000 gets one,
    // and a text that has its own stays as it is.
    if (!m_terminatorChars.isEmpty() && !result.contains(m_terminatorChars))
        result += m_terminatorChars;
    return result;
}

void TCommandEngine::ComponentClick(int number)
{
    // In edit mode a click sends nothing; it turns an editor already showing to the clicked part
    // but does not open one.
    if (EditModeActive()) {
        if (m_editors->Showing())
            m_editors->Show(number);
        return;
    }
    if (!PartNumbers::IsButton(number))
        return;
    if (const auto b = m_parts.ButtonCommands(number))
        ButtonCommand(number, b->Push);
}

void TCommandEngine::ButtonCommand(int number, bool push)
{
    if (!PartNumbers::IsButton(number))
        return;
    const auto b = m_parts.ButtonCommands(number);
    if (!b || !b->Activate)
        return;
    // OffCmd is used only for a button with Alternative set; others send OnCmd whether pushed or
    // released.
    ExecuteCommandText(b->Alternative && !push ? b->OffCmd : b->OnCmd);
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
    // Cleared so that a later change not caused by a spin does not repeat the step, and cleared
    // too when there was no command to send.
    m_parts.SetSpinDirection(number, 0);
}

// Sends the display's command with the given value in place of the part's own. With CI-V and 128
// for display 300, bin1[300] becomes $80.
void TCommandEngine::DisplayCommand(int number, long long value)
{
    const auto d = m_parts.DisplayCommands(number);
    if (!d || d->UpCommand.isEmpty())
        return;
    m_valueInPlace = std::pair{number, value};
    TScopeExit done([this] { m_valueInPlace.reset(); });
    ExecuteCommandText(d->UpCommand);
}

// Follows the path of a send up to the table lookup without sending; one title with a value in the
// table is enough. Conditions are judged by the button's state now, so the answer can change with
// it.
bool TCommandEngine::DisplayHasCommand(int number)
{
    const auto d = m_parts.DisplayCommands(number);
    if (!d || TrimBlanks(d->UpCommand).isEmpty())
        return false;
    QStringList items;
    SplitCommaText(items, d->UpCommand);
    return std::any_of(items.begin(), items.end(), [this](const QString& item) {
        const std::optional<QString> title = ItemTitle(item);
        return title && !LookupCommandValue(m_state.SendTable, *title).isEmpty();
    });
}

// EncodeCiv and SubstitutePartValues both read values through here, which is how DisplayCommand's
// number takes effect; other parts in the same command still give their own.
QString TCommandEngine::PartValue(int number, int digits)
{
    if (m_valueInPlace && m_valueInPlace->first == number)
        return FormatZeroPadded(m_valueInPlace->second, std::max(digits, 0));
    return m_parts.FormatPartValue(number, digits);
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
    // Nonzero while another reply is being applied below, so a reply dispatched from inside that
    // work is dropped.
    if (m_flags.ReplySuppressed)
        return;

    QString head, param;
    const TReceiveRules::TEntry* entry = nullptr;
    if (m_state.CivProtocol) {
        // Named by the command and sub-command when the table has that pair,
        // else by the command alone.
        const QByteArray bytes = CivText::BytesOf(reply.left(2));
        head = CivText::Notation(bytes);
        entry = &m_rules.Find(m_state.ReceiveTable, head);
        if (bytes.size() == 2 && entry->Rules.isEmpty()) {
            head = CivText::Notation(QByteArrayView(bytes).first(1));
            entry = &m_rules.Find(m_state.ReceiveTable, head);
        }
        // Notation writes three characters per byte, so $15$02 has 6 / 3 = 2 bytes to skip and $03
        // has one.
        param = reply.mid(head.size() / 3);
        m_flags.ReplyReceived = true;
    } else {
        const qsizetype headLength = std::max(0, m_state.CommandLength);
        head = reply.left(headLength);
        param = reply.mid(std::min(headLength, reply.size()));
        if (TrimBlanks(head).size() == 2)
            m_flags.ReplyReceived = true;
        entry = &m_rules.Find(m_state.ReceiveTable, head);
    }

    LogMade([&] { return ResourceStr::LogReplyHead().arg(head); });
    LogMade([&] {
        return ResourceStr::LogReplyParam().arg(m_state.CivProtocol ? CivText::HexBytes(CivText::BytesOf(param))
                                                                    : param);
    });
    Log(entry->RuleText);

    ++m_flags.ReplySuppressed;
    // Runs even if ApplyRules throws, as replies would stay blocked otherwise. The floor of 0
    // holds if the count was reset in the meantime.
    TScopeExit suppressed([this] { m_flags.ReplySuppressed = std::max(0, m_flags.ReplySuppressed - 1); });
    ApplyRules(param, *entry);
}

// n is set even when nullopt comes back, because ApplyRules moves on by it: a field that cannot be
// read must not shift the fields after it. With pendingCount the rule's own number is the width,
// else its FieldWidth.
std::optional<QString> TCommandEngine::CutField(const QString& param, long long pos, const TReplyRule& rule,
                                                bool pendingCount, long long& n) const
{
    if (!m_state.CivProtocol) {
        n = pendingCount ? rule.AsInteger : rule.FieldWidth;
        return CopyChars(param, pos, n);
    }
    // A count without an encoding is that many plain bytes, most significant first.
    CivText::TEncoding encoding{CivText::TEncoding::TKind::Binary, 0, false};
    if (rule.Encoding)
        encoding = *rule.Encoding;
    else
        encoding.Bytes = pendingCount ? rule.AsInteger : rule.FieldWidth;
    n = encoding.Bytes;
    if (n < 1 || n > CivText::MaxValueBytes)
        return std::nullopt;
    const auto value = CivText::DecodeValue(CivText::BytesOf(CopyChars(param, pos, n)), encoding);
    if (!value)
        return std::nullopt;
    return QString::number(*value);
}

// Walks the rules from left to right, with pos counted from 1. A field with several targets is a
// selector: index 1 picks the second one, and if that is a display, the next rule gives the width
// of its value. With a one-byte selector and then a rule of 2, pos goes 1, 2, 4.
void TCommandEngine::ApplyRules(const QString& param, const TReceiveRules::TEntry& entry)
{
    long long pos = 1;
    std::optional<int> pending;
    for (const TReplyRule& rule : entry.Parsed) {
        long long n = 0;
        if (pending) {
            const auto field = CutField(param, pos, rule, true, n);
            if (field) {
                m_parts.SetPartValue(*pending, *field);
                LogMade(
                    [&, part = *pending] { return ResourceStr::LogPartValue().arg(QString::number(part), *field); });
            }
            // Cleared even when the field could not be read, so the wait lasts for one rule only.
            pending.reset();
        } else if (!rule.IsField) {
            n = rule.AsInteger;
            if (m_state.CivProtocol && rule.Encoding)
                n = rule.Encoding->Bytes;
        } else {
            const auto field = CutField(param, pos, rule, false, n);
            LogMade([&] { return ResourceStr::LogDigitCount().arg(n); });
            if (n != 0 && !rule.Targets.empty() && field) {
                LogMade([&] { return ResourceStr::LogFieldCut().arg(*field); });
                if (rule.Targets.size() == 1) {
                    const TPartTarget& target = rule.Targets.front();
                    if (target.Part != 0) {
                        if (target.Display) {
                            m_parts.SetPartValue(target.Part, *field);
                            LogMade(
                                [&] { return ResourceStr::LogPartValue().arg(QString::number(target.Part), *field); });
                        } else {
                            // On for a value that is not a multiple of 256: 1 is on, 0 and 256 are
                            // off.
                            if (PartNumbers::IsButton(target.Part) && m_parts.IsButton(target.Part))
                                PushFromReply(target.Part, IntOrZero(*field) % 256 != 0);
                            LogMade(
                                [&] { return ResourceStr::LogPartState().arg(QString::number(target.Part), *field); });
                        }
                    }
                } else {
                    const auto k = SelectorIndex(*field);
                    // A selector beyond the list changes nothing.
                    if (k && *k >= 0 && static_cast<size_t>(*k) < rule.Targets.size()) {
                        const TPartTarget& target = rule.Targets[static_cast<size_t>(*k)];
                        if (target.Display) {
                            pending = target.Part;
                            LogMade([&] { return ResourceStr::LogPendingDisplay().arg(target.Part); });
                        } else if (PartNumbers::IsButton(target.Part) && m_parts.IsButton(target.Part)) {
                            // A selected button is only switched on; the others in the list are
                            // not released here.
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
        // Applies to skipped, unreadable and used fields alike, so each rule starts where the one
        // before it ended.
        pos += n;
    }
}
