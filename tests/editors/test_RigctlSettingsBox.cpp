// The rigctld group of the basic settings dialog: it shows the file's
// [Rigctld] keys when the dialog opens and writes them on OK only.
#include "BasicProperty.h"
#include "MyutyFiles.h"
#include "RigctlSettingsBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test works on its own settings file in a temporary folder. The fixture writes four keys,
// and a test may add more before it builds the dialog from the same state, since the dialog takes
// its values from that file. The dialog tests then change the widgets, press a button by its
// object name and read the file back with ReadRigctlSettings, so loading and storing are both
// checked through the real file. The test of the problem line uses the box alone.
class RigctlSettingsBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.SettingsFileName = dir.filePath(QStringLiteral("rigmo.ini"));
        const QString s = QStringLiteral("Rigctld");
        // The keys left out here, such as the strength meter and the idle timeout, let the tests
        // see the defaults.
        WriteSettingBool(state.SettingsFileName, s, QStringLiteral("Enabled"), true);
        WriteSettingInt(state.SettingsFileName, s, QStringLiteral("Port"), 14532);
        // The lower-case usb is shown as USB by the box, so mode names change to upper case on the
        // way from file to widget.
        WriteSettingString(state.SettingsFileName, s, QStringLiteral("ModeButtons"), QStringLiteral("usb:231,LSB:230"));
        WriteSettingInt(state.SettingsFileName, s, QStringLiteral("PttButton"), 241);
    }

    // QTemporaryDir deletes the folder with the ini file when the fixture is destroyed, so no key
    // reaches the next test.
    QTemporaryDir dir;
    TMainState state;
};

TEST_F(RigctlSettingsBoxTest, DialogShowsTheFileAndOkWritesTheChanges)
{
    TBasicPropertyForm dialog(state);
    dialog.show();
    TRigctlSettingsBox* box = dialog.RigctlBox();
    // An ASSERT ends the test here, before a null box would be dereferenced below.
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->RigctlEnabled->isChecked());
    EXPECT_EQ(box->RigctlAddress->text(), QStringLiteral("127.0.0.1"));   // the default
    EXPECT_EQ(box->RigctlPort->value(), 14532);
    EXPECT_EQ(box->RigctlModeButtons->text(), QStringLiteral("USB:231,LSB:230"));
    EXPECT_EQ(box->RigctlPttButton->value(), 241);
    EXPECT_EQ(box->RigctlStrengthMeter->value(), 0);

    box->RigctlPort->setValue(4533);
    box->RigctlStrengthMeter->setValue(320);
    box->RigctlModeButtons->setText(QStringLiteral("CW:232"));
    dialog.findChild<QPushButton*>(QStringLiteral("Button4"))->click();

    const TRigctlSettings saved = ReadRigctlSettings(state.SettingsFileName);
    EXPECT_TRUE(saved.Enabled);
    EXPECT_EQ(saved.Port, 4533);
    EXPECT_EQ(saved.StrengthMeter, 320);
    EXPECT_EQ(saved.PttButton, 241);
    // The new text replaces the whole list: neither USB:231 nor LSB:230 is left beside CW:232.
    EXPECT_EQ(saved.ModeButtons, (std::vector<std::pair<std::string, int>>{{"CW", 232}}));
}

// The keys for the second dial, split, levels and the rest come and go with
// the dialog; a key the box has no control for keeps its value.
TEST_F(RigctlSettingsBoxTest, NewKeysRoundTripAndUnshownKeysStay)
{
    const QString s = QStringLiteral("Rigctld");
    WriteSettingInt(state.SettingsFileName, s, QStringLiteral("VfoBDial"), 101);
    WriteSettingString(state.SettingsFileName, s, QStringLiteral("Levels"), QStringLiteral("AF:300:0:255"));
    WriteSettingString(state.SettingsFileName, s, QStringLiteral("RefusalReply"), QStringLiteral("E"));
    TBasicPropertyForm dialog(state);
    dialog.show();
    TRigctlSettingsBox* box = dialog.RigctlBox();
    EXPECT_EQ(box->RigctlVfoBDial->value(), 101);
    EXPECT_EQ(box->RigctlLevels->text(), QStringLiteral("AF:300:0:255"));
    // No key was written for the timeout, so 60 is the default. Storing 0 further down then shows
    // that zero is kept as a value and not read back as "use the default".
    EXPECT_EQ(box->RigctlIdleTimeout->value(), 60);
    box->RigctlSplitOnText->setText(QStringLiteral("FR0;FT1;"));
    // The blank after the comma is accepted; the text reads back as the two numbers 1400 and 1600.
    box->RigctlPassbandWidths->setText(QStringLiteral("1400, 1600"));
    box->RigctlIdleTimeout->setValue(0);
    dialog.findChild<QPushButton*>(QStringLiteral("Button4"))->click();
    const TRigctlSettings saved = ReadRigctlSettings(state.SettingsFileName);
    EXPECT_EQ(saved.VfoBDial, 101);
    EXPECT_EQ(saved.SplitOnText, QStringLiteral("FR0;FT1;"));
    EXPECT_EQ(saved.PassbandWidths, (std::vector<int>{1400, 1600}));
    EXPECT_EQ(saved.IdleTimeoutSeconds, 0);
    EXPECT_EQ(saved.RefusalReply, QStringLiteral("E"));
}

TEST_F(RigctlSettingsBoxTest, ProblemShowsOnlyWhenThereIsOne)
{
    TRigctlSettingsBox box;
    // A child of a hidden widget never counts as visible, so the box must be shown first for the
    // visibility checks to mean anything.
    box.show();
    EXPECT_FALSE(box.RigctlProblem->isVisible());
    box.ShowProblem(QStringLiteral("rigctld サーバーは 127.0.0.1:4532 で待ち受けできません: in use"));
    EXPECT_TRUE(box.RigctlProblem->isVisible());
    EXPECT_EQ(box.RigctlProblem->text(),
              QStringLiteral("rigctld サーバーは 127.0.0.1:4532 で待ち受けできません: in use"));
    box.ShowProblem(QString());
    EXPECT_FALSE(box.RigctlProblem->isVisible());
}

TEST_F(RigctlSettingsBoxTest, CancelLeavesTheFileAlone)
{
    TBasicPropertyForm dialog(state);
    dialog.show();
    dialog.RigctlBox()->RigctlEnabled->setChecked(false);
    dialog.RigctlBox()->RigctlPort->setValue(1);
    dialog.findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
    const TRigctlSettings kept = ReadRigctlSettings(state.SettingsFileName);
    EXPECT_TRUE(kept.Enabled);
    EXPECT_EQ(kept.Port, 14532);
}

}   // namespace
