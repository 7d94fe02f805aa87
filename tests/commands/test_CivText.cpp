/*
 * Checks the text form of CI-V commands in both directions: numbers to and from BCD or plain
 * bytes, whole send texts to frames, and bytes back to readable notation. Two tables drive the
 * larger part, one for single values and one for send texts, and in both a null bytes field marks
 * a case that must be refused. The remaining tests cover what the tables leave out, such as
 * malformed encoding names, bytes that cannot be decoded, the form of receive entries and the
 * names shown for commands.
 */
#include "CivText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace CivText;

namespace {

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// One value and its wire form. A case with bytes is run both ways, a refused one only through
// EncodeValue.
struct ValueCase {
    const char* name;
    const char* encoding;
    long long value;
    const char* bytes;   // hex; nullptr: refused
};

// The digit in an encoding's name counts bytes, and a BCD byte holds two decimal digits. So bcd5le
// has room for ten: 14074000 is padded to 0014074000, cut into 00 14 07 40 00 and sent from the
// low end as 00 40 07 14 00. The rows on either side of each limit pin where refusal begins.
const ValueCase kValueCases[] = {
    {"frequency_lsb_first", "bcd5le", 14074000, "0040071400"},
    {"frequency_zero", "bcd5le", 0, "0000000000"},
    {"frequency_largest_that_fits", "bcd5le", 9999999999, "9999999999"},
    {"frequency_one_digit_too_many", "bcd5le", 10000000000, nullptr},
    {"level_msb_first", "bcd2be", 120, "0120"},
    {"level_top", "bcd2be", 255, "0255"},
    {"level_largest_that_fits", "bcd2be", 9999, "9999"},
    {"level_too_many_digits", "bcd2be", 10000, nullptr},
    {"bcd_lsb_first_two_bytes", "bcd2le", 1234, "3412"},
    {"one_bcd_byte", "bcd1be", 17, "17"},
    {"negative_refused", "bcd2be", -1, nullptr},
    {"plain_byte", "bin1", 0xA4, "A4"},
    {"plain_byte_largest", "bin1", 255, "FF"},
    {"plain_byte_too_large", "bin1", 256, nullptr},
    {"plain_two_bytes_msb_first", "bin2be", 0x1234, "1234"},
    {"plain_two_bytes_lsb_first", "bin2le", 0x1234, "3412"},
    {"case_ignored", "BCD5LE", 7074000, "0040070700"},
};

class CivValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(CivValueTest, EncodesAndDecodes)
{
    const ValueCase& c = GetParam();
    const auto encoding = ParseEncoding(QString::fromLatin1(c.encoding));
    ASSERT_TRUE(encoding);
    const auto bytes = EncodeValue(c.value, *encoding);
    // A refused case ends here, as there are no bytes to decode.
    if (!c.bytes) {
        EXPECT_FALSE(bytes) << bytes->toHex().toStdString();
        return;
    }
    ASSERT_TRUE(bytes);
    // toHex gives lower case while the table is in upper case.
    EXPECT_EQ(bytes->toHex().toUpper().toStdString(), c.bytes);
    EXPECT_EQ(DecodeValue(*bytes, *encoding), c.value);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(All, CivValueTest, ::testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CivEncoding, NamesOutsideTheFormAreRefused)
{
    // Byte counts 0 and 9 are refused while 8 passes below. More than one byte needs le or be, so
    // "bin2" fails where "bin1" is fine.
    for (const char* bad : {"", "bcd", "bcd0le", "bcd9le", "bcd5", "bcd5xx", "bin2", "hex1", "bcd-1le", "bcd5lee"})
        EXPECT_FALSE(ParseEncoding(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(ParseEncoding(u"bin1"), (TEncoding{TEncoding::TKind::Binary, 1, false}));
    EXPECT_EQ(ParseEncoding(u"bcd8le"), (TEncoding{TEncoding::TKind::Bcd, 8, true}));
}

TEST(CivDecode, BytesThatAreNotBcdOrOfAnotherCountGiveNoValue)
{
    // A hex digit above 9 spoils a BCD byte in either half: 0A has it low, A0 high.
    EXPECT_FALSE(DecodeValue(Hex("0A"), *ParseEncoding(u"bcd1be")));
    EXPECT_FALSE(DecodeValue(Hex("A0"), *ParseEncoding(u"bcd1be")));
    // Two bytes where the encoding asks for five: a short field is refused, not padded.
    EXPECT_FALSE(DecodeValue(Hex("0040"), *ParseEncoding(u"bcd5le")));
    EXPECT_EQ(DecodeValue(Hex("FF"), *ParseEncoding(u"bin1")), 255);
    // Eight plain bytes with the top bit set do not fit the value.
    EXPECT_FALSE(DecodeValue(Hex("FFFFFFFFFFFFFFFF"), *ParseEncoding(u"bin8be")));
}

// One send text with either its frame or its error. The code and position count only when bytes is
// null; the position is the zero-based index where the offending token starts, not the bad
// character inside it.
struct TextCase {
    const char* name;
    const char* text;
    const char* bytes;   // hex; nullptr: an error
    TTextError::TCode code = TTextError::TCode::UnknownToken;
    int position = 0;
};

// Blanks and commas both separate fields, and neither is needed between $ bytes. In "$14$01
// bcd2be[302]" the two bytes fill 0 to 5 and the blank is 6, so the error is at 7.
const TextCase kTextCases[] = {
    {"read_frequency", "$FE$FE$RIG$PC$03$FD", "FEFE94E003FD"},
    {"set_frequency_in_three_fields", "$FE$FE$RIG$PC$05,bcd5le[100],$FD", "FEFE94E0050040071400FD"},
    {"blanks_and_lower_case", " $fe $fe $rig $pc $14$01 bcd2be[300] $fd ", "FEFE94E014010120FD"},
    {"plain_byte_of_a_part", "$06 bin1[301] $01", "060201"},
    {"empty_text_is_no_bytes", " , ,", ""},
    {"dollar_without_hex", "$FE$G1", nullptr, TTextError::TCode::BadHexByte, 3},
    {"dollar_at_the_end", "$FE$F", nullptr, TTextError::TCode::BadHexByte, 3},
    {"word_that_is_no_token", "$FE FA", nullptr, TTextError::TCode::UnknownToken, 4},
    {"bare_digits", "$05 14074000", nullptr, TTextError::TCode::UnknownToken, 4},
    {"reference_without_encoding", "$05[100]", nullptr, TTextError::TCode::UnknownToken, 3},
    {"reference_with_bad_encoding", "bcd5xx[100]", nullptr, TTextError::TCode::BadReference, 0},
    {"encoding_without_reference", "bcd5le", nullptr, TTextError::TCode::BadReference, 0},
    {"reference_not_closed", "bcd5le[100", nullptr, TTextError::TCode::BadReference, 0},
    {"part_not_a_number", "bcd5le[1x0]", nullptr, TTextError::TCode::BadReference, 0},
    {"part_of_four_digits", "bcd5le[1000]", nullptr, TTextError::TCode::BadReference, 0},
    {"value_too_large", "$14$01 bcd2be[302]", nullptr, TTextError::TCode::ValueDoesNotFit, 7},
    {"value_not_a_number", "bin1[303]", nullptr, TTextError::TCode::ValueDoesNotFit, 0},
};

class CivTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CivTextTest, ReadsTheText)
{
    const TextCase& c = GetParam();
    // Part 302 holds 10000, one digit too many for bcd2be, and 303 has no number at all; both must
    // end in ValueDoesNotFit.
    const std::map<int, std::optional<long long>> parts = {
        {100, 14074000}, {300, 120}, {301, 2}, {302, 10000}, {303, std::nullopt}};
    const TEncoded got = Encode(QString::fromLatin1(c.text), TAddresses{0x94, 0xE0}, [&](int part) {
        const auto it = parts.find(part);
        return it == parts.end() ? std::optional<long long>(0) : it->second;
    });
    if (c.bytes) {
        EXPECT_FALSE(got.Error);
        EXPECT_EQ(got.Bytes.toHex().toUpper().toStdString(), c.bytes);
        return;
    }
    ASSERT_TRUE(got.Error);
    EXPECT_EQ(got.Error->Code, c.code);
    EXPECT_EQ(got.Error->Position, c.position);
    // An error leaves no partial frame: bytes read before the bad token are dropped too.
    EXPECT_TRUE(got.Bytes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(All, CivTextTest, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CivText, AddressesComeFromTheSettings)
{
    // The text refers to no part, so an empty reader will do.
    const TEncoded got = Encode(QStringLiteral("$RIG$PC"), TAddresses{0xA4, 0xE1}, {});
    EXPECT_EQ(got.Bytes, Hex("A4E1"));
}

TEST(CivText, CheckingTheFormIgnoresThePartsValues)
{
    // The check returns the error, so false means the form is good. No part values are passed in.
    EXPECT_FALSE(CheckSendText(QStringLiteral("$FE$FE$RIG$PC$05 bcd5le[100] $FD")));
    // Asserted first because the next line dereferences the result.
    ASSERT_TRUE(CheckSendText(QStringLiteral("$FE$ZZ")));
    EXPECT_EQ(CheckSendText(QStringLiteral("$FE$ZZ"))->Code, TTextError::TCode::BadHexByte);
}

TEST(CivText, HeadsAndRulesOfReceiveEntries)
{
    // A head is one or two $ bytes with nothing between them, in either case of letters.
    for (const char* good : {"$03", "$15$02", "$fb"})
        EXPECT_TRUE(IsReplyHead(QString::fromLatin1(good))) << good;
    for (const char* bad : {"", "$", "$1", "$15$02$03", "FA", "$15 $02", "$1G"})
        EXPECT_FALSE(IsReplyHead(QString::fromLatin1(bad))) << bad;

    // A rule may start with a plain number instead of an encoding, and only then may the brackets
    // be left out: "2" passes, "bcd5le" does not.
    for (const char* good : {"2", "bcd5le[100d]", "bcd1be[240;241;000]", "1[250]", "bin1[301d]"})
        EXPECT_TRUE(IsReplyRule(QString::fromLatin1(good))) << good;
    for (const char* bad : {"", "x", "bcd5le", "bcd5le[]", "bcd5le[100d", "bcd5le[100d]x", "bcd9le[100d]", "[100d]"})
        EXPECT_FALSE(IsReplyRule(QString::fromLatin1(bad))) << bad;
}

TEST(CivText, NotationHexAndNamesOfBytes)
{
    EXPECT_EQ(Notation(Hex("1502")), QStringLiteral("$15$02"));
    EXPECT_EQ(ParseBytes(Notation(Hex("00FFA4"))), Hex("00FFA4"));
    EXPECT_EQ(HexBytes(Hex("FEFE94E003FD")), QStringLiteral("FE FE 94 E0 03 FD"));
    EXPECT_EQ(HexBytes({}), QString());
    EXPECT_EQ(CommandName(Hex("1502")), QStringLiteral("S meter"));
    EXPECT_EQ(CommandName(Hex("03")), QStringLiteral("frequency"));
    EXPECT_EQ(CommandName(Hex("FA")), QStringLiteral("NG"));
    // An unknown command has an empty name, and DescribeFrame then leaves out the brackets.
    EXPECT_EQ(CommandName(Hex("77")), QString());
    // The name comes from 15 02 after the two addresses; the data byte 11 does not disturb the
    // lookup.
    EXPECT_EQ(DescribeFrame(Hex("FEFE94E0150211FD")), QStringLiteral("FE FE 94 E0 15 02 11 FD (S meter)"));
    EXPECT_EQ(DescribeFrame(Hex("FEFE94E077FD")), QStringLiteral("FE FE 94 E0 77 FD"));
    // Too short to hold a command, so only the hex is shown.
    EXPECT_EQ(DescribeFrame(Hex("FEFE")), QStringLiteral("FE FE"));
    // Zero and bytes above 7F must survive the trip through text.
    EXPECT_EQ(TextOf(BytesOf(TextOf(Hex("00FE7F80")))), TextOf(Hex("00FE7F80")));
}

}   // namespace
