/*
 * Translates in both directions between the panel's command texts and rigctld's line protocol.
 * Each outgoing line is noted in a queue of awaited commands before it is sent on, and an incoming
 * line is read as a header that opens a record, as a field of the open record, or as a plain
 * answer to the front of the queue. All three paths end in the same two steps: a value is looked
 * up in the rule tables and formatted to fixed-width digits, and an RPRT code becomes a verdict
 * for sets only. Matching plain answers depends on commands and answers keeping the same order, so
 * the queue and the record have to be cleared on a new connection.
 */
#include "HamlibAdapter.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {
// rigctld's commands by their one-letter form: the long name and, for a get,
// the values its plain answer gives, one a line.
struct TCommandInfo {
    QChar Short;
    const char* Name;
    std::vector<const char*> Values;
};

const std::vector<TCommandInfo>& Commands()
{
    // The order of the value names matters: plain answers carry no names, so each line gets its
    // name by position. A command with an empty list is done only when its RPRT arrives.
    static const std::vector<TCommandInfo> table = {
        {u'f', "get_freq", {"Frequency"}},
        {u'F', "set_freq", {}},
        {u'm', "get_mode", {"Mode", "Passband"}},
        {u'M', "set_mode", {}},
        {u'i', "get_split_freq", {"TX Frequency"}},
        {u'I', "set_split_freq", {}},
        {u'x', "get_split_mode", {"TX Mode", "TX Passband"}},
        {u'X', "set_split_mode", {}},
        {u't', "get_ptt", {"PTT"}},
        {u'T', "set_ptt", {}},
        {u's', "get_split_vfo", {"Split", "TX VFO"}},
        {u'S', "set_split_vfo", {}},
        {u'v', "get_vfo", {"VFO"}},
        {u'V', "set_vfo", {}},
        {u'l', "get_level", {"Level"}},
        {u'L', "set_level", {}},
        {u'G', "vfo_op", {}},
        {QChar(), "get_powerstat", {"Power Status"}},
        {QChar(), "set_powerstat", {}},
    };
    return table;
}

const TCommandInfo* ByShort(QChar c)
{
    // Commands without a letter hold a null character, which must not count as a match for a null
    // character in the input.
    for (const auto& info : Commands())
        if (!info.Short.isNull() && info.Short == c)
            return &info;
    return nullptr;
}

const TCommandInfo* ByName(const QString& name)
{
    for (const auto& info : Commands())
        if (name == QLatin1String(info.Name))
            return &info;
    return nullptr;
}

// How a value becomes the digits of a reply.
enum class TForm { Frequency, Mode, Width, Flag, Vfo, Percent, Strength, Number };

struct TFieldRule {
    const char* Command;
    const char* Key;
    const char* Head;
    TForm Form;
};

const std::vector<TFieldRule>& Fields()
{
    // A value is turned into a reply only if its command and key both stand here. "TX VFO" and the
    // two values of get_split_mode have no row, so they are read and dropped without a reply.
    static const std::vector<TFieldRule> table = {
        {"get_freq", "Frequency", "FA", TForm::Frequency},
        {"get_split_freq", "TX Frequency", "FB", TForm::Frequency},
        {"get_mode", "Mode", "MD", TForm::Mode},
        {"get_mode", "Passband", "PB", TForm::Width},
        {"get_ptt", "PTT", "TX", TForm::Flag},
        {"get_split_vfo", "Split", "SP", TForm::Flag},
        {"get_vfo", "VFO", "VF", TForm::Vfo},
        {"get_powerstat", "Power Status", "PS", TForm::Flag},
    };
    return table;
}

struct TLevelRule {
    const char* Token;
    const char* Head;
    TForm Form;
};

// Levels by Hamlib's token; the fractional ones the panel holds in percent.
const std::vector<TLevelRule>& Levels()
{
    static const std::vector<TLevelRule> table = {
        {"STRENGTH", "SM", TForm::Strength}, {"AF", "AG", TForm::Percent},      {"RF", "RG", TForm::Percent},
        {"SQL", "SQ", TForm::Percent},       {"RFPOWER", "PC", TForm::Percent}, {"MICGAIN", "MG", TForm::Percent},
        {"NR", "NR", TForm::Percent},        {"KEYSPD", "KS", TForm::Number},
    };
    return table;
}

const TLevelRule* LevelOf(const QString& token)
{
    for (const auto& rule : Levels())
        if (token.compare(QLatin1String(rule.Token), Qt::CaseInsensitive) == 0)
            return &rule;
    return nullptr;
}

// Pads with zeros on the left but never cuts, so the callers have to limit the value to the width
// they ask for.
QString Digits(long long value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

std::optional<QString> Format(TForm form, const QString& text)
{
    // The number is parsed for every form, though modes and VFO names do not use it. A failed
    // parse leaves 0, so the numeric forms must test the finite flag, or unreadable text would be
    // reported as a real zero.
    bool ok = false;
    const double number = text.toDouble(&ok);
    const bool finite = ok && std::isfinite(number);
    switch (form) {
    case TForm::Frequency:
        // The upper limit is the largest number of eleven digits, so the reply keeps its width:
        // 14074000 becomes "00014074000".
        if (!finite || number < 0 || number > 99999999999.0)
            return std::nullopt;
        return Digits(std::llround(number), 11);
    case TForm::Mode: {
        const auto& tokens = THamlibAdapter::ModeTokens();
        const auto it = std::find(tokens.begin(), tokens.end(), text);
        // A mode always gives a reply: "USB" is "01", and a token not in the list, or in other
        // letter case, is "00".
        return Digits(it == tokens.end() ? 0 : (it - tokens.begin()) + 1, 2);
    }
    case TForm::Width:
        if (!finite || number < 0)
            return std::nullopt;
        return Digits(std::llround(std::min(number, 99999.0)), 5);
    case TForm::Flag:
        if (!finite)
            return std::nullopt;
        return QString(number != 0 ? u'1' : u'0');
    case TForm::Vfo:
        if (text == u"VFOA" || text == u"Main" || text == u"MainA")
            return QStringLiteral("0");
        if (text == u"VFOB" || text == u"Sub" || text == u"MainB")
            return QStringLiteral("1");
        return std::nullopt;
    case TForm::Percent:
        if (!finite)
            return std::nullopt;
        // 0.5 becomes "050". Values outside 0 to 1 are held at "000" or "100" instead of being
        // dropped.
        return Digits(std::llround(std::clamp(number * 100, 0.0, 100.0)), 3);
    case TForm::Strength:
        // The bound is tested before the conversion to int, which would be undefined for a number
        // too large for that type.
        if (!finite || std::fabs(number) > 1000)
            return std::nullopt;
        return Digits(THamlibAdapter::MeterFromStrength(static_cast<int>(std::lround(number))), 3);
    case TForm::Number:
        if (!finite)
            return std::nullopt;
        return Digits(std::llround(std::clamp(number, 0.0, 999.0)), 3);
    }
    return std::nullopt;
}

bool IsSet(const QString& name)
{
    // Works on long names. Whatever lacks one of these prefixes counts as a set, including a
    // single letter the command table does not know.
    return !name.startsWith(u"get_") && !name.startsWith(u"dump_") && !name.startsWith(u"chk_");
}

// "RPRT -9" gives -9. When no integer follows, the text is not taken as a report and the callers
// go on to treat it as a value.
std::optional<int> ReportCode(const QString& field)
{
    if (!field.startsWith(u"RPRT "))
        return std::nullopt;
    bool ok = false;
    const int code = field.mid(5).trimmed().toInt(&ok);
    return ok ? std::optional<int>(code) : std::nullopt;
}

QStringList Words(const QString& text) { return text.split(u' ', Qt::SkipEmptyParts); }

bool IsSeparator(QChar c) { return c == u';' || c == u'|' || c == u','; }
}   // namespace

const std::vector<QString>& THamlibAdapter::ModeTokens()
{
    static const std::vector<QString> tokens = {
        QStringLiteral("USB"),   QStringLiteral("LSB"),    QStringLiteral("CW"),     QStringLiteral("CWR"),
        QStringLiteral("AM"),    QStringLiteral("FM"),     QStringLiteral("WFM"),    QStringLiteral("RTTY"),
        QStringLiteral("RTTYR"), QStringLiteral("PKTUSB"), QStringLiteral("PKTLSB"), QStringLiteral("PKTFM"),
        QStringLiteral("PKTAM"), QStringLiteral("AMS"),    QStringLiteral("SAM"),    QStringLiteral("DSB"),
        QStringLiteral("FMN"),   QStringLiteral("C4FM"),   QStringLiteral("DD"),     QStringLiteral("FAX"),
    };
    return tokens;
}

int THamlibAdapter::MeterFromStrength(int db)
{
    // 54 dB over the fifteen steps below S9, 4 dB a step above it.
    const int steps = db <= 0 ? -((-db * 15 + 27) / 54) : (db + 2) / 4;
    // Both divisions round to the nearest step; the negative side is computed on the positive
    // magnitude because integer division cuts toward zero. -6 dB gives (90 + 27) / 54 = 2 steps
    // down, so 13; +10 dB gives 12 / 4 = 3 steps up, so 18.
    return std::clamp(15 + steps, 0, 30);
}

// Handles the text line by line, as one call may carry several commands. Lines that need no
// conversion keep their body and line end exactly as they came; blank lines pass through but are
// not noted, since no answer is awaited for them.
QString THamlibAdapter::Outgoing(const QString& text)
{
    QString result;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        end = end < 0 ? text.size() : end + 1;
        QString line = text.mid(start, end - start);
        start = end;
        const qsizetype bodyEnd = line.size() - (line.endsWith(u"\r\n") ? 2 : line.endsWith(u'\n') ? 1 : 0);
        const QString ending = line.mid(bodyEnd);
        QString body = line.left(bodyEnd);
        const QString command = body.trimmed();
        if (!command.isEmpty()) {
            // Noted before the conversion below, so a plain set that fails is reported with the
            // panel's own percent value and not with the fraction.
            Note(command);
            // A level in percent: rigctld takes a fraction.
            QStringList words = Words(command);
            QString verb = words.value(0);
            // The prefix is taken off only for the comparison. It stays in the first word, so
            // joining the words again keeps it on the converted line.
            const QString prefix =
                !verb.isEmpty() && (verb[0] == u'+' || IsSeparator(verb[0])) ? verb.left(1) : QString();
            verb = verb.mid(prefix.size());
            static const QRegularExpression integer(QStringLiteral("^[0-9]{1,6}$"));
            const TLevelRule* level = words.size() == 3 ? LevelOf(words[1]) : nullptr;
            if ((verb == u"L" || verb == u"\\set_level") && level && level->Form == TForm::Percent &&
                integer.match(words[2]).hasMatch()) {
                // "050" becomes "0.50", and "150" is held at "1.00". The pattern lets only one to
                // six digits through, so a value already written as a fraction stays as it is and
                // the integer conversion cannot overflow.
                words[2] = QString::number(std::min(words[2].toInt(), 100) / 100.0, 'f', 2);
                body = words.join(u' ');
            }
        }
        result += body + ending;
    }
    // rigctld reads lines: the send table cannot hold a line end, and only a
    // command with a part's value gets the terminator from the engine.
    if (!result.isEmpty() && !result.endsWith(u'\n'))
        result += u'\n';
    return result;
}

// Queues one command with what is needed to recognise its answer: the long name, the arguments,
// whether the answer will carry names, and how many value lines to expect. "f" is stored as
// get_freq with one value line, "\set_ptt 1" as set_ptt with none.
void THamlibAdapter::Note(const QString& command)
{
    TCommand c;
    QString rest = command;
    if (!rest.isEmpty() && (rest[0] == u'+' || IsSeparator(rest[0]))) {
        c.Extended = true;
        rest = rest.mid(1);
    }
    QStringList words = Words(rest);
    // A prefix with nothing after it names no command, and taking the first word of an empty list
    // is not allowed.
    if (words.isEmpty())
        return;
    const QString verb = words.takeFirst();
    const TCommandInfo* info = nullptr;
    // A lone backslash names no command: it is told as it was sent.
    if (verb.size() > 1 && verb.startsWith(u'\\')) {
        info = ByName(verb.mid(1));
        c.Name = verb.mid(1);
    } else {
        info = ByShort(verb[0]);
        c.Name = info ? QLatin1String(info->Name) : verb;
    }
    c.Args = words;
    // A get the tables do not know is taken to answer one line.
    c.ValuesLeft = info ? static_cast<int>(info->Values.size()) : IsSet(c.Name) ? 0 : 1;
    // The value lines are named after the long name, however it was sent.
    if (const TCommandInfo* named = info ? info : ByName(c.Name))
        c.Keys = &named->Values;
    m_awaited.push_back(std::move(c));
    while (m_awaited.size() > MaxAwaited)
        m_awaited.pop_front();
}

void THamlibAdapter::Reset()
{
    // Both have to go: an old queue entry would claim the first plain line of the new connection,
    // and a record left open would swallow the plain lines until the next RPRT.
    m_awaited.clear();
    m_record.reset();
}

void THamlibAdapter::Answered(const QString& name)
{
    const auto it = std::find_if(m_awaited.begin(), m_awaited.end(),
                                 [&](const TCommand& c) { return c.Extended && c.Name == name; });
    // Answers come in the order of the commands, so whatever was queued before the match has been
    // passed over and goes with it. With no extended command of that name waiting, the queue stays
    // as it is.
    if (it != m_awaited.end())
        m_awaited.erase(m_awaited.begin(), it + 1);
}

// The order of the tests matters. A header is tried first, so it starts a new record even when the
// last one never got its RPRT; an open record then takes the line, and only without one is the
// line a plain answer.
THamlibOutput THamlibAdapter::Incoming(const QString& received)
{
    THamlibOutput out;
    const QString line = received.trimmed();
    if (line.isEmpty())
        return out;
    // A header names the command in lower case; a value's key never is.
    static const QRegularExpression header(QStringLiteral("^([a-z_][a-z0-9_]*):(.*)$"));
    const auto match = header.match(line);
    if (match.hasMatch()) {
        const QString name = match.captured(1);
        const QString rest = match.captured(2);
        Answered(name);
        qsizetype sep = -1;
        for (qsizetype i = 0; i < rest.size() && sep < 0; ++i)
            if (IsSeparator(rest[i]))
                sep = i;
        // The words between the name and the first separator are the arguments. "get_level:
        // AF;0.5;RPRT 0" opens a record with argument "AF" and passes on "0.5" and "RPRT 0". With
        // no separator the record stays open and the following lines bring its fields.
        m_record = TRecord{name, Words(rest.left(sep < 0 ? rest.size() : sep))};
        if (sep >= 0)
            ReadFields(rest.mid(sep + 1).split(rest[sep]), out);
        return out;
    }
    if (m_record) {
        ReadFields({line}, out);
        return out;
    }
    Plain(line, out);
    return out;
}

void THamlibAdapter::ReadFields(const QStringList& fields, THamlibOutput& out)
{
    for (const QString& raw : fields) {
        // An RPRT closes the record in the middle of the loop; fields after it on the same line
        // belong to no command and are ignored.
        if (!m_record)
            return;
        const QString field = raw.trimmed();
        if (field.isEmpty())
            continue;
        if (const auto code = ReportCode(field)) {
            // Has to come before the reset, as the name and arguments are passed by reference from
            // the record itself.
            Report(m_record->Name, m_record->Args, *code, out);
            m_record.reset();
            continue;
        }
        // The blank after the colon is part of the mark, so a colon inside a value does not split
        // it. Text without the mark is a value with no key, as a level's number is.
        const qsizetype colon = field.indexOf(u": ");
        if (colon > 0)
            Value(*m_record, field.left(colon), field.mid(colon + 2).trimmed(), out);
        else
            Value(*m_record, {}, field, out);
    }
}

// Gives the line to the oldest plain command waiting. A get leaves the queue with its last value
// line, a set with its RPRT; a line that arrives while nothing is waiting is dropped.
void THamlibAdapter::Plain(const QString& line, THamlibOutput& out)
{
    // An extended command whose answer never came is not answered by this.
    while (!m_awaited.empty() && m_awaited.front().Extended)
        m_awaited.pop_front();
    if (m_awaited.empty())
        return;
    TCommand& c = m_awaited.front();
    // Tested before the count of values, because a get that fails sends an RPRT in place of its
    // values and must still leave the queue.
    if (const auto code = ReportCode(line)) {
        Report(c.Name, c.Args, *code, out);
        m_awaited.pop_front();
        return;
    }
    if (c.ValuesLeft <= 0) {
        // A set answers only RPRT: this line belongs to nothing sent.
        return;
    }
    // The position follows from how many lines are still due: get_mode has two names, so with two
    // left the index is 0 ("Mode") and with one left it is 1 ("Passband").
    const int index = c.Keys ? static_cast<int>(c.Keys->size()) - c.ValuesLeft : 0;
    const QString key = c.Keys && index >= 0 ? QLatin1String((*c.Keys)[static_cast<std::size_t>(index)]) : QString();
    Value(TRecord{c.Name, c.Args}, key, line, out);
    // The entry may be removed only here, after its last use, since c refers to the front of the
    // queue.
    if (--c.ValuesLeft == 0)
        m_awaited.pop_front();
}

void THamlibAdapter::Value(const TRecord& record, const QString& key, const QString& value, THamlibOutput& out) const
{
    // Levels are told apart by the command's argument and not by the key: argument "AF" with value
    // "0.5" gives "AG050". A missing argument reads as an empty token, which matches no level.
    if (record.Name == u"get_level") {
        const TLevelRule* rule = LevelOf(record.Args.value(0));
        if (!rule)
            return;
        if (const auto digits = Format(rule->Form, value))
            out.Replies.push_back(QLatin1String(rule->Head) + *digits);
        return;
    }
    for (const auto& rule : Fields()) {
        if (record.Name != QLatin1String(rule.Command) || key != QLatin1String(rule.Key))
            continue;
        // A value that cannot be formatted gives no reply at all, so no made-up reading reaches
        // the receive table.
        if (const auto digits = Format(rule.Form, value))
            out.Replies.push_back(QLatin1String(rule.Head) + *digits);
        return;
    }
}

void THamlibAdapter::Report(const QString& name, const QStringList& args, int code, THamlibOutput& out) const
{
    // A get that fails leaves its parts as they were; only sets have a verdict.
    if (!IsSet(name))
        return;
    // Success and refusal both go to the receive table as a reply; only a negative code is also
    // listed as a failure, under the name and arguments joined by blanks, such as "set_ptt 1".
    out.Replies.push_back(QStringLiteral("RPRT %1").arg(code));
    if (code < 0)
        out.Failures.push_back({(QStringList{name} + args).join(u' '), code});
}
