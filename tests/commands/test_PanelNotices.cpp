// What the link has to tell while the rig does not take commands is shown in
// a box that does not wait: raised again and again by the link, it stays one
// window, no box opens a loop inside another, and the panel goes on answering.
#include "PanelOnPtyFixture.h"

#include "PeerCodec.h"
#include "PeerLink.h"
#include "RigctlPanel.h"
#include "RigctlServer.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

namespace {

QList<QMessageBox*> MessageBoxWindows()
{
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            boxes << box;
    return boxes;
}

// As the user would close them.
void CloseBoxes()
{
    for (QMessageBox* box : MessageBoxWindows())
        box->reject();
}

// The peer's frequency text: 10 Hz units, least significant digit first.
QByteArray PeerTuning(long long hz)
{
    QString digits = QStringLiteral("%1").arg(hz / 10, 7, 10, QChar('0'));
    std::reverse(digits.begin(), digits.end());
    return PeerEncodeText(digits + QStringLiteral("22"));
}

// One rigctld command on a new connection; its first reply line, or empty.
std::string AskRigctld(quint16 port, const std::string& command)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string line;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0 &&
        ::send(fd, command.data(), command.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(command.size())) {
        // The panel answers from its event loop, which the caller keeps running.
        PumpUntil([&] {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 0) <= 0)
                return false;
            char c = 0;
            while (::recv(fd, &c, 1, MSG_DONTWAIT) == 1) {
                if (c == '\n')
                    return true;
                line += c;
            }
            return false;
        });
    }
    ::close(fd);
    return line;
}

class PanelNoticesTest : public PanelOnPtyFixture {
protected:
    // Real boxes from here on: the window count is what is measured.
    void ShowRealBoxes()
    {
        MessageBoxes::SetResponder({});
        QObject::connect(&window->Link(), &TRigLink::Notice, [this] { ++raised; });
        QObject::connect(&window->Link(), &TRigLink::Failed, [this] { ++raised; });
        baseLevel = QThread::currentThread()->loopLevel();
    }
    // Runs the panel while a peer keeps tuning and step runs at each turn of
    // whatever loop is running, until the link has raised its notices count
    // times; the windows and the loops are watched meanwhile.
    bool RunWhileTuning(int count, const std::function<void()>& step)
    {
        QTimer peer;
        QObject::connect(&peer, &QTimer::timeout, [&] {
            window->Peer().HandleMessage(kPeerTagTuning, PeerTuning(hz += 100));
            if (step)
                step();
            const int windows = static_cast<int>(MessageBoxWindows().size());
            const int level = QThread::currentThread()->loopLevel();
            mostWindows = std::max(mostWindows, windows);
            deepestLoop = std::max(deepestLoop, level);
            // Boxes that nest would hold the test's own loop: they are
            // closed, and what was seen fails the test.
            if (windows > 1 || level > baseLevel)
                CloseBoxes();
        });
        peer.start(20);
        const int until = raised + count;
        return PumpUntil([&] { return raised >= until; }, std::chrono::seconds(120));
    }
    // The line as a rig leaves it that reads nothing: the pty holds all it
    // can, so no byte the panel writes is taken.
    void FillLine()
    {
        const int fd = ::open(pty->SlavePath().c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        while (::write(fd, block.data(), block.size()) > 0) {}
        ::close(fd);
    }
    void TearDown() override
    {
        CloseBoxes();
        MessageBoxes::SetResponder(
            [](const QString&, QMessageBox::StandardButtons, QMessageBox::StandardButton) { return QMessageBox::No; });
        PanelOnPtyFixture::TearDown();
    }

    int raised = 0;
    int baseLevel = 0;
    int mostWindows = 0;
    int deepestLoop = 0;
    long long hz = 7000000;
};

// The rig never reads its line; a peer keeps tuning, and the link is
// reconnected whenever it has noticed the stall, so it raises its notice
// again and again. One window shows it, no loop runs inside another, and
// rigctld's f is answered meanwhile.
TEST_F(PanelNoticesTest, ARigThatTakesNothingWhileAPeerTunesGetsOneNoticeWindowAndNoNestedLoop)
{
    // Each of the peer's tunings goes to the port (the test's peer sends one
    // every 20 ms): the queue fills, and the notice comes, after as many
    // tunings as with the user's timings, in a fifth of the time.
    timings.Peer.CoalesceMs = 20;
    StartPanel();
    TRigLink& rig = window->Link();
    TRigctlServer* server = window->Rigctl().Server();
    ASSERT_NE(server, nullptr);
    ShowRealBoxes();
    FillLine();
    bool refill = false;
    const bool enough = RunWhileTuning(3, [&] {
        // Opening the port empties the line: it is filled again each time.
        if (refill && rig.PortOpen()) {
            FillLine();
            refill = false;
        } else if (rig.SendStalled() && rig.PortOpen()) {
            rig.TrcvDisConnectAction();
            rig.TrcvConnectAction();
            refill = true;
        }
    });
    EXPECT_TRUE(enough) << "the notice was raised " << raised << " times";
    EXPECT_EQ(mostWindows, 1);
    EXPECT_EQ(deepestLoop, baseLevel) << "a box ran a loop inside the link's round";
    const std::string answer = AskRigctld(server->Port(), "f\n");
    EXPECT_EQ(answer, QString::number(Dial(100)->Frequency()).toStdString());
    EXPECT_EQ(MessageBoxWindows().size(), 1) << "the notice stays until the user closes it";
}

// The port's device is gone: each time-out tick fails to open it again.
// Its error shows in one window that does not wait.
TEST_F(PanelNoticesTest, APortThatCannotBeOpenedAtEachTickGetsOneErrorWindowAndNoNestedLoop)
{
    StartPanel(true);   // with the monitor on, the port reports its failures
    TRigLink& rig = window->Link();
    ShowRealBoxes();
    QFile::remove(link);
    pty.reset();
    const bool enough = RunWhileTuning(3, {});
    EXPECT_TRUE(enough) << "the port failed " << raised << " times";
    EXPECT_FALSE(rig.PortOpen());
    EXPECT_EQ(mostWindows, 1);
    EXPECT_EQ(deepestLoop, baseLevel) << "a box ran a loop inside the link's timer";
}

}   // namespace
