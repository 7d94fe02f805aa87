#pragma once
// The memory window: channels stored from VFO A and its lit mode, recalled
// through the dial's and the mode button's commands (the rig the rigctld
// server also sets), kept in the home folder's Memories.csv after every change.
#include "MemoryList.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TRigctlRig;

class TMemoryForm : public QWidget {
    Q_OBJECT
public:
    TMemoryForm(const QString& settingsFile, const QString& memoryFile, QWidget* parent = nullptr);
    ~TMemoryForm() override;

    // Where store reads and recall sets; null: both say there is no panel.
    // The rig's verdicts on a recall's sets are told in the status line.
    void SetRig(TRigctlRig* rig);
    const TMemoryList& List() const { return m_list; }
    QString MemoryFile() const { return m_file; }

    // The number of the selected channel, -1 without one.
    int SelectedNumber() const;
    void SelectNumber(int number);

    void StoreClick();
    void RecallClick();
    void RenameClick();
    void DeleteClick();
    void SortBy(TMemorySort by);
    // The file dialogs' work, also for tests: false (and said why) on failure.
    bool ImportFrom(const QString& file);
    bool ExportTo(const QString& file);

    QTableWidget* Table;
    QPushButton* StoreButton;
    QPushButton* RecallButton;
    QPushButton* RenameButton;
    QPushButton* DeleteButton;
    QPushButton* ImportButton;
    QPushButton* ExportButton;
    QComboBox* SortBox;
    QLabel* Status;

    // Tests answer the file dialogs; empty: cancelled.
    std::function<QString()> ChooseImportFile;
    std::function<QString()> ChooseExportFile;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fill();
    void Save();
    void CellEdited(int row, int column);

    QString m_settingsFile;
    QString m_file;
    TMemoryList m_list;
    TRigctlRig* m_rig = nullptr;
    bool m_filling = false;
};
