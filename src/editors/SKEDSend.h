#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TSKEDSendForm;
}

// The periodic-send list editor. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TSKEDSendForm : public QWidget {
    Q_OBJECT
public:
    explicit TSKEDSendForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TSKEDSendForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TSKEDSendForm> ui;
    QString m_settingsFile;
};
