#pragma once
// A part's font as the parts file stores it: name, character set, colour,
// size in points and style bits. Qt fonts carry no colour or character set,
// so parts keep this record and convert only for drawing.
#include <QFont>
#include <QString>

struct TPartFont {
    enum Style { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

    QString Name = QStringLiteral("Tahoma");
    int Charset = 1;
    int Color = -16777208;   // system window text
    int Size = 8;
    int Style = 0;

    bool operator==(const TPartFont&) const = default;
};

QFont ToQFont(const TPartFont& font);
