/*
 * Lays a one-line entry over its parent widget and reports how the typing ends. Open remembers the
 * focused widget, fills the entry and takes the focus; the event filter then turns Enter into
 * Submitted, and Escape or a lost focus into Cancelled. Neither signal hides anything here: the
 * entry stays up until Close is called, which also hands the focus back.
 */
#include "FrequencyEntry.h"

#include "ResourceStr.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

TFrequencyEntry::TFrequencyEntry(QWidget* dial) : QFrame(dial)
{
    setObjectName(QStringLiteral("FrequencyEntry"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->setSpacing(1);
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("FrequencyEntryEdit"));
    m_edit->setMaxLength(20);
    m_edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_edit->installEventFilter(this);
    m_reason = new QLabel(this);
    m_reason->setObjectName(QStringLiteral("FrequencyEntryReason"));
    m_reason->setWordWrap(true);
    layout->addWidget(m_edit, 3);
    layout->addWidget(m_reason, 2);
    hide();
}

void TFrequencyEntry::Open(const QString& typed)
{
    QWidget* focus = QApplication::focusWidget();
    // If the entry is opened again while its edit has the focus, the earlier target is kept;
    // otherwise Close would try to return the focus to the entry itself.
    if (focus != m_edit)
        m_returnFocus = focus;
    setGeometry(parentWidget()->rect());
    FitFonts();
    m_edit->setText(typed);
    ShowReason(ResourceStr::TypedFrequencyHint(), false);
    show();
    raise();
    m_edit->setFocus(Qt::OtherFocusReason);
    m_edit->end(false);
}

void TFrequencyEntry::Close()
{
    // isHidden looks at the entry's own state, so it can still be closed while the window around
    // it is not visible.
    if (isHidden())
        return;
    const QPointer<QWidget> back = m_returnFocus;
    m_returnFocus = nullptr;
    hide();
    if (back && back->isVisible())
        back->setFocus(Qt::OtherFocusReason);
}

void TFrequencyEntry::ShowReason(const QString& text, bool refused)
{
    m_reason->setText(text);
    QPalette p = m_reason->palette();
    p.setColor(QPalette::WindowText, refused ? QColor(Qt::red) : palette().color(QPalette::WindowText));
    m_reason->setPalette(p);
    setProperty("Refused", refused);
}

void TFrequencyEntry::FitFonts()
{
    // The dial may be any size the user gave it; the text scales with it.
    QFont big = font();
    // A height of 90 gives 36 pixels here and 12 for the reason line, whose size is held between 9
    // and 14.
    big.setPixelSize(std::max(10, height() * 2 / 5));
    m_edit->setFont(big);
    QFont small = font();
    small.setPixelSize(std::clamp(height() / 7, 9, 14));
    m_reason->setFont(small);
}

void TFrequencyEntry::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    FitFonts();
}

bool TFrequencyEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        switch (k->key()) {
        case Qt::Key_Return:
        // Returning true consumes the key, so neither the edit nor a parent widget acts on it as
        // well.
        case Qt::Key_Enter: emit Submitted(m_edit->text()); return true;
        case Qt::Key_Escape: emit Cancelled(); return true;
        default: break;
        }
    }
    if (watched == m_edit && event->type() == QEvent::FocusOut) {
        // Clicking elsewhere gives the typing up; the window losing focus does not.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        // The decision is queued until the focus change is over. By then Close may have hidden the
        // entry or the edit may have the focus again, so both are tested once more before
        // Cancelled is sent.
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason && isVisible())
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (isVisible() && !m_edit->hasFocus())
                        emit Cancelled();
                },
                Qt::QueuedConnection);
    }
    return QFrame::eventFilter(watched, event);
}
