// A network port name in the serial settings frame: typed into the port box,
// kept in Serial1.INI as typed and shown again, and what the port component
// opens with it: the network device for such a name, the tty for a path.
#include "FakeSerialDevice.h"
#include "ManualClock.h"
#include "MyutyFiles.h"
#include "NetSerialDevice.h"
#include "PortDevice.h"
#include "PumpUntil.h"
#include "RigLink.h"
#include "SetSerial.h"
#include "support/EngineFakes.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A loopback port that accepts connections and says nothing.
class TQuietServer {
public:
    TQuietServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(m_fd, 4);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        m_port = ntohs(a.sin_port);
    }
    ~TQuietServer()
    {
        if (m_conn >= 0)
            ::close(m_conn);
        ::close(m_fd);
    }
    QString Name(const char* scheme) const
    {
        return QString::fromLatin1(scheme) + QStringLiteral("127.0.0.1:") + QString::number(m_port);
    }
    bool Accepted()
    {
        pollfd p{m_fd, POLLIN, 0};
        if (m_conn < 0 && ::poll(&p, 1, 0) == 1)
            m_conn = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
        return m_conn >= 0;
    }

private:
    int m_fd = -1;
    int m_conn = -1;
    int m_port = 0;
};

class NetPortSettings : public ::testing::Test {
protected:
    void Make()
    {
        auto local = std::make_unique<TFakeSerialDevice>(clock);
        tty = local.get();
        auto device = std::make_unique<TPortDevice>(std::move(local), nullptr, TNetTimings::Quick());
        port = device.get();
        link = std::make_unique<TRigLink>(state, parts, home.path(), nullptr, TSerialTimings::Quick(), TLinkTimings{},
                                          std::move(device));
        frame = std::make_unique<TSetSerialFrame>(*link, nullptr, home.path());
    }
    void Destroy()
    {
        frame.reset();
        link.reset();
    }
    QComboBox* PortBox() { return frame->findChild<QComboBox*>(QStringLiteral("ComboBox1")); }
    void Set(const QString& name)
    {
        PortBox()->setEditText(name);
        frame->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    }
    QString StoredPort() const
    {
        return ReadSettingString(QDir(home.path()).filePath("Serial1.INI"), "SerialPort", "Port", "<missing>");
    }

    QTemporaryDir home;
    TManualClock clock;
    TMainState state;
    TFakeParts parts;
    TFakeSerialDevice* tty = nullptr;
    TPortDevice* port = nullptr;
    std::unique_ptr<TRigLink> link;
    std::unique_ptr<TSetSerialFrame> frame;
};

TEST_F(NetPortSettings, ATypedNetworkNameIsKeptAsTypedAndOpensTheNetworkDevice)
{
    TQuietServer server;
    Make();
    const QString name = server.Name("rfc2217://");
    Set(name);
    EXPECT_EQ(StoredPort(), name);
    EXPECT_EQ(link->CommX1().DeviceName(), name.toStdString());

    ASSERT_TRUE(link->OpenPort());
    EXPECT_EQ(port->Chosen(), &port->Net());
    EXPECT_TRUE(tty->CallsOf("Open").empty()) << "the tty was opened for a network name";
    EXPECT_TRUE(PumpUntil([&] { return server.Accepted(); }));
    link->ClosePort();

    // Read back at the next start, and shown in the box as it was typed.
    Destroy();
    Make();
    EXPECT_EQ(link->SerialSettings().Port, name);
    EXPECT_EQ(PortBox()->currentText(), name);
    EXPECT_EQ(link->CommX1().DeviceName(), name.toStdString());
}

TEST_F(NetPortSettings, BackToADevicePathOpensTheTtyAgain)
{
    TQuietServer server;
    Make();
    Set(server.Name("tcp://"));
    ASSERT_TRUE(link->OpenPort());
    EXPECT_EQ(port->Chosen(), &port->Net());
    // Set on an open port: closed, stored, opened again with the new name.
    Set(QStringLiteral("/dev/ttyUSB7"));
    EXPECT_EQ(StoredPort(), "/dev/ttyUSB7");
    EXPECT_EQ(port->Chosen(), &port->Local());
    ASSERT_EQ(tty->CallsOf("Open").size(), 1u);
    EXPECT_EQ(tty->CallsOf("Open")[0].data, "/dev/ttyUSB7");
    EXPECT_TRUE(link->PortOpen());
}

// A name of the scheme that is no address: the open fails as for a missing
// device, naming the port.
TEST_F(NetPortSettings, AMalformedNetworkNameFailsToOpenAndSaysWhich)
{
    Make();
    QStringList failures;
    QObject::connect(link.get(), &TRigLink::Failed, [&](const QString& text) { failures << text; });
    Set(QStringLiteral("tcp://rig-pc"));
    EXPECT_EQ(StoredPort(), "tcp://rig-pc");
    EXPECT_FALSE(link->OpenPort());
    ASSERT_EQ(failures.size(), 1);
    EXPECT_TRUE(failures[0].endsWith(" tcp://rig-pc")) << failures[0].toStdString();
    EXPECT_TRUE(tty->CallsOf("Open").empty());
}

}   // namespace
