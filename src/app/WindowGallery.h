#pragma once
// Every window of the program by a short name, main window first: what the
// screenshot tool renders and the layout checks walk through.
#include <QList>
#include <QString>

class QWidget;
class TRigmoMainForm;

struct TNamedWindow {
    QString Name;   // a file name's stem: "main", "dial-editor", ...
    QWidget* Window = nullptr;
};

QList<TNamedWindow> AllWindows(TRigmoMainForm& main);
