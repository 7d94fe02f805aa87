#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TBasicPropertyForm;
}

// The basic settings dialog. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TBasicPropertyForm : public QWidget {
    Q_OBJECT
public:
    explicit TBasicPropertyForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TBasicPropertyForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TBasicPropertyForm> ui;
    QString m_settingsFile;
};
