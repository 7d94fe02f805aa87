/*
 * Forwards the registry's click and display signals to the engine; the optional filter can hold
 * back clicks, but display changes bypass it.
 */
#include "PartEvents.h"

#include "CommandEngine.h"
#include "PartRegistry.h"

#include <QWidget>

void ConnectPartEventsToEngine(TPartRegistry& registry, TCommandEngine& engine, QObject* context,
                               TPartClickFilter* first)
{
    // engine is captured by reference and must outlive the connections.
    QObject::connect(&registry, &TPartRegistry::PartClicked, context, [&engine, first](QWidget* sender) {
        if (!sender)
            return;
        const int number = sender->property("Tag").toInt();
        if (!first || !first->TakeClick(number))
            engine.ComponentClick(number);
    });
    QObject::connect(&registry, &TPartRegistry::DisplayChanged, context, [&engine](QWidget* sender) {
        if (sender)
            engine.EditorOnChange(sender->property("Tag").toInt());
    });
}
