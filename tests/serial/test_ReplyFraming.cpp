/*
 * Pins how received bytes are cut into replies, first by a text terminator and later, in binary
 * mode, into CI-V frames. The table tests feed their chunks in order to one TReplyFramer, so a
 * later chunk continues from whatever the previous Feed left in the buffer. They compare both what
 * the callback received and what stayed behind. CI-V frames go one step further, through
 * CivFrames::Classify, before they are compared. The other tests cover the length bound and
 * handlers that call back into the framer while Feed is still running.
 */
#include "CivFrames.h"
#include "ReplyFraming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds each chunk as one receive event and collects the replies.
struct Framed {
    std::vector<std::string> replies;
    std::string rest;
};

// One framer lives across all chunks, with both rules set before the first byte. Latin-1 maps each
// byte 00 to FF to one character and back, so high bytes and NULs reach the comparison unchanged.
Framed FeedChunks(const std::vector<std::string>& chunks, const QString& terminator, bool ignoreNul = true)
{
    TReplyFramer framer;
    framer.SetTerminator(terminator);
    framer.SetIgnoreNul(ignoreNul);
    Framed out;
    for (const std::string& chunk : chunks)
        framer.Feed(chunk.data(), static_cast<int>(chunk.size()),
                    [&](const QString& r) { out.replies.push_back(r.toLatin1().toStdString()); });
    out.rest = framer.Buffer().toLatin1().toStdString();
    return out;
}

// The chunks are std::string because a row may hold a NUL; the terminator is given by name, or as
// the character itself for the semicolon.
struct FrameCase {
    const char* name;
    const char* terminator;
    std::vector<std::string> chunks;
    bool ignoreNul;
    std::vector<std::string> replies;
    std::string rest;
};

class ReplyFramingTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ReplyFramingTest, CutsTheStream)
{
    const FrameCase& c = GetParam();
    const Framed got = FeedChunks(c.chunks, QString::fromLatin1(c.terminator), c.ignoreNul);
    EXPECT_EQ(got.replies, c.replies);
    EXPECT_EQ(got.rest, c.rest);
}

using S = std::string;
// In reply_split_in_three, "F", "A0001" and "4250000;I" join to FA00014250000 and the "I" waits
// for the next event. The NUL rows pass a length, since a plain C string would stop at the NUL.
// The ETX literal is split because a hex escape takes every hex digit after it and would swallow
// "CD".
const FrameCase kFrameCases[] = {
    {"two_replies_in_one_event", ";", {"AB;CD;"}, true, {"AB", "CD"}, ""},
    {"reply_split_over_events", ";", {"AB", ";"}, true, {"AB"}, ""},
    {"reply_split_in_three", ";", {"F", "A0001", "4250000;I"}, true, {"FA00014250000"}, "I"},
    {"partial_reply_is_kept", ";", {"FA123"}, true, {}, "FA123"},
    {"empty_reply_between_terminators", ";", {";;"}, true, {"", ""}, ""},
    {"crlf_drops_the_cr", "CR+LF", {"AB\r\n"}, true, {"AB"}, ""},
    {"crlf_lone_lf_ends_a_reply", "CR+LF", {"AB\nCD\r\n"}, true, {"AB", "CD"}, ""},
    {"crlf_cr_split_from_lf", "CR+LF", {"AB\r", "\n"}, true, {"AB"}, ""},
    {"crlf_inner_cr_is_kept", "CR+LF", {"A\rB\r\n"}, true, {"A\rB"}, ""},
    {"crlf_letter_case_ignored", "cr+lf", {"AB\r\n"}, true, {"AB"}, ""},
    {"semicolon_not_a_terminator_under_crlf", "CR+LF", {"A;B\r\n"}, true, {"A;B"}, ""},
    {"cr", "CR", {"AB\rCD\r"}, true, {"AB", "CD"}, ""},
    {"lf", "LF", {"AB\nCD"}, true, {"AB"}, "CD"},
    {"etx_typed_in_lower_case",
     "etx",
     {S("AB\x03"
        "CD\x03")},
     true,
     {"AB", "CD"},
     ""},
    {"unknown_terminator_never_ends", "EOT", {"AB;CD\r\n"}, true, {}, "AB;CD\r\n"},
    {"nul_dropped_when_ignored", ";", {S("A\0B;", 4)}, true, {"AB"}, ""},
    {"nul_kept_when_not_ignored", ";", {S("A\0B;", 4)}, false, {S("A\0B", 3)}, ""},
    {"high_bytes_are_kept", ";", {"\xB1\xFF;"}, true, {"\xB1\xFF"}, ""},
};

INSTANTIATE_TEST_SUITE_P(All, ReplyFramingTest, ::testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReplyFramingBound, ThousandCharactersAreKeptTheNextEmptiesTheBuffer)
{
    const std::string thousand(1000, 'x');
    // Exactly 1000 characters is still within the bound, so nothing may be dropped yet.
    EXPECT_EQ(FeedChunks({thousand}, ";").rest.size(), 1000u);

    // The 1001st character empties the buffer; the next terminator ends a
    // reply made only of what came after.
    const Framed got = FeedChunks({thousand + "y", "AB;"}, ";");
    EXPECT_EQ(got.replies, std::vector<std::string>{"AB"});
    EXPECT_EQ(got.rest, "");
}

// No terminator ever comes in 100 chunks of 4096 characters. The bound is checked after each Feed,
// and one chunk is longer than a full buffer, so the framer has to apply it while it walks through
// a chunk and not just between events.
TEST(ReplyFramingBound, EndlessStreamNeverGrowsPastTheBound)
{
    TReplyFramer framer;
    const std::string chunk(4096, 'z');
    int replies = 0;
    for (int i = 0; i < 100; ++i) {
        framer.Feed(chunk.data(), static_cast<int>(chunk.size()), [&](const QString&) { ++replies; });
        ASSERT_LE(framer.Buffer().size(), TReplyFramer::MaxReplyLength);
    }
    EXPECT_EQ(replies, 0);
}

// "AB" is cut by the semicolon, the rule a new framer starts with. The handler then switches to
// CR+LF, so "CD" ends at the line feed without its CR, and "EF;" stays in the buffer because the
// semicolon is now plain data.
TEST(ReplyFramingRule, ChangedByAHandlerItHoldsFromTheNextByte)
{
    // A handler that changes the terminator between two replies of one event.
    TReplyFramer framer;
    std::vector<std::string> replies;
    const std::string bytes = "AB;CD\r\nEF;";
    framer.Feed(bytes.data(), static_cast<int>(bytes.size()), [&](const QString& r) {
        replies.push_back(r.toStdString());
        framer.SetTerminator(QStringLiteral("CR+LF"));
    });
    EXPECT_EQ(replies, (std::vector<std::string>{"AB", "CD"}));
    EXPECT_EQ(framer.Buffer().toStdString(), "EF;");
}

// The reply has to leave the buffer before the handler runs; otherwise the nested "XY" would be
// appended to "AB". The inner Feed finishes first, then the outer one goes on with its remaining
// bytes, which gives AB, XY, CD.
TEST(ReplyFramingRule, HandlerThatFeedsAgainSeesAFreshBuffer)
{
    TReplyFramer framer;
    std::vector<std::string> replies;
    bool nested = false;
    TReplyFramer::TReplyHandler handler = [&](const QString& r) {
        replies.push_back(r.toStdString());
        // Without this flag each nested reply would feed another one and the recursion would not
        // end.
        if (!nested) {
            nested = true;
            framer.Feed("XY;", 3, handler);
        }
    };
    framer.Feed("AB;CD;", 6, handler);
    EXPECT_EQ(replies, (std::vector<std::string>{"AB", "XY", "CD"}));
}

// CI-V: frames cut at FD and sorted by what they are. Each case is the
// stream in chunks (hex); the result lists every frame as its kind and body.
struct CivCase {
    const char* name;
    std::vector<const char*> chunks;
    std::vector<std::string> frames;   // "kind:body hex"
    std::string rest;   // hex
};

// A kind with no case here comes out as "?", which matches no row, so the comparison fails
// visibly.
std::string KindName(CivFrames::TKind k)
{
    switch (k) {
    case CivFrames::TKind::Reply: return "reply";
    case CivFrames::TKind::Echo: return "echo";
    case CivFrames::TKind::Collision: return "collision";
    case CivFrames::TKind::Foreign: return "foreign";
    case CivFrames::TKind::Malformed: return "malformed";
    }
    return "?";
}

class CivFramingTest : public ::testing::TestWithParam<CivCase> {};

// fromHex skips characters that are not hex digits, so the blanks in the rows are for the reader
// only. Classify gets the radio's address 94 and then the controller's own address E0: a frame E0
// 94 runs from radio to controller and is a reply, while 94 E0 is the controller's own frame
// coming back as an echo.
TEST_P(CivFramingTest, CutsAndSortsTheFrames)
{
    const CivCase& c = GetParam();
    TReplyFramer framer;
    framer.SetBinary(true);
    std::vector<std::string> frames;
    for (const char* chunk : c.chunks) {
        const QByteArray bytes = QByteArray::fromHex(chunk);
        framer.Feed(bytes.data(), static_cast<int>(bytes.size()), [&](const QString& r) {
            const CivFrames::TFrame f = CivFrames::Classify(r.toLatin1(), 0x94, 0xE0);
            frames.push_back(KindName(f.Kind) + ":" + f.Body.toHex().toUpper().toStdString());
        });
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(framer.Buffer().toLatin1().toHex().toUpper().toStdString(), c.rest);
}

// The body leaves out preamble, addresses and the closing FD. In frame_without_its_end the first
// frame has no FD, so both arrive as one cut, and the later preamble decides: only FB is reported.
// Address 00 as the destination still counts as a reply when 94 sent it, while A2 as destination
// or 58 as sender makes the frame foreign.
const CivCase kCivCases[] = {
    {"frequency_reply", {"FEFEE09403 0040071400 FD"}, {"reply:030040071400"}, ""},
    {"split_over_three_reads", {"FEFE", "E094030040", "071400FD"}, {"reply:030040071400"}, ""},
    {"two_in_one_read", {"FEFEE094FBFD FEFEE0941502 0120FD"}, {"reply:FB", "reply:15020120"}, ""},
    {"refusal", {"FEFEE094FAFD"}, {"reply:FA"}, ""},
    {"own_echo_then_the_answer", {"FEFE94E003FD", "FEFEE094030040071400FD"}, {"echo:03", "reply:030040071400"}, ""},
    {"collision", {"FEFEFCFCFCFD", "FEFE94E0FCFD"}, {"collision:", "collision:"}, ""},
    {"stray_bytes_before_the_preamble", {"0012FEFEFEE094FBFD"}, {"reply:FB"}, ""},
    {"frame_without_its_end", {"FEFEE09403004007", "FEFEE094FBFD"}, {"reply:FB"}, ""},
    {"transceive_to_everyone", {"FEFE0094000040071400FD"}, {"reply:000040071400"}, ""},
    {"another_radio_on_the_bus", {"FEFEE0A2FBFD", "FEFE5894FBFD"}, {"foreign:FB", "foreign:FB"}, ""},
    {"no_preamble_or_no_command", {"0102FD", "FEFEE094FD"}, {"malformed:", "malformed:"}, ""},
    {"nul_bytes_are_data", {"FEFEE094150200 00FD"}, {"reply:15020000"}, ""},
    {"partial_frame_is_kept", {"FEFEE09403"}, {}, "FEFEE09403"},
};

INSTANTIATE_TEST_SUITE_P(All, CivFramingTest, ::testing::ValuesIn(kCivCases),
                         [](const auto& info) { return std::string(info.param.name); });

// SetBinary must leave the terminator alone. While it is on, FD ends a frame and the CR is data,
// giving "A\r"; once off, the CR set at the start ends replies again and FD is data, giving
// "B\xFD".
TEST(CivFraming, SwitchedOffTheTextRuleComesBack)
{
    TReplyFramer framer;
    framer.SetTerminator(QStringLiteral("CR"));
    framer.SetBinary(true);
    std::vector<std::string> replies;
    auto collect = [&](const QString& r) { replies.push_back(r.toLatin1().toStdString()); };
    framer.Feed("A\r\xFD", 3, collect);
    framer.SetBinary(false);
    framer.Feed("B\xFD\r", 3, collect);
    EXPECT_EQ(replies, (std::vector<std::string>{"A\r", "B\xFD"}));
}

}   // namespace
