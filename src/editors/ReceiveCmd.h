#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TReceiveCmdForm;
}

// The receive-command editor. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TReceiveCmdForm : public QWidget {
    Q_OBJECT
public:
    explicit TReceiveCmdForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TReceiveCmdForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TReceiveCmdForm> ui;
    QString m_settingsFile;
};
