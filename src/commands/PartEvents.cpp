#include "PartEvents.h"

#include "CommandEngine.h"
#include "PartRegistry.h"

#include <QWidget>

void ConnectPartEventsToEngine(TPartRegistry& registry, TCommandEngine& engine, QObject* context)
{
    QObject::connect(&registry, &TPartRegistry::PartClicked, context, [&engine](QWidget* sender) {
        if (sender)
            engine.ComponentClick(sender->property("Tag").toInt());
    });
    QObject::connect(&registry, &TPartRegistry::DisplayChanged, context, [&engine](QWidget* sender) {
        if (sender)
            engine.EditorOnChange(sender->property("Tag").toInt());
    });
}
