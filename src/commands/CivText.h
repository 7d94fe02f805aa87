#pragma once
// Icom CI-V in the command tables: the notation of bytes in send and receive
// entries and the encodings of part values. No toolkit, no state.
//
// A send entry of a CI-V table is read as bytes:
//   $FE        one byte by value, two hex digits (either case)
//   $RIG $PC   the radio's and the controller's address (settings)
//   bcd5le[100]  part 100's value as 5 bytes of BCD, least significant pair
//              first (a frequency); bcd2be[300] 2 bytes of BCD, most
//              significant first (a level); bin1[300] one plain byte;
//              bin2le / bin2be plain bytes in either order
// Blanks and commas between them are ignored, so the three fields of the
// send editor (command, parameter, separator) can hold, for instance,
// "$FE$FE$RIG$PC$05", "bcd5le[100]" and "$FD".
//
// A receive entry's head is the reply's command byte, or command and
// sub-command, in the same notation ("$03", "$15$02"); its rules use the
// encodings as widths: "bcd5le[100d]" cuts 5 bytes into dial 100,
// "bcd1be[240;241]" reads one byte as the selector, "2" skips 2 bytes.
// Replies and commands travel through the program as texts whose characters
// are the bytes (Latin-1).
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <functional>
#include <optional>

namespace CivText {

// The longest encoded value: 8 bytes hold 16 BCD digits.
inline constexpr int MaxValueBytes = 8;

struct TEncoding {
    enum class TKind { Bcd, Binary };
    TKind Kind = TKind::Bcd;
    int Bytes = 1;
    bool LeastFirst = false;   // "le": the least significant byte (or pair) first
    bool operator==(const TEncoding&) const = default;
};

// "bcd5le", "BCD2BE", "bin1" (one byte, no order needed), "bin2le"; nullopt
// for anything else or a byte count outside 1 to MaxValueBytes.
std::optional<TEncoding> ParseEncoding(QStringView text);

// The value in the encoding; nullopt when it is negative or has more digits
// (or bits) than the bytes hold.
std::optional<QByteArray> EncodeValue(long long value, const TEncoding& encoding);
// The bytes back to the value; nullopt when a BCD nibble is above 9 or the
// byte count differs from the encoding's.
std::optional<long long> DecodeValue(QByteArrayView bytes, const TEncoding& encoding);

struct TAddresses {
    std::uint8_t Rig = 0x94;
    std::uint8_t Controller = 0xE0;
};

// Why a send text could not be read; Position is the 0-based character of
// the text where the reading stopped.
struct TTextError {
    enum class TCode {
        UnknownToken,   // neither $XX, $RIG, $PC nor an encoding with a part
        BadHexByte,   // "$" not followed by two hex digits or a name
        BadReference,   // a part reference without a valid encoding or part number
        ValueDoesNotFit,   // a part's value the encoding cannot hold (or not a number)
    };
    TCode Code = TCode::UnknownToken;
    int Position = 0;
    int Part = 0;   // ValueDoesNotFit: the part
};

struct TEncoded {
    QByteArray Bytes;
    std::optional<TTextError> Error;
};

// A part's current value as an integer; nullopt when it is not one.
using TPartValue = std::function<std::optional<long long>(int part)>;

// Reads a send text into bytes. partValue may be empty: every reference then
// reads as 0 (for checking a text's form alone).
TEncoded Encode(const QString& text, const TAddresses& addresses, const TPartValue& partValue);

// The error for the user (the monitor, the editors), its position counted from 1.
QString ErrorText(const TTextError& error);

// Only the form of a send text (as the editors check it): nullopt when it reads.
std::optional<TTextError> CheckSendText(const QString& text);

// A text made only of $XX bytes ("$FB", "$15$02"); nullopt otherwise.
std::optional<QByteArray> ParseBytes(QStringView text);
// A receive entry's head: one or two $XX bytes.
bool IsReplyHead(QStringView text);
// A receive rule of a CI-V table reads: a skip (a byte count), or a width
// (a count or an encoding) with a bracketed part list.
bool IsReplyRule(QStringView rule);

// Bytes as the notation writes them: "$15$02".
QString Notation(QByteArrayView bytes);
// Bytes as the monitor shows them: "FE FE 94 E0 03 FD".
QString HexBytes(QByteArrayView bytes);
// What a frame's command does, from the bytes after the addresses (command,
// sub-command, data); empty for a command this list does not know.
QString CommandName(QByteArrayView body);

// A whole frame for the monitor: its bytes in hex and, when known, what its
// command does ("FE FE 94 E0 03 FD (frequency)").
QString DescribeFrame(QByteArrayView frame);

// Texts whose characters are bytes, both ways.
inline QByteArray BytesOf(const QString& text) { return text.toLatin1(); }
inline QString TextOf(QByteArrayView bytes) { return QString::fromLatin1(bytes.data(), bytes.size()); }

}   // namespace CivText
