// The band stacks on real buttons: a recall tunes the dial and presses the
// register's mode button, whatever that button shows at the time.
#include "BandStackModule.h"
#include "Dial.h"
#include "MainState.h"
#include "PartKindControls.h"
#include "PartRegistry.h"
#include "ikButton.h"
#include "support/FakeEditMode.h"
#include "support/FakeLinkControl.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

constexpr int k7 = 212, k14 = 214, kUsb = 231, kCw = 232;

bool WriteFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

class BandStackModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(WriteFile(dir_.filePath("rigmo.ini"),
                              "[BandStack]\nDial=100\nBands=212:7000000-7300000,214:14000000-14350000\n"
                              "ModeButtons=231,232\n"));
        registry_.CreateAllParts();
        dial_ = qobject_cast<TDial*>(registry_.Dial(100));
        ASSERT_NE(dial_, nullptr);
        dial_->SetMinFrequency(100000);   // 1 to 60 MHz, in tens of hertz
        dial_->SetMaxFrequency(6000000);
        owner_.show();
        dial_->show();
        for (int n : {kUsb, kCw})
            QObject::connect(registry_.Button(n), &TikButton::OnClick, [this, n] { ++clicks_[n]; });
        ASSERT_NO_FATAL_FAILURE(OnFourteenMegahertz());
    }
    // On 14.195 MHz; 7 MHz was left on 7.030 in CW.
    void OnFourteenMegahertz()
    {
        ASSERT_TRUE(WriteFile(dir_.filePath("BandStack.ini"), "[Band 7000000-7300000]\nRegister0=7030000:232\n"));
        dial_->SetFrequency(14195000);
    }

    // The mode buttons as the panel shows them; their clicks counted from here.
    void ShowModes(bool alternative, bool cwLit)
    {
        for (int n : {kUsb, kCw}) {
            TikButton* b = registry_.Button(n);
            b->SetAlternative(alternative);
            b->SetGroupIndex(alternative ? 0 : 1);
            b->SetActivate(!alternative);
            b->SetPush(n == kCw ? cwLit : !cwLit);
        }
        clicks_.clear();
    }
    std::unique_ptr<TBandStackModule> Module()
    {
        return std::make_unique<TBandStackModule>(registry_, link_, editMode_, dir_.filePath("rigmo.ini"),
                                                  dir_.filePath("BandStack.ini"));
    }

    QTemporaryDir dir_;
    TMainState state_;
    TFakeLinkControl link_;
    TFakeEditMode editMode_;
    QWidget owner_;
    TPartRegistry registry_{&owner_};
    TPartKindControls kinds_{&owner_, registry_, state_, link_, editMode_};
    TDial* dial_ = nullptr;
    std::map<int, int> clicks_;
};

// Two band presses within one poll leave the panel showing the mode of the
// band before: the recall still has to send its own, lit or not.
TEST_F(BandStackModuleTest, ARecallPressesItsModeButtonWhateverItShows)
{
    const struct {
        const char* name;
        bool alternative;
        bool cwLit;
    } cases[] = {
        {"grouped, another lit", false, false},
        {"grouped, already lit", false, true},
        {"alternative, off", true, false},
        {"alternative, already on", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(OnFourteenMegahertz());
        ShowModes(c.alternative, c.cwLit);
        const auto module = Module();
        ASSERT_TRUE(module->TakeClick(k7));
        EXPECT_EQ(dial_->Frequency(), 7030000);
        EXPECT_EQ(clicks_[kCw], 1);
        EXPECT_EQ(clicks_[kUsb], 0);
        if (c.alternative) {
            EXPECT_TRUE(registry_.Button(kCw)->Push()) << "the click sends CW's on command";
        }
    }
}

// Without a register the band button sends its own command; a closed port
// and edit mode leave the click to the button as well.
TEST_F(BandStackModuleTest, NoRecallLeavesTheClickToTheButton)
{
    ShowModes(false, false);
    const auto module = Module();
    EXPECT_FALSE(module->TakeClick(k14)) << "14 MHz was never left";
    link_.Open = false;
    EXPECT_FALSE(module->TakeClick(k7));
    link_.Open = true;
    editMode_.Active = true;
    EXPECT_FALSE(module->TakeClick(k7));
    EXPECT_EQ(dial_->Frequency(), 14195000);
    EXPECT_EQ(clicks_[kUsb], 0);
    EXPECT_EQ(clicks_[kCw], 0);
}

}   // namespace
