#include "ikButton.h"

#include "ColorResolve.h"
#include "ColorValue.h"
#include "ImageFile.h"

#include <QDialog>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <unordered_map>
#include <vector>

using namespace ikPaint;

namespace {

// Every button with an owner, listed by that owner: a group release looks at
// the owner's own buttons instead of walking every descendant of the window
// (a dial's labels and step buttons included) on each click. Never freed, so
// a button destroyed during static teardown still finds it.
std::unordered_map<const QWidget*, std::vector<TikButton*>>& ButtonsByOwner()
{
    static auto* lists = new std::unordered_map<const QWidget*, std::vector<TikButton*>>;
    return *lists;
}

bool IsDescendantOf(const QObject* o, const QObject* ancestor)
{
    for (const QObject* p = o->parent(); p; p = p->parent())
        if (p == ancestor)
            return true;
    return false;
}

}   // namespace

// ---- caption record ----

TikBtnCaption& TikBtnCaption::operator=(const TikBtnCaption& other)
{
    if (this != &other) {
        m_caption = other.m_caption;
        m_alignment = other.m_alignment;
        m_left = other.m_left;
        m_right = other.m_right;
    }
    Changed();
    return *this;
}

void TikBtnCaption::Changed()
{
    if (m_owner)
        m_owner->Repaint();
}

void TikBtnCaption::SetCaption(const QString& v)
{
    if (v == m_caption)
        return;
    m_caption = v;
    Changed();
}

void TikBtnCaption::SetAlignment(TikBtnAlignment v)
{
    if (v == m_alignment)
        return;
    m_alignment = v;
    Changed();
}

void TikBtnCaption::SetLeft(int v)
{
    if (v == m_left)
        return;
    m_left = v;
    Changed();
}

void TikBtnCaption::SetRight(int v)
{
    if (v == m_right)
        return;
    m_right = v;
    Changed();
}

// ---- image record ----

TikBtnImage& TikBtnImage::operator=(const TikBtnImage& other)
{
    if (this != &other) {
        m_picture.Type = other.m_picture.Type;
        m_picture.Image = other.m_picture.Image.copy();
        m_left = other.m_left;
        m_top = other.m_top;
        m_visible = other.m_visible;
        m_transParent = other.m_transParent;
        m_vertCenter = other.m_vertCenter;
        m_horzCenter = other.m_horzCenter;
        m_stretch = other.m_stretch;
    }
    Changed();
    return *this;
}

void TikBtnImage::Changed()
{
    if (m_owner)
        m_owner->Repaint();
}

void TikBtnImage::SetPicture(const TikPicture& v)
{
    if (v == m_picture)
        return;
    if (v.HasGraphic()) {
        m_picture.Type = v.Type;
        m_picture.Image = v.Image.copy();
        Changed();
    } else {
        ClearPicture();
    }
}

void TikBtnImage::ClearPicture()
{
    if (m_picture.Type == TikPicture::None)
        return;
    m_picture = TikPicture{};
    Changed();
}

void TikBtnImage::SetLeft(int v)
{
    if (v == m_left)
        return;
    m_left = v;
    m_horzCenter = false;
    Changed();
}

void TikBtnImage::SetTop(int v)
{
    if (v == m_top)
        return;
    m_top = v;
    m_vertCenter = false;
    Changed();
}

void TikBtnImage::SetVisible(bool v)
{
    if (v == m_visible)
        return;
    m_visible = v;
    Changed();
}

void TikBtnImage::SetTransParent(bool v)
{
    if (v == m_transParent)
        return;
    m_transParent = v;
    Changed();
}

void TikBtnImage::SetVertCenter(bool v)
{
    if (v == m_vertCenter)
        return;
    m_vertCenter = v;
    if (v)
        Changed();
}

void TikBtnImage::SetHorzCenter(bool v)
{
    if (v == m_horzCenter)
        return;
    m_horzCenter = v;
    if (v)
        Changed();
}

void TikBtnImage::SetStretch(bool v)
{
    if (v == m_stretch)
        return;
    m_stretch = v;
    if (v)
        Changed();
}

// ---- button ----

TikButton::TikButton(QWidget* parent)
    : QWidget(parent), m_color(ColorValue::clBtnFace), m_image(this), m_captionA(this), m_captionB(this),
      m_psColor(ColorValue::clBtnFace)
{
    resize(75, 26);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_psFont = Font();
    // Placed at construction: the name is still empty, so the caption stays empty.
    m_nameCaptionDone = parent != nullptr;
}

TikButton::~TikButton() { SetOwner(nullptr); }

void TikButton::SetOwner(QWidget* owner)
{
    if (owner == m_owner && owner == m_listedUnder)
        return;
    auto& lists = ButtonsByOwner();
    if (m_listedUnder) {
        auto it = lists.find(m_listedUnder);
        if (it != lists.end()) {
            std::erase(it->second, this);
            if (it->second.empty())
                lists.erase(it);
        }
    }
    m_owner = owner;
    m_listedUnder = owner;
    if (owner)
        lists[owner].push_back(this);
}

QColor TikButton::Resolve(int color) const { return ResolveColor(color, palette()); }

int TikButton::Color() const
{
    if (m_parentColor) {
        if (const QWidget* p = parentWidget()) {
            const QVariant v = p->property("Color");
            if (v.isValid())
                return v.toInt();
            return ColorToValue(p->palette().color(QPalette::Window));
        }
    }
    return m_color;
}

void TikButton::SetColor(int v)
{
    if (v == m_color)
        return;
    m_color = v;
    update();
    RepaintParentColorChildren();
}

void TikButton::SetParentColor(bool v)
{
    if (v == m_parentColor)
        return;
    m_parentColor = v;
    update();
    RepaintParentColorChildren();
}

void TikButton::RepaintParentColorChildren()
{
    for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c->property("ParentColor").toBool())
            c->update();
}

const TPartFont& TikButton::Font() const
{
    if (m_parentFont)
        if (const auto* p = qobject_cast<const TikButton*>(parentWidget()))
            return p->Font();
    return m_font;
}

void TikButton::SetFont(const TPartFont& v)
{
    if (v == m_font && !m_parentFont)
        return;
    m_font = v;
    m_parentFont = false;
    update();
    for (auto* c : findChildren<TikButton*>(Qt::FindDirectChildrenOnly))
        if (c->ParentFont())
            c->update();
}

void TikButton::SetParentFont(bool v)
{
    if (v == m_parentFont)
        return;
    if (!v)
        m_font = Font();   // keep the inherited look as the own font
    m_parentFont = v;
    update();
}

void TikButton::SetButtonStyle(TikButtonStyle v)
{
    m_buttonStyle = v;
    UpdateRoundRegion();
    update();
}

void TikButton::UpdateRoundRegion()
{
    if (IsRounded(m_buttonStyle)) {
        // Rows of equal span make one rectangle, and the region is built in
        // one call: adding row by row costs the square of the height.
        std::vector<QRect> rects;
        const int h = height();
        for (int y = 0; y < h;) {
            const TSpan s = RoundRowSpan(y, width(), h);
            int end = y + 1;
            while (end < h && RoundRowSpan(end, width(), h) == s)
                ++end;
            if (s.Last > s.First)
                rects.emplace_back(s.First, y, s.Last - s.First, end - y);
            y = end;
        }
        QRegion region;
        region.setRects(rects.data(), static_cast<int>(rects.size()));
        setMask(region);
        m_hasRoundRegion = true;
    } else if (m_hasRoundRegion) {
        clearMask();
        m_hasRoundRegion = false;
    }
}

void TikButton::SetCancel(bool v)
{
    m_cancel = v;
    UpdateCancelShortcut();
}

void TikButton::UpdateCancelShortcut()
{
    if (m_cancel && !m_cancelShortcut) {
        // Escape is a window-wide key: it clicks the cancel button wherever the focus is.
        m_cancelShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
        connect(m_cancelShortcut, &QShortcut::activated, this, [this] {
            if (m_hasFocus)
                Click();
        });
    } else if (!m_cancel && m_cancelShortcut) {
        delete m_cancelShortcut;
        m_cancelShortcut = nullptr;
    }
}

void TikButton::SetGradation(bool v)
{
    if (v == m_gradation)
        return;
    m_gradation = v;
    if (v)
        m_parentColor = false;
    update();
}

void TikButton::SetGradBeginColor(int v)
{
    if (v == m_gradBeginColor)
        return;
    m_gradBeginColor = v;
    update();
}

void TikButton::SetGradEndColor(int v)
{
    if (v == m_gradEndColor)
        return;
    m_gradEndColor = v;
    update();
}

void TikButton::SetHasFocus(bool v)
{
    if (v == m_hasFocus)
        return;
    m_hasFocus = v;
    update();
}

void TikButton::SetImage(const TikBtnImage& v) { m_image = v; }

void TikButton::SetCaptionA(const TikBtnCaption& v) { m_captionA = v; }

void TikButton::SetCaptionLineSpace(int v)
{
    if (v == m_captionLineSpace)
        return;
    m_captionLineSpace = v;
    update();
}

void TikButton::SetCaptionTop(int v)
{
    if (v == m_captionTop)
        return;
    m_captionTop = v;
    m_captionVertCenter = false;
    update();
}

void TikButton::SetCaptionVertCenter(bool v)
{
    if (v == m_captionVertCenter)
        return;
    m_captionVertCenter = v;
    if (v)
        update();
}

void TikButton::SetFlatFrameType(TikBtnFrameType v)
{
    if (v == m_flatFrameType)
        return;
    m_flatFrameType = v;
    update();
}

void TikButton::SetPush(bool v)
{
    if (v == m_push)
        return;
    m_push = v;
    if (v)
        Click();
    else
        update();
}

void TikButton::SetPsFont(const TPartFont& v)
{
    if (v == m_psFont)
        return;
    m_psFont = v;
    update();
}

void TikButton::SetImageFile(const QString& name)
{
    m_imageFile = name;
    if (name.isEmpty()) {
        m_image.ClearPicture();
        return;
    }
    if (ImageKindOf(name) == TImageKind::Unknown) {
        m_imageFile.clear();
        m_image.SetPicture({TikPicture::Bitmap, QImage()});
        return;
    }
    const QImage img = LoadImageFile(name);   // throws when the file cannot be read
    m_image.SetPicture({TikPicture::Bitmap, img});
}

void TikButton::Click()
{
    m_pressed = false;
    if (m_owner && !m_designMode) {
        if (auto* dlg = qobject_cast<QDialog*>(m_owner.data()); dlg && m_modalResult != 0)
            dlg->done(m_modalResult);
        if (m_activate && m_groupIndex != 0)
            ReleaseGroup();
    }
    emit OnClick(this);
    update();
}

void TikButton::ReleaseGroup()
{
    if (!m_owner)
        return;
    const auto it = ButtonsByOwner().find(m_owner.data());
    if (it == ButtonsByOwner().end())
        return;
    // GroupIndex and Tag are read here, at the click, so later changes count.
    // The owner is checked again: an owner that was destroyed may leave its
    // address to a new widget, and its old buttons then have no owner.
    // Only buttons inside the owner belong to it, as with a search of its
    // children. By index: releasing only repaints, but stays safe if the
    // list grows meanwhile.
    const std::vector<TikButton*>& listed = it->second;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        TikButton* b = listed[i];
        if (b != this && b->m_groupIndex == m_groupIndex && b->m_tag != m_tag && b->m_owner == m_owner &&
            IsDescendantOf(b, m_owner.data()))
            b->SetPush(false);
    }
}

// ---- painting ----

void TikButton::paintEvent(QPaintEvent*)
{
    if (m_parentColor) {
        QPainter p(this);
        PaintButton(p);
        return;
    }
    QPixmap off(size() * devicePixelRatioF());
    off.setDevicePixelRatio(devicePixelRatioF());
    {
        QPainter p(&off);
        PaintButton(p);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, off);
}

void TikButton::PaintButton(QPainter& p)
{
    const bool pushed = PushedLook();
    if (m_gradation)
        PaintGradient(p);
    else
        p.fillRect(rect(), Resolve(pushed ? m_psColor : Color()));

    PaintImage(p);

    m_canvasFont = (pushed && !m_parentFont) ? m_psFont : Font();

    QString a = m_captionA.Caption();
    QString b = m_captionB.Caption();
    SwitchCaptions({m_activate, m_chgText, m_push, m_onTextA, m_onTextB, m_offTextA, m_offTextB}, a, b);
    m_captionA.SetCaption(a);
    m_captionB.SetCaption(b);

    const QFontMetrics fm(ToQFont(m_canvasFont), this);
    TCaptionTopInput in;
    in.Height = height();
    in.HeightA = fm.height();
    in.HeightB = fm.height();
    in.LineSpace = m_captionLineSpace;
    in.VertCenter = m_captionVertCenter;
    in.CaptionTop = m_captionTop;
    in.EmptyA = m_captionA.Caption().isEmpty();
    in.EmptyB = m_captionB.Caption().isEmpty();
    const TCaptionTops tops = CaptionTops(in);
    if (m_captionVertCenter)
        m_captionTop = tops.CaptionTop;
    PaintCaption(p, m_captionA, tops.TopA);
    PaintCaption(p, m_captionB, tops.TopB);

    PaintFrame(p);
    if (hasFocus() && m_hasFocus)
        PaintFocus(p);
    PaintLed(p);
}

void TikButton::PaintGradient(QPainter& p)
{
    const bool pushed = PushedLook();
    const int begin = ColorToValue(Resolve(pushed ? m_psGradBeginColor : m_gradBeginColor));
    const int end = ColorToValue(Resolve(pushed ? m_psGradEndColor : m_gradEndColor));
    const std::vector<int> rows = GradientRows(begin, end, height());
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        p.fillRect(0, y, width(), 1, ResolveColor(rows[y], palette()));
}

namespace {

QImage WithAutoTransparency(const QImage& src)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32);
    if (img.isNull())
        return img;
    const QRgb key = img.pixel(0, img.height() - 1) | 0xFF000000u;
    for (int y = 0; y < img.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
    }
    return img;
}

}   // namespace

void TikButton::PaintImage(QPainter& p)
{
    const TikPicture& pic = m_image.Picture();
    if (!m_image.Visible() || !pic.HasGraphic() || pic.Image.isNull())
        return;
    const int d = PressedOffset();
    // Centring rewrites the place but keeps the centre flag; this paint already uses it.
    if (m_image.VertCenter())
        m_image.m_top = CenteredStart(height(), pic.Image.height());
    if (m_image.HorzCenter())
        m_image.m_left = CenteredStart(width(), pic.Image.width());
    const bool greyed = !isEnabled() && m_hasFocus;

    auto draw = [&](const QImage& img, int x, int y, bool grey) {
        QPixmap pm = QPixmap::fromImage(img);
        if (grey) {
            QStyleOption opt;
            opt.initFrom(this);
            pm = style()->generatedIconPixmap(QIcon::Disabled, pm, &opt);
        }
        p.drawPixmap(x, y, pm);
    };

    if (pic.Type == TikPicture::Icon) {
        draw(pic.Image, m_image.Left() + d, m_image.Top() + d, greyed);
        return;
    }
    QImage work = pic.Image;
    if (m_image.Stretch()) {
        // Stretching owns the whole button: the place and both centre flags reset.
        m_image.m_left = 0;
        m_image.m_top = 0;
        m_image.m_vertCenter = false;
        m_image.m_horzCenter = false;
        work = pic.Image.scaled(width(), height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    if (m_image.TransParent())
        draw(WithAutoTransparency(work), m_image.Left(), m_image.Top(), false);
    else
        draw(work, m_image.Left() + d, m_image.Top() + d, greyed);
}

void TikButton::DrawText(QPainter& p, const TPartFont& font, int color, int x, int y, TTextRef ref, const QString& text)
{
    const QFont qf = ToQFont(font);
    const QFontMetrics fm(qf, this);
    const int w = fm.horizontalAdvance(text);
    if (ref == TTextRef::Center)
        x -= w / 2;
    else if (ref == TTextRef::Right)
        x -= w;
    p.setFont(qf);
    p.setPen(Resolve(color));
    p.drawText(x, y + fm.ascent(), text);
}

void TikButton::PaintCaption(QPainter& p, TikBtnCaption& caption, int y)
{
    const QString text = caption.Caption();
    if (text.isEmpty())
        return;
    const bool pushed = PushedLook();
    const QList<uint> chars = text.toUcs4();
    const TPartFont& font =
        (caption.Alignment() == taEven && chars.size() > 1) ? m_canvasFont : (pushed ? m_psFont : Font());
    const QFontMetrics fm(ToQFont(font), this);

    // An even line is measured as the sum of its characters, so that the last
    // one ends exactly at the margin whatever the font's fractional advances.
    std::vector<QString> pieces;
    std::vector<int> widths;
    int evenWidth = 0;
    if (caption.Alignment() == taEven && chars.size() > 1) {
        for (uint c : chars) {
            pieces.push_back(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
            widths.push_back(fm.horizontalAdvance(pieces.back()));
            evenWidth += widths.back();
        }
    }

    TCaptionPlaceInput in;
    in.Alignment = caption.Alignment();
    in.Chars = static_cast<int>(chars.size());
    in.TextWidth = pieces.empty() ? fm.horizontalAdvance(text) : evenWidth;
    in.Width = width();
    in.LedSize = m_ledSize;
    in.Left = caption.Left();
    in.Right = caption.Right();
    in.Offset = PressedOffset();
    const TCaptionPlace place = CaptionPlace(in);
    y += in.Offset;

    auto pass = [&](int dx, int color) {
        if (place.Alignment != taEven) {
            DrawText(p, font, color, place.X + dx, y + dx, place.Ref, text);
            return;
        }
        const std::vector<int> xs = EvenCharXs(place, widths);
        for (size_t i = 0; i < pieces.size(); ++i)
            DrawText(p, font, color, xs[i] + dx, y + dx, TTextRef::Left, pieces[i]);
    };
    if (!isEnabled() && m_hasFocus) {
        pass(1, ColorValue::clBtnHighlight);
        pass(0, ColorValue::clBtnShadow);
    } else {
        pass(0, font.Color);
    }
}

void TikButton::PaintFrame(QPainter& p)
{
    const TFrame f = FrameFor(m_buttonStyle, m_flatFrameType, m_pressed || PushedLook(), width(), height());
    for (const TBevel& b : f.Bevels) {
        const TRect& r = b.Rect;
        if (r.Right <= r.Left || r.Bottom <= r.Top)
            continue;
        const QColor tl = Resolve(b.TopLeft);
        const QColor br = Resolve(b.BottomRight);
        p.fillRect(r.Left, r.Top, r.Right - r.Left, 1, tl);
        p.fillRect(r.Left, r.Top, 1, r.Bottom - r.Top, tl);
        p.fillRect(r.Left, r.Bottom - 1, r.Right - r.Left, 1, br);
        p.fillRect(r.Right - 1, r.Top, 1, r.Bottom - r.Top, br);
    }
    if (f.RoundOutline) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Resolve(f.RoundColor), 1));
        p.setBrush(Qt::NoBrush);
        const TRect& r = f.RoundRect;
        p.drawRoundedRect(QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1), f.RoundCorner / 2.0,
                          f.RoundCorner / 2.0);
        p.restore();
    }
}

void TikButton::PaintFocus(QPainter& p)
{
    const TFocusMark m = FocusFor(m_buttonStyle, m_flatFrameType, width(), height());
    const TRect& r = m.Rect;
    if (r.Right <= r.Left || r.Bottom <= r.Top)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (m.Rounded) {
        QPen pen(Resolve(m.Color), 1, Qt::CustomDashLine);
        pen.setDashPattern({1, 1});
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1), m.Corner / 2.0,
                          m.Corner / 2.0);
    } else {
        // The classic focus mark inverts every other pixel of its outline.
        p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        p.setPen(Resolve(m.Color));
        int i = 0;
        auto dot = [&](int x, int y) {
            if ((i++ & 1) == 0)
                p.drawPoint(x, y);
        };
        for (int x = r.Left; x < r.Right; ++x)
            dot(x, r.Top);
        for (int y = r.Top + 1; y < r.Bottom; ++y)
            dot(r.Right - 1, y);
        for (int x = r.Right - 2; x >= r.Left; --x)
            dot(x, r.Bottom - 1);
        for (int y = r.Bottom - 2; y > r.Top; --y)
            dot(r.Left, y);
    }
    p.restore();
}

void TikButton::PaintLed(QPainter& p)
{
    const TRect r = LedRect(m_ledSize, height());
    if (r.Right <= r.Left)
        return;
    const QRect box(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
    p.fillRect(box, Resolve(PushedLook() ? m_ledOnColor : m_ledOffColor));
    // Outline: the shadow colour, so the square reads on light and dark faces.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Resolve(ColorValue::clBtnShadow), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box.adjusted(0, 0, -1, -1));
    p.restore();
}

// ---- events ----

void TikButton::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (IsRounded(m_buttonStyle))
        UpdateRoundRegion();
    update();
    emit OnResize(this);
}

void TikButton::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    switch (e->type()) {
    case QEvent::EnabledChange: update(); break;
    case QEvent::ParentChange:
        if (!m_nameCaptionDone && parentWidget()) {
            m_nameCaptionDone = true;
            m_captionA.SetCaption(objectName());
        }
        update();
        break;
    default: break;
    }
}

namespace {
bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }
bool NoShiftCtrlAlt(Qt::KeyboardModifiers m)
{
    return !(m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
}
}   // namespace

bool TikButton::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter on the focused button is a dialog key: a full click before key handling.
        if (IsEnterKey(k->key()) && NoShiftCtrlAlt(k->modifiers()) && hasFocus() && m_hasFocus) {
            Click();
            k->accept();
            return true;
        }
    }
    return QWidget::event(e);
}

void TikButton::mousePressEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        if (m_hasFocus)
            setFocus(Qt::MouseFocusReason);
        m_leftDown = true;
        if (!m_designMode) {
            m_pressed = true;
            if (m_alternative)
                m_push = !m_push;
            update();
        }
    }
    emit OnMouseDown(this, e->button(), e->modifiers(), pos.x(), pos.y());
}

void TikButton::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton) {
        m_leftDown = false;
        const bool inside = rect().contains(pos) && (mask().isEmpty() || mask().contains(pos));
        if (inside)
            Click();
        m_pressed = false;
        update();
    }
    emit OnMouseUp(this, e->button(), e->modifiers(), pos.x(), pos.y());
}

void TikButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        emit OnDblClick(this);
    mousePressEvent(e);
}

void TikButton::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit OnMouseMove(this, e->modifiers(), pos.x(), pos.y());
}

void TikButton::enterEvent(QEnterEvent* e)
{
    const QPoint pos = e->position().toPoint();
    emit OnMouseEnter(this, Qt::NoModifier, pos.x(), pos.y());
    if (m_leftDown)
        update();
}

void TikButton::leaveEvent(QEvent*)
{
    const QPoint pos = mapFromGlobal(QCursor::pos());
    emit OnMouseLeave(this, Qt::NoModifier, pos.x(), pos.y());
    m_pressed = false;
}

void TikButton::keyPressEvent(QKeyEvent* e)
{
    emit OnKeyDown(this, e->key(), e->modifiers());
    if (!e->text().isEmpty() && e->text().at(0).isPrint())
        emit OnKeyPress(this, e->text());
    if (isEnabled() && IsEnterKey(e->key())) {
        e->accept();
        emit OnClick(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

void TikButton::keyReleaseEvent(QKeyEvent* e)
{
    if (IsEnterKey(e->key())) {
        m_pressed = false;
        update();
    }
    QWidget::keyReleaseEvent(e);
}

void TikButton::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    if (m_hasFocus) {
        emit OnEnter(this);
        update();
    }
}

void TikButton::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    if (m_hasFocus) {
        emit OnExit(this);
        update();
    }
}

void PressAsMouse(TikButton& b, bool push)
{
    if (!b.Alternative()) {
        b.Click();
        return;
    }
    if (b.Push() == push)
        return;
    if (push) {
        b.SetPush(true);   // clicks
    } else {
        b.SetPush(false);
        b.Click();
    }
}

void PressToSend(TikButton& b, bool push)
{
    if (b.Alternative() && b.Push() == push)
        b.Click();
    else
        PressAsMouse(b, push);
}
