#include "ColorValue.h"
#include "ikButton.h"
#include "support/WidgetFixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace WidgetTest;

namespace {

// A plain button: no gradient, flat without frame, so a pixel's colour says
// exactly which painting step touched it.
void MakePlain(TikButton& b, int color = 0x204060)
{
    b.SetGradation(false);
    b.SetColor(color);
    b.SetButtonStyle(bsFlatNoFrame);
}


} // namespace

class ButtonPaint : public TWidgetFixture {};

TEST_F(ButtonPaint, GradientRowsOnScreen)
{
    struct Case {
        int h;
        std::vector<std::pair<int, int>> rows;   // row, grey level
    };
    const Case cases[] = {
        {1, {{0, 0x6C}}},
        {2, {{0, 0x6C}, {1, 0x40}}},
        {26, {{0, 108}, {1, 107}, {13, 86}, {25, 64}}},
    };
    for (const Case& c : cases) {
        TikButton b;
        b.SetButtonStyle(bsFlatNoFrame);
        b.SetGradBeginColor(0x6C6C6C);
        b.SetGradEndColor(0x404040);
        b.resize(75, c.h);
        const QImage img = Grab(b);
        for (auto [y, v] : c.rows)
            EXPECT_EQ(At(img, 40, y), QColor(v, v, v)) << "height " << c.h << " row " << y;
    }
}

TEST_F(ButtonPaint, PushedLookUsesPushedGradient)
{
    TikButton b;
    b.SetButtonStyle(bsFlatNoFrame);
    b.SetPsGradBeginColor(0x0000FF);
    b.SetPsGradEndColor(0xFF0000);
    b.SetAlternative(true);
    b.SetPush(true);
    b.resize(20, 3);
    const QImage img = Grab(b);
    EXPECT_EQ(At(img, 5, 0), QColor(255, 0, 0));
    EXPECT_EQ(At(img, 5, 1), QColor(128, 0, 127));
    EXPECT_EQ(At(img, 5, 2), QColor(0, 0, 255));
}

TEST_F(ButtonPaint, SystemColourFromPalette)
{
    TikButton b;
    MakePlain(b, ColorValue::clBtnFace);
    EXPECT_EQ(At(Grab(b), 30, 13), ButtonFace);
}
