#include "PartEditorWindow.h"

#include "ColorResolve.h"
#include "FormGeometry.h"
#include "ImageFile.h"
#include "MainState.h"
#include "PartEditRules.h"
#include "PartEditorHost.h"
#include "ResourceStr.h"
#include "ikButton.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QShortcut>

EConvertError::EConvertError(const QString& text)
    : std::runtime_error(ResourceStr::EditorNotInteger(text).toLocal8Bit().toStdString())
{
}

namespace {

std::optional<int> AskColour(QWidget* parent, int colour)
{
    const QColor c = QColorDialog::getColor(ResolveColor(colour, parent->palette()), parent);
    if (!c.isValid())
        return std::nullopt;
    return ColorToValue(c);
}

std::optional<TPartFont> AskFont(QWidget* parent, const TPartFont& font)
{
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, ToQFont(font), parent);
    if (!ok)
        return std::nullopt;
    TPartFont r = font;   // colour and character set are kept
    r.Name = f.family();
    if (f.pointSize() > 0)
        r.Size = f.pointSize();
    r.Style = (f.bold() ? TPartFont::fsBold : 0) | (f.italic() ? TPartFont::fsItalic : 0) |
              (f.underline() ? TPartFont::fsUnderline : 0) | (f.strikeOut() ? TPartFont::fsStrikeOut : 0);
    return r;
}

}   // namespace

TPartEditorWindow::TPartEditorWindow(const QString& settingsFile, const TWindowGeometryKeys& keys, QWidget* parent)
    : QWidget(parent, Qt::Window), m_settingsFile(settingsFile), m_keys(keys), m_colourChooser(AskColour),
      m_fontChooser(AskFont), m_openChooser(AskOpenFile), m_saveChooser(AskSaveFile)
{
}

TPartEditorWindow::~TPartEditorWindow() = default;

void TPartEditorWindow::SetContext(TMainState* state, TPartEditorHost* host)
{
    m_state = state;
    m_host = host;
}

void TPartEditorWindow::ApplyAndClose()
{
    ApplyPendingEdits();   // a conversion error leaves the window open
    close();
}

void TPartEditorWindow::DiscardAndClose()
{
    m_editorDirty = false;
    close();
}

int TPartEditorWindow::Swatch(const QLabel* swatch) { return swatch->property("SwatchColor").toInt(); }

void TPartEditorWindow::SetSwatch(QLabel* swatch, int colour)
{
    swatch->setProperty("SwatchColor", colour);
    swatch->setAutoFillBackground(true);
    QPalette p = swatch->palette();
    p.setColor(QPalette::Window, ResolveColor(colour, swatch->palette()));
    swatch->setPalette(p);
}

void TPartEditorWindow::RestorePlace() { RestoreFormGeometry(*this, m_settingsFile, m_keys); }

void TPartEditorWindow::WireProtocolButtons()
{
    // Esc is "キャンセル" wherever the focus is.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, this, &TPartEditorWindow::DiscardAndClose);
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("OKBtn")))
        connect(b, &QAbstractButton::clicked, this, &TPartEditorWindow::ApplyAndClose);
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("Button1")))
        connect(b, &QAbstractButton::clicked, this, &TPartEditorWindow::ApplyPendingEdits);
    if (auto* b = findChild<QAbstractButton*>(QStringLiteral("CancelBtn")))
        connect(b, &QAbstractButton::clicked, this, &TPartEditorWindow::DiscardAndClose);
}

void TPartEditorWindow::ApplyOnEnter(std::initializer_list<QWidget*> boxes)
{
    for (QWidget* w : boxes) {
        w->installEventFilter(this);
        for (QWidget* child : w->findChildren<QWidget*>())   // the line edit inside a combo box
            child->installEventFilter(this);
    }
}

QButtonGroup* TPartEditorWindow::MakeChoice(QGroupBox* group)
{
    auto* g = new QButtonGroup(group);
    int id = 0;
    for (QRadioButton* r : group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        g->addButton(r, id++);
    return g;
}

int TPartEditorWindow::Choice(const QButtonGroup* group) { return group->checkedId(); }

void TPartEditorWindow::SetChoice(QButtonGroup* group, int index)
{
    if (QAbstractButton* b = group->button(index))
        b->setChecked(true);
}

bool TPartEditorWindow::PickColour(QLabel* swatch)
{
    const std::optional<int> c = m_colourChooser(this, Swatch(swatch));
    if (!c)
        return false;
    SetSwatch(swatch, *c);
    m_editorDirty = true;
    return true;
}

bool TPartEditorWindow::PickFont(TPartFont& font)
{
    const std::optional<TPartFont> f = m_fontChooser(this, font);
    if (!f)
        return false;
    font = *f;
    m_editorDirty = true;
    return true;
}

QWidget* TPartEditorWindow::FindPart(int number) const { return m_host ? m_host->FindPartByNumber(number) : nullptr; }

void TPartEditorWindow::RefreshPart(int number)
{
    if (m_host)
        m_host->RefreshPart(number);
}

void TPartEditorWindow::MarkDesignChanged()
{
    if (m_host)
        m_host->MarkDesignChanged();
}

void TPartEditorWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        DiscardAndClose();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TPartEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ApplyPendingEdits();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TPartEditorWindow::closeEvent(QCloseEvent* event)
{
    StoreFormGeometry(*this, m_settingsFile, m_keys);
    QWidget::closeEvent(event);
}

const QString& TPartEditorWindow::ImageFilter()
{
    static const QString filter = QCoreApplication::translate(
        "TPartEditorWindow",
        "すべてのファイル (*.gif *.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png);;GIF 画像 (*.gif);;"
        "JPEG イメージファイル (*.jpg);;JPEG イメージファイル (*.jpeg);;ビットマップ (*.bmp);;アイコン (*.ico);;"
        "エンハンス メタファイル (*.emf);;メタファイル (*.wmf)");
    return filter;
}

QString TPartEditorWindow::AskOpenFile(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString TPartEditorWindow::AskSaveFile(QWidget* parent, const QString& caption, const QString& proposal,
                                       const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, proposal, filter);
}

QImage TPartEditorWindow::ReadPreview(const QString& file)
{
    const QString ext = QFileInfo(file).suffix().toLower();
    if (ext != u"bmp" && ext != u"jpg" && ext != u"jpeg" && ext != u"png")
        return {};
    try {
        return LoadImageFile(file);
    } catch (const EImageFileError&) {
        return {};
    }
}

void TPartEditorWindow::UpdatePictureBox(const TPictureBox& box)
{
    const bool stretch = box.Stretch->isChecked();
    if (stretch) {
        box.Left->setText(QStringLiteral("0"));
        box.Top->setText(QStringLiteral("0"));
    }
    box.HorzCenter->setEnabled(!stretch);
    box.VertCenter->setEnabled(!stretch);
    box.Left->setEnabled(!stretch && !box.HorzCenter->isChecked());
    box.Top->setEnabled(!stretch && !box.VertCenter->isChecked());
}

void TPartEditorWindow::SetPictureBox(const TPictureBox& box)
{
    m_picture = box;
    for (QCheckBox* b : {box.HorzCenter, box.VertCenter, box.Stretch})
        connect(b, &QAbstractButton::toggled, this, [box] { UpdatePictureBox(box); });
}

void TPartEditorWindow::FillPictureBox(const QString& file, const TikBtnImage& image)
{
    if (!m_picture)
        return;
    m_picture->Name->setText(file);
    m_picture->Left->setText(QString::number(image.Left()));
    m_picture->Top->setText(QString::number(image.Top()));
    m_picture->HorzCenter->setChecked(image.HorzCenter());
    m_picture->VertCenter->setChecked(image.VertCenter());
    m_picture->Stretch->setChecked(image.Stretch());
    UpdatePictureBox(*m_picture);
    SetPreview(image.Picture().Image);
}

void TPartEditorWindow::ApplyPictureBox(TikBtnImage& image) const
{
    if (!m_picture)
        return;
    if (!m_picture->Left->text().trimmed().isEmpty())
        image.SetLeft(PartEditRules::IntOr(m_picture->Left->text(), 10));
    if (!m_picture->Top->text().trimmed().isEmpty())
        image.SetTop(PartEditRules::IntOr(m_picture->Top->text(), 0));
    image.SetHorzCenter(m_picture->HorzCenter->isChecked());
    image.SetVertCenter(m_picture->VertCenter->isChecked());
    image.SetStretch(m_picture->Stretch->isChecked());
}

void TPartEditorWindow::SetPreview(const QImage& image)
{
    m_preview = image;
    if (!m_picture)
        return;
    if (image.isNull())
        m_picture->Preview->clear();
    else
        m_picture->Preview->setPixmap(
            QPixmap::fromImage(image).scaled(m_picture->Preview->size(), Qt::KeepAspectRatio));
}

void TPartEditorWindow::OpenPicture()
{
    const QString file = m_openChooser(this, QString(), QString(), ImageFilter());
    if (file.isEmpty())
        return;
    if (m_picture)
        m_picture->Name->setText(file);
    SetPreview(ReadPreview(file));
}

QString TPartEditorWindow::ImageFolder() const
{
    const QString folder = (m_state ? m_state->HomeFolder : QString()) + QStringLiteral("image");
    QDir().mkpath(folder);
    return folder;
}

QString TPartEditorWindow::SavePicture(const QString& proposal, const TPictureWriter& write)
{
    const QString file = m_saveChooser(this, QString(), proposal, ImageFilter());
    if (file.isEmpty())
        return {};
    QString error;
    if (!write(m_preview, file, &error))
        throw std::runtime_error(QCoreApplication::translate("TPartEditorWindow", "画像 %1 を書き込めません: %2")
                                     .arg(file, error)
                                     .toStdString());
    if (m_picture)
        m_picture->Name->setText(file);
    return file;
}

int TPartEditorWindow::EditedNumber() const { return m_numberBox ? PartEditRules::IntOr(m_numberBox->text(), -1) : -1; }

void TPartEditorWindow::SetEditedNumber(int number)
{
    if (m_numberBox)
        m_numberBox->setText(QString::number(number));
}
