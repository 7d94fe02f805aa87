// The serial settings frame inside the basic settings dialog, on the rig link.
#include "BasicProperty.h"
#include "MainState.h"
#include "MyutyFiles.h"
#include "RigLink.h"
#include "SetSerial.h"
#include "support/EngineFakes.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BasicPropertySerial, TheDialogHoldsAFrameOnTheLinkAndTheLinkKeepsTheSettings)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString ini = QDir(home.path()).filePath("rigmo.ini");
    const QString serial = QDir(home.path()).filePath("Serial1.INI");
    TMainState state;
    state.SettingsFileName = ini;
    TFakeParts parts;
    {
        TRigLink rig(state, parts, home.path());
        {
            TBasicPropertyForm dialog(state);
            EXPECT_EQ(dialog.SerialFrame(), nullptr);
            dialog.CreateSerialFrame(rig);
            TSetSerialFrame* frame = dialog.SerialFrame();
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->window(), &dialog);
            EXPECT_EQ(dialog.findChild<TSetSerialFrame*>("TSetSerialFrame1"), frame);
            EXPECT_NE(frame->findChild<QComboBox*>("ComboBox1"), nullptr);
            dialog.CreateSerialFrame(rig);
            EXPECT_EQ(dialog.SerialFrame(), frame) << "one frame only";
            EXPECT_FALSE(rig.PortOpen());
            EXPECT_FALSE(QFile::exists(serial));
        }
        // The dialog went; the link and its settings did not.
        EXPECT_FALSE(QFile::exists(serial));
        EXPECT_EQ(rig.SerialSettings().Port, "COM1");
    }
    // Destroying the link wrote the serial settings.
    EXPECT_EQ(ReadSettingString(serial, "SerialPort", "Port", "<missing>"), "COM1");
    EXPECT_EQ(ReadSettingInt(serial, "SerialPort", "BaudRate", 0), 9600);
}

}   // namespace
