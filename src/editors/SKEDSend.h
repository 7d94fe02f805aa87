#pragma once
// The periodic-send list editor: which send commands the periodic timer
// sends, stored only by "更新して終了".
#include "MainState.h"

#include <QWidget>

#include <memory>

class TEditorDialogs;

namespace Ui {
class TSKEDSendForm;
}

class TSKEDSendForm : public QWidget {
    Q_OBJECT
public:
    explicit TSKEDSendForm(TMainState& state, QWidget* parent = nullptr);
    ~TSKEDSendForm() override;

    // Null restores the real message boxes.
    void SetDialogs(TEditorDialogs* dialogs);

    // "＞＞" and "＜＜" between the registered commands and the periodic list.
    void AddSelectedCommand();
    void RemoveSelectedCommand();
    // "更新して終了" and "キャンセル".
    void SaveAndClose();
    void Cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow();
    QStringList Lines() const;

    std::unique_ptr<Ui::TSKEDSendForm> ui;
    TMainState& m_state;
    TEditorDialogs* m_dialogs;
};
