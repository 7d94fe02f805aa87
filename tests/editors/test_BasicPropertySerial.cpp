// The serial settings frame inside the basic settings dialog.
#include "BasicProperty.h"
#include "MainHooks.h"
#include "MainState.h"
#include "MyutyFiles.h"
#include "SetSerial.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(BasicPropertySerial, DialogHoldsTheFrameForItsWholeLife)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString ini = QDir(home.path()).filePath("rigmo.ini");
    const QString serial = QDir(home.path()).filePath("Serial1.INI");
    TMainHooks hooks;
    TMainState state;
    state.SettingsFileName = ini;
    {
        TBasicPropertyForm dialog(state, hooks);
        EXPECT_EQ(dialog.SerialFrame(), nullptr);
        dialog.CreateSerialFrame(home.path(), hooks);
        TSetSerialFrame* frame = dialog.SerialFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->window(), &dialog);
        EXPECT_EQ(dialog.findChild<TSetSerialFrame*>("TSetSerialFrame1"), frame);
        EXPECT_NE(frame->findChild<QComboBox*>("ComboBox1"), nullptr);
        dialog.CreateSerialFrame(home.path(), hooks);
        EXPECT_EQ(dialog.SerialFrame(), frame) << "one frame only";
        ASSERT_TRUE(hooks.PortOpen);
        EXPECT_FALSE(hooks.PortOpen());
        EXPECT_FALSE(QFile::exists(serial));
    }
    // Destroying the dialog wrote the serial settings and emptied the hooks.
    EXPECT_EQ(ReadSettingString(serial, "SerialPort", "Port", "<missing>"), "COM1");
    EXPECT_EQ(ReadSettingInt(serial, "SerialPort", "BaudRate", 0), 9600);
    EXPECT_FALSE(hooks.PortOpen);
}

}   // namespace
