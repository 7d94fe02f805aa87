#pragma once
// The transceiver end of a port named by a link: a test can pull the device
// (close the master) and plug a new one in under the same name, and reads
// what the program sent off the wire.
#include "PtyPair.h"
#include "PumpUntil.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <string>

class TPtyLink {
protected:
    // A new device under the link's name; the old one is gone for good.
    void NewPty()
    {
        pty = std::make_unique<TPtyPair>();
        wire.clear();
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(QString::fromStdString(pty->SlavePath()), link));
    }
    // Waits until the transceiver has read text (after what was read before);
    // the bound only ends a hung test.
    bool WireGets(const std::string& text, int boundMs = 30000)
    {
        const size_t from = wire.size();
        return PumpUntil(
            [&] {
                wire += pty->ReadAvailable();
                return wire.find(text, from) != std::string::npos;
            },
            std::chrono::milliseconds(boundMs));
    }

    QString link;   // the port's path: a link to the current pty
    std::unique_ptr<TPtyPair> pty;
    std::string wire;   // what the transceiver has read from this device
};
