// rigmo-peer: plays the peer program for users and scripts.
//   rigmo-peer listen [CLASS]          owns rigmo.Window.CLASS (default TAmpzoMainForm)
//                                      and prints every message as "TAG TEXT"
//   rigmo-peer send TAG TEXT [CLASS]   sends one message to rigmo.Window.CLASS
//                                      (default TRigmoMainForm)
// Exit codes: 0 done, 1 bus or peer failure, 2 wrong arguments.
#include "PeerBus.h"
#include "PeerCodec.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

namespace {

void PrintUsage(std::FILE* to)
{
    std::fputs("usage: rigmo-peer listen [CLASS]\n"
               "       rigmo-peer send TAG TEXT [CLASS]\n",
               to);
}

int Usage()
{
    PrintUsage(stderr);
    return 2;
}

void Fail(const QString& text) { std::fprintf(stderr, "rigmo-peer: %s\n", text.toLocal8Bit().constData()); }

int Listen(QCoreApplication& app, const QString& className)
{
    TPeerEndpoint endpoint(QDBusConnection::sessionBus());
    endpoint.SetHandler([](unsigned tag, const QByteArray& data) {
        const QString text = PeerDecodeText(data).value_or(QString::fromLatin1(data));
        std::printf("%u %s\n", tag, text.toUtf8().constData());
        std::fflush(stdout);   // a script or test on a pipe waits for each line
    });
    QString error;
    if (!endpoint.Open(className, &error)) {
        Fail(error);
        return 1;
    }
    return app.exec();
}

int Send(const QString& tagText, const QString& text, const QString& className)
{
    bool ok = false;
    const uint tag = tagText.toUInt(&ok);
    if (!ok)
        return Usage();
    if (!QDBusConnection::sessionBus().isConnected()) {
        Fail(QStringLiteral("no session bus"));
        return 1;
    }
    const TPeerClient client(QDBusConnection::sessionBus());
    if (!client.Exists(className)) {
        Fail(QStringLiteral("no program owns %1").arg(PeerBusName(className)));
        return 1;
    }
    QString error;
    if (!client.Send(className, tag, text, &error)) {
        Fail(error);
        return 1;
    }
    return 0;
}

}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 1 && (args.at(0) == QLatin1String("--help") || args.at(0) == QLatin1String("-h"))) {
        PrintUsage(stdout);
        return 0;
    }
    if (!args.isEmpty() && args.at(0) == QLatin1String("listen") && args.size() <= 2)
        return Listen(app, args.size() == 2 ? args.at(1) : PeerProgramClass());
    if (!args.isEmpty() && args.at(0) == QLatin1String("send") && (args.size() == 3 || args.size() == 4))
        return Send(args.at(1), args.at(2), args.size() == 4 ? args.at(3) : PeerPanelClass());
    return Usage();
}
