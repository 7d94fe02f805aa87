#pragma once
#include "PartEditorWindow.h"

#include <memory>

namespace Ui {
class TMeterEditForm;
}
class QButtonGroup;
class TMeter;

// The meter editor: like the display editor its number box is editable;
// its Apply also turns the meter and saves the parts file at once.
class TMeterEditForm : public TPartEditorWindow {
    Q_OBJECT
public:
    explicit TMeterEditForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TMeterEditForm() override;

    void Load(int number, std::optional<bool> listCheck) override;
    void ApplyPendingEdits() override;

    Ui::TMeterEditForm& Form() { return *ui; }
    const TPartFont& FontCopy() const { return m_font; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TMeter* Meter(int number) const;
    void ShowColourGroup();
    void Turn(TMeter& meter, bool vertical);

    std::unique_ptr<Ui::TMeterEditForm> ui;
    QButtonGroup* m_visible = nullptr;
    QButtonGroup* m_colour = nullptr;
    QButtonGroup* m_direction = nullptr;
    TPartFont m_font;
};
