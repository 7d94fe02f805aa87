#pragma once
#include <QMainWindow>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TPartsListForm;
}
class QListWidgetItem;
class TPartEditorWindow;
class TPartEditorHost;
struct TMainState;

// The parts list: every part but the background panel with a check box for
// its visibility; opens the selected part in its editor and saves the design.
class TPartsListForm : public QMainWindow {
    Q_OBJECT
public:
    // Asks for the name to save under; empty on cancel.
    using TSaveChooser = std::function<QString(QWidget* parent)>;

    explicit TPartsListForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TPartsListForm() override;

    void SetContext(TMainState* state, TPartEditorHost* host);
    // The editors whose state the list reads; any may be missing.
    void SetEditors(TPartEditorWindow* buttonEditor, QWidget* displayEditor, QWidget* meterEditor);
    void SetSaveChooser(TSaveChooser chooser) { m_saveChooser = std::move(chooser); }

    bool ListChanged() const { return m_listChanged; }
    // The check state of the selected line while the window shows one.
    std::optional<bool> SelectedCheck() const;

    void SaveActionExecute();
    void AnotherSaveActionExecute();
    void EditActionExecute();
    void CheckListBox1Click();

    Ui::TPartsListForm& Form() { return *ui; }

signals:
    // The selected part is to be opened in its editor.
    void EditRequested(int number);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillList();
    void CheckListBox1ClickCheck(QListWidgetItem* item);
    QWidget* Part(int number) const;
    // False only when the file could not be written (a cancelled dialog is none).
    bool SaveTo(const QString& file);
    bool SaveUnderChosenName();

    std::unique_ptr<Ui::TPartsListForm> ui;
    QString m_settingsFile;
    TMainState* m_state = nullptr;
    TPartEditorHost* m_host = nullptr;
    TPartEditorWindow* m_buttonEditor = nullptr;
    QWidget* m_displayEditor = nullptr;
    QWidget* m_meterEditor = nullptr;
    bool m_listChanged = false;
    bool m_filling = false;
    TSaveChooser m_saveChooser;
};
