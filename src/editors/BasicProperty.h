#pragma once
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class TBasicPropertyForm;
}
class TSetSerialFrame;
struct TMainHooks;

// The basic settings dialog. Created once at start and shown on demand; it takes its
// place from the settings file when it is created and stores it when it closes.
class TBasicPropertyForm : public QWidget {
    Q_OBJECT
public:
    explicit TBasicPropertyForm(const QString& settingsFile, QWidget* parent = nullptr);
    ~TBasicPropertyForm() override;

    // Builds the serial settings frame, which owns the port for the rest of
    // the program and reads its file from homeFolder; called once at start.
    void CreateSerialFrame(const QString& homeFolder, TMainHooks& hooks);
    TSetSerialFrame* SerialFrame() const { return TSetSerialFrame1; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<Ui::TBasicPropertyForm> ui;
    QString m_settingsFile;
    TSetSerialFrame* TSetSerialFrame1 = nullptr;  // a child: destroyed with the dialog
};
