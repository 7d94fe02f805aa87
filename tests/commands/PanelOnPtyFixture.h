#pragma once
// The whole program on the sample panel with a test-owned pseudo-terminal as
// the transceiver. The port is a link in the home folder, so a test can pull
// the device (close the master) and plug a new one in under the same name.
// Every reply the panel dispatches and every lost device is recorded. The
// link ticks at the tests' tick (TestTick.h).
#include "Dial.h"
#include "MessageBoxes.h"
#include "MyutyFiles.h"
#include "PartRegistry.h"
#include "PtyLink.h"
#include "PumpUntil.h"
#include "RigLink.h"
#include "RigmoMain.h"
#include "SerialSettings.h"
#include "TestPanelTimings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

class PanelOnPtyFixture : public ::testing::Test, protected TPtyLink {
protected:
    static constexpr std::chrono::milliseconds kBound{30000};   // only a hung test reaches it
    static inline const std::string kStartupList = "ID;AI;FA;FB;MD;AG0;RG;SL;SH;PC;IF;";

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        for (const char* name : {"rigmo.ini", "MyParts.DEF", "DialParts.DEF", "SC_Rigmo.SCM", "RC_Rigmo.RCM"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(RIGMO_SAMPLE_DIR "/") + name, home.filePath(name))) << name;
        // The sample's rigctld port is the well-known one; a test takes a free port.
        WriteSettingInt(home.filePath("rigmo.ini"), QStringLiteral("Rigctld"), QStringLiteral("Port"), 0);
        link = home.filePath("rig");
        NewPty();
        TSerialSettings serial;
        serial.Port = link;
        serial.BaudRate = 115200;
        serial.FlowControl = QStringLiteral("NONE");
        WriteSerialSettings(home.filePath("Serial1.INI"), serial);
        MessageBoxes::SetResponder(
            [this](const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) {
                boxes << text;
                return QMessageBox::No;   // e.g. do not save the design at exit
            });
        // As at start: file names in the settings are relative to the home folder.
        before = QDir::currentPath();
        QDir::setCurrent(home.path());
    }
    void TearDown() override
    {
        if (window)
            window->close();
        window.reset();
        MessageBoxes::SetResponder({});
        QDir::setCurrent(before);
    }

    // Shows the panel and waits for its start-up list on the wire.
    void StartPanel(bool monitor = false)
    {
        if (monitor)
            WriteSettingInt(home.filePath("rigmo.ini"), QStringLiteral("TRCV_DEBUG"), QStringLiteral("TRCV_DEBUG"), 1);
        window = std::make_unique<TRigmoMainForm>(home.path(), QStringLiteral("rigmo"), nullptr, nullptr, timings);
        QObject::connect(&window->Link(), &TRigLink::DeviceLost, [this] { ++deviceLost; });
        QObject::connect(&window->Link(), &TRigLink::Replied, [this](const QString& reply) {
            ++replyCount;
            if (keepReplies)
                replies << reply;
        });
        window->show();
        ASSERT_TRUE(WireGets(kStartupList)) << wire;
    }

    bool CaptionHas(const QString& text) const { return window->windowTitle().contains(text); }
    TDial* Dial(int n) const { return qobject_cast<TDial*>(window->Parts().Dial(n)); }
    bool DialReaches(long long hz)
    {
        return PumpUntil([&] { return Dial(100)->Frequency() == hz; }, kBound);
    }

    QTemporaryDir home;
    TPanelTimings timings = TestPanelTimings();   // a test may change them before StartPanel
    QString before;
    std::unique_ptr<TRigmoMainForm> window;
    QStringList boxes;   // message boxes, answered No
    QStringList replies;   // every reply handed to the reply rules...
    bool keepReplies = true;   // ...unless a flood would make the list the test's memory
    long long replyCount = 0;
    int deviceLost = 0;
};
