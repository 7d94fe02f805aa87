// The rigctld group of the basic settings dialog: it shows the file's
// [Rigctld] keys when the dialog opens and writes them on OK only.
#include "BasicProperty.h"
#include "MyutyFiles.h"
#include "RigctlSettingsBox.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RigctlSettingsBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.SettingsFileName = dir.filePath(QStringLiteral("rigmo.ini"));
        const QString s = QStringLiteral("Rigctld");
        WriteSettingBool(state.SettingsFileName, s, QStringLiteral("Enabled"), true);
        WriteSettingInt(state.SettingsFileName, s, QStringLiteral("Port"), 14532);
        WriteSettingString(state.SettingsFileName, s, QStringLiteral("ModeButtons"), QStringLiteral("usb:231,LSB:230"));
        WriteSettingInt(state.SettingsFileName, s, QStringLiteral("PttButton"), 241);
    }

    QTemporaryDir dir;
    TMainState state;
};

TEST_F(RigctlSettingsBoxTest, DialogShowsTheFileAndOkWritesTheChanges)
{
    TBasicPropertyForm dialog(state);
    dialog.show();
    TRigctlSettingsBox* box = dialog.RigctlBox();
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
    EXPECT_EQ(saved.ModeButtons, (std::vector<std::pair<std::string, int>>{{"CW", 232}}));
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
