#pragma once
// Help: what the program is and where it keeps its files (About), the mouse
// and keyboard actions, and the README opened in the desktop's viewer.
#include <QUrl>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QTabWidget;

struct THelpFacts {
    QString Version;
    QString HomeFolder;
    QString SerialPort;   // the port in use and its rate
};

class THelpForm : public QWidget {
    Q_OBJECT
public:
    THelpForm(const QString& settingsFile, QWidget* parent = nullptr);

    // Asked each time the window is shown, so the port is the one in use.
    std::function<THelpFacts()> Facts;
    // The desktop's opener; tests put their own.
    std::function<bool(const QUrl&)> OpenUrl;

    void ShowAbout();
    void ShowKeys();
    // The README (or the manual page) in the desktop's viewer; false, with a
    // message, when there is none or the desktop cannot show it.
    bool OpenReadme();
    bool OpenHomeFolder();

    // The README beside the installed program, else in the source tree.
    static QString FindReadme();

    QTabWidget* Tabs;
    QLabel* AboutText;
    QPushButton* OpenHomeButton;
    QLabel* KeysText;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Refresh();

    QString m_settingsFile;
    QString m_home;
};
