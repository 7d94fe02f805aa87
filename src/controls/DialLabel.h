#pragma once
// A text label of a dial (a digit, a separator or the unit): the text drawn
// left-justified and vertically centred in the dial's font record, either
// transparent or filled with the dial's colour.
#include "PartFont.h"

#include <QString>
#include <QWidget>

class TDialLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)

public:
    explicit TDialLabel(QWidget* parent = nullptr);

    int Tag() const { return m_tag; }
    void SetTag(int v) { m_tag = v; }
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& v);
    const TPartFont& Font() const { return m_font; }
    void SetFont(const TPartFont& v);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool v);
    // With ParentColor the colour follows the parent's Color property.
    int Color() const;
    void SetColor(int v);
    bool ParentColor() const { return m_parentColor; }
    void SetParentColor(bool v);

signals:
    void OnClick(QWidget* sender);
    void OnMouseEnter(QWidget* sender);
    void OnMouseLeave(QWidget* sender);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    int m_tag = 0;
    QString m_caption;
    TPartFont m_font;
    bool m_transparent = false;
    int m_color = -16777201;
    bool m_parentColor = true;
    bool m_leftDown = false;
};
