#pragma once
#include "PartEditorWindow.h"

#include <QImage>
#include <functional>
#include <memory>

namespace Ui {
class TPartsEditForm;
}
class QButtonGroup;
class TikButton;

// The button and panel editor for the background panel 0 and the parts
// 200-299. The Enter key in any box applies.
class TPartsEditForm : public TPartEditorWindow {
    Q_OBJECT
public:
    explicit TPartsEditForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TPartsEditForm() override;

    void Load(int number, std::optional<bool> listCheck) override;
    void ApplyPendingEdits() override;

    // "保存" of the image group: the preview into a file the part then shows.
    void SavePartPicture();

    Ui::TPartsEditForm& Form() { return *ui; }
    TPartFont& CaptionFont() { return m_font; }
    TPartFont& PushedFont() { return m_psFont; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TikButton* Part(int number) const;
    void ShowColours();
    void KindRule();
    void VisibleChanged();

    std::unique_ptr<Ui::TPartsEditForm> ui;
    QButtonGroup* m_visible = nullptr;
    QButtonGroup* m_kind = nullptr;
    QButtonGroup* m_gradation = nullptr;
    QButtonGroup* m_shape = nullptr;
    QButtonGroup* m_action = nullptr;
    TPartFont m_font;
    TPartFont m_psFont;
    bool m_filling = false;
};
