#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TMeterEditForm;
}

// The meter editor. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TMeterEditForm : public QWidget {
    Q_OBJECT
public:
    explicit TMeterEditForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TMeterEditForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TMeterEditForm> ui;
    QString m_settingsFile;
};
