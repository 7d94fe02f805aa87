#pragma once
#include "PartEditorWindow.h"

#include <QImage>
#include <functional>
#include <memory>

namespace Ui {
class TDialEditForm;
}
class QButtonGroup;
class TDial;
class TikButton;

// The dial editor: the look of a dial and of all its sub-controls at once,
// its limits, step, command, image, place and anchors, and the selected
// digit's colour shared by every dial. Enter does not apply here.
class TDialEditForm : public TPartEditorWindow {
    Q_OBJECT
public:
    explicit TDialEditForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TDialEditForm() override;

    Ui::TDialEditForm& Form() { return *ui; }
    void Load(int number, std::optional<bool> listCheck) override;
    void ApplyPendingEdits() override;

    // "保存" of the image group: the preview into a file the part then shows.
    void SavePartPicture();

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDial* Dial(int number) const;
    // The colour display rules; the swatches come from the dial or its first up button.
    void ShowDialColours(const TDial& dial);
    void ShowStepColours(const TikButton& firstUp);
    void ApplyStepButton(TikButton& button, const QString& caption) const;

    std::unique_ptr<Ui::TDialEditForm> ui;
    QButtonGroup* m_visible = nullptr;
    QButtonGroup* m_gradation = nullptr;
    QButtonGroup* m_shape = nullptr;
    QButtonGroup* m_stepGradation = nullptr;
    TPartFont m_digitFont;
    TPartFont m_stepFont;
    TPartFont m_separatorFont;
    TPartFont m_unitFont;
};
