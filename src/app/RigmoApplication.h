#pragma once
// The application object. A failure that escapes a handler is shown in an
// error box with its message, and the program goes on.
#include <QApplication>

class TRigmoApplication : public QApplication {
    Q_OBJECT
public:
    TRigmoApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
