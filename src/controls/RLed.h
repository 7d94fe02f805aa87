#pragma once
// The segmented LED bar of a level meter. It lights the share of its
// segments that Position is of MaxValue and colours them by zone; the
// arithmetic lives in RLedMath.
#include "MeterScale.h"
#include "RLedMath.h"

#include <QWidget>
#include <cstdint>
#include <vector>

class QPainter;

class TRLed : public QWidget {
    Q_OBJECT
public:
    enum TRLedOrientation { trHorizontal, trVertical };
    Q_ENUM(TRLedOrientation)

private:
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int ColorLow READ ColorLow WRITE SetColorLow)
    Q_PROPERTY(int ColorUpr READ ColorUpr WRITE SetColorUpr)
    Q_PROPERTY(int ColorMid READ ColorMid WRITE SetColorMid)
    Q_PROPERTY(int ColorHi READ ColorHi WRITE SetColorHi)
    Q_PROPERTY(TRLedOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int BackColor READ BackColor WRITE SetBackColor)
    Q_PROPERTY(int BarSize READ BarSize WRITE SetBarSize)
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(int BreakPos1 READ BreakPos1 WRITE SetBreakPos1)
    Q_PROPERTY(int BreakPos2 READ BreakPos2 WRITE SetBreakPos2)
    Q_PROPERTY(int BreakPos3 READ BreakPos3 WRITE SetBreakPos3)

public:
    explicit TRLed(QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    void SetTag(int v) { m_tag = v; }

    int ColorLow() const { return m_colorLow; }
    void SetColorLow(int v);
    int ColorUpr() const { return m_colorUpr; }
    void SetColorUpr(int v);
    int ColorMid() const { return m_colorMid; }
    void SetColorMid(int v);
    int ColorHi() const { return m_colorHi; }
    void SetColorHi(int v);
    TRLedOrientation Orientation() const { return m_orientation; }
    // Swaps Width and Height unless the bar is being loaded.
    void SetOrientation(TRLedOrientation v);
    int MaxValue() const { return m_maxValue; }
    void SetMaxValue(int v);
    int BackColor() const { return m_backColor; }
    void SetBackColor(int v);
    int BarSize() const { return m_barSize; }
    // Refused unless it fits the bar's length less 4.
    void SetBarSize(int v);
    int Position() const { return m_position; }
    // A value above MaxValue is ignored.
    void SetPosition(int v);
    int BreakPos1() const { return m_breakPos[0]; }
    void SetBreakPos1(int v) { SetBreakPos(0, v); }
    int BreakPos2() const { return m_breakPos[1]; }
    void SetBreakPos2(int v) { SetBreakPos(1, v); }
    int BreakPos3() const { return m_breakPos[2]; }
    void SetBreakPos3(int v) { SetBreakPos(2, v); }

    int SegmentCount() const;

    // While loading from a parts file, a change of orientation keeps the size.
    bool Loading() const { return m_loading; }
    void SetLoading(bool v) { m_loading = v; }

    RLedMath::TBarGeometry Geometry() const;

    // Calibration points drawn over the segments (a tick and the label at
    // each); empty, as every older panel has it, draws none.
    const MeterScale::TScale& Scale() const { return m_scale; }
    void SetScale(const MeterScale::TScale& scale);

signals:
    void OnClick(QWidget* sender);
    void OnDblClick(QWidget* sender);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void SetBreakPos(int index, int v);
    void Changed() { update(); }
    void PaintScale(QPainter& p);
    void LayOutScale();

    int m_tag = 0;
    int m_colorLow = 0x00FF00;
    int m_colorUpr = 0x01B3FE;
    int m_colorMid = 0x00FFFF;
    int m_colorHi = 0x0000FF;
    TRLedOrientation m_orientation = trHorizontal;
    int m_maxValue = 100;
    int m_backColor = 0;
    int m_barSize = 5;
    int m_position = 0;
    int m_breakPos[3] = {55, 35, 15};
    bool m_loading = false;
    bool m_leftDown = false;
    MeterScale::TScale m_scale;

    // The scale's marks as last laid out, and what they were laid out for.
    struct TScaleMark {
        QRect Tick;
        QRect Box;   // null: the label would overlap the one before and is left out
        QString Label;
    };
    std::vector<TScaleMark> m_marks;
    QFont m_marksFont;
    QFont m_marksBaseFont;
    RLedMath::TBarGeometry m_marksBar;
    bool m_marksValid = false;
};
