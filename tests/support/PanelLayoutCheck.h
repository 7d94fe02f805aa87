#pragma once
// A sample panel's layout as a radio amateur sees it: every shown part lies
// inside the panel, and shown parts overlap only where a frame lies below
// what is on it (dials are always lowest, so never on a frame).
// Panel: a parts file read into fields, with parts (number -> fields),
// Field(n, i) and Visible(n).
#include "PartNumbers.h"

#include <QList>
#include <QRect>

#include <gtest/gtest.h>

template <typename Panel>
void ExpectPartsInsideAndApart(const Panel& p, const QRect& panel)
{
    auto rect = [&](int n) { return QRect(p.Field(n, 4), p.Field(n, 5), p.Field(n, 6), p.Field(n, 7)); };
    // Buttons that do nothing and have the round style are frames behind other parts.
    auto isFrame = [&](int n) { return PartNumbers::IsButton(n) && p.Field(n, 29) == 0 && p.Field(n, 9) == 3; };
    QList<int> shown;
    for (int n : p.parts.keys())
        if (n != 0 && p.Visible(n))
            shown << n;
    for (int n : shown)
        EXPECT_TRUE(panel.contains(rect(n))) << "part " << n << " leaves the panel";
    for (int a : shown) {
        for (int b : shown) {
            if (a >= b || !rect(a).intersects(rect(b)))
                continue;
            if (isFrame(a) || isFrame(b)) {
                const int frame = isFrame(a) ? a : b;
                const int other = frame == a ? b : a;
                EXPECT_FALSE(PartNumbers::IsDial(other)) << "dial " << other << " under frame " << frame;
                EXPECT_GT(other, frame) << "part " << other << " lies under frame " << frame;
                continue;
            }
            ADD_FAILURE() << "parts " << a << " and " << b << " overlap";
        }
    }
}
