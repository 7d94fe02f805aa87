/*
 * Wraps event delivery: an exception that leaves a handler is caught in notify, shown in a box
 * without a parent, and the event counts as not handled.
 */
#include "RigmoApplication.h"

#include "MessageBoxes.h"

#include <exception>

TRigmoApplication::TRigmoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TRigmoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        MessageBoxes::Error(nullptr, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        MessageBoxes::Error(nullptr, QCoreApplication::translate("TRigmoApplication", "不明なエラー"));
    }
    return false;
}
