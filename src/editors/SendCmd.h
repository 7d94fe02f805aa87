#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TSendCmdForm;
}

// The send-command editor. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TSendCmdForm : public QWidget {
    Q_OBJECT
public:
    explicit TSendCmdForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TSendCmdForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TSendCmdForm> ui;
    QString m_settingsFile;
};
