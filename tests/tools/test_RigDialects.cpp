// Each radio's dialect in the simulator, byte for byte: the answers to the
// commands its profile sends, and what it refuses.
#include "RigModel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using rigsim::TRigModel;

namespace {

struct TExchange {
    const char* model;
    const char* setup;   // sent first, answers dropped
    const char* command;   // sent next
    const char* answer;   // what comes back, exactly
};

// At RF gain 0 the needle rests on 15 of 30 with the band quiet; while
// transmitting at full power it reads 30, or nothing on radios that show
// power on another meter.
const TExchange kExchanges[] = {
    // Identification and the VFOs in each radio's digit count.
    {"ts2000", "", "ID;", "ID019;"},
    {"ts590", "", "ID;", "ID021;"},
    {"ts890", "", "ID;", "ID024;"},
    {"ft991a", "", "ID;", "ID0670;"},
    {"ftdx10", "", "ID;", "ID0761;"},
    {"ft710", "", "ID;", "ID0800;"},
    {"k3", "", "ID;", "ID017;"},
    {"kx3", "", "OM;", "OM ----------02;"},
    {"kx2", "", "OM;", "OM ----------01;"},
    {"kx3", "PC015;", "PC;", "PC015;"},
    {"kx2", "", "PC011;", "?;"},   // a 10 W radio
    {"k4", "", "ID;", "ID017;"},
    {"qmx", "", "ID;", "ID020;"},
    {"ts590", "FA00007074000;", "FA;", "FA00007074000;"},
    {"ts890", "FB00050313000;", "FB;", "FB00050313000;"},
    {"ft991a", "FA007074000;", "FA;", "FA007074000;"},
    {"ft991a", "FB433000000;", "FB;", "FB433000000;"},
    {"ftdx10", "FB050313000;", "FB;", "FB050313000;"},
    {"k4", "FA00003573000;", "FA;", "FA00003573000;"},
    {"qmx", "FB00010136000;", "FB;", "FB00010136000;"},
    // Modes: a receiver digit on the Yaesus, letter codes where the radio has them.
    {"ts590", "MD3;", "MD;", "MD3;"},
    {"ft991a", "", "MD0;", "MD02;"},
    {"ft991a", "MD0C;", "MD0;", "MD0C;"},
    {"ft710", "MD07;", "MD0;", "MD07;"},
    {"k3", "MD6;", "MD;", "MD6;"},
    {"qmx", "MD7;", "MD;", "MD7;"},
    // The S-meter in each radio's format and scale.
    {"ts2000", "RG000;", "SM0;", "SM00015;"},
    {"ts590", "RG000;", "SM0;", "SM00015;"},
    {"ts890", "RG000;", "SM;", "SM0035;"},   // 0-70: S9 is 35
    {"ft991a", "RG0000;", "SM0;", "SM0128;"},
    {"ftdx10", "RG0000;", "SM0;", "SM0128;"},
    {"k3", "RG190;", "SM;", "SM0008;"},
    {"ts590", "TX;", "SM0;", "SM00030;"},
    {"ts890", "TX;", "SM;", "SM0070;"},
    {"ft991a", "TX1;", "SM0;", "SM0000;"},
    {"k3", "TX;", "SM;", "SM0000;"},
    {"k4", "TX;", "SM;", "SM0000;"},
    {"k4", "RG-60;", "SM;", "SM0021;"},
    {"qmx", "TX;", "SM0;", "SM00000;"},
    // Meters for the transmitter.
    {"ts590", "RM1;TX;", "RM;", "RM10003;"},
    {"ts590", "RM1;", "RM;", "RM10000;"},
    {"ft991a", "TX1;", "RM5;", "RM5255;"},
    {"ft991a", "TX1;", "RM6;", "RM6026;"},
    {"ftdx10", "PC050;TX1;", "RM5;", "RM5128;"},
    {"ft710", "", "RM5;", "RM5000;"},
    {"k3", "TX;", "BG;", "BG12T;"},   // 00-12 while transmitting
    {"k3", "RG190;", "BG;", "BG11R;"},   // 00-21 while receiving
    // Gains and power with each radio's receiver digit and range.
    {"ts590", "AG0077;", "AG0;", "AG0077;"},
    {"ts890", "AG077;", "AG;", "AG077;"},   // no receiver digit: AG0; is not a read
    {"ft991a", "AG0077;", "AG0;", "AG0077;"},
    {"ft991a", "RG0200;", "RG0;", "RG0200;"},
    {"ft710", "PC050;", "PC;", "PC050;"},
    {"k3", "", "RG;", "RG250;"},
    {"k3", "AG200;", "AG;", "AG200;"},
    {"k4", "", "AG;", "AG060;"},
    {"k4", "", "RG;", "RG-00;"},
    {"k4", "RG-12;", "RG;", "RG-12;"},
    {"k4", "PC010;", "PC;", "PC010;"},
    // The transmitter.
    {"ft991a", "TX1;", "TX;", "TX1;"},
    {"ft991a", "TX1;TX0;", "TX;", "TX0;"},
    // Split, swap and copy.
    {"ts590", "FT1;", "FT;", "FT1;"},
    {"ft991a", "FT3;", "FT;", "FT1;"},
    {"ft991a", "FT3;FT2;", "FT;", "FT0;"},
    {"ftdx10", "ST1;", "ST;", "ST1;"},
    {"ft710", "ST1;ST0;", "ST;", "ST0;"},
    {"k3", "FT1;", "FT;", "FT1;"},
    {"qmx", "FT2;", "FR;", "FR2;"},
    {"qmx", "FT2;", "FT;", "FT1;"},
    {"qmx", "FR1;", "FT;", "FT1;"},
    {"ft991a", "SV;", "FA;FB;", "FA007050000;FB014195000;"},
    {"ftdx10", "AB;", "FB;", "FB014195000;"},
    {"ts590", "VV;", "FB;", "FB00014195000;"},
    {"k4", "AB2;", "FA;FB;", "FA00007050000;FB00014195000;"},
    {"k4", "AB0;", "FB;", "FB00014195000;"},
    // The information answer in each layout.
    {"ts590", "", "IF;", "IF00014195000     +000000000020000000;"},
    {"ts590", "FT1;TX;", "IF;", "IF00007050000     +000000000121010000;"},
    {"ts890", "MD3;", "IF;", "IF00014195000     +000000000030000000;"},
    {"qmx", "FT2;", "IF;", "IF00014195000     +000000000020010000;"},
    {"qmx", "MD7;", "IF;", "IF00014195000     +000000000010000000;"},   // IF shows only the sideband
    {"qmx", "", "MD2;", "?;"},   // MD takes 3, 6, 7 and 9 only

    // What Hamlib's backends read while opening and operating.
    {"ts2000", "", "SA;", "SA0000000        ;"},   // satellite mode off
    {"ts590", "", "FV;", "FV1.04;"},
    {"ts590", "DA1;", "DA;", "DA1;"},
    {"ts590", "PC000;", "PC;", "PC005;"},   // the power setting takes the nearest end
    {"ts590", "PC255;", "PC;", "PC100;"},
    {"ft991a", "EX0321;", "EX032;", "EX0321;"},
    {"ft991a", "", "EX03212;", "?;"},   // a value of the wrong length
    {"ft991a", "", "EX999;", "?;"},   // a menu it does not answer
    {"ft991a", "NA01;", "NA0;", "NA01;"},
    {"ft991a", "SH012;", "SH0;", "SH012;"},
    {"ftdx10", "FT1;", "ST;", "ST1;"},   // transmitting on B is split
    {"ftdx10", "ST1;", "FT;", "FT1;"},
    {"ftdx10", "VS1;", "VS;", "VS1;"},
    {"ftdx10", "", "RF0;", "RF02;"},
    {"ftdx10", "", "SH0;", "SH0014;"},
    {"ft710", "", "SH0;", "SH0016;"},   // SH0 and four digits, as the FTDX10
    {"ft710", "", "SH016;", "?;"},   // the short form Hamlib 4.5 sends is not the radio's
    {"k3", "", "OM;", "OM ------------;"},
    {"k3", "K22;", "K2;", "K22;"},
    {"k3", "", "RVM;", "RVM05.67;"},
    {"k3", "BW0100;", "BW;", "BW0100;"},
    {"k3", "", "TQ;", "TQ0;"},
    {"k4", "TX;", "TQ;", "TQ1;"},
    {"k4", "", "OM;", "OM --------4---;"},
    {"k4", "", "MD$;", "MD$2;"},
    {"k3", "", "IF;", "IF00014195000     +000000 0002000001 ;"},
    {"k4", "FT1;MD6;", "IF;", "IF00014195000     +000000 0006001001 ;"},
    {"ft991a", "", "IF;", "IF000014195000+000000200000;"},
    {"ftdx10", "MD0C;", "IF;", "IF000014195000+000000C00000;"},
    // Auto-information: the changed setting on the Yaesus' AI1.
    {"ft991a", "AI1;", "MD01;", "MD01;"},
    {"ft991a", "AI1;", "FA007050000;", "FA007050000;"},
    {"ts590", "AI2;", "MD1;", "MD1;"},
    {"k3", "AI1;", "MD3;", "IF00014195000     +000000 0003000001 ;"},
    // What each radio refuses.
    {"ft991a", "", "FA00014195000;", "?;"},   // eleven digits on a nine-digit radio
    {"ts590", "", "FA014195000;", "?;"},
    {"ft991a", "", "RX;", "?;"},   // no RX command: TX0 receives
    {"ft991a", "", "MD;", "?;"},   // the receiver digit is not optional
    {"ft991a", "", "FT1;", "?;"},
    {"ft991a", "", "AI2;", "?;"},
    {"ft991a", "", "PC004;", "?;"},
    {"ts590", "", "MD0;", "?;"},
    {"ts590", "", "MDC;", "?;"},
    {"ts890", "", "AG0;", "?;"},
    {"k3", "", "RG189;", "?;"},
    {"k3", "", "SM0;", "?;"},
    {"k4", "", "ZZ;", "ZZ?;"},   // the K4 echoes what it cannot parse
    {"k4", "", "MD8;", "MD8?;"},
    {"k4", "", "RG12;", "RG12?;"},
    {"k4", "", "RG-;", "RG-?;"},
    {"k4", "", "RG-61;", "RG-61?;"},
    {"qmx", "", "AG0;", "?;"},
    {"qmx", "", "PC;", "?;"},
    {"qmx", "", "AI;", "?;"},
    {"qmx", "", "MD4;", "?;"},
    {"qmx", "", "FA00000500000;", "?;"},   // below the radio's range
};

}   // namespace

TEST(RigDialects, EachRadioAnswersInItsOwnFormat)
{
    for (const auto& e : kExchanges) {
        const rigsim::TRigDialect* radio = rigsim::FindDialect(e.model);
        ASSERT_NE(radio, nullptr) << e.model;
        TRigModel rig(1, *radio);
        rig.ClearSignals();   // a quiet band: the meter rests on its floor
        rig.Feed(e.setup);
        EXPECT_EQ(rig.Feed(e.command), e.answer) << e.model << ": " << e.setup << " then " << e.command;
    }
}

TEST(RigDialects, EveryRadioIsInTheTable)
{
    std::set<std::string> tested;
    for (const auto& e : kExchanges)
        tested.insert(e.model);
    for (const auto& d : rigsim::RigDialects())
        EXPECT_TRUE(tested.count(std::string(d.id))) << d.id;
    EXPECT_EQ(rigsim::DefaultDialect().id, "ts2000");
    EXPECT_EQ(rigsim::FindDialect("ic7300"), nullptr);
}

// A letter mode code and the information answer agree: what MD sets is what
// IF and MD report, on every radio.
TEST(RigDialects, ModeCodesRoundTripOnEveryRadio)
{
    for (const auto& d : rigsim::RigDialects()) {
        for (char code : d.modes) {
            TRigModel rig(1, d);
            const std::string prefix = d.modeReceiverDigit ? "MD0" : "MD";
            ASSERT_EQ(rig.Feed(prefix + code + ";"), "") << d.id << " " << code;
            EXPECT_EQ(rig.Feed(prefix + ";"), prefix + code + ";") << d.id;
            const std::string info = rig.Feed("IF;");
            const std::size_t at = d.information == rigsim::TInfoLayout::Yaesu ? 2 + 19 : 2 + 27;
            ASSERT_GT(info.size(), at) << d.id;
            const char shown = d.informationSideband ? (code == '6' || code == '7' ? '1' : '2') : code;
            EXPECT_EQ(info[at], shown) << d.id << " " << info;
        }
    }
}

namespace {

// One family and one radio of it: the least a facts file holds.
const char* const kFamily = R"({"protocol": "cat", "frequency_digits": 11, "mode_codes": "123",
    "mode_receiver_digit": false,
    "meter": {"prefix": "SM0", "read_needs_receiver": true, "digits": 4, "full_scale": 30,
              "zero_while_transmitting": false},
    "levels": [{"name": "AG", "receiver_digit": true, "digits": 3, "low": 0, "high": 255}],
    "receiver_digit_optional": false, "ptt": "kenwood", "split": "receive-transmit-vfo", "swap": "", "copy": "",
    "auto_info": [{"value": "0"}, {"value": "2", "single": true}], "information": "kenwood",
    "transmit_meter": "none", "echoes_refusal": false})";

std::string Facts(const std::string& radio, const std::string& family = kFamily)
{
    return R"({"families": {"kw": )" + family + R"(}, "radios": [)" + radio + "]}";
}

const std::string kRadio =
    R"({"id": "x1", "family": "kw", "maker": "Maker", "model": "X-1", "id_answer": "ID999;", "tuning": [[100, 200]])";

}   // namespace

TEST(RigDialects, FactsTakeTheFamilyAndTheRadiosOwnKeys)
{
    std::string error;
    const auto dialects = rigsim::LoadDialects(
        Facts(kRadio + R"(, "copy": "VV", "levels": [{"name": "PC", "digits": 3, "low": 5, "high": 100}]},)" +
              R"({"id": "ic1", "protocol": "civ"})"),
        error);
    ASSERT_EQ(dialects.size(), 1u) << error;
    const auto& d = dialects[0];
    EXPECT_EQ(d.id, "x1");
    EXPECT_EQ(d.name, "Maker X-1");
    EXPECT_EQ(d.idAnswer, "ID999;");
    EXPECT_EQ(d.copyCommand, "VV");
    EXPECT_EQ(d.swapCommand, "");
    // A list named by the radio replaces the family's whole list.
    ASSERT_EQ(d.levels.size(), 1u);
    EXPECT_EQ(d.levels[0].name, "PC");
    EXPECT_EQ(d.levels[0].field, &rigsim::TRigState::outputPower);
    EXPECT_EQ(d.levels[0].low, 5);
    EXPECT_TRUE(d.Tunes(150));
    EXPECT_FALSE(d.Tunes(201));
    ASSERT_EQ(d.autoInfo.size(), 2u);
    EXPECT_TRUE(d.autoInfo[1].singleReports);
    EXPECT_FALSE(d.autoInfo[1].informationReports);
    EXPECT_EQ(error, "");
}

TEST(RigDialects, BadFactsAreNamedByRadioAndKey)
{
    struct TCase {
        std::string facts;
        const char* error;
    };
    const TCase cases[] = {
        {"{\"radios\": [", "not JSON"},
        {Facts(kRadio + "}", "{}"), "no radio speaks CAT"},   // without its family's protocol
        {Facts(R"({"id": "x2", "family": "kw", "maker": "M", "model": "X", "tuning": [[1, 2]]})"),
         "x2: id_answer is missing"},
        {Facts(kRadio + R"(, "split": "sideways"})"), "x1: split \"sideways\" is not known"},
        {Facts(kRadio + R"(, "levels": [{"name": "ZZZ", "digits": 3, "low": 0, "high": 9}]})"),
         "x1: levels: \"ZZZ\" is not a command name"},
        {Facts(kRadio + R"(, "tuning": [[200, 100]]})"), "x1: tuning: a range is not [lowest Hz, highest Hz]"},
        {Facts(kRadio + R"(, "tuning": []})"), "x1: tuning is empty"},
        {Facts(kRadio + R"(, "frequency_digits": "11"})"), "x1: frequency_digits has the wrong type"},
        {Facts(kRadio + R"(, "mode_codes": "12x"})"), "x1: mode_codes: 'x' is not a mode code"},
        {Facts(kRadio + R"(, "meter": {"prefix": "SM"}})"), "x1: meter: read_needs_receiver is missing"},
        {Facts(kRadio + R"(, "auto_info": [{"value": "10"}]})"), "x1: auto_info: a value is not one character"},
        {Facts(kRadio + R"(, "menus": {"12a": "3"}})"), "x1: menus: 12a is not a menu number with a value in digits"},
        {Facts(kRadio + R"(, "menus": {"12": 3}})"), "x1: menus: 12 is not a menu number"},
        {Facts(kRadio + R"(, "answers": {"XY": "1"}})"), "x1: answers: XY is not a command with an answer ending in ;"},
        {Facts(kRadio + R"(, "answers": {"X;Y": ""}})"), "x1: answers: X;Y is not a command"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_TRUE(rigsim::LoadDialects(c.facts, error).empty()) << c.facts;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got \"" << error << "\" for " << c.facts;
    }
}

TEST(RigDialects, CivRadiosAreReadBesideTheCatOnes)
{
    const std::string icom =
        R"({"id": "ic1", "protocol": "civ", "maker": "Icom", "model": "IC-1", "address": "5A", "tuning": [[100, 200]],)"
        R"( "mode_buttons": [["LSB", "00", "LSB"], ["DV", "17", ""]], "meter": {"s9": 120}})";
    std::string error;
    const auto civ = rigsim::LoadCivDialects(Facts(kRadio + "}," + icom), error);
    ASSERT_EQ(civ.size(), 1u) << error;
    EXPECT_EQ(civ[0].name, "Icom IC-1");
    EXPECT_EQ(civ[0].address, 0x5A);
    EXPECT_EQ(civ[0].modes, (std::vector<int>{0x00, 0x17}));
    EXPECT_TRUE(civ[0].HasMode(0x17));
    EXPECT_FALSE(civ[0].HasMode(0x05));
    EXPECT_TRUE(civ[0].Tunes(100));

    const std::pair<std::string, const char*> bad[] = {
        {R"("address": "594")", "ic1: address is not two hex digits"},
        {R"("address": 94)", "ic1: address has the wrong type"},
        {R"("mode_buttons": [["LSB", "0", "LSB"]])", "ic1: mode_buttons: a code is not two hex digits"},
        {R"("tuning": [])", "ic1: tuning is empty"},
    };
    for (const auto& [key, message] : bad) {
        std::string text = icom;
        text.insert(text.size() - 1, ", " + key);
        EXPECT_TRUE(rigsim::LoadCivDialects(Facts(text), error).empty()) << key;
        EXPECT_EQ(error, message) << key;
    }
    // The profiles' own file: the three Icom radios at their default addresses.
    ASSERT_EQ(rigsim::CivDialects().size(), 3u);
    for (const auto& [id, address] : {std::pair{"ic7300", 0x94}, std::pair{"ic705", 0xA4}, std::pair{"ic9700", 0xA2}}) {
        ASSERT_NE(rigsim::FindCivDialect(id), nullptr) << id;
        EXPECT_EQ(rigsim::FindCivDialect(id)->address, address) << id;
        EXPECT_EQ(rigsim::FindDialect(id), nullptr) << id << " is no CAT radio";
    }
}
