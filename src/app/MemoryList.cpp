/*
 * Turns memory channels into CSV text and back, and keeps the numbers in the channel list unique.
 * Reading decodes the bytes, splits them into records, finds the columns by the header and makes
 * each row that holds something either a channel or a problem text. Parsed channels may still
 * carry -1 as their number; Assign and Merge replace it when they take the channels in. Writing
 * goes the other way and produces the whole file each time. Problems found on reading also mark
 * the file, so that the next write knows about them.
 */
#include "MemoryList.h"

#include "TextFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

constexpr long long kHzPerMHz = 1000000;
// Beyond any radio's reach; keeps the arithmetic far from overflow.
constexpr long long kMaxHz = 1000000LL * kHzPerMHz;

// The header as written, and the names looked for on reading. The order must match the enum in
// ParseMemoryCsv, which indexes its column positions the same way, and the count must match the 5
// there.
const QStringList& Columns()
{
    static const QStringList columns{QStringLiteral("Location"), QStringLiteral("Name"), QStringLiteral("Frequency"),
                                     QStringLiteral("Mode"), QStringLiteral("Comment")};
    return columns;
}

// Hamlib's tokens where CHIRP has another word for the mode, both ways.
struct TModeWord {
    const char* Chirp;
    const char* Token;
};
// Searched by Token. Two tokens share DIG, so the way back is not exact: PKTLSB goes out as DIG
// and is read as PKTUSB.
constexpr std::array kExportModes{TModeWord{"DIG", "PKTUSB"}, TModeWord{"DIG", "PKTLSB"}, TModeWord{"FM", "PKTFM"}};
// Searched by Chirp. No token of the right-hand side appears on the left, so a mode translated
// once would not change on a second pass. AUTO becomes the empty mode.
constexpr std::array kImportModes{TModeWord{"DIG", "PKTUSB"}, TModeWord{"PKT", "PKTFM"},  TModeWord{"NFM", "FM"},
                                  TModeWord{"NAM", "AM"},     TModeWord{"NCW", "CW"},     TModeWord{"NCWR", "CWR"},
                                  TModeWord{"FSK", "RTTY"},   TModeWord{"FSKR", "RTTYR"}, TModeWord{"AUTO", ""}};

// A token without an entry goes out as it is, so "USB" stays "USB".
QString ChirpMode(const QString& token)
{
    for (const TModeWord& m : kExportModes)
        if (token == QLatin1String(m.Token))
            return QLatin1String(m.Chirp);
    return token;
}

// Serves both flavours: the program's own tokens, such as PKTUSB, match no entry and come back
// unchanged except for trimming and upper case.
QString ModeFromFile(const QString& text)
{
    const QString word = text.trimmed().toUpper();
    for (const TModeWord& m : kImportModes)
        if (word == QLatin1String(m.Chirp))
            return QLatin1String(m.Token);
    return word;
}

// Adds quotes only where a bare field would be split or misread. A field holding a "b" is written
// as "a ""b""".
QString Quoted(const QString& field)
{
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n') && !field.contains(u'\r'))
        return field;
    QString q = field;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

struct TRecord {
    // A quoted field can span lines, so this is not the record's index; problem texts point the
    // user to it.
    int Line = 0;   // where it starts, from 1
    QStringList Fields;
    // The text ended inside a quoted field. Only the last record can have this set.
    bool OpenQuote = false;
};

// RFC 4180 records: a quoted field may hold commas, quotes (doubled) and line ends.
std::vector<TRecord> SplitRecords(const QString& text)
{
    std::vector<TRecord> records;
    int line = 1;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        TRecord record;
        record.Line = line;
        QString field;
        bool quoted = false;
        bool done = false;
        // Takes one record; it ends at a line end outside quotes or at the end of the text.
        while (i < n && !done) {
            const QChar c = text.at(i);
            if (quoted) {
                if (c == u'"') {
                    // A doubled quote stands for one quote character, and the field goes on.
                    if (i + 1 < n && text.at(i + 1) == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    quoted = false;
                } else {
                    // Counting only the line feed makes a CR LF pair inside quotes one line, so
                    // later line numbers stay right.
                    if (c == u'\n')
                        ++line;
                    field += c;
                }
                ++i;
                continue;
            }
            // A quote opens a quoted part anywhere in a field, not only at its start: ab"c,d"
            // gives the single field abc,d.
            if (c == u'"') {
                quoted = true;
            } else if (c == u',') {
                record.Fields << field;
                field.clear();
            } else if (c == u'\r' || c == u'\n') {
                // Steps over the CR of a CR LF pair, so that the LF does not start an empty record
                // of its own.
                if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                    ++i;
                ++line;
                done = true;
            } else {
                field += c;
            }
            ++i;
        }
        // No comma follows the last field, so it is added here. An empty line thus becomes a
        // record with one empty field, which Blank recognises.
        record.Fields << field;
        record.OpenQuote = quoted;
        records.push_back(std::move(record));
    }
    return records;
}

// A row of nothing but commas and spaces counts as blank too, as spreadsheets often leave such
// rows.
bool Blank(const TRecord& r)
{
    return std::all_of(r.Fields.begin(), r.Fields.end(), [](const QString& f) { return f.trimmed().isEmpty(); });
}

}   // namespace

// The remainder is padded to six digits: 7030000 Hz splits into 7 and 30000 and gives "7.030000".
// Without the padding it would be "7.30000", which reads back as 7.3 MHz.
QString FormatMemoryFrequency(long long hz)
{
    return QStringLiteral("%1.%2").arg(hz / kHzPerMHz).arg(hz % kHzPerMHz, 6, 10, QLatin1Char('0'));
}

// Works on the digits as integers, so no floating point rounding can move the result by a hertz.
// "7.03" splits into 7 and "03", the fraction is filled up to "030000", and the sum is 7030000. On
// failure hz is left as it was.
bool ParseMemoryFrequency(const QString& text, long long& hz)
{
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(u'.');
    const QString whole = point < 0 ? t : t.left(point);
    QString fraction = point < 0 ? QString() : t.mid(point + 1);
    const auto digits = [](const QString& s) {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    // One side of the point may be missing (".5" is 500000 Hz), but not both. Signs, exponents and
    // decimal commas fail the digit test. Seven digits are enough for the upper limit and keep the
    // conversion in range.
    if ((whole.isEmpty() && fraction.isEmpty()) || !digits(whole) || !digits(fraction) || whole.size() > 7)
        return false;
    // Extra zeros add no precision: "14.07400000" is accepted, while "7.0300001" still has seven
    // decimals afterwards and is refused.
    while (fraction.size() > 6 && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (fraction.size() > 6)
        return false;
    const long long mhz = whole.isEmpty() ? 0 : whole.toLongLong();
    const long long part = fraction.isEmpty() ? 0 : fraction.leftJustified(6, u'0').toLongLong();
    const long long value = mhz * kHzPerMHz + part;
    if (value <= 0 || value > kMaxHz)
        return false;
    hz = value;
    return true;
}

// Number and frequency can hold no character that needs quoting, so only the texts pass through
// Quoted.
QByteArray FormatMemoryCsv(const std::vector<TMemoryChannel>& channels, TMemoryCsvFlavour flavour)
{
    QString text = Columns().join(u',') + QStringLiteral("\r\n");
    for (const TMemoryChannel& c : channels) {
        const QString mode = flavour == TMemoryCsvFlavour::Chirp ? ChirpMode(c.Mode) : c.Mode;
        text += QStringList{QString::number(c.Number), Quoted(c.Name), FormatMemoryFrequency(c.FrequencyHz),
                            Quoted(mode), Quoted(c.Note)}
                    .join(u',') +
                QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

TMemoryCsv ParseMemoryCsv(const QByteArray& bytes, const QString& fileName)
{
    TMemoryCsv result;
    const QString name = QFileInfo(fileName).fileName();
    const auto problem = [&](int line, const QString& reason) {
        result.Problems
            << QCoreApplication::translate("TMemoryList", "%1、%2 行目: %3").arg(name).arg(line).arg(reason);
    };
    std::vector<TRecord> records = SplitRecords(DecodeText(bytes));
    auto next = records.begin();
    // Blank lines may come before the header; the first record with any text is taken as the
    // header.
    while (next != records.end() && Blank(*next))
        ++next;
    // An empty or all-blank file is an empty list, not a problem.
    if (next == records.end())
        return result;
    // The header names the columns; their order and any others are the file's own.
    std::array<int, 5> at{};
    for (int k = 0; k < 5; ++k) {
        // -1 marks a column the file lacks. The search does not stop at a match, so of two columns
        // with the same name the last one counts.
        at[k] = -1;
        for (int f = 0; f < next->Fields.size(); ++f)
            if (next->Fields.at(f).trimmed().compare(Columns().at(k), Qt::CaseInsensitive) == 0)
                at[k] = f;
    }
    enum { Location, Name, Frequency, Mode, Comment };
    // Frequency is the one column a channel cannot do without; for the others a missing column
    // reads as empty text.
    if (at[Frequency] < 0) {
        problem(next->Line, QCoreApplication::translate("TMemoryList", "見出しの行に Frequency の列がありません"));
        return result;
    }
    std::vector<std::pair<int, int>> numbersSeen;   // number, line
    for (auto r = next + 1; r != records.end(); ++r) {
        if (Blank(*r))
            continue;
        if (r->OpenQuote) {
            problem(r->Line, QCoreApplication::translate("TMemoryList", "引用符が閉じていません"));
            continue;
        }
        const auto field = [&](int k) {
            // Rows may be shorter than the header; the fields they lack read as empty.
            return at[k] >= 0 && at[k] < r->Fields.size() ? r->Fields.at(at[k]) : QString();
        };
        // Checked before parsing, so a short row is reported as such and not as an empty
        // frequency.
        if (at[Frequency] >= r->Fields.size()) {
            problem(r->Line, QCoreApplication::translate("TMemoryList", "項目が足りません"));
            continue;
        }
        TMemoryChannel c;
        // The member's default is 0, which is a valid number, so "no number" has to be set
        // explicitly.
        c.Number = -1;
        if (!ParseMemoryFrequency(field(Frequency), c.FrequencyHz)) {
            problem(r->Line, QCoreApplication::translate("TMemoryList", "周波数 \"%1\" は MHz の数値ではありません")
                                 .arg(field(Frequency)));
            continue;
        }
        const QString number = field(Location).trimmed();
        if (!number.isEmpty()) {
            bool ok = false;
            c.Number = number.toInt(&ok);
            if (!ok || c.Number < 0) {
                problem(r->Line, QCoreApplication::translate("TMemoryList", "番号 \"%1\" は 0 以上の整数ではありません")
                                     .arg(number));
                continue;
            }
            const auto seen = std::find_if(numbersSeen.begin(), numbersSeen.end(),
                                           [&](const auto& s) { return s.first == c.Number; });
            if (seen != numbersSeen.end()) {
                problem(r->Line, QCoreApplication::translate("TMemoryList", "番号 %1 は %2 行目でも使われています")
                                     .arg(c.Number)
                                     .arg(seen->second));
                continue;
            }
            // Reached only by rows that are kept, so a row skipped for its frequency does not
            // block its number for a later row.
            numbersSeen.emplace_back(c.Number, r->Line);
        }
        c.Name = field(Name);
        c.Mode = ModeFromFile(field(Mode));
        c.Note = field(Comment);
        result.Channels.push_back(std::move(c));
    }
    return result;
}

// Points into the vector: storing, removing, sorting, merging or assigning can make it stale, so
// don't keep it across those calls.
const TMemoryChannel* TMemoryList::Find(int number) const
{
    const auto it =
        std::find_if(m_channels.begin(), m_channels.end(), [number](const auto& c) { return c.Number == number; });
    return it == m_channels.end() ? nullptr : &*it;
}

TMemoryChannel* TMemoryList::FindMutable(int number) { return const_cast<TMemoryChannel*>(Find(number)); }

// Fills gaps first: with 1, 2 and 4 in use it gives 3. Number 0 can come from a file but is never
// given out here.
int TMemoryList::FreeNumber() const
{
    int number = 1;
    while (Find(number))
        ++number;
    return number;
}

// The new channel goes to the end, whatever order the list was last sorted in.
int TMemoryList::Store(long long hz, const QString& mode, const QString& name, const QString& note)
{
    const int number = FreeNumber();
    m_channels.push_back({number, name, hz, mode, note});
    return number;
}

bool TMemoryList::Rename(int number, const QString& name)
{
    TMemoryChannel* c = FindMutable(number);
    if (c)
        c->Name = name;
    return c != nullptr;
}

bool TMemoryList::SetNote(int number, const QString& note)
{
    TMemoryChannel* c = FindMutable(number);
    if (c)
        c->Note = note;
    return c != nullptr;
}

// The freed number can be given out again by the next Store; the other channels keep theirs.
bool TMemoryList::Remove(int number)
{
    const auto it =
        std::find_if(m_channels.begin(), m_channels.end(), [number](const auto& c) { return c.Number == number; });
    if (it == m_channels.end())
        return false;
    m_channels.erase(it);
    return true;
}

// Reorders the stored channels themselves, so a later write puts them in the file in this order.
// Equal frequencies, and names that differ only in case, fall through to the number.
void TMemoryList::Sort(TMemorySort by)
{
    const auto key = [by](const TMemoryChannel& a, const TMemoryChannel& b) {
        switch (by) {
        case TMemorySort::Frequency:
            if (a.FrequencyHz != b.FrequencyHz)
                return a.FrequencyHz < b.FrequencyHz;
            break;
        case TMemorySort::Name:
            if (const int c = a.Name.compare(b.Name, Qt::CaseInsensitive); c != 0)
                return c < 0;
            break;
        case TMemorySort::Number: break;
        }
        return a.Number < b.Number;
    };
    std::stable_sort(m_channels.begin(), m_channels.end(), key);
}

int TMemoryList::Merge(const std::vector<TMemoryChannel>& channels)
{
    int added = 0;
    for (TMemoryChannel c : channels) {
        // Compares with the growing list, so a channel that appears twice in the incoming list is
        // added once.
        const bool known = std::any_of(m_channels.begin(), m_channels.end(), [&](const TMemoryChannel& s) {
            return s.FrequencyHz == c.FrequencyHz && s.Mode == c.Mode && s.Name == c.Name && s.Note == c.Note;
        });
        if (known)
            continue;
        // With 1 and 2 stored, an incoming 2 becomes 3; an incoming 3 after it then finds its
        // number taken and becomes 4.
        if (c.Number < 0 || Find(c.Number))
            c.Number = FreeNumber();
        m_channels.push_back(std::move(c));
        ++added;
    }
    return added;
}

// Two passes, so that given numbers win over invented ones. For rows numbered -1 and 1, a single
// pass would give 1 to the first and push the second off its own number. Renumbered channels end
// up last. The argument must not be this list's own Channels(), which the clear would empty.
void TMemoryList::Assign(const std::vector<TMemoryChannel>& channels)
{
    m_channels.clear();
    std::vector<TMemoryChannel> later;
    for (const TMemoryChannel& c : channels) {
        if (c.Number < 0 || Find(c.Number))
            later.push_back(c);
        else
            m_channels.push_back(c);
    }
    for (TMemoryChannel& c : later) {
        c.Number = FreeNumber();
        m_channels.push_back(std::move(c));
    }
}

// An empty folder gives the bare file name, which is relative to the current directory.
QString MemoryFileName(const QString& homeFolder)
{
    QString folder = homeFolder;
    if (!folder.isEmpty() && !folder.endsWith(u'/'))
        folder += u'/';
    return folder + QStringLiteral("Memories.csv");
}

TMemoryCsv ReadMemoryFile(const QString& file)
{
    // Returns before the marking below, since there is no user's copy to keep.
    if (!QFileInfo::exists(file))
        return {};
    QByteArray bytes;
    QString error;
    TMemoryCsv result;
    if (ReadFileBytes(file, bytes, &error))
        result = ParseMemoryCsv(bytes, file);
    else
        result.Problems << error;
    // The first write over a file with lines we skipped keeps the user's copy.
    MarkFileNotFullyUsed(file, !result.Problems.isEmpty());
    return result;
}

// The file is built from the channels alone, so columns that reading ignored are not in the
// result.
bool WriteMemoryFile(const QString& file, const std::vector<TMemoryChannel>& channels, TMemoryCsvFlavour flavour,
                     QString* error)
{
    return WriteFileBytes(file, FormatMemoryCsv(channels, flavour), error);
}
