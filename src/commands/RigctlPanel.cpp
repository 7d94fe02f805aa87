/*
 * Puts a panel's parts behind a rigctld server: queries are answered from what the parts show, and
 * sets move the parts or send text over the link. A set looks up its part and checks the port
 * before it changes anything, then ends in AwaitVerdict, which queues a ticket and returns
 * Pending. RigReplied matches the radio's replies to the oldest ticket, a deadline settles a
 * ticket no reply decided, and Decide hands either result to Verdict from the event loop. The
 * settings that name the parts are kept in one ini section. TRigctlModule reads them, builds the
 * panel first and the server on top of it, and tears them down in reverse.
 */
#include "RigctlPanel.h"

#include "CivText.h"

#include "DspEdit.h"
#include "IniDocument.h"
#include "Meter.h"
#include "MyutyFiles.h"
#include "Myutyfunc.h"
#include "RigctlServer.h"
#include "ikButton.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
const QString Section = QStringLiteral("Rigctld");

// Null covers three cases at once: a number of 0 or less (none configured), a number that names no
// part, and a part that is not a button. Callers therefore need a single check.
TikButton* ButtonOf(TRigctlParts& parts, int number)
{
    if (number <= 0)
        return nullptr;
    return qobject_cast<TikButton*>(parts.FindPartByNumber(number));
}

// The scale RigctlStrengthFromMeter reads.
constexpr int kStrengthFullScale = 30;

// A dial's frequency is in Hz, its limits in the 10 Hz units of the dial parts file.
constexpr long long kDialUnitHz = 10;

// Null gives false, and SetLevel relies on that: it passes null for a token without a level and
// must stop before it reads the level's part number.
bool IsDisplay(const QWidget* part) { return part && part->property("SpinDirection").isValid(); }

// The reply's head of a query: the query without its terminator.
QString QueryHead(const QString& query)
{
    // "FA;" becomes "FA". A query with no letter or digit becomes empty, which RigReplied has to
    // test for, because every reply starts with an empty string.
    QString head = query;
    while (!head.isEmpty() && !head.back().isLetterOrNumber())
        head.chop(1);
    return head;
}
}   // namespace

std::vector<std::pair<std::string, int>> ParseRigctlModeButtons(const QString& text)
{
    // Order and duplicates are kept on purpose: MappedModeButton takes the first entry of a token,
    // and LitMode the first lit voice entry.
    std::vector<std::pair<std::string, int>> result;
    for (const QString& entry : text.split(',', Qt::SkipEmptyParts)) {
        const qsizetype colon = entry.indexOf(':');
        // Catches both a missing colon (-1) and an empty token (0).
        if (colon <= 0)
            continue;
        // Spaces and case do not matter: " usb : 231" gives USB and 231.
        const std::string token = entry.left(colon).trimmed().toUpper().toStdString();
        bool ok = false;
        const int number = entry.mid(colon + 1).trimmed().toInt(&ok);
        if (!ok || number <= 0 || RigctlModeBit(token) == 0)
            continue;
        result.emplace_back(token, number);
    }
    return result;
}

QString FormatRigctlModeButtons(const std::vector<std::pair<std::string, int>>& buttons)
{
    QStringList entries;
    for (const auto& [token, number] : buttons)
        entries << QString::fromStdString(token) + ':' + QString::number(number);
    return entries.join(',');
}

std::vector<TRigctlLevel> ParseRigctlLevels(const QString& text)
{
    std::vector<TRigctlLevel> result;
    for (const QString& entry : text.split(',', Qt::SkipEmptyParts)) {
        // Empty fields are kept here, so "AF:300::" still counts as four fields and is dropped
        // below, when its empty limits fail to convert.
        const QStringList f = entry.split(':');
        // Limits come as a pair or not at all; an entry with just one of them has three fields and
        // is skipped.
        if (f.size() != 2 && f.size() != 4)
            continue;
        TRigctlLevel l;
        l.Token = f[0].trimmed().toUpper().toStdString();
        bool ok = false;
        l.Part = f[1].trimmed().toInt(&ok);
        if (!ok || l.Part <= 0 || RigctlLevelBit(l.Token) == 0)
            continue;
        if (f.size() == 4) {
            bool lowOk = false, highOk = false;
            l.Low = f[2].trimmed().toInt(&lowOk);
            l.High = f[3].trimmed().toInt(&highOk);
            // Equal limits mean "use the part's own" everywhere else, so an entry that writes them
            // out is skipped. Reversed limits are allowed: with 255:0 a part value of 255 reads as
            // 0 and a value of 0 reads as 1.
            if (!lowOk || !highOk || l.Low == l.High)
                continue;
        }
        result.push_back(l);
    }
    return result;
}

QString FormatRigctlLevels(const std::vector<TRigctlLevel>& levels)
{
    QStringList entries;
    for (const TRigctlLevel& l : levels) {
        QString e = QString::fromStdString(l.Token) + ':' + QString::number(l.Part);
        // Limits are left out when equal, so "AF:300" is written back in its short form and can be
        // parsed again.
        if (l.Low != l.High)
            e += ':' + QString::number(l.Low) + ':' + QString::number(l.High);
        entries << e;
    }
    return entries.join(',');
}

std::vector<int> ParseRigctlWidths(const QString& text)
{
    // The position of a width in this list is the passband part's value for it, so the order must
    // stay as written; sorting or removing duplicates would change which width a value means.
    std::vector<int> result;
    for (const QString& entry : text.split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int v = entry.trimmed().toInt(&ok);
        if (ok && v > 0)
            result.push_back(v);
    }
    return result;
}

QString FormatRigctlWidths(const std::vector<int>& widths)
{
    QStringList entries;
    for (int w : widths)
        entries << QString::number(w);
    return entries.join(',');
}

TRigctlSettings ReadRigctlSettings(const QString& file)
{
    // The freshly made struct supplies the defaults: each scalar key falls back to its member's
    // initial value, so a default is changed in the struct alone. The lists fall back to empty
    // text and so to empty lists.
    TRigctlSettings s;
    const auto number = [&](const char* key, int def) {
        return ReadSettingInt(file, Section, QLatin1String(key), def);
    };
    const auto text = [&](const char* key, const QString& def) {
        return ReadSettingString(file, Section, QLatin1String(key), def);
    };
    s.Enabled = ReadSettingBool(file, Section, QStringLiteral("Enabled"), s.Enabled);
    s.Address = text("Address", s.Address);
    s.Port = number("Port", s.Port);
    s.FreqDial = number("FreqDial", s.FreqDial);
    s.VfoBDial = number("VfoBDial", s.VfoBDial);
    s.ModeButtons = ParseRigctlModeButtons(text("ModeButtons", QString()));
    s.PttButton = number("PttButton", s.PttButton);
    s.StrengthMeter = number("StrengthMeter", s.StrengthMeter);
    s.SplitButton = number("SplitButton", s.SplitButton);
    s.SplitOnText = text("SplitOnText", s.SplitOnText);
    s.SplitOffText = text("SplitOffText", s.SplitOffText);
    s.SwapButton = number("SwapButton", s.SwapButton);
    s.PowerButton = number("PowerButton", s.PowerButton);
    s.PassbandPart = number("PassbandPart", s.PassbandPart);
    s.PassbandWidths = ParseRigctlWidths(text("PassbandWidths", QString()));
    s.Levels = ParseRigctlLevels(text("Levels", QString()));
    s.ConfirmQuery = text("ConfirmQuery", s.ConfirmQuery);
    s.RefusalReply = text("RefusalReply", s.RefusalReply);
    s.AcceptReply = text("AcceptReply", s.AcceptReply);
    // VerdictCode looks for a space straight after the head, so a blank left at the end of the
    // setting would keep "RPRT 0" from matching.
    s.VerdictReply = text("VerdictReply", s.VerdictReply).trimmed();
    // A negative timeout is taken as 0, which means never.
    s.IdleTimeoutSeconds = std::max(0, number("IdleTimeout", s.IdleTimeoutSeconds));
    return s;
}

bool WriteRigctlSettings(const QString& file, const TRigctlSettings& s)
{
    // One save for all keys: a full disk leaves the old settings whole.
    return UpdateSettingsFile(file, [&](TIniDocument& doc) { StoreRigctlSettings(doc, s); });
}

// The keys must stay the same as those ReadRigctlSettings asks for, and the lists must go through
// the formatters that mirror its parsers; otherwise a saved setting falls back to its default on
// the next read.
void StoreRigctlSettings(TIniDocument& doc, const TRigctlSettings& s)
{
    const auto set = [&](const char* key, const QString& value) { doc.SetValue(Section, QLatin1String(key), value); };
    const auto number = [&](const char* key, int v) { set(key, QString::number(v)); };
    set("Enabled", s.Enabled ? QStringLiteral("1") : QStringLiteral("0"));
    set("Address", s.Address);
    number("Port", s.Port);
    number("FreqDial", s.FreqDial);
    number("VfoBDial", s.VfoBDial);
    set("ModeButtons", FormatRigctlModeButtons(s.ModeButtons));
    number("PttButton", s.PttButton);
    number("StrengthMeter", s.StrengthMeter);
    number("SplitButton", s.SplitButton);
    set("SplitOnText", s.SplitOnText);
    set("SplitOffText", s.SplitOffText);
    number("SwapButton", s.SwapButton);
    number("PowerButton", s.PowerButton);
    number("PassbandPart", s.PassbandPart);
    set("PassbandWidths", FormatRigctlWidths(s.PassbandWidths));
    set("Levels", FormatRigctlLevels(s.Levels));
    set("ConfirmQuery", s.ConfirmQuery);
    set("RefusalReply", s.RefusalReply);
    // An empty value is written only over a key that is already there. Clearing the setting thus
    // takes effect, while a file that never had the key does not gain it.
    if (!s.AcceptReply.isEmpty() || doc.Value(Section, QStringLiteral("AcceptReply")))
        set("AcceptReply", s.AcceptReply);
    // Only panels behind rigctld have it; other files stay as they were.
    if (!s.VerdictReply.isEmpty() || doc.Value(Section, QStringLiteral("VerdictReply")))
        set("VerdictReply", s.VerdictReply);
    number("IdleTimeout", s.IdleTimeoutSeconds);
}

bool RigctlIsRefusal(const QString& reply, const QString& form)
{
    // Only the first star is a wildcard; a later one is part of the tail and is compared
    // literally.
    const qsizetype star = form.indexOf('*');
    if (star < 0)
        return reply == form;
    const QString head = form.left(star);
    const QString tail = form.mid(star + 1);
    // The length test keeps head and tail from sharing characters: the form "?*?" does not match a
    // lone "?". The star may stand for nothing, so "*?" matches both "FA?" and "?".
    return reply.size() >= head.size() + tail.size() && reply.startsWith(head) && reply.endsWith(tail);
}

std::optional<int> VerdictCode(const QString& reply, const QString& head)
{
    // The size is tested before the character after the head is read. With the head "RPRT", "RPRT
    // -9" passes and yields -9, while "RPRT" alone and "RPRTX 0" are not verdicts.
    if (head.isEmpty() || reply.size() <= head.size() || !reply.startsWith(head) || reply[head.size()] != u' ')
        return std::nullopt;
    bool ok = false;
    const int code = QStringView(reply).mid(head.size() + 1).trimmed().toInt(&ok);
    // A positive code is none of Hamlib's; Pending must never come from the radio.
    if (!ok || code > 0)
        return std::nullopt;
    return code;
}

int RigctlStrengthFromMeter(int value)
{
    if (value < 0)
        value = 0;
    // Multiplied before dividing, since value - 15 divided by 15 first would be 0 for every value
    // from 1 to 15. A value of 0 gives -54, 5 gives -36 and 15 gives 0; fractions are cut toward
    // zero, so 4 gives -39.
    if (value <= 15)
        return (value - 15) * 54 / 15;
    // Continues from 0 dB at 15: 25 gives 40 and 30 gives 60. There is no upper limit here.
    return (value - 15) * 4;
}

// One set that waits for its verdict. It is held through a pointer because a QTimer can be neither
// copied nor moved; destroying the entry also stops its deadline.
struct TRigctlPanel::TPendingSet {
    long Ticket = 0;
    QTimer Deadline;
};

// m_context is the receiver of the timer callbacks. They capture this, and Qt drops them once the
// receiver is destroyed, so none runs after the panel is gone.
TRigctlPanel::TRigctlPanel(TLinkControl& link, TRigctlParts& parts, TRigctlSettings settings, TRigctlTimings timings)
    : m_link(link), m_parts(parts), m_settings(std::move(settings)), m_timings(timings),
      m_context(std::make_unique<QObject>())
{
    // Turns a reply written as bytes into the text form in which replies arrive, so RigReplied can
    // compare strings directly. Text that does not parse as bytes is used as it stands.
    const auto form = [](const QString& text) {
        const auto bytes = CivText::ParseBytes(text);
        return bytes ? CivText::TextOf(*bytes) : text;
    };
    m_refusal = form(m_settings.RefusalReply);
    m_accept = form(m_settings.AcceptReply);
}

// Defined here because the header only declares TPendingSet, and deleting the queue's entries
// needs the complete type.
TRigctlPanel::~TRigctlPanel() = default;

// To be called after the set's own command has gone out, so that the confirming query follows it
// on the link. A query, an accept reply or a verdict reply each make silence a failure (TimedOut
// after ConfirmMs). With none of them, silence for RefusalWaitMs means Ok, and only a refusal
// within that time changes the result.
int TRigctlPanel::AwaitVerdict()
{
    auto set = std::make_unique<TPendingSet>();
    set->Ticket = NewTicket();
    const bool querying = !m_settings.ConfirmQuery.isEmpty();
    const bool confirming = querying || !m_accept.isEmpty() || !m_settings.VerdictReply.isEmpty();
    if (querying)
        m_link.SendString(m_settings.ConfirmQuery);
    set->Deadline.setSingleShot(true);
    // A radio that does not answer its query took nothing; without a query,
    // silence is the radio taking the set.
    const int code = confirming ? RigctlError::TimedOut : RigctlError::Ok;
    QObject::connect(&set->Deadline, &QTimer::timeout, m_context.get(),
                     [this, ticket = set->Ticket, code] { Decide(ticket, code); });
    set->Deadline.start(confirming ? m_timings.ConfirmMs : m_timings.RefusalWaitMs);
    // Appended at the back, so the queue keeps the order of sending that RigReplied depends on.
    m_pending.push_back(std::move(set));
    return RigctlError::Pending;
}

void TRigctlPanel::Decide(long ticket, int code)
{
    const auto it =
        std::find_if(m_pending.begin(), m_pending.end(), [ticket](const auto& p) { return p->Ticket == ticket; });
    // The ticket is already decided. A late deadline or reply ends here, so a set gets one verdict
    // at most.
    if (it == m_pending.end())
        return;
    m_pending.erase(it);
    // From the event loop, never from inside the link's reply handler.
    QTimer::singleShot(0, m_context.get(), [this, ticket, code] {
        if (Verdict)
            Verdict(ticket, code);
    });
}

void TRigctlPanel::RigReplied(const QString& reply)
{
    // With no set waiting, a reply has nothing to decide.
    if (m_pending.empty())
        return;
    // The radio answers in order: a refusal or the query's answer is the
    // oldest waiting set's.
    const long oldest = m_pending.front()->Ticket;
    if (const auto code = VerdictCode(reply, m_settings.VerdictReply)) {
        Decide(oldest, *code);
        return;
    }
    // Tested before the query's head, because a refusal may begin like the answer: with the query
    // "FA;" and the form "*?", the reply "FA?" fits both and must count as refused.
    if (!m_refusal.isEmpty() && RigctlIsRefusal(reply, m_refusal)) {
        Decide(oldest, RigctlError::Rejected);
        return;
    }
    if (!m_accept.isEmpty() && reply == m_accept) {
        Decide(oldest, RigctlError::Ok);
        return;
    }
    // The answer is recognised by its beginning alone; the value in it is not compared with the
    // one set. A reply that fits none of the tests leaves the queue as it is.
    const QString head = QueryHead(m_settings.ConfirmQuery);
    if (!head.isEmpty() && reply.startsWith(head))
        Decide(oldest, RigctlError::Ok);
}

// Any part with a Frequency property counts as a dial. Null stands for not configured, not found
// and not a dial alike, and the frequency methods treat all three as an absent VFO.
QWidget* TRigctlPanel::Dial(TRigctlVfo vfo)
{
    const int number = vfo == TRigctlVfo::B ? m_settings.VfoBDial : m_settings.FreqDial;
    if (number <= 0)
        return nullptr;
    QWidget* dial = m_parts.FindPartByNumber(number);
    if (!dial || !dial->property("Frequency").isValid())
        return nullptr;
    return dial;
}

std::optional<long long> TRigctlPanel::Frequency(TRigctlVfo vfo)
{
    QWidget* dial = Dial(vfo);
    if (!dial)
        return std::nullopt;
    return dial->property("Frequency").toLongLong();
}

int TRigctlPanel::SetFrequency(TRigctlVfo vfo, long long hz)
{
    QWidget* dial = Dial(vfo);
    if (!dial)
        return RigctlError::NotAvailable;
    const QVariant lo = dial->property("MinFrequency");
    const QVariant hi = dial->property("MaxFrequency");
    // The limits are scaled up rather than hz scaled down, so no digit is lost: with a maximum of
    // 3000000 (30 MHz), 30000005 Hz is refused. A maximum of 0 or less sets no upper limit.
    if ((lo.isValid() && hz < lo.toLongLong() * kDialUnitHz) ||
        (hi.isValid() && hi.toLongLong() > 0 && hz > hi.toLongLong() * kDialUnitHz))
        return RigctlError::Invalid;
    // Sent even when the dial shows it already: what the dial shows may be a
    // set the radio never took, and only the radio confirms one.
    if (!m_link.PortOpen())
        return RigctlError::Io;
    // The dial must hold the new frequency before the command is sent, because SendDialCommand is
    // given only the part's number.
    dial->setProperty("Frequency", QVariant::fromValue<qlonglong>(hz));
    SendDialCommand(m_link, vfo == TRigctlVfo::B ? m_settings.VfoBDial : m_settings.FreqDial);
    return AwaitVerdict();
}

bool TRigctlPanel::HasVfoB() { return Dial(TRigctlVfo::B) != nullptr; }

std::pair<long long, long long> TRigctlPanel::FrequencyRange()
{
    // Used when there is no main dial or its limits make no usable range. A missing property reads
    // as 0, so it fails the test below, and low and high are replaced together or not at all.
    long long low = 30000, high = 470000000;
    if (QWidget* dial = Dial(TRigctlVfo::A)) {
        const long long lo = dial->property("MinFrequency").toLongLong();
        const long long hi = dial->property("MaxFrequency").toLongLong();
        if (hi > 0 && hi > lo) {
            low = std::max(0LL, lo) * kDialUnitHz;
            high = hi * kDialUnitHz;
        }
    }
    return {low, high};
}

const std::pair<std::string, int>* TRigctlPanel::LitMode()
{
    const auto& entries = m_settings.ModeButtons;
    const auto isData = [](const std::string& token) { return token.starts_with("PKT"); };
    const auto sharedWithVoice = [&](int number) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const auto& e) { return e.second == number && !isData(e.first); });
    };
    // A data mode with a button of its own (DATA-U, a DATA switch beside the
    // voice keys) lit: the radio is in it. A data token that shares a voice
    // mode's button (set through it) reads as the voice mode the radio shows,
    // whichever of the two was written first (that voice key is lit too, so a
    // lit key always names a mode).
    const std::pair<std::string, int>* voice = nullptr;
    // With USB:231 and PKTUSB:231, a lit 231 gives USB. With PKTUSB on its own button 240, a lit
    // 240 gives PKTUSB even if 231 is lit as well, which is why the search goes on after a voice
    // entry is found. The pointer returned is into the settings' list.
    for (const auto& entry : entries) {
        const TikButton* b = ButtonOf(m_parts, entry.second);
        if (!b || !b->Push())
            continue;
        if (isData(entry.first) && !sharedWithVoice(entry.second))
            return &entry;
        if (!voice && !isData(entry.first))
            voice = &entry;
    }
    return voice;
}

// The two empty results differ: nullopt means no mode buttons are configured, an empty string
// means that none of them is lit.
std::optional<std::string> TRigctlPanel::Mode()
{
    if (m_settings.ModeButtons.empty())
        return std::nullopt;
    const auto* lit = LitMode();
    return lit ? lit->first : std::string();
}

bool TRigctlPanel::ShowsMode(const std::string& token)
{
    const auto* lit = LitMode();
    if (!lit)
        return false;
    // Compares buttons, not tokens, so every token on the lit button counts as shown. With USB:231
    // and PKTUSB:231, PKTUSB is confirmed here although Mode names USB.
    return std::any_of(m_settings.ModeButtons.begin(), m_settings.ModeButtons.end(),
                       [&](const auto& e) { return e.first == token && e.second == lit->second; });
}

std::vector<std::string> TRigctlPanel::Modes()
{
    std::vector<std::string> tokens;
    for (const auto& [token, number] : m_settings.ModeButtons)
        if (std::find(tokens.begin(), tokens.end(), token) == tokens.end())
            tokens.push_back(token);
    return tokens;
}

// When a token is listed twice, sets use the first button; the later one still counts when the lit
// mode is read.
std::optional<int> MappedModeButton(const std::vector<std::pair<std::string, int>>& buttons, const std::string& token)
{
    const auto entry = std::find_if(buttons.begin(), buttons.end(), [&](const auto& e) { return e.first == token; });
    if (entry == buttons.end())
        return std::nullopt;
    return entry->second;
}

int TRigctlPanel::SetMode(const std::string& token, long passband)
{
    const std::optional<int> number = MappedModeButton(m_settings.ModeButtons, token);
    TikButton* button = number ? ButtonOf(m_parts, *number) : nullptr;
    if (!button)
        return RigctlError::NotAvailable;
    if (!m_link.PortOpen())
        return RigctlError::Io;
    // Clicked even when lit: only the radio confirms the mode.
    PressForSet(m_parts, *number, *button, true);
    // A width the panel cannot send is ignored, as rigctld does for a radio
    // that cannot set one: the mode still goes and decides the verdict.
    if (passband > 0 && m_settings.PassbandPart > 0 && m_parts.DisplayHasCommand(m_settings.PassbandPart)) {
        // The cap keeps the conversion from long to int in range.
        int value = static_cast<int>(std::min<long>(passband, 1000000));
        const auto& widths = m_settings.PassbandWidths;
        if (!widths.empty()) {
            // The nearest width the part offers.
            std::size_t best = 0;
            // For widths 1400, 1600, 1800 and a passband of 1700, 1600 and 1800 are equally near;
            // the strict comparison keeps the earlier one, so the part is set to 1, the index of
            // 1600.
            for (std::size_t i = 1; i < widths.size(); ++i)
                if (std::labs(widths[i] - passband) < std::labs(widths[best] - passband))
                    best = i;
            value = static_cast<int>(best);
        }
        // Not sent again when the part shows this width already: the mode's click has gone out and
        // is what the verdict waits for. Mode and width share one ticket.
        SetDisplay(m_settings.PassbandPart, value, false);
    }
    return AwaitVerdict();
}

std::optional<long> TRigctlPanel::Passband()
{
    if (m_settings.PassbandPart <= 0 || !m_parts.FindPartByNumber(m_settings.PassbandPart))
        return std::nullopt;
    // Text that is not a number reads as 0.
    const int value = m_parts.FormatPartValue(m_settings.PassbandPart, 0).trimmed().toInt();
    const auto& widths = m_settings.PassbandWidths;
    if (widths.empty())
        return value;
    // A value without a width in the list gives 0: for 1400, 1600, 1800 the value 2 is 1800 and
    // the value 3 gives 0.
    if (value < 0 || value >= static_cast<int>(widths.size()))
        return 0;
    return widths[static_cast<std::size_t>(value)];
}

void TRigctlPanel::SetDisplay(int number, int value, bool resend)
{
    auto* display = qobject_cast<TDspEdit*>(m_parts.FindPartByNumber(number));
    if (!display)
        return;
    const int low = display->MinValue();
    const int high = display->MaxValue();
    // Equal limits are taken as no limits. The test also protects std::clamp, whose behaviour is
    // undefined when low is above high.
    if (low < high)
        value = std::clamp(value, low, high);
    // Compared after clamping: a request for 300 on a display limited to 255 and already at 255
    // counts as shown, and goes out only with resend.
    const bool shown = display->Value() == value;
    if (shown && !resend)
        return;
    if (m_parts.EditModeActive()) {
        m_parts.SendDisplayCommand(number, value);
        return;
    }
    // As an arrow step: the change sends the display's up command; the value
    // it shows already, its up command again with it.
    display->SetSpinDirection(1);
    if (shown)
        emit display->OnChange(display);
    else
        display->SetValue(value);
}

bool PressForSet(TRigctlParts& parts, int number, TikButton& button, bool push)
{
    if (!parts.EditModeActive()) {
        // The button is read again after the press, because one that does not stay down may not
        // show the state asked for.
        PressToSend(button, push);
        return button.Push() == push;
    }
    parts.SendButtonCommand(number, push);
    // A toggle would have taken the state asked; any other keeps its own.
    return button.Alternative() || button.Push() == push;
}

std::optional<bool> TRigctlPanel::SwitchState(int number)
{
    const TikButton* b = ButtonOf(m_parts, number);
    if (!b)
        return std::nullopt;
    return b->Push();
}

int TRigctlPanel::SetSwitch(int number, bool on, bool mustShow)
{
    TikButton* b = ButtonOf(m_parts, number);
    if (!b)
        return RigctlError::NotAvailable;
    if (!m_link.PortOpen())
        return RigctlError::Io;
    // PressForSet has to stay on the left of the &&, as it does the pressing; behind mustShow it
    // would be skipped for the power button. A set rejected here queues no ticket.
    if (!PressForSet(m_parts, number, *b, on) && mustShow)
        return RigctlError::Rejected;
    return AwaitVerdict();
}

std::optional<bool> TRigctlPanel::Ptt() { return SwitchState(m_settings.PttButton); }

// A button that cannot stay down cannot key the transmitter: refused, though
// its click has gone out.
int TRigctlPanel::SetPtt(bool on) { return SetSwitch(m_settings.PttButton, on, true); }

std::optional<bool> TRigctlPanel::Split()
{
    // A split button takes precedence over the texts. Without one, both texts must be configured,
    // and the answer is the state last sent, false until the first set.
    if (const TikButton* b = ButtonOf(m_parts, m_settings.SplitButton))
        return b->Push();
    if (!m_settings.SplitOnText.isEmpty() && !m_settings.SplitOffText.isEmpty())
        return m_splitSent;
    return std::nullopt;
}

int TRigctlPanel::SetSplit(bool on)
{
    TikButton* b = ButtonOf(m_parts, m_settings.SplitButton);
    // Tests whether Split has an answer at all, not whether split is off: an optional holding
    // false still counts as available.
    if (!b && !Split())
        return RigctlError::NotAvailable;
    if (!m_link.PortOpen())
        return RigctlError::Io;
    if (b) {
        PressForSet(m_parts, m_settings.SplitButton, *b, on);
    } else {
        // No part shows the rig's split: the texts are sent every time.
        m_link.SendString(on ? m_settings.SplitOnText : m_settings.SplitOffText);
        m_splitSent = on;
    }
    return AwaitVerdict();
}

bool TRigctlPanel::CanSwapVfos() { return ButtonOf(m_parts, m_settings.SwapButton) != nullptr; }

int TRigctlPanel::SwapVfos()
{
    TikButton* b = ButtonOf(m_parts, m_settings.SwapButton);
    if (!b)
        return RigctlError::NotAvailable;
    if (!m_link.PortOpen())
        return RigctlError::Io;
    // A click, whatever the button shows.
    PressForSet(m_parts, m_settings.SwapButton, *b, b->Push());
    return AwaitVerdict();
}

// The first entry for a token wins. The pointer is into m_settings, so it stays valid as long as
// the list is not changed.
const TRigctlLevel* TRigctlPanel::LevelOf(const std::string& token) const
{
    for (const TRigctlLevel& l : m_settings.Levels)
        if (l.Token == token)
            return &l;
    return nullptr;
}

std::vector<std::string> TRigctlPanel::Levels(bool settable)
{
    std::vector<std::string> tokens;
    for (const TRigctlLevel& l : m_settings.Levels) {
        QWidget* part = m_parts.FindPartByNumber(l.Part);
        // Any part that exists can be read, but only a display whose up command sends something
        // can be set. A token listed twice is reported once.
        if (part && (!settable || (IsDisplay(part) && m_parts.DisplayHasCommand(l.Part))) &&
            std::find(tokens.begin(), tokens.end(), l.Token) == tokens.end())
            tokens.push_back(l.Token);
    }
    // The meter supplies STRENGTH only when no level entry does, the same precedence Level
    // applies. It can be read but not set.
    if (!settable && !LevelOf("STRENGTH") && m_settings.StrengthMeter > 0 &&
        m_parts.FindPartByNumber(m_settings.StrengthMeter))
        tokens.push_back("STRENGTH");
    return tokens;
}

std::optional<double> TRigctlPanel::Level(const std::string& token)
{
    const TRigctlLevel* l = LevelOf(token);
    if (!l) {
        if (token != "STRENGTH" || m_settings.StrengthMeter <= 0 || !m_parts.FindPartByNumber(m_settings.StrengthMeter))
            return std::nullopt;
        int reading = m_parts.FormatPartValue(m_settings.StrengthMeter, 0).trimmed().toInt();
        // Null when the configured part is not a TMeter; then neither calibration nor rescaling
        // applies and the number is used as it is.
        const auto* meter = qobject_cast<const TMeter*>(m_parts.FindPartByNumber(m_settings.StrengthMeter));
        // The meter's own calibration, as its scale shows it, where it has one.
        if (meter)
            if (const std::optional<double> db = meter->ReceiveStrengthDb(reading))
                return std::lround(*db);
        // Else a meter on another full scale (a Yaesu's 255) has S9 at its half as well.
        if (const int full = meter && meter->LedBar() ? meter->LedBar()->MaxValue() : 0; full > 0)
            reading = static_cast<int>(std::lround(reading * double(kStrengthFullScale) / full));
        // On a full scale of 255, a reading of 128 has become 15 and gives 0 dB, and 255 has
        // become 30 and gives 60 dB.
        return RigctlStrengthFromMeter(reading);
    }
    QWidget* part = m_parts.FindPartByNumber(l->Part);
    if (!part)
        return std::nullopt;
    const int raw = m_parts.FormatPartValue(l->Part, 0).trimmed().toInt();
    if (!RigctlLevelIsFloat(token))
        return raw;
    int low = l->Low, high = l->High;
    // No limits in the entry: the part's own are used. A part without these properties gives 0 for
    // both, which the next test catches before the division.
    if (low == high) {
        low = part->property("MinValue").toInt();
        high = part->property("MaxValue").toInt();
    }
    if (low == high)
        return 0.0;
    // For AF:300:0:255 a part value of 51 gives 0.2. Values outside the limits are held at 0 or 1.
    return std::clamp((raw - low) / double(high - low), 0.0, 1.0);
}

int TRigctlPanel::SetLevel(const std::string& token, double value)
{
    const TRigctlLevel* l = LevelOf(token);
    QWidget* part = l ? m_parts.FindPartByNumber(l->Part) : nullptr;
    // The order matters: l may be null, but then part is null too and IsDisplay ends the test
    // before l is read.
    if (!IsDisplay(part) || !m_parts.DisplayHasCommand(l->Part))
        return RigctlError::NotAvailable;
    int raw = 0;
    if (RigctlLevelIsFloat(token)) {
        if (value < 0 || value > 1)
            return RigctlError::Invalid;
        int low = l->Low, high = l->High;
        if (low == high) {
            low = part->property("MinValue").toInt();
            high = part->property("MaxValue").toInt();
        }
        // The inverse of the scaling in Level, rounded to the nearest step: 0.5 on 0 to 255 is
        // 127.5 and becomes 128, which reads back as about 0.502.
        raw = static_cast<int>(std::lround(low + value * (high - low)));
    } else {
        // Keeps the rounding and the conversion to int in range. SetDisplay then clamps the value
        // to the display's own limits.
        if (std::fabs(value) > 1e9)
            return RigctlError::Invalid;
        raw = static_cast<int>(std::lround(value));
    }
    if (!m_link.PortOpen())
        return RigctlError::Io;
    // Sent even when the display shows the value already, because the verdict needs a command the
    // radio can answer.
    SetDisplay(l->Part, raw, true);
    return AwaitVerdict();
}

std::optional<bool> TRigctlPanel::Power() { return SwitchState(m_settings.PowerButton); }

// A momentary power button's click is the set, whatever the button shows after.
int TRigctlPanel::SetPower(bool on) { return SetSwitch(m_settings.PowerButton, on, false); }

TRigctlModule::TRigctlModule(QObject* owner, const QString& settingsFile, TLinkControl& link, TRigctlParts& parts,
                             TRigctlTimings timings)
    : QObject(owner), m_link(link)
{
    // Each early return up to the listening check leaves both pointers null, so Server and Panel
    // return null and RigReplied does nothing.
    if (settingsFile.isEmpty())
        return;
    const TRigctlSettings settings = ReadRigctlSettings(settingsFile);
    if (!settings.Enabled)
        return;
    const QHostAddress address(settings.Address);
    // The address must be numeric: a host name such as "localhost" is not resolved and gives a
    // null address. Port 0 is allowed and lets the system choose one, so the log lines below ask
    // the server for its actual port.
    if (address.isNull() || settings.Port < 0 || settings.Port > 65535) {
        Fail(QStringLiteral("rigctld: not started, address %1 port %2 cannot be used")
                 .arg(settings.Address)
                 .arg(settings.Port),
             tr("rigctld サーバーを開始できません: アドレス %1 ポート %2 は使えません")
                 .arg(settings.Address)
                 .arg(settings.Port));
        return;
    }
    // The settings file decides the idle time, whatever the caller passed in timings.
    timings.IdleMs = settings.IdleTimeoutSeconds * 1000;
    // The server keeps working on the panel it is given here, so the panel is made first and must
    // outlive it.
    m_panel = std::make_unique<TRigctlPanel>(m_link, parts, settings, timings);
    m_server = std::make_unique<TRigctlServer>(*m_panel, nullptr, timings);
    if (!m_server->Listen(address, static_cast<quint16>(settings.Port))) {
        const QString why = m_server->ErrorString();
        Fail(QStringLiteral("rigctld: cannot listen on %1:%2: %3").arg(settings.Address).arg(settings.Port).arg(why),
             tr("rigctld サーバーは %1:%2 で待ち受けできません: %3").arg(settings.Address).arg(settings.Port).arg(why));
        // Only the server is dropped. The panel stays, with no sets waiting, so replies passed to
        // it have no effect.
        m_server.reset();
        return;
    }
    const auto log = [this](const QString& t) { m_link.AddLogLine(t); };
    if (!address.isLoopback())
        log(QStringLiteral("rigctld: listening on %1:%2, reachable from other computers")
                .arg(settings.Address)
                .arg(m_server->Port()));
    else
        log(QStringLiteral("rigctld: listening on %1:%2").arg(settings.Address).arg(m_server->Port()));
    // The monitor is asked for each line, so switching it on or off takes effect at once. The
    // start and failure lines are logged regardless of it.
    m_server->SetLog([this](const QString& t) {
        if (m_link.MonitorOn())
            m_link.AddLogLine(t);
    });
}

void TRigctlModule::Fail(const QString& logLine, const QString& problem)
{
    // The log gets the fixed English text, the user the translated one. m_problem is set before
    // the signal is queued, so Problem answers as soon as the constructor returns.
    m_link.AddLogLine(logLine);
    m_problem = problem;
    // The owner connects after construction; it hears of it from the event loop.
    QTimer::singleShot(0, this, [this] { emit ProblemFound(m_problem); });
}

void TRigctlModule::RigReplied(const QString& reply)
{
    if (m_panel)
        m_panel->RigReplied(reply);
}

TRigctlModule::~TRigctlModule()
{
    // The server goes first because it refers to the panel. The destructor also has to be in this
    // file, as the header only declares TRigctlServer.
    m_server.reset();
    m_panel.reset();
}
