/*
 * Translates between the text notation of CI-V tables and raw bytes, in both directions, and words
 * frames and errors for display. Encode walks a send text token by token, using ParseEncoding for
 * a part's format and EncodeValue for its number, and gives back either the complete bytes or one
 * error. DecodeValue undoes EncodeValue for replies, while IsReplyHead and IsReplyRule check only
 * the form of receive entries. Nothing here keeps state between calls, so part values come in
 * through the caller's function.
 */
#include "CivText.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace CivText {

namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool IsDigit(QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }

// Blanks (codes 0 to 32) and commas separate tokens and are not sent.
bool IsSeparator(QChar c) { return c.unicode() <= 32 || c == u','; }

bool StartsWithWord(QStringView text, qsizetype at, QStringView word)
{
    return text.mid(at).startsWith(word, Qt::CaseInsensitive);
}

// A "$XX" at `at`: the byte, else -1.
int HexByteAt(QStringView text, qsizetype at)
{
    if (at + 2 >= text.size())
        return -1;
    const int hi = HexDigit(text[at + 1]);
    const int lo = HexDigit(text[at + 2]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
}

constexpr char kHex[] = "0123456789ABCDEF";

}   // namespace

// Reads three letters, one or two digits and the order, and accepts nothing after it. bcd5le gives
// Bcd, 5 bytes, least first; bin2 fails because two bytes need an order, while bin1 and bin1le
// both read.
std::optional<TEncoding> ParseEncoding(QStringView text)
{
    TEncoding e;
    if (text.startsWith(u"bcd", Qt::CaseInsensitive))
        e.Kind = TEncoding::TKind::Bcd;
    else if (text.startsWith(u"bin", Qt::CaseInsensitive))
        e.Kind = TEncoding::TKind::Binary;
    else
        return std::nullopt;
    qsizetype i = 3;
    int count = 0;
    const qsizetype digitsStart = i;
    // Stopping after two digits bounds count at 99; in bin100 the third digit is left in the order
    // and fails there.
    while (i < text.size() && IsDigit(text[i]) && i - digitsStart < 2)
        count = count * 10 + (text[i++].unicode() - u'0');
    if (i == digitsStart || count < 1 || count > MaxValueBytes)
        return std::nullopt;
    e.Bytes = count;
    const QStringView order = text.mid(i);
    if (order.compare(u"le", Qt::CaseInsensitive) == 0)
        e.LeastFirst = true;
    else if (order.compare(u"be", Qt::CaseInsensitive) == 0)
        e.LeastFirst = false;
    else if (!(order.isEmpty() && count == 1))   // one byte has no order
        return std::nullopt;
    return e;
}

// Peels the value from its low end, one byte at a time. 7030000 as bcd5le becomes 00 00 03 07 00,
// and as bcd5be 00 07 03 00 00. Unused high bytes stay zero.
std::optional<QByteArray> EncodeValue(long long value, const TEncoding& encoding)
{
    if (value < 0)
        return std::nullopt;
    QByteArray out(encoding.Bytes, '\0');
    // Built least significant first, turned round for "be".
    unsigned long long rest = static_cast<unsigned long long>(value);
    for (int i = 0; i < encoding.Bytes; ++i) {
        if (encoding.Kind == TEncoding::TKind::Bcd) {
            const unsigned low = rest % 10;
            rest /= 10;
            const unsigned high = rest % 10;
            rest /= 10;
            out[i] = static_cast<char>(high << 4 | low);
        } else {
            out[i] = static_cast<char>(rest & 0xFF);
            rest >>= 8;
        }
    }
    // Something left over means the value was too large: 100 in one BCD byte leaves 1. Cutting it
    // off would send a different number.
    if (rest != 0)
        return std::nullopt;
    if (!encoding.LeastFirst)
        std::reverse(out.begin(), out.end());
    return out;
}

// Takes the bytes from most to least significant whatever their stored order, multiplying the sum
// so far by 100 or 256. BCD 01 28, most significant first, gives 1 * 100 + 28 = 128.
std::optional<long long> DecodeValue(QByteArrayView bytes, const TEncoding& encoding)
{
    if (bytes.size() != encoding.Bytes)
        return std::nullopt;
    unsigned long long value = 0;
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const auto b = static_cast<unsigned char>(bytes[encoding.LeastFirst ? bytes.size() - 1 - k : k]);
        if (encoding.Kind == TEncoding::TKind::Bcd) {
            // A nibble of A to F is no decimal digit, so the whole value is refused, not only that
            // byte.
            if ((b >> 4) > 9 || (b & 0x0F) > 9)
                return std::nullopt;
            value = value * 100 + (b >> 4) * 10 + (b & 0x0F);
        } else {
            value = value * 256 + b;
        }
    }
    // Eight plain bytes may not fit a signed value.
    if (value > static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
        return std::nullopt;
    return static_cast<long long>(value);
}

// Each pass takes one token and moves i beyond it. $FE$RIG bcd1be[300] with part 300 at 12 and the
// default addresses gives FE 94 12.
TEncoded Encode(const QString& text, const TAddresses& addresses, const TPartValue& partValue)
{
    TEncoded out;
    // Dropping the bytes already built keeps a half-made command from reaching the caller.
    auto fail = [&](TTextError::TCode code, qsizetype at, int part = 0) {
        out.Bytes.clear();
        out.Error = TTextError{code, static_cast<int>(at), part};
        return out;
    };
    const QStringView t(text);
    qsizetype i = 0;
    while (i < t.size()) {
        if (IsSeparator(t[i])) {
            ++i;
            continue;
        }
        if (t[i] == u'$') {
            // The names are tried before the hex digits; they cannot be mistaken for a byte, as R
            // and P are not hex digits.
            if (StartsWithWord(t, i + 1, u"RIG")) {
                out.Bytes.append(static_cast<char>(addresses.Rig));
                i += 4;
            } else if (StartsWithWord(t, i + 1, u"PC")) {
                out.Bytes.append(static_cast<char>(addresses.Controller));
                i += 3;
            } else {
                const int b = HexByteAt(t, i);
                if (b < 0)
                    return fail(TTextError::TCode::BadHexByte, i);
                out.Bytes.append(static_cast<char>(b));
                i += 3;
            }
            continue;
        }
        // An encoding and a part: bcd5le[100].
        const qsizetype open = t.indexOf(u'[', i);
        // The word ends at the first character that is not an ASCII letter or digit, and the
        // bracket must follow at once.
        qsizetype wordEnd = i;
        while (wordEnd < t.size() && t[wordEnd].isLetterOrNumber() && t[wordEnd].unicode() < 128)
            ++wordEnd;
        if (wordEnd == i)
            return fail(TTextError::TCode::UnknownToken, i);
        // A valid encoding without its bracket, as in bcd5le alone, is a bad reference; another
        // word is an unknown token.
        if (open != wordEnd)
            return fail(ParseEncoding(t.mid(i, wordEnd - i)) ? TTextError::TCode::BadReference
                                                             : TTextError::TCode::UnknownToken,
                        i);
        const auto encoding = ParseEncoding(t.mid(i, open - i));
        const qsizetype close = t.indexOf(u']', open);
        // One to three characters in the brackets keep the part number at 999 or below.
        if (!encoding || close < 0 || close - open - 1 < 1 || close - open - 1 > 3)
            return fail(TTextError::TCode::BadReference, i);
        int part = 0;
        for (qsizetype k = open + 1; k < close; ++k) {
            if (!IsDigit(t[k]))
                return fail(TTextError::TCode::BadReference, i);
            part = part * 10 + (t[k].unicode() - u'0');
        }
        std::optional<long long> value = 0;
        if (partValue)
            value = partValue(part);
        // A value that is no number and one too large for the encoding end in the same error,
        // which also carries the part.
        const auto bytes = value ? EncodeValue(*value, *encoding) : std::nullopt;
        if (!bytes)
            return fail(TTextError::TCode::ValueDoesNotFit, i, part);
        out.Bytes.append(*bytes);
        i = close + 1;
    }
    return out;
}

QString ErrorText(const TTextError& error)
{
    const int at = error.Position + 1;
    switch (error.Code) {
    case TTextError::TCode::UnknownToken:
        return QCoreApplication::translate(
                   "CivText", "%1 文字目: $XX のバイト、$RIG、$PC、bcd5le[100] のような部品の値のどれでもありません")
            .arg(at);
    case TTextError::TCode::BadHexByte:
        return QCoreApplication::translate("CivText", "%1 文字目: $ の後に 16 進 2 桁 (または RIG、PC) がありません")
            .arg(at);
    case TTextError::TCode::BadReference:
        return QCoreApplication::translate("CivText",
                                           "%1 文字目: 部品の値は bcd5le[100] のように符号化と部品番号で書きます")
            .arg(at);
    case TTextError::TCode::ValueDoesNotFit:
        return QCoreApplication::translate("CivText", "%1 文字目: 部品 %2 の値がこの符号化に入りません")
            .arg(at)
            .arg(error.Part);
    }
    return {};
}

std::optional<TTextError> CheckSendText(const QString& text)
{
    // Zero fits every encoding, so only the form can fail.
    return Encode(text, {}, {}).Error;
}

// Each byte is exactly three characters, so blanks, commas and $RIG are refused here although
// Encode accepts them.
std::optional<QByteArray> ParseBytes(QStringView text)
{
    if (text.isEmpty() || text.size() % 3 != 0)
        return std::nullopt;
    QByteArray out;
    for (qsizetype i = 0; i < text.size(); i += 3) {
        const int b = text[i] == u'$' ? HexByteAt(text, i) : -1;
        if (b < 0)
            return std::nullopt;
        out.append(static_cast<char>(b));
    }
    return out;
}

bool IsReplyHead(QStringView text)
{
    const auto bytes = ParseBytes(text);
    return bytes && bytes->size() <= 2;
}

// 2 and bcd5le[100d] pass; bcd5le alone does not, since only a plain count may stand without a
// part list. What the list holds is not checked.
bool IsReplyRule(QStringView rule)
{
    const qsizetype open = rule.indexOf(u'[');
    const QStringView width = open < 0 ? rule : rule.left(open);
    bool count = !width.isEmpty();
    for (QChar c : width)
        count = count && IsDigit(c);
    if (open < 0)
        return count;
    if (!count && !ParseEncoding(width))
        return false;
    // The one closing bracket must be the last character, with at least one character between the
    // two: 2[] has size - open = 2 and fails.
    return rule.endsWith(u']') && rule.indexOf(u']') == rule.size() - 1 && rule.size() - open > 2;
}

QString Notation(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        // char may be signed, and a byte such as 0xFE would then give a negative table index.
        const auto b = static_cast<unsigned char>(c);
        out += u'$';
        out += QLatin1Char(kHex[b >> 4]);
        out += QLatin1Char(kHex[b & 0x0F]);
    }
    return out;
}

QString HexBytes(QByteArrayView bytes)
{
    QString out;
    out.reserve(bytes.size() * 3);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (!out.isEmpty())
            out += u' ';
        out += QLatin1Char(kHex[b >> 4]);
        out += QLatin1Char(kHex[b & 0x0F]);
    }
    return out;
}

QString CommandName(QByteArrayView body)
{
    if (body.isEmpty())
        return {};
    const auto cmd = static_cast<unsigned char>(body[0]);
    // -1 matches no sub-command, so a lone 0x14 is named by its default, level.
    const int sub = body.size() > 1 ? static_cast<unsigned char>(body[1]) : -1;
    switch (cmd) {
    case 0x00: return QStringLiteral("frequency (transceive)");
    case 0x01: return QStringLiteral("mode (transceive)");
    case 0x03: return QStringLiteral("frequency");
    case 0x04: return QStringLiteral("mode");
    case 0x05: return QStringLiteral("set frequency");
    case 0x06: return QStringLiteral("set mode");
    case 0x07: return QStringLiteral("VFO");
    case 0x0F: return QStringLiteral("split");
    case 0x14:
        switch (sub) {
        case 0x01: return QStringLiteral("AF gain");
        case 0x02: return QStringLiteral("RF gain");
        case 0x0A: return QStringLiteral("RF power");
        default: return QStringLiteral("level");
        }
    case 0x15:
        switch (sub) {
        case 0x02: return QStringLiteral("S meter");
        case 0x11: return QStringLiteral("power meter");
        case 0x12: return QStringLiteral("SWR meter");
        default: return QStringLiteral("meter");
        }
    case 0x19: return QStringLiteral("ID");
    case 0x1A: return sub == 0x06 ? QStringLiteral("data mode") : QStringLiteral("settings");
    case 0x1C: return sub == 0x00 ? QStringLiteral("PTT") : QStringLiteral("transceiver");
    case 0x25: return QStringLiteral("VFO frequency");
    case 0x26: return QStringLiteral("VFO mode");
    case 0xFA: return QStringLiteral("NG");
    case 0xFB: return QStringLiteral("OK");
    default: return {};
    }
}

// Skips the leading FE bytes and two addresses: in FE FE 94 E0 03 FD, at stops at 2 and the
// command is at index 4. The closing FD goes along to CommandName, where it stands as the
// sub-command when nothing else follows the command. A frame too short for a command is shown as
// hex alone.
QString DescribeFrame(QByteArrayView frame)
{
    qsizetype at = 0;
    while (at < frame.size() && static_cast<unsigned char>(frame[at]) == 0xFE)
        ++at;
    const QString name = at + 2 < frame.size() ? CommandName(frame.sliced(at + 2)) : QString();
    const QString hex = HexBytes(frame);
    return name.isEmpty() ? hex : hex + QStringLiteral(" (") + name + u')';
}

}   // namespace CivText
