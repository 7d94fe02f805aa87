/*
 * Posts callables to the event loop of the bridge object's own thread.
 */
#include "CommQtBridge.h"

#include <QMetaObject>

TCommQtBridge::TCommQtBridge(QObject* parent) : QObject(parent) {}

void TCommQtBridge::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}
