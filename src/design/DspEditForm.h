#pragma once
#include "PartEditorWindow.h"

#include <memory>

namespace Ui {
class TDspEditForm;
}
class QButtonGroup;
class TDspEdit;

// The display editor: its number box is editable and Apply acts on the
// display whose number stands there.
class TDspEditForm : public TPartEditorWindow {
    Q_OBJECT
public:
    explicit TDspEditForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TDspEditForm() override;

    void Load(int number, std::optional<bool> listCheck) override;
    void ApplyPendingEdits() override;

    Ui::TDspEditForm& Form() { return *ui; }
    const TPartFont& FontCopy() const { return m_font; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    TDspEdit* Display(int number) const;
    void ShowColourGroup();

    std::unique_ptr<Ui::TDspEditForm> ui;
    QButtonGroup* m_visible = nullptr;
    QButtonGroup* m_colour = nullptr;
    TPartFont m_font;
};
