#include "BandStack.h"

#include "IniDocument.h"

#include <gtest/gtest.h>

namespace {

constexpr int k7 = 212, k14 = 214, kUsb = 231, kCw = 232;

TBandStack TwoBands() { return TBandStack({{k7, 7000000, 7300000}, {k14, 14000000, 14350000}}); }

TIniDocument Doc(const QString& text) { return TIniDocument(text.split(QStringLiteral("\n"))); }

}   // namespace

TEST(BandStackSettings, ReadsBandsModesAndTheDialAndNamesWhatItLeavesOut)
{
    const TBandStackSettings s = ReadBandStackSettings(
        Doc("[BandStack]\nDial=101\nBands=212:7000000-7300000, 214:14000000-14350000,abc,150:1-2,213:9-3,215:5\n"
            "ModeButtons=230,231,x,99"));
    EXPECT_EQ(s.Dial, 101);
    ASSERT_EQ(s.Bands.size(), 2u);
    EXPECT_EQ(s.Bands[1].Button, 214);
    EXPECT_EQ(s.Bands[1].LowHz, 14000000);
    EXPECT_EQ(s.Bands[1].HighHz, 14350000);
    EXPECT_EQ(s.ModeButtons, (std::vector<int>{230, 231}));
    EXPECT_EQ(s.Problems, (QStringList{"abc", "150:1-2", "213:9-3", "215:5", "x", "99"}));

    // An older settings file has no section: no button has a stack.
    const TBandStackSettings none = ReadBandStackSettings(Doc("[Window]\nMain_Width=816"));
    EXPECT_EQ(none.Dial, 100);
    EXPECT_TRUE(none.Bands.empty());
    EXPECT_TRUE(none.Problems.isEmpty());
    EXPECT_EQ(ReadBandStackSettings(Doc("[BandStack]\nDial=300")).Dial, 100);
}

TEST(BandStack, ARegisterHoldsWhereTheBandWasLeft)
{
    TBandStack stack = TwoBands();
    // On 14 MHz; 7 MHz has never been visited: its button's own command.
    TBandStack::TPress p = stack.Press(k7, 14195000, kUsb);
    EXPECT_FALSE(p.Recall);
    // Tuned to 7.030 in CW, back to 14 MHz: where it was left.
    p = stack.Press(k14, 7030000, kCw);
    ASSERT_TRUE(p.Recall);
    EXPECT_EQ(p.Register, (TBandRegister{14195000, kUsb}));
    // And 7 MHz holds 7.030 CW.
    p = stack.Press(k7, 14195000, kUsb);
    ASSERT_TRUE(p.Recall);
    EXPECT_EQ(p.Register, (TBandRegister{7030000, kCw}));
}

TEST(BandStack, PressingTheSameBandAgainCyclesItsThreeRegisters)
{
    TBandStack stack = TwoBands();
    const struct {
        long long dialHz;   // where the dial is at the press
        bool recall;
        long long recalled;
        int current;
    } presses[] = {
        {7030000, false, 0, 1},   // the next register is empty: the button's command
        {7074000, false, 0, 2},   // 7.074 kept in register 1; register 2 empty
        {7010000, true, 7030000, 0},   // 7.010 kept in register 2; back to the first
        {7031000, true, 7074000, 1},   // the first now holds 7.031
        {7074000, true, 7010000, 2}, {7010000, true, 7031000, 0},
    };
    for (const auto& p : presses) {
        const TBandStack::TPress r = stack.Press(k7, p.dialHz, kCw);
        EXPECT_EQ(r.Recall, p.recall) << p.dialHz;
        EXPECT_EQ(r.Register.Hz, p.recalled) << p.dialHz;
        EXPECT_EQ(stack.Current(k7), p.current) << p.dialHz;
    }
}

TEST(BandStack, OutsideEveryBandNothingIsKeptAndOtherButtonsAreNoBands)
{
    TBandStack stack = TwoBands();
    EXPECT_FALSE(stack.Press(k7, 10100000, kCw).Recall);   // 10 MHz is no band here
    EXPECT_TRUE(stack.Registers(k7)[0].Empty());
    EXPECT_TRUE(stack.Registers(k14)[0].Empty());
    EXPECT_FALSE(stack.IsBandButton(kUsb));
    EXPECT_FALSE(stack.Press(kUsb, 7030000, kCw).Recall);
    EXPECT_TRUE(stack.Registers(kUsb)[0].Empty());
    // An edge belongs to its band.
    stack.Press(k14, 7300000, 0);
    EXPECT_EQ(stack.Registers(k7)[0], (TBandRegister{7300000, 0}));
}

TEST(BandStack, RegistersRoundTripThroughTheirFileAndBadLinesAreIgnored)
{
    TBandStack stack = TwoBands();
    stack.Press(k7, 14195000, kUsb);
    stack.Press(k7, 7030000, kCw);   // 7.030 in register 0, now on register 1
    TIniDocument file(QStringList{QStringLiteral("; kept"), QStringLiteral("[Other]"), QStringLiteral("A=1")});
    stack.Save(file);
    EXPECT_EQ(file.Value("Band 7000000-7300000", "Register0"), QString("7030000:232"));
    EXPECT_EQ(file.Value("Band 7000000-7300000", "Current"), QString("1"));
    EXPECT_EQ(file.Value("Band 14000000-14350000", "Register0"), QString("14195000:231"));
    EXPECT_EQ(file.Value("Other", "A"), QString("1"));

    TBandStack again = TwoBands();
    again.Load(file);
    EXPECT_EQ(again.Registers(k7), stack.Registers(k7));
    EXPECT_EQ(again.Registers(k14), stack.Registers(k14));
    EXPECT_EQ(again.Current(k7), 1);

    // A register outside its band, a current out of range or text: left empty.
    TBandStack bad = TwoBands();
    bad.Load(Doc("[Band 7000000-7300000]\nCurrent=7\nRegister0=14195000:231\nRegister1=abc\nRegister2=7100000:x\n"
                 "[Band 14000000-14350000]\nRegister1=14074000"));
    EXPECT_EQ(bad.Current(k7), 0);
    for (const TBandRegister& r : bad.Registers(k7))
        EXPECT_TRUE(r.Empty());
    EXPECT_EQ(bad.Registers(k14)[1], (TBandRegister{14074000, 0}));
}
