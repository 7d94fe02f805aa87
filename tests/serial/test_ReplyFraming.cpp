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

Framed FeedChunks(const std::vector<std::string>& chunks, const QString& terminator, bool ignoreNul = true)
{
    TReplyFramer framer;
    Framed out;
    TReplyFramer::TSource source{[&] { return terminator; }, [&] { return ignoreNul; }};
    for (const std::string& chunk : chunks)
        framer.Feed(chunk.data(), static_cast<int>(chunk.size()), source,
                    [&](const QString& r) { out.replies.push_back(r.toLatin1().toStdString()); });
    out.rest = framer.Buffer().toLatin1().toStdString();
    return out;
}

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
    EXPECT_EQ(FeedChunks({thousand}, ";").rest.size(), 1000u);

    // The 1001st character empties the buffer; the next terminator ends a
    // reply made only of what came after.
    const Framed got = FeedChunks({thousand + "y", "AB;"}, ";");
    EXPECT_EQ(got.replies, std::vector<std::string>{"AB"});
    EXPECT_EQ(got.rest, "");
}

TEST(ReplyFramingBound, EndlessStreamNeverGrowsPastTheBound)
{
    TReplyFramer framer;
    const std::string chunk(4096, 'z');
    int replies = 0;
    for (int i = 0; i < 100; ++i) {
        framer.Feed(chunk.data(), static_cast<int>(chunk.size()), {}, [&](const QString&) { ++replies; });
        ASSERT_LE(framer.Buffer().size(), TReplyFramer::MaxReplyLength);
    }
    EXPECT_EQ(replies, 0);
}

TEST(ReplyFramingSource, TerminatorIsAskedAtEveryByte)
{
    // A handler that changes the terminator between two replies of one event.
    TReplyFramer framer;
    QString terminator = QStringLiteral(";");
    std::vector<std::string> replies;
    const std::string bytes = "AB;CD\r\nEF;";
    framer.Feed(bytes.data(), static_cast<int>(bytes.size()), {[&] { return terminator; }, nullptr},
                [&](const QString& r) {
                    replies.push_back(r.toStdString());
                    terminator = QStringLiteral("CR+LF");
                });
    EXPECT_EQ(replies, (std::vector<std::string>{"AB", "CD"}));
    EXPECT_EQ(framer.Buffer().toStdString(), "EF;");
}

TEST(ReplyFramingSource, HandlerThatFeedsAgainSeesAFreshBuffer)
{
    TReplyFramer framer;
    std::vector<std::string> replies;
    bool nested = false;
    TReplyFramer::TReplyHandler handler = [&](const QString& r) {
        replies.push_back(r.toStdString());
        if (!nested) {
            nested = true;
            framer.Feed("XY;", 3, {}, handler);
        }
    };
    framer.Feed("AB;CD;", 6, {}, handler);
    EXPECT_EQ(replies, (std::vector<std::string>{"AB", "XY", "CD"}));
}

}   // namespace
