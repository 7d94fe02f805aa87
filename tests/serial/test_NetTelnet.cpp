// The telnet byte handling of the network device, table by table: what the
// server's bytes become (data, the answers we owe, what it reported), split
// at every place between two reads, and what data and line settings become
// on their way to the server.
#include "TelnetCodec.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Telnet;

// Takes ints so that telnet constants, character literals and a plain 0 can stand in one list. A
// NUL inside stays a byte of the string, where a bare literal handed to std::string would end at
// it.
std::string B(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s.push_back(static_cast<char>(b));
    return s;
}

// Makes control bytes readable in a failed comparison: a CR and a NUL come out as "0d 00 ".
std::string Hex(const std::string& s)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Unsigned on purpose: with a signed char a byte such as 0xff would shift to a negative index
    // into digits. As it is, 0xff gives 15 and 15, so "ff ".
    for (unsigned char c : s) {
        out += digits[c >> 4];
        out += digits[c & 15];
        out += ' ';
    }
    return out;
}

// The two ways out of the codec: Data is for whoever reads the port, Reply has to go back to the
// server.
struct TReceived {
    std::string Data;
    std::string Reply;
};

// A codec after its opening offers, fed the input in the chunks given.
TReceived Feed(TTelnetCodec& codec, const std::vector<std::string>& chunks)
{
    TReceived r;
    // Each call gets the same two strings, so the expected values hold only if Receive appends to
    // them. What is left of a command cut off at the end of a chunk has to live in the codec
    // itself.
    for (const std::string& chunk : chunks)
        codec.Receive(chunk.data(), chunk.size(), r.Data, r.Reply);
    return r;
}

// Data, Reply and the two states are what must hold after the whole Input, however it was cut. A
// ServerBitRate of -1 means that no rate was reported.
struct TReceiveCase {
    const char* Name;
    std::string Input;
    std::string Data;
    std::string Reply;
    TTelnetCodec::TComPort ComPort;
    long ServerBitRate;
};

// Replies are empty where the server only answers an offer Start has made, and filled where it
// brings up something we do not do. A rate arrives as four bytes, high byte first: 0, 0, 0x4b, 0
// is 75 * 256 = 19200. An IAC within it is doubled, so four of them stand for 0xff 0xff, which is
// 65535. In the overlong case -1 shows that the block was dropped whole and not read as a rate
// from its first bytes.
const TReceiveCase kReceiveCases[] = {
    {"PlainData", "FA00007074000;", "FA00007074000;", "", TTelnetCodec::TComPort::Pending, -1},
    {"DoubledIacIsOneDataByte", B({'A', IAC, IAC, 'B'}), B({'A', IAC, 'B'}), "", TTelnetCodec::TComPort::Pending, -1},
    {"ComPortAccepted", B({IAC, DO, OptComPort}), "", "", TTelnetCodec::TComPort::Agreed, -1},
    {"ComPortAcceptedTwiceIsAnsweredNever", B({IAC, DO, OptComPort, IAC, DO, OptComPort}), "", "",
     TTelnetCodec::TComPort::Agreed, -1},
    {"ComPortRefused", B({IAC, DONT, OptComPort}), "", "", TTelnetCodec::TComPort::Refused, -1},
    {"ServerEchoIsDeclined", B({IAC, WILL, OptEcho}), "", B({IAC, DONT, OptEcho}), TTelnetCodec::TComPort::Pending, -1},
    {"EchoAskedOfUsIsDeclined", B({IAC, DO, OptEcho}), "", B({IAC, WONT, OptEcho}), TTelnetCodec::TComPort::Pending,
     -1},
    {"UnknownOptionIsDeclined", B({IAC, DO, 24, IAC, WILL, 31}), "", B({IAC, WONT, 24, IAC, DONT, 31}),
     TTelnetCodec::TComPort::Pending, -1},
    {"NotDoingWhatWeDoNotDoNeedsNoAnswer", B({IAC, DONT, OptEcho, IAC, WONT, OptEcho}), "", "",
     TTelnetCodec::TComPort::Pending, -1},
    // What ser2net's telnet(rfc2217) accepter sends when a client connects.
    {"Ser2netOpening",
     B({IAC, WILL, OptSuppressGoAhead, IAC, DO,   OptSuppressGoAhead, IAC, WILL, OptEcho,   IAC, DONT, OptEcho,
        IAC, DO,   OptBinary,          IAC, WILL, OptBinary,          IAC, DO,   OptComPort}),
     "", B({IAC, DONT, OptEcho}), TTelnetCodec::TComPort::Agreed, -1},
    {"ServerReportsItsRate", B({IAC, SB, OptComPort, 101, 0, 0, 0x4b, 0, IAC, SE, 'X'}), "X", "",
     TTelnetCodec::TComPort::Pending, 19200},
    {"RateWithIacBytesInside", B({IAC, SB, OptComPort, 101, 0, 0, IAC, IAC, IAC, IAC, IAC, SE}), "", "",
     TTelnetCodec::TComPort::Pending, 65535},
    {"OtherReportsAreSkipped", B({IAC, SB, OptComPort, 107, 0x30, IAC, SE, IAC, SB, 24, 0, 'x', IAC, SE, 'Y'}), "Y", "",
     TTelnetCodec::TComPort::Pending, -1},
    {"CommandsWithoutOptionAreSkipped", B({'A', IAC, 241, 'B', IAC, 249, IAC, 242, 'C'}), "ABC", "",
     TTelnetCodec::TComPort::Pending, -1},
    // A subnegotiation cut short by a command: the command still counts.
    {"CommandInsideASubnegotiationEndsIt", B({IAC, SB, OptComPort, 101, 0, IAC, WILL, OptEcho, 'Z'}), "Z",
     B({IAC, DONT, OptEcho}), TTelnetCodec::TComPort::Pending, -1},
    {"OverlongSubnegotiationIsDropped", B({IAC, SB, OptComPort, 101}) + std::string(200, '\x01') + B({IAC, SE, 'Q'}),
     "Q", "", TTelnetCodec::TComPort::Pending, -1},
    // Binary both ways, as offered: CR NUL stays two bytes.
    {"BinaryKeepsCrNul", B({'A', '\r', 0, 'B'}), B({'A', '\r', 0, 'B'}), "", TTelnetCodec::TComPort::Pending, -1},
    // A server that will not send binary sends a bare CR as CR NUL.
    {"NotBinaryCrNulIsACr", B({IAC, WONT, OptBinary, 'A', '\r', 0, 'B', '\r', '\n'}), "A\rB\r\n", "",
     TTelnetCodec::TComPort::Pending, -1},
};

// Has no state of its own: the test builds its codecs in the body, because one parameter needs
// many of them.
class TelnetReceive : public ::testing::TestWithParam<TReceiveCase> {};

// Cuts the input in two at each position and expects the same outcome every time, since TCP keeps
// no boundaries between messages. An input of three bytes gives four runs, with 0, 1, 2 and 3
// bytes in the first chunk.
TEST_P(TelnetReceive, InOneReadAndSplitAnywhere)
{
    const TReceiveCase& c = GetParam();
    // The end is included, so the first and the last run each hand Receive an empty chunk, which
    // must change nothing.
    for (std::size_t split = 0; split <= c.Input.size(); ++split) {
        SCOPED_TRACE("split after " + std::to_string(split));
        TTelnetCodec codec;
        // The table counts on the offers being out already: DO OptComPort is then an answer and
        // needs no reply. The bytes Start returns are not part of the expected Reply.
        codec.Start();
        const TReceived r = Feed(codec, {c.Input.substr(0, split), c.Input.substr(split)});
        EXPECT_EQ(Hex(r.Data), Hex(c.Data));
        EXPECT_EQ(Hex(r.Reply), Hex(c.Reply));
        EXPECT_EQ(codec.ComPort(), c.ComPort);
        EXPECT_EQ(codec.ServerBitRate(), c.ServerBitRate);
    }
    // One byte at a time as well.
    TTelnetCodec codec;
    codec.Start();
    std::vector<std::string> bytes;
    // Two chunks cannot show a command spread over three reads; here IAC, DO and the option each
    // come in a call of their own.
    for (char ch : c.Input)
        bytes.emplace_back(1, ch);
    const TReceived r = Feed(codec, bytes);
    EXPECT_EQ(Hex(r.Data), Hex(c.Data));
    EXPECT_EQ(Hex(r.Reply), Hex(c.Reply));
}

// The row's Name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores, or GoogleTest refuses it.
INSTANTIATE_TEST_SUITE_P(Cases, TelnetReceive, ::testing::ValuesIn(kReceiveCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TelnetCodec, OpeningOffersComPortBinaryAndNoGoAhead)
{
    TTelnetCodec codec;
    EXPECT_EQ(Hex(codec.Start()), Hex(B({IAC, WILL, OptComPort, IAC, WILL, OptBinary, IAC, WILL, OptSuppressGoAhead,
                                         IAC, DO, OptBinary, IAC, DO, OptSuppressGoAhead})));
    // An offer alone settles nothing: the state leaves Pending only with the server's DO or DONT.
    EXPECT_EQ(codec.ComPort(), TTelnetCodec::TComPort::Pending);
    // Offers already made are not made again.
    EXPECT_EQ(codec.Start(), "");
}

// A DONT that answers our offer gets no reply, as the ComPortRefused row shows. After an agreement
// the same DONT changes a state in force, so a WONT is owed.
TEST(TelnetCodec, ComPortTakenBackAfterAgreementIsAnswered)
{
    TTelnetCodec codec;
    codec.Start();
    TReceived r = Feed(codec, {B({IAC, DO, OptComPort})});
    ASSERT_EQ(codec.ComPort(), TTelnetCodec::TComPort::Agreed);
    // Feed returns fresh strings, so the reply checked below comes from this chunk alone.
    r = Feed(codec, {B({IAC, DONT, OptComPort})});
    EXPECT_EQ(Hex(r.Reply), Hex(B({IAC, WONT, OptComPort})));
    EXPECT_EQ(codec.ComPort(), TTelnetCodec::TComPort::Refused);
}

// The two reports carry no value after their code: 108 sets the suspended state and 109 lifts it.
TEST(TelnetCodec, SuspendAndResumeFollowTheServer)
{
    TTelnetCodec codec;
    codec.Start();
    Feed(codec, {B({IAC, SB, OptComPort, 108, IAC, SE})});
    EXPECT_TRUE(codec.Suspended());
    Feed(codec, {B({IAC, SB, OptComPort, 109, IAC, SE})});
    EXPECT_FALSE(codec.Suspended());
}

struct TEncodeCase {
    const char* Name;
    bool ServerRefusesBinary;
    std::string Data;
    std::string Wire;
};

// IAC is doubled so that the server does not take a data byte of 255 for the start of a command.
// Once binary is refused, a CR without LF is followed by NUL, also as the last byte of the data:
// "A\rB\r" goes out as six bytes, not four.
const TEncodeCase kEncodeCases[] = {
    {"PlainData", false, "FA;", "FA;"},
    {"IacDoubled", false, B({'A', IAC, 'B', IAC}), B({'A', IAC, IAC, 'B', IAC, IAC})},
    {"BinaryCrAsIs", false, "A\rB", "A\rB"},
    {"NotBinaryBareCrGetsNul", true, "A\rB\r", B({'A', '\r', 0, 'B', '\r', 0})},
    {"NotBinaryCrLfStays", true, "A\r\n", "A\r\n"},
};

class TelnetEncode : public ::testing::TestWithParam<TEncodeCase> {};

TEST_P(TelnetEncode, DataForTheServer)
{
    const TEncodeCase& c = GetParam();
    TTelnetCodec codec;
    codec.Start();
    // DONT concerns the direction from us to the server. The receive table uses WONT for the other
    // one, as each direction is agreed separately.
    if (c.ServerRefusesBinary)
        Feed(codec, {B({IAC, DONT, OptBinary})});
    std::string wire;
    codec.Encode(c.Data.data(), c.Data.size(), wire);
    EXPECT_EQ(Hex(wire), Hex(c.Wire));
}

INSTANTIATE_TEST_SUITE_P(Cases, TelnetEncode, ::testing::ValuesIn(kEncodeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Frames a body as one com port subnegotiation. It does not double an IAC in the body, so a row
// that expects one on the wire has to write it twice.
std::string Sub(std::initializer_list<int> body) { return B({IAC, SB, OptComPort}) + B(body) + B({IAC, SE}); }

// Without a former configuration to compare with, every setting is sent, in this fixed order. The
// rate 9600 is 0x2580, hence the bytes 0, 0, 0x25, 0x80.
TEST(TelnetCodec, EveryLineSettingWithoutABefore)
{
    TLineConfig c;   // 9600 8N1, no handshake, DTR and RTS on
    EXPECT_EQ(Hex(TTelnetCodec::LineCommands(nullptr, c)),
              Hex(Sub({CpSetBaudRate, 0, 0, 0x25, 0x80}) + Sub({CpSetDataSize, 8}) + Sub({CpSetParity, 1}) +
                  Sub({CpSetStopSize, 1}) + Sub({CpSetControl, CtlFlowNone}) + Sub({CpSetControl, CtlDtrOn}) +
                  Sub({CpSetControl, CtlRtsOn})));
}

// Change is a plain function pointer, so the lambdas in the table cannot capture anything.
struct TChangeCase {
    const char* Name;
    void (*Change)(TLineConfig&);
    std::string Wire;
};

// The wire numbers differ from those of TLineConfig: parity 1 and 2 go out as 2 and 3, stop bits 1
// and 2 as 3 and 2. The rate 0x1ffff is 0, 1, 0xff, 0xff, and doubling the last two gives the six
// bytes expected.
const TChangeCase kChangeCases[] = {
    {"Nothing", [](TLineConfig&) {}, ""},
    {"Rate", [](TLineConfig& c) { c.BitRate = 19200; }, Sub({CpSetBaudRate, 0, 0, 0x4b, 0})},
    {"RateWithIacBytes", [](TLineConfig& c) { c.BitRate = 0x1ffff; }, Sub({CpSetBaudRate, 0, 1, IAC, IAC, IAC, IAC})},
    {"SevenEvenTwo",
     [](TLineConfig& c) {
         c.CharSize = 7;
         c.Parity = 2;
         c.StopBits = 2;
     },
     Sub({CpSetDataSize, 7}) + Sub({CpSetParity, 3}) + Sub({CpSetStopSize, 2})},
    {"OddOneAndAHalf",
     [](TLineConfig& c) {
         c.Parity = 1;
         // The value 1 means one and a half stop bits here, not one.
         c.StopBits = 1;
     },
     Sub({CpSetParity, 2}) + Sub({CpSetStopSize, 3})},
    {"HardwareHandshake", [](TLineConfig& c) { c.RtsCts = true; }, Sub({CpSetControl, CtlFlowHardware})},
    {"SoftwareHandshake", [](TLineConfig& c) { c.XonXoff = true; }, Sub({CpSetControl, CtlFlowXonXoff})},
    {"LinesDropped",
     [](TLineConfig& c) {
         c.DtrOn = false;
         c.RtsOn = false;
     },
     Sub({CpSetControl, CtlDtrOff}) + Sub({CpSetControl, CtlRtsOff})},
    // Nothing the option carries: no command.
    {"XonCharacter", [](TLineConfig& c) { c.XonChar = 1; }, ""},
};

class TelnetLineChange : public ::testing::TestWithParam<TChangeCase> {};

TEST_P(TelnetLineChange, OnlyWhatChangedIsSent)
{
    const TChangeCase& c = GetParam();
    // Both sides start from the defaults, so whatever is sent comes from Change alone.
    const TLineConfig before;
    TLineConfig after = before;
    c.Change(after);
    EXPECT_EQ(Hex(TTelnetCodec::LineCommands(&before, after)), Hex(c.Wire));
}

INSTANTIATE_TEST_SUITE_P(Cases, TelnetLineChange, ::testing::ValuesIn(kChangeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}   // namespace
