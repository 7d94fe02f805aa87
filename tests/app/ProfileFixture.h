#pragma once
// Small rig profiles in a temporary folder: a profile.ini and the six panel
// files, each holding a line that says which profile and language it is.
#include "RigProfiles.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline void PutFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

inline QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// "ts590 ja MyParts.DEF\r\n", the contents a fixture file starts with.
inline QByteArray FixtureLine(const QString& id, const char* language, const QString& name)
{
    return (id + u' ' + QLatin1String(language) + u' ' + name + QStringLiteral("\r\n")).toUtf8();
}

inline QByteArray ProfileIni(const char* maker, const char* model, const char* extra = "")
{
    return QByteArray("[Profile]\r\nMaker=") + maker + "\r\nModel=" + model + "\r\n" + extra;
}

// A profile under root/id with every file at the top level and, when
// english, MyParts.DEF and rigmo.ini in en/ too. The serial settings file is
// a real one with the given rate.
inline void MakeFixtureProfile(const QString& root, const QString& id, const QByteArray& ini, bool english = true,
                               int rate = 38400)
{
    const QString dir = root + u'/' + id;
    PutFile(dir + QStringLiteral("/profile.ini"), ini);
    for (const QString& name : ProfilePanelFiles()) {
        if (name == QLatin1String("Serial1.INI"))
            PutFile(dir + u'/' + name, "[SerialPort]\r\nPort=/dev/ttyUSB0\r\nBaudRate=" + QByteArray::number(rate) +
                                           "\r\nByteSize=8\r\nParityBit=NONE\r\nStopBit=1\r\nFlowControl=NONE\r\n");
        else
            PutFile(dir + u'/' + name, FixtureLine(id, "ja", name));
    }
    if (english)
        for (const char* name : {"MyParts.DEF", "rigmo.ini"})
            PutFile(dir + QStringLiteral("/en/") + QLatin1String(name), FixtureLine(id, "en", QLatin1String(name)));
}

// A profile made of the demo's sample panel (dataDir), so the panel has
// real parts and tables; its settings get the title and no rigctld server.
inline void MakeSampleProfile(const QString& root, const QString& id, const QString& dataDir, const QString& title,
                              int rate = 9600)
{
    const QString dir = root + u'/' + id;
    PutFile(dir + QStringLiteral("/profile.ini"),
            ProfileIni("Fixture", qPrintable(title),
                       ("AlsoFits=FX-1, FX-2\r\nBitRate=" + QByteArray::number(rate) +
                        "\r\nStopBits=1\r\nFlowControl=NONE\r\nNote=The rate is menu 9\r\nNote_ja=速度はメニュー 9 "
                        "で設定します\r\n")
                           .constData()));
    for (const QString& name : ProfilePanelFiles()) {
        QByteArray bytes = FileBytes(dataDir + u'/' + name);
        ASSERT_FALSE(bytes.isEmpty()) << name.toStdString();
        if (name == QLatin1String("rigmo.ini")) {
            bytes.replace("Enabled=1", "Enabled=0");
            bytes.replace(QByteArray("[Machine]\r\n"), "[Machine]\r\nname=" + title.toUtf8() + "\r\nold");
        }
        PutFile(dir + u'/' + name, bytes);
    }
}
