#pragma once
// The check the demo and every profile share: the wheel of a new home turns
// up to raise, and every visible band button has its band in [BandStack]
// with the button's own frequency inside it; the stack's mode buttons are
// the mode buttons rigctld presses.
#include "BandStack.h"
#include "IniDocument.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

inline void CheckNewHomeOperating(const QString& ini, const QMap<int, QStringList>& parts,
                                  const std::function<QString(const QString&)>& sendValue)
{
    TIniDocument doc;
    ASSERT_TRUE(doc.Load(ini));
    EXPECT_EQ(doc.Value("UpDownInv", "Mouse"), QString("1"));
    const TBandStackSettings s = ReadBandStackSettings(doc);
    EXPECT_TRUE(s.Problems.isEmpty()) << s.Problems.join(",").toStdString();
    EXPECT_EQ(s.Dial, doc.Value("Rigctld", "FreqDial").value_or("100").toInt());

    QMap<int, TBand> bands;
    for (const TBand& b : s.Bands) {
        EXPECT_FALSE(bands.contains(b.Button)) << "twice: " << b.Button;
        bands.insert(b.Button, b);
    }
    int bandButtons = 0;
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        if (it.key() < 200 || it.key() > 299 || it.value().value(2) != "1")
            continue;
        for (const QString& field : it.value()) {
            if (!field.startsWith("BAND "))
                continue;
            ++bandButtons;
            ASSERT_TRUE(bands.contains(it.key())) << field.toStdString() << " of button " << it.key();
            // FA,00007050000,; : the frequency the button's command tunes to.
            const long long hz = sendValue(field).section(',', 1, 1).toLongLong();
            EXPECT_TRUE(bands[it.key()].Contains(hz)) << field.toStdString() << " " << hz;
            break;
        }
    }
    EXPECT_EQ(bandButtons, int(s.Bands.size()));
    EXPECT_GE(bandButtons, 10);

    QSet<int> rigctldModes;
    for (const QString& m : doc.Value("Rigctld", "ModeButtons").value_or("").split(',', Qt::SkipEmptyParts))
        rigctldModes.insert(m.section(':', 1).toInt());
    EXPECT_EQ(QSet<int>(s.ModeButtons.begin(), s.ModeButtons.end()), rigctldModes);
}
