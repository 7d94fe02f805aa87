// The whole program on the sample panel, with a pseudo-terminal as the
// transceiver: the first showing connects and sends the start-up list, the
// periodic list follows, and a frequency reply moves the dial.
#include "Dial.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "PtyPair.h"
#include "PumpUntil.h"
#include "RigLink.h"
#include "RigmoMain.h"
#include "SerialSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

constexpr std::chrono::milliseconds kBound{20000};   // only a hung test reaches it

TEST(PanelOnPtyTest, TheSamplePanelFollowsTheTransceiver)
{
    QTemporaryDir home;
    for (const char* name : {"rigmo.ini", "MyParts.DEF", "DialParts.DEF", "SC_Rigmo.SCM", "RC_Rigmo.RCM"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(RIGMO_SAMPLE_DIR "/") + name, home.filePath(name))) << name;
    // The sample's rigctld port is the well-known one; a test takes a free port.
    WriteSettingInt(home.filePath("rigmo.ini"), QStringLiteral("Rigctld"), QStringLiteral("Port"), 0);
    TPtyPair pty;
    TSerialSettings serial;
    serial.Port = QString::fromStdString(pty.SlavePath());
    serial.FlowControl = QStringLiteral("NONE");
    WriteSerialSettings(home.filePath("Serial1.INI"), serial);
    QStringList boxes;
    MessageBoxes::SetResponder([&](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
        boxes << text;
        return QMessageBox::No;   // e.g. do not save the design at exit
    });

    std::string wire;
    const auto wireGets = [&](const std::string& text) {
        const size_t from = wire.size();
        return PumpUntil(
            [&] {
                wire += pty.ReadAvailable();
                return wire.find(text, from) != std::string::npos;
            },
            kBound);
    };
    // As at start: file names in the settings are relative to the home folder.
    const QString before = QDir::currentPath();
    QDir::setCurrent(home.path());
    {
        TRigmoMainForm window(home.path());
        window.show();
        EXPECT_TRUE(wireGets("ID;AI;FA;FB;MD;AG0;RG;SL;SH;PC;IF;"));   // the start-up list
        EXPECT_TRUE(wireGets("FA;SM0;IF;FB;FA;SM0;IF;FB;"));   // then the periodic list, again and again

        pty.WriteMaster("FA00007050000;");
        auto* dial = qobject_cast<TDial*>(window.Parts().Dial(100));
        ASSERT_NE(dial, nullptr);
        EXPECT_TRUE(PumpUntil([&] { return dial->Frequency() == 7050000; }, kBound));
        EXPECT_TRUE(window.Link().Connected());
        window.close();
    }
    MessageBoxes::SetResponder({});
    QDir::setCurrent(before);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(" | ").toStdString();
}

}   // namespace
