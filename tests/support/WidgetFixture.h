#pragma once
// Offscreen widget tests: a fixed style, palette and font, device pixel
// ratio 1, and helpers that read colours at points of a grabbed widget.
#include <QApplication>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QStyleFactory>
#include <QWidget>

#include <gtest/gtest.h>

namespace WidgetTest {

// System colours of the fixed palette, distinct so a test can tell them apart.
inline const QColor ButtonFace{0xD0, 0xD0, 0xD0};
inline const QColor Shadow{0x30, 0x40, 0x50};   // button shadow
inline const QColor Highlight{0xF0, 0xE0, 0xD0};   // button highlight
inline const QColor DarkShadow{0x10, 0x10, 0x10};
inline const QColor Light3D{0xE8, 0xE8, 0xE8};
inline const QColor WindowBack{0xFE, 0xFD, 0xFC};
inline const QColor WindowText{0x01, 0x02, 0x03};

inline QPalette FixedPalette()
{
    QPalette p;
    for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(g, QPalette::Button, ButtonFace);
        p.setColor(g, QPalette::Dark, Shadow);
        p.setColor(g, QPalette::Light, Highlight);
        p.setColor(g, QPalette::Shadow, DarkShadow);
        p.setColor(g, QPalette::Midlight, Light3D);
        p.setColor(g, QPalette::Base, WindowBack);
        p.setColor(g, QPalette::Window, WindowBack);
        p.setColor(g, QPalette::Text, WindowText);
        p.setColor(g, QPalette::WindowText, WindowText);
    }
    return p;
}

inline QImage Grab(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

inline QColor At(const QImage& img, int x, int y) { return QColor(img.pixel(x, y)); }

// Pixels of the image that differ from the colour at (x, y) in row y, first
// and last column; -1 when none.
inline std::pair<int, int> InkColumns(const QImage& img, const QColor& background, int y0, int y1)
{
    int first = -1, last = -1;
    for (int x = 0; x < img.width(); ++x)
        for (int y = y0; y < y1; ++y)
            if (QColor(img.pixel(x, y)) != background) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Rows that hold any pixel other than background within columns [x0, x1).
inline std::pair<int, int> InkRows(const QImage& img, const QColor& background, int x0, int x1)
{
    int first = -1, last = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = x0; x < x1; ++x)
            if (QColor(img.pixel(x, y)) != background) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

}   // namespace WidgetTest

class TWidgetFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(WidgetTest::FixedPalette());
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSize(9);
        QApplication::setFont(f);
    }
    void SetUp() override { ASSERT_EQ(qApp->devicePixelRatio(), 1.0) << "pixel checks assume device pixel ratio 1"; }
};
