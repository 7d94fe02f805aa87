#pragma once
// The self-painting panel/button control all parts are built from. The
// painting arithmetic lives in ikButtonPaint; this class holds the
// properties, paints with QPainter and turns mouse and key events into the
// button's press, push and click rules.
#include "PartFont.h"
#include "ikButtonPaint.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>

class QPainter;
class QShortcut;
class TikButton;

// One caption line, owned by a button; setters repaint the owner only on a
// real change.
class TikBtnCaption {
public:
    explicit TikBtnCaption(TikButton* owner) : m_owner(owner) {}
    TikBtnCaption(const TikBtnCaption&) = delete;
    // Copies the four properties and repaints the owner.
    TikBtnCaption& operator=(const TikBtnCaption& other);

    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& v);
    TikBtnAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TikBtnAlignment v);
    int Left() const { return m_left; }
    void SetLeft(int v);
    int Right() const { return m_right; }
    void SetRight(int v);

private:
    void Changed();

    TikButton* m_owner;
    QString m_caption;
    TikBtnAlignment m_alignment = taCenter;
    int m_left = 0;
    int m_right = 0;
};

// A picture: a bitmap or an icon (an image with alpha drawn at its own size,
// never stretched). Any other kind is refused by the image record.
struct TikPicture {
    enum Kind { None, Bitmap, Icon, Other };
    Kind Type = None;
    QImage Image;

    bool HasGraphic() const { return Type == Bitmap || Type == Icon; }
    bool operator==(const TikPicture& o) const { return Type == o.Type && Image == o.Image; }
};

// The button's picture and where it is drawn, owned by a button.
class TikBtnImage {
public:
    explicit TikBtnImage(TikButton* owner) : m_owner(owner) {}
    TikBtnImage(const TikBtnImage&) = delete;
    // Copies all eight properties; the picture's content is copied.
    TikBtnImage& operator=(const TikBtnImage& other);

    const TikPicture& Picture() const { return m_picture; }
    void SetPicture(const TikPicture& v);
    void ClearPicture();
    int Left() const { return m_left; }
    void SetLeft(int v);
    int Top() const { return m_top; }
    void SetTop(int v);
    bool Visible() const { return m_visible; }
    void SetVisible(bool v);
    bool TransParent() const { return m_transParent; }
    void SetTransParent(bool v);
    bool VertCenter() const { return m_vertCenter; }
    void SetVertCenter(bool v);
    bool HorzCenter() const { return m_horzCenter; }
    void SetHorzCenter(bool v);
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool v);

private:
    friend class TikButton;   // paint rewrites the place without a repaint of its own
    void Changed();

    TikButton* m_owner;
    TikPicture m_picture;
    int m_left = 10;
    int m_top = 0;
    bool m_visible = true;
    bool m_transParent = false;
    bool m_vertCenter = true;
    bool m_horzCenter = false;
    bool m_stretch = false;
};

class TikButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(int Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(TikButtonStyle ButtonStyle READ ButtonStyle WRITE SetButtonStyle)
    Q_PROPERTY(bool Cancel READ Cancel WRITE SetCancel)
    Q_PROPERTY(bool Gradation READ Gradation WRITE SetGradation)
    Q_PROPERTY(int GradBeginColor READ GradBeginColor WRITE SetGradBeginColor)
    Q_PROPERTY(int GradEndColor READ GradEndColor WRITE SetGradEndColor)
    Q_PROPERTY(bool HasFocus READ HasFocus WRITE SetHasFocus)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
    Q_PROPERTY(int CaptionLineSpace READ CaptionLineSpace WRITE SetCaptionLineSpace)
    Q_PROPERTY(int CaptionTop READ CaptionTop WRITE SetCaptionTop)
    Q_PROPERTY(bool CaptionVertCenter READ CaptionVertCenter WRITE SetCaptionVertCenter)
    Q_PROPERTY(TikBtnFrameType FlatFrameType READ FlatFrameType WRITE SetFlatFrameType)
    Q_PROPERTY(bool Alternative READ Alternative WRITE SetAlternative)
    Q_PROPERTY(bool Push READ Push WRITE SetPush)
    Q_PROPERTY(int PsGradBeginColor READ PsGradBeginColor WRITE SetPsGradBeginColor)
    Q_PROPERTY(int PsGradEndColor READ PsGradEndColor WRITE SetPsGradEndColor)
    Q_PROPERTY(int PsColor READ PsColor WRITE SetPsColor)
    Q_PROPERTY(QString PartsName READ PartsName WRITE SetPartsName)
    Q_PROPERTY(bool Activate READ Activate WRITE SetActivate)
    Q_PROPERTY(int GroupIndex READ GroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(QString On_cmd READ On_cmd WRITE SetOn_cmd)
    Q_PROPERTY(QString Off_cmd READ Off_cmd WRITE SetOff_cmd)
    Q_PROPERTY(QString On_textA READ On_textA WRITE SetOn_textA)
    Q_PROPERTY(QString On_textB READ On_textB WRITE SetOn_textB)
    Q_PROPERTY(QString Off_textA READ Off_textA WRITE SetOff_textA)
    Q_PROPERTY(QString Off_textB READ Off_textB WRITE SetOff_textB)
    Q_PROPERTY(bool Chg_text READ Chg_text WRITE SetChg_text)
    Q_PROPERTY(QString ImageFile READ ImageFile WRITE SetImageFile)
    Q_PROPERTY(int Led_Size READ Led_Size WRITE SetLed_Size)
    Q_PROPERTY(int Led_OnColor READ Led_OnColor WRITE SetLed_OnColor)
    Q_PROPERTY(int Led_OffColor READ Led_OffColor WRITE SetLed_OffColor)

public:
    enum TAnchor { akLeft = 1, akTop = 2, akRight = 4, akBottom = 8 };

    explicit TikButton(QWidget* parent = nullptr);
    ~TikButton() override;

    // The window the button belongs to: its modal result is set by a click,
    // and a group is the buttons of one owner. Sub-controls of another part
    // name that part as owner, which keeps them out of every group.
    QWidget* Owner() const { return m_owner; }
    void SetOwner(QWidget* owner);

    // The part number.
    int Tag() const { return m_tag; }
    void SetTag(int v) { m_tag = v; }

    // Inherited looks. With ParentColor the colour follows the parent's
    // Color property (or its palette); with ParentFont the font follows the
    // parent's font record when the parent is a button.
    int Color() const;
    void SetColor(int v);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool v);
    const TPartFont& Font() const;
    void SetFont(const TPartFont& v);
    bool ParentFont() const { return m_parentFont; }
    void SetParentFont(bool v);
    int Anchors() const { return m_anchors; }
    void SetAnchors(int v) { m_anchors = v; }

    TikButtonStyle ButtonStyle() const { return m_buttonStyle; }
    void SetButtonStyle(TikButtonStyle v);
    bool Cancel() const { return m_cancel; }
    void SetCancel(bool v);
    bool Gradation() const { return m_gradation; }
    void SetGradation(bool v);
    int GradBeginColor() const { return m_gradBeginColor; }
    void SetGradBeginColor(int v);
    int GradEndColor() const { return m_gradEndColor; }
    void SetGradEndColor(int v);
    bool HasFocus() const { return m_hasFocus; }
    void SetHasFocus(bool v);
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int v) { m_modalResult = v; }

    TikBtnImage& Image() { return m_image; }
    const TikBtnImage& Image() const { return m_image; }
    void SetImage(const TikBtnImage& v);
    TikBtnCaption& CaptionA() { return m_captionA; }
    const TikBtnCaption& CaptionA() const { return m_captionA; }
    void SetCaptionA(const TikBtnCaption& v);
    TikBtnCaption& CaptionB() { return m_captionB; }
    const TikBtnCaption& CaptionB() const { return m_captionB; }

    int CaptionLineSpace() const { return m_captionLineSpace; }
    void SetCaptionLineSpace(int v);
    int CaptionTop() const { return m_captionTop; }
    void SetCaptionTop(int v);
    bool CaptionVertCenter() const { return m_captionVertCenter; }
    void SetCaptionVertCenter(bool v);
    TikBtnFrameType FlatFrameType() const { return m_flatFrameType; }
    void SetFlatFrameType(TikBtnFrameType v);

    bool Alternative() const { return m_alternative; }
    void SetAlternative(bool v) { m_alternative = v; }
    bool Push() const { return m_push; }
    // A change to true clicks the button (group release, OnClick); a change
    // to false repaints; the same value does nothing.
    void SetPush(bool v);

    const TPartFont& PsFont() const { return m_psFont; }
    void SetPsFont(const TPartFont& v);
    int PsGradBeginColor() const { return m_psGradBeginColor; }
    void SetPsGradBeginColor(int v) { m_psGradBeginColor = v; }
    int PsGradEndColor() const { return m_psGradEndColor; }
    void SetPsGradEndColor(int v) { m_psGradEndColor = v; }
    int PsColor() const { return m_psColor; }
    void SetPsColor(int v) { m_psColor = v; }

    const QString& PartsName() const { return m_partsName; }
    void SetPartsName(const QString& v) { m_partsName = v; }
    bool Activate() const { return m_activate; }
    void SetActivate(bool v) { m_activate = v; }
    int GroupIndex() const { return m_groupIndex; }
    void SetGroupIndex(int v) { m_groupIndex = v; }
    const QString& On_cmd() const { return m_onCmd; }
    void SetOn_cmd(const QString& v) { m_onCmd = v; }
    const QString& Off_cmd() const { return m_offCmd; }
    void SetOff_cmd(const QString& v) { m_offCmd = v; }
    const QString& On_textA() const { return m_onTextA; }
    void SetOn_textA(const QString& v) { m_onTextA = v; }
    const QString& On_textB() const { return m_onTextB; }
    void SetOn_textB(const QString& v) { m_onTextB = v; }
    const QString& Off_textA() const { return m_offTextA; }
    void SetOff_textA(const QString& v) { m_offTextA = v; }
    const QString& Off_textB() const { return m_offTextB; }
    void SetOff_textB(const QString& v) { m_offTextB = v; }
    bool Chg_text() const { return m_chgText; }
    void SetChg_text(bool v) { m_chgText = v; }

    const QString& ImageFile() const { return m_imageFile; }
    // Loads the file by its extension (.jpg/.jpeg, .png, .bmp in any case);
    // another extension clears the name. A file that cannot be read throws
    // EImageFileError after the name was stored.
    void SetImageFile(const QString& name);

    int Led_Size() const { return m_ledSize; }
    void SetLed_Size(int v) { m_ledSize = v; }
    int Led_OnColor() const { return m_ledOnColor; }
    void SetLed_OnColor(int v) { m_ledOnColor = v; }
    int Led_OffColor() const { return m_ledOffColor; }
    void SetLed_OffColor(int v) { m_ledOffColor = v; }

    // The mouse is holding the button down.
    bool Pressed() const { return m_pressed; }
    // Alternative and Push: drawn with the pushed colours and fonts.
    bool PushedLook() const { return m_alternative && m_push; }

    // While the panel is being designed a press or a click changes no state
    // of the button (no flip, no pressed look, no group release, no modal
    // result); the mouse and click events still fire.
    bool DesignMode() const { return m_designMode; }
    void SetDesignMode(bool v) { m_designMode = v; }

    // The click: modal result, group release, OnClick, repaint.
    virtual void Click();
    // Releases the other active members of this button's group.
    void ReleaseGroup();

    // Repaint later (what every property change asks for).
    void Repaint() { update(); }

signals:
    void OnClick(QWidget* sender);
    void OnDblClick(QWidget* sender);
    void OnEnter(QWidget* sender);
    void OnExit(QWidget* sender);
    void OnKeyPress(QWidget* sender, const QString& text);
    void OnKeyDown(QWidget* sender, int key, Qt::KeyboardModifiers shift);
    void OnMouseDown(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseUp(QWidget* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseMove(QWidget* sender, Qt::KeyboardModifiers shift, int x, int y);
    // Shift is always empty; x and y are the cursor in client coordinates.
    void OnMouseEnter(QWidget* sender, Qt::KeyboardModifiers shift, int x, int y);
    void OnMouseLeave(QWidget* sender, Qt::KeyboardModifiers shift, int x, int y);
    void OnResize(QWidget* sender);

protected:
    // The painting steps, in the order PaintButton runs them; a derived
    // control may replace any of them.
    virtual void PaintButton(QPainter& p);
    virtual void PaintGradient(QPainter& p);
    virtual void PaintImage(QPainter& p);
    virtual void PaintCaption(QPainter& p, TikBtnCaption& caption, int y);
    virtual void PaintFrame(QPainter& p);
    virtual void PaintFocus(QPainter& p);
    virtual void PaintLed(QPainter& p);

    // Colour value to QColor with this widget's palette.
    QColor Resolve(int color) const;
    // The font of the current paint (PaintButton step 4).
    const TPartFont& CanvasFont() const { return m_canvasFont; }
    int PressedOffset() const { return (m_hasFocus && m_pressed) ? 1 : 0; }

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void UpdateRoundRegion();
    void UpdateCancelShortcut();
    void RepaintParentColorChildren();
    void DrawText(QPainter& p, const TPartFont& font, int color, int x, int y, ikPaint::TTextRef ref,
                  const QString& text);

    QPointer<QWidget> m_owner;
    // The owner this button is listed under for group releases (see
    // ReleaseGroup); kept as a plain address so the entry can be found again
    // after the owner is gone.
    const QWidget* m_listedUnder = nullptr;
    int m_tag = 0;
    bool m_designMode = false;
    int m_color;
    bool m_parentColor = false;
    TPartFont m_font;
    bool m_parentFont = true;
    int m_anchors = akLeft | akTop;

    TikButtonStyle m_buttonStyle = bsNormal;
    bool m_cancel = false;
    bool m_gradation = true;
    int m_gradBeginColor = 0xFFFFFF;
    int m_gradEndColor = 0xC0C0C0;
    bool m_hasFocus = true;
    int m_modalResult = 0;
    TikBtnImage m_image;
    TikBtnCaption m_captionA;
    TikBtnCaption m_captionB;
    int m_captionLineSpace = 4;
    int m_captionTop = 0;
    bool m_captionVertCenter = true;
    TikBtnFrameType m_flatFrameType = bffFlat;
    bool m_alternative = false;
    bool m_push = false;
    TPartFont m_psFont;
    int m_psGradBeginColor = 0xFFFFFF;
    int m_psGradEndColor = 0xC0C0C0;
    int m_psColor;
    QString m_partsName;
    bool m_activate = true;
    int m_groupIndex = 0;
    QString m_onCmd, m_offCmd;
    QString m_onTextA, m_onTextB, m_offTextA, m_offTextB;
    bool m_chgText = false;
    QString m_imageFile;
    int m_ledSize = 0;
    int m_ledOnColor = 0x008000;
    int m_ledOffColor = 0x0000FF;

    bool m_pressed = false;
    bool m_leftDown = false;
    bool m_nameCaptionDone = false;
    bool m_hasRoundRegion = false;
    TPartFont m_canvasFont;
    QShortcut* m_cancelShortcut = nullptr;
};

// What a press and release of the mouse does, for callers that press a
// button for the user: an alternative button flips its state first, and the
// click then sends its on or off command.
void PressAsMouse(TikButton& b, bool push);
// The same for a press that must reach the radio: what the button shows may
// be an older poll's, so a button already in the state asked sends that
// state's command again, as a click would.
void PressToSend(TikButton& b, bool push);
