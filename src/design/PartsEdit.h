#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TPartsEditForm;
}

// The button and panel editor. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TPartsEditForm : public QWidget {
    Q_OBJECT
public:
    explicit TPartsEditForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TPartsEditForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TPartsEditForm> ui;
    QString m_settingsFile;
};
