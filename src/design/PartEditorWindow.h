#pragma once
// What every part editor window shares: the part it holds, pending edits
// (EditorDirty), "更新終了" / "適用" / "キャンセル" and Esc, the colour and
// font dialogs (replaceable, so tests can answer them) and colour swatches.
#include "PartFont.h"
#include "WindowSettings.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <stdexcept>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class TikBtnImage;
class QGroupBox;
class QLabel;
class QLineEdit;
class TPartEditorHost;
struct TMainState;

// A box that had to hold an integer did not; the message names the text.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const QString& text);
};

class TPartEditorWindow : public QWidget {
    Q_OBJECT
public:
    using TColourChooser = std::function<std::optional<int>(QWidget* parent, int colour)>;
    using TFontChooser = std::function<std::optional<TPartFont>(QWidget* parent, const TPartFont& font)>;
    // A file dialog: parent, caption, folder or proposed name, filter.
    using TFileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    TPartEditorWindow(const QString& settingsFile, const TWindowGeometryKeys& keys, QWidget* parent);
    ~TPartEditorWindow() override;

    void SetContext(TMainState* state, TPartEditorHost* host);

    bool EditorDirty() const { return m_editorDirty; }
    void SetEditorDirty(bool v) { m_editorDirty = v; }

    // The number standing in the editor's "パーツ番号" box (-1 when it is not a number).
    virtual int EditedNumber() const;
    virtual void SetEditedNumber(int number);
    // Fills every control from part n; listCheck is the check state of the
    // parts list's selected line when that window shows one.
    virtual void Load(int number, std::optional<bool> listCheck) = 0;
    // Copies the editor's values into the part whose number is in the box.
    // A box that must hold an integer and does not throws EConvertError.
    virtual void ApplyPendingEdits() = 0;

    // "更新終了" and "キャンセル"; "適用" is ApplyPendingEdits.
    void ApplyAndClose();
    void DiscardAndClose();
    // "開く" of the image group: a chosen picture's name into the box, and its preview.
    void OpenPicture();

    // Tests replace the dialogs.
    void SetColourChooser(TColourChooser chooser) { m_colourChooser = std::move(chooser); }
    void SetFontChooser(TFontChooser chooser) { m_fontChooser = std::move(chooser); }
    void SetOpenChooser(TFileChooser chooser) { m_openChooser = std::move(chooser); }
    void SetSaveChooser(TFileChooser chooser) { m_saveChooser = std::move(chooser); }

    // The picture shown in the picture box (null when none).
    const QImage& Preview() const { return m_preview; }

    // A swatch's colour (a 0x00BBGGRR value kept on the label).
    static int Swatch(const QLabel* swatch);
    static void SetSwatch(QLabel* swatch, int colour);

signals:
    void Applied(int number);

protected:
    // Call after setupUi: the window's place from the settings file.
    void RestorePlace();
    // Call after setupUi: the form's "パーツ番号" box.
    void SetNumberBox(QLineEdit* box) { m_numberBox = box; }
    // Call after setupUi: connects OKBtn, Button1 and CancelBtn.
    void WireProtocolButtons();
    // The Enter key in these widgets applies and is swallowed.
    void ApplyOnEnter(std::initializer_list<QWidget*> boxes);
    // A radio group's choice: its buttons in order get the ids 0, 1, ...
    static QButtonGroup* MakeChoice(QGroupBox* group);
    static int Choice(const QButtonGroup* group);
    static void SetChoice(QButtonGroup* group, int index);

    // Opens the colour dialog on a swatch; true (and EditorDirty) on OK.
    bool PickColour(QLabel* swatch);
    // Opens the font dialog on a font copy; true (and EditorDirty) on OK.
    bool PickFont(TPartFont& font);

    // The picture box of the button and dial editors: its filter, its file
    // dialogs and the preview of a file (empty for an unknown extension or a
    // picture that cannot be read).
    static const QString& ImageFilter();
    static QString AskOpenFile(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    static QString AskSaveFile(QWidget* parent, const QString& caption, const QString& proposal, const QString& filter);
    static QImage ReadPreview(const QString& file);
    // The picture box's controls in an editor that has one.
    struct TPictureBox {
        QLineEdit* Name;
        QLabel* Preview;
        QLineEdit* Left;
        QLineEdit* Top;
        QCheckBox* HorzCenter;
        QCheckBox* VertCenter;
        QCheckBox* Stretch;
    };
    // Call after setupUi: wires the box's enabling rule (a stretched picture
    // has no place; a centred one no place on that axis).
    void SetPictureBox(const TPictureBox& box);
    // The part's picture file and placement into the box, and its preview.
    void FillPictureBox(const QString& file, const TikBtnImage& image);
    // The box's placement into the part's picture; a blank place is left as it was.
    void ApplyPictureBox(TikBtnImage& image) const;
    void SetPreview(const QImage& image);
    // The home folder's "image" folder, made when missing.
    QString ImageFolder() const;
    using TPictureWriter = std::function<bool(const QImage&, const QString& file, QString* error)>;
    // "保存": writes the preview under a chosen name (proposal first) and puts
    // that name into the box. Empty on cancel; throws when it could not be
    // written.
    QString SavePicture(const QString& proposal, const TPictureWriter& write);

    QWidget* FindPart(int number) const;
    void RefreshPart(int number);
    void MarkDesignChanged();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    TMainState* m_state = nullptr;
    TPartEditorHost* m_host = nullptr;
    const QString& SettingsFile() const { return m_settingsFile; }

private:
    QString m_settingsFile;
    TWindowGeometryKeys m_keys;
    bool m_editorDirty = false;
    QLineEdit* m_numberBox = nullptr;
    TColourChooser m_colourChooser;
    TFontChooser m_fontChooser;
    TFileChooser m_openChooser;
    TFileChooser m_saveChooser;
    static void UpdatePictureBox(const TPictureBox& box);

    std::optional<TPictureBox> m_picture;
    QImage m_preview;
};
