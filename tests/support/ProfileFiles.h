#pragma once
// A rig profile's files as the profile checks read them: its text lines, its
// parts by number, and the send titles its parts name.
#include "PartNumbers.h"
#include "PartsCommaText.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>

inline QStringList ProfileLines(const QString& path)
{
    QStringList lines;
    EXPECT_TRUE(ReadTextLines(path, lines)) << path.toStdString();
    return lines;
}

// Part number -> fields; a number on two lines is a fault.
inline QMap<int, QStringList> ProfileParts(const QString& path)
{
    QMap<int, QStringList> parts;
    for (const QString& l : ProfileLines(path)) {
        const QStringList f = SplitPartsCommaText(l);
        EXPECT_FALSE(parts.contains(f.value(0).toInt())) << "twice: " << l.toStdString();
        parts.insert(f.value(0).toInt(), f);
    }
    return parts;
}

// The command texts a panel's parts send: a button's on and off, a dial's
// wheel, a display's two. Empty fields are left in.
inline QStringList TextsNamedByParts(const QMap<int, QStringList>& parts)
{
    QStringList texts;
    for (auto it = parts.cbegin(); it != parts.cend(); ++it) {
        const int n = it.key();
        if (PartNumbers::IsButton(n))
            texts << it.value().value(31) << it.value().value(32);
        else if (PartNumbers::IsDial(n))
            texts << it.value().value(54);
        else if (PartNumbers::IsDisplay(n))
            texts << it.value().value(20) << it.value().value(21);
    }
    return texts;
}
