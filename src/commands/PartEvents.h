#pragma once
// A part's click and a display's step reach the command engine by the part
// number (the Tag of the control that fired).
class QObject;
class TCommandEngine;
class TPartRegistry;

// What may take a part's click before the engine does (the band stacks).
class TPartClickFilter {
public:
    virtual ~TPartClickFilter() = default;
    // True when the click was handled and the engine is to send nothing.
    virtual bool TakeClick(int number) = 0;
};

// context: the connections end with it (the engine's owner). first, when
// given, sees every click before the engine and outlives the connections.
void ConnectPartEventsToEngine(TPartRegistry& registry, TCommandEngine& engine, QObject* context,
                               TPartClickFilter* first = nullptr);
