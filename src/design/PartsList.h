#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TPartsListForm;
}

// The parts list window. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TPartsListForm : public QWidget {
    Q_OBJECT
public:
    explicit TPartsListForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TPartsListForm() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TPartsListForm> ui;
    QString m_settingsFile;
};
