#pragma once
// The checks the demo and every profile share: the wheel of a new home turns
// up to raise, and every visible band button has its band in [BandStack]
// with the button's own frequency inside it (the stack's mode buttons are
// the mode buttons rigctld presses); every visible meter's scale lies on
// its bar and the S meter reads 0 dB over S9 where the radio shows S9.
#include "BandStack.h"
#include "IniDocument.h"
#include "MeterScale.h"

#include <QMap>
#include <QSet>
#include <QStringList>

#include <algorithm>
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
    EXPECT_GE(bandButtons, 9);   // the KX2 stops at 10 m

    QSet<int> rigctldModes;
    for (const QString& m : doc.Value("Rigctld", "ModeButtons").value_or("").split(',', Qt::SkipEmptyParts))
        rigctldModes.insert(m.section(':', 1).toInt());
    EXPECT_EQ(QSet<int>(s.ModeButtons.begin(), s.ModeButtons.end()), rigctldModes);
}

// s9Raw: the S meter's reading at S9 as the radio's CAT reference gives it.
inline void CheckMeterScales(const QString& ini, const QMap<int, QStringList>& parts, int s9Raw)
{
    TIniDocument doc;
    ASSERT_TRUE(doc.Load(ini));
    const MeterScale::TSettings s = MeterScale::ReadSettings(doc.SectionEntries("MeterScales"));
    EXPECT_TRUE(s.Problems.isEmpty()) << s.Problems.join(" | ").toStdString();
    EXPECT_EQ(s.TransmitButton, doc.Value("Rigctld", "PttButton").value_or("").toInt());
    const int strength = doc.Value("Rigctld", "StrengthMeter").value_or("").toInt();
    ASSERT_TRUE(s.Receive.count(strength)) << "no scale for the S meter " << strength;
    EXPECT_EQ(MeterScale::StrengthDb(s9Raw, s.Receive.at(strength)), 0.0);
    const auto& points = s.Receive.at(strength);
    EXPECT_TRUE(std::any_of(points.begin(), points.end(),
                            [s9Raw](const MeterScale::TPoint& p) { return p.Raw == s9Raw && p.Label == "S9"; }));
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        if (it.key() < 320 || it.key() > 329 || it.value().value(2) != "1")
            continue;
        ASSERT_TRUE(s.Receive.count(it.key())) << "meter " << it.key() << " has no scale";
        const int full = it.value().value(21).toInt();
        for (const auto& scale :
             {s.Receive.at(it.key()), s.Transmit.count(it.key()) ? s.Transmit.at(it.key()) : MeterScale::TScale{}}) {
            for (const MeterScale::TPoint& p : scale)
                EXPECT_LE(p.Raw, full) << "meter " << it.key() << " " << p.Label.toStdString();
            if (!scale.empty()) {
                EXPECT_EQ(scale.back().Raw, full) << "meter " << it.key() << ": the top is marked";
            }
        }
    }
}
