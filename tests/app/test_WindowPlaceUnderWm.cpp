// The windows under a real X server with a window manager (Xvfb and
// openbox), where a window has a frame: opened and closed again and again,
// and made again from the settings file, each comes back exactly where the
// user left it. Without the two programs the tests are skipped.
#include "BasicProperty.h"
#include "FormGeometry.h"
#include "MainState.h"
#include "MemoryForm.h"
#include "MyutyFiles.h"
#include "PumpUntil.h"
#include "SendCmd.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

// Events are only read here, never waited for, and the X connection sends
// what the program queued (the map, the move) when the loop would block; a
// question to the server (the frame's margins) sends it as well.
int FrameTop(QWidget& w) { return w.windowHandle() ? w.windowHandle()->frameMargins().top() : 0; }

// Xvfb on a free display (it names the display once it is ready) and
// openbox on it.
class TDisplayUnderWm {
public:
    TDisplayUnderWm()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
        if (xvfb.isEmpty() || openbox.isEmpty()) {
            m_why =
                "Xvfb and openbox are not installed (Debian packages xvfb and openbox; scripts/setup.sh installs them)";
            return;
        }
        m_server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                              QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"),
                              QStringLiteral("tcp")});
        QByteArray number;
        while (!number.contains('\n') && m_server.waitForReadyRead(20000))
            number += m_server.readAllStandardOutput();
        if (!number.contains('\n')) {
            m_why = "Xvfb did not start";
            return;
        }
        m_display = ":" + number.trimmed();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_display));
        m_wm.setProcessEnvironment(env);
        m_wm.start(openbox, {QStringLiteral("--sm-disable")});
        if (!m_wm.waitForStarted(20000)) {
            m_why = "openbox did not start";
            return;
        }
    }
    ~TDisplayUnderWm()
    {
        for (QProcess* p : {&m_wm, &m_server})
            if (p->state() != QProcess::NotRunning) {
                p->terminate();
                if (!p->waitForFinished(10000))
                    p->kill();
                p->waitForFinished(10000);
            }
    }
    // The manager frames windows: a probe window gets its frame.
    void WaitForTheManager()
    {
        if (!Ready())
            return;
        QWidget probe;
        probe.resize(100, 50);
        probe.show();
        if (!PumpUntil([&] { return FrameTop(probe) > 0; }, std::chrono::seconds(20)))
            m_why = "openbox frames no window";
    }
    bool Ready() const { return m_why.empty(); }
    const std::string& Why() const { return m_why; }
    const QByteArray& Display() const { return m_display; }

private:
    QProcess m_server;
    QProcess m_wm;
    QByteArray m_display;
    std::string m_why;
};

TDisplayUnderWm* g_display = nullptr;

constexpr std::chrono::milliseconds kBound{20000};   // only a hung test reaches it

// The window as the manager placed it: mapped and framed.
bool Framed(QWidget& w)
{
    return PumpUntil([&] { return FrameTop(w) > 0 && w.isVisible() && w.windowHandle()->isExposed(); }, kBound);
}

class WindowPlaceUnderWmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!g_display->Ready())
            GTEST_SKIP() << g_display->Why();
        ASSERT_TRUE(home.isValid());
        state.SettingsFileName = QDir(home.path()).filePath("rigmo.ini");
        state.HomeFolder = home.path() + u'/';
    }

    // Opens and closes a window several times, and makes it again, after the
    // user put it at `at` (its frame's top-left): it is there every time.
    void ExpectStays(const std::function<std::unique_ptr<QWidget>()>& make)
    {
        std::unique_ptr<QWidget> w = make();
        w->show();
        ASSERT_TRUE(Framed(*w));
        const QPoint at(300, 240);
        w->windowHandle()->setFramePosition(at);   // as a drag by the title bar does
        ASSERT_TRUE(PumpUntil([&] { return FrameTop(*w) > 0 && w->frameGeometry().topLeft() == at; }, kBound))
            << w->frameGeometry().x() << "," << w->frameGeometry().y();
        const QRect client = w->geometry();
        for (int round = 0; round < 4; ++round) {
            SCOPED_TRACE(round);
            w->close();
            ASSERT_TRUE(PumpUntil([&] { return !w->isVisible(); }, kBound));
            if (round % 2)
                w = make();   // the next start reads the place from the file
            w->show();
            ASSERT_TRUE(Framed(*w));
            // The manager may move the window once more after mapping it.
            EXPECT_TRUE(
                PumpUntil([&] { return w->frameGeometry().topLeft() == at && w->geometry() == client; }, kBound))
                << "frame at " << w->frameGeometry().x() << "," << w->frameGeometry().y() << ", client at "
                << w->geometry().x() << "," << w->geometry().y();
        }
    }

    QTemporaryDir home;
    TMainState state;
};

// The stored place is the frame's top-left: a window on the defaults shows
// its title bar in the screen's corner, and one opened and closed without a
// move writes back what was read.
TEST_F(WindowPlaceUnderWmTest, AStoredPlaceIsTheFramesAndComesBackUnchanged)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* name;
        std::optional<QPoint> stored;   // none: the defaults
        QPoint frame;
    } cases[] = {
        {"defaults", std::nullopt, screen.topLeft()},
        {"the corner", screen.topLeft(), screen.topLeft()},
        {"inside", QPoint(150, 100), QPoint(150, 100)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* key : {"SendCommand_Left", "SendCommand_Top"})
            DeleteSettingKey(state.SettingsFileName, QStringLiteral("Window"), QString::fromLatin1(key));
        if (c.stored) {
            WriteSettingInt(state.SettingsFileName, "Window", "SendCommand_Left", c.stored->x());
            WriteSettingInt(state.SettingsFileName, "Window", "SendCommand_Top", c.stored->y());
        }
        auto w = std::make_unique<TSendCmdForm>(state, nullptr);
        w->show();
        ASSERT_TRUE(Framed(*w));
        EXPECT_TRUE(PumpUntil([&] { return w->frameGeometry().topLeft() == c.frame; }, kBound))
            << "frame at " << w->frameGeometry().x() << "," << w->frameGeometry().y();
        EXPECT_GT(w->geometry().top(), c.frame.y()) << "the title bar is above the client area, on the screen";
        w->close();
        ASSERT_TRUE(PumpUntil([&] { return !w->isVisible(); }, kBound));
        EXPECT_EQ(ReadSettingInt(state.SettingsFileName, "Window", "SendCommand_Left", -1), c.frame.x());
        EXPECT_EQ(ReadSettingInt(state.SettingsFileName, "Window", "SendCommand_Top", -1), c.frame.y());
    }
}

TEST_F(WindowPlaceUnderWmTest, TheBasicSettingsDialogComesBackWhereItWasLeft)
{
    ExpectStays([this] { return std::make_unique<TBasicPropertyForm>(state); });
}

TEST_F(WindowPlaceUnderWmTest, TheSendEditorComesBackWhereItWasLeft)
{
    ExpectStays([this] { return std::make_unique<TSendCmdForm>(state, nullptr); });
}

TEST_F(WindowPlaceUnderWmTest, TheMemoryWindowComesBackWhereItWasLeft)
{
    ExpectStays(
        [this] { return std::make_unique<TMemoryForm>(state.SettingsFileName, MemoryFileName(state.HomeFolder)); });
}

}   // namespace

// On xcb, Qt talks to D-Bus from a thread of its own whose read buffer is
// still held at exit; the sanitizer build would report it as this test's leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    TDisplayUnderWm display;
    g_display = &display;
    if (display.Ready()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", display.Display());
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    display.WaitForTheManager();
    return RUN_ALL_TESTS();
}
