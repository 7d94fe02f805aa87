// The basic settings dialog comes and goes while replies stream in on a
// pseudo-terminal: the rig link keeps its port, its framing and its settings,
// and every reply still reaches the parts. Under ASan this also shows that
// nothing of a destroyed dialog is touched afterwards.
#include "BasicProperty.h"
#include "MainState.h"
#include "PtyPair.h"
#include "PumpUntil.h"
#include "RigLink.h"
#include "SerialSettings.h"
#include "support/EngineFakes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Dialogs made and painted many times leave fontconfig's own pattern caches
// behind at exit; they are the font library's, not ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }

namespace {

std::string FrequencyReply(long long hz) { return QStringLiteral("FA%1;").arg(hz, 11, 10, QChar('0')).toStdString(); }

class RigLinkDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        TSerialSettings s;
        s.Port = QString::fromStdString(pty.SlavePath());
        s.FlowControl = QStringLiteral("NONE");
        ASSERT_TRUE(WriteSerialSettings(QDir(home.path()).filePath("Serial1.INI"), s));
        state.SettingsFileName = QDir(home.path()).filePath("rigmo.ini");
        state.ReceiveTable = QStringList{"FA=11[100d]"};
        parts.Dials[100] = 0;
        rig = std::make_unique<TRigLink>(state, parts, home.path(), nullptr, TSerialTimings::Quick());
        QObject::connect(rig.get(), &TRigLink::Failed, [](const QString& t) { ADD_FAILURE() << t.toStdString(); });
        QObject::connect(rig.get(), &TRigLink::Replied, [this] { ++replies; });
        ASSERT_TRUE(rig->OpenPort());
    }
    void TearDown() override
    {
        dialog.reset();
        rig.reset();
    }

    void MakeDialog()
    {
        dialog = std::make_unique<TBasicPropertyForm>(state);
        dialog->CreateSerialFrame(*rig);
    }
    QCheckBox* MonitorBox() { return dialog->findChild<QCheckBox*>("CheckBox2"); }
    TLogModel& Monitor() { return dialog->ReceiveMonitor(); }
    bool DialReaches(long long hz)
    {
        return PumpUntil([&] { return parts.Dials[100] == hz; });
    }

    QTemporaryDir home;
    TPtyPair pty;
    TMainState state;
    TFakeParts parts;
    std::unique_ptr<TRigLink> rig;
    std::unique_ptr<TBasicPropertyForm> dialog;
    long long replies = 0;
};

TEST_F(RigLinkDialogTest, RepliesKeepReachingThePartsWhileTheDialogComesAndGoes)
{
    constexpr int kCycles = 60;
    long long hz = 7000000;
    long long sent = 0;
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        SCOPED_TRACE(cycle);
        MakeDialog();
        EXPECT_EQ(MonitorBox()->isChecked(), rig->ReceiveMonitor()) << "a new dialog shows the link's switch";
        if (cycle % 3 == 0)
            MonitorBox()->setChecked(!MonitorBox()->isChecked());
        dialog->show();

        pty.WriteMaster(FrequencyReply(++hz));
        ++sent;
        ASSERT_TRUE(DialReaches(hz));
        if (rig->ReceiveMonitor()) {
            ASSERT_GT(Monitor().Count(), 0);
            EXPECT_EQ(Monitor().Lines().value(0), QString::fromStdString(">" + FrequencyReply(hz)).chopped(1));
        }

        dialog->hide();
        pty.WriteMaster(FrequencyReply(++hz));
        ++sent;
        ASSERT_TRUE(DialReaches(hz));
        dialog->show();

        // Half a reply on the wire as the dialog goes; the link completes it.
        const std::string next = FrequencyReply(++hz);
        pty.WriteMaster(next.substr(0, 6));
        ++sent;
        switch (cycle % 3) {
        case 0: dialog.reset(); break;
        case 1: dialog.release()->deleteLater(); break;
        case 2:
            // Destroyed from inside the handling of a reply.
            parts.OnValue = [this](int) {
                parts.OnValue = nullptr;
                dialog.reset();
            };
            break;
        }
        pty.WriteMaster(next.substr(6));
        ASSERT_TRUE(DialReaches(hz));
        ASSERT_TRUE(PumpUntil([&] { return dialog == nullptr; })) << "the reply's handler destroyed it";
        EXPECT_TRUE(rig->PortOpen());
    }
    EXPECT_EQ(replies, sent);
    EXPECT_TRUE(rig->Framer().Buffer().isEmpty());

    // With no dialog at all the replies go on.
    pty.WriteMaster(FrequencyReply(++hz));
    EXPECT_TRUE(DialReaches(hz));
}

// The terminator and the NUL rule are the link's: a dialog that is gone
// leaves them as it set them, and the next one shows them.
TEST_F(RigLinkDialogTest, TheReplySettingsOutliveTheDialog)
{
    MakeDialog();
    auto* terminator = dialog->findChild<QComboBox*>("ComboBox1");
    auto* nul = dialog->findChild<QCheckBox*>("CheckBox1");
    ASSERT_TRUE(terminator && nul);
    EXPECT_EQ(terminator->currentText(), ";");
    EXPECT_TRUE(nul->isChecked());
    terminator->setCurrentText("CR");
    nul->setChecked(false);
    dialog.reset();

    EXPECT_EQ(rig->ReplyTerminator(), "CR");
    EXPECT_FALSE(rig->IgnoreNul());
    parts.Dials[100] = 5;
    pty.WriteMaster(std::string("FA0000\0"
                                "7000123\r",
                                15));
    ASSERT_TRUE(PumpUntil([&] { return replies == 1; }));
    EXPECT_EQ(parts.Dials[100], 0) << "cut at CR, the NUL kept: the field is no number";

    MakeDialog();
    EXPECT_EQ(dialog->findChild<QComboBox*>("ComboBox1")->currentText(), "CR");
    EXPECT_FALSE(dialog->findChild<QCheckBox*>("CheckBox1")->isChecked());
}

}   // namespace
