// The serial settings frame inside the basic settings dialog, on the rig link.
#include "BasicProperty.h"
#include "MainState.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "RigLink.h"
#include "SetSerial.h"
#include "support/EngineFakes.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the dialog's serial frame against a TRigLink in a temporary folder and checks three
// places: the link's SerialSettings, Serial1.INI and the message boxes. The dialog has no frame
// until CreateSerialFrame is given the link. The first test nests scopes so that the dialog goes
// before the link, which shows when the file is written. The second sends a table of choices
// through ApplyAndClose, with the link's port carried from one case to the next.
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
            // The frame has to sit inside the dialog: a widget without a parent would be its own
            // window.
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

// "更新終了" applies serial choices as "設定" does and says so; unchanged
// choices are left alone, and choices that cannot be read keep the dialog.
TEST(BasicPropertySerial, ConfirmAppliesChangedSerialChoicesAndSaysSo)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString serial = QDir(home.path()).filePath("Serial1.INI");
    TMainState state;
    state.SettingsFileName = QDir(home.path()).filePath("rigmo.ini");
    TFakeParts parts;
    QStringList boxes;
    // The lambda answers Ok to each box and fills the local list by reference, so the responder
    // must be taken out again before the test returns.
    MessageBoxes::SetResponder([&](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        boxes << text;
        return QMessageBox::Ok;
    });
    QStringList failures;
    TRigLink rig(state, parts, home.path());
    QObject::connect(&rig, &TRigLink::Failed, [&](const QString& t) { failures << t; });
    TBasicPropertyForm dialog(state);
    dialog.CreateSerialFrame(rig);
    auto* port = dialog.SerialFrame()->findChild<QComboBox*>("ComboBox1");
    auto* rate = dialog.SerialFrame()->findChild<QComboBox*>("ComboBox2");
    ASSERT_NE(port, nullptr);
    ASSERT_NE(rate, nullptr);

    struct Case {
        const char* name;
        QString port, rate;
        QString heldPort;   // the link's port afterwards
        bool closes;
        QStringList boxes;
        int failures;
    };
    const QString typed = QDir(home.path()).filePath("rig");
    // The order matters: the last case expects the port that the second one applied, because a
    // refused rate must leave the link's settings alone.
    const Case cases[] = {
        {"unchanged", "COM1", "9600", "COM1", true, {}, 0},
        {"a port typed in", typed, "9600", typed, true, {"通信設定を適用しました（" + typed + "、9600 bps）"}, 0},
        {"a rate that is no number", typed, "fast", typed, false, {}, 1},
    };
    for (const Case& c : cases) {
        boxes.clear();
        failures.clear();
        // An applied case closes the dialog, so it is shown again here; otherwise the next check
        // for a dialog that stays open could not pass.
        dialog.show();
        port->setCurrentText(c.port);
        rate->setCurrentText(c.rate);
        dialog.ApplyAndClose();
        EXPECT_EQ(rig.SerialSettings().Port, c.heldPort) << c.name;
        EXPECT_EQ(!dialog.isVisible(), c.closes) << c.name;
        EXPECT_EQ(boxes, c.boxes) << c.name;
        EXPECT_EQ(failures.size(), c.failures) << c.name;
    }
    // The link is still alive here, so it was the apply, not the link's destruction, that wrote
    // the file.
    EXPECT_EQ(ReadSettingString(serial, "SerialPort", "Port", "<missing>"), typed) << "stored as by 設定";
    // The refused last case leaves the status text of the last successful apply standing.
    EXPECT_EQ(dialog.SerialStatus(), "通信設定を適用しました（" + typed + "、9600 bps）");
    MessageBoxes::SetResponder({});
}

}   // namespace
