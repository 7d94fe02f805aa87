#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TDspEditForm;
}

// The display part editor. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TDspEditForm : public QWidget {
    Q_OBJECT
public:
    explicit TDspEditForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TDspEditForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TDspEditForm> ui;
    QString m_settingsFile;
};
