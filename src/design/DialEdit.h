#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TDialEditForm;
}

// The dial editor. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TDialEditForm : public QWidget {
    Q_OBJECT
public:
    explicit TDialEditForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TDialEditForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TDialEditForm> ui;
    QString m_settingsFile;
};
