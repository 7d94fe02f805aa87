#pragma once
// A part's click and a display's step reach the command engine by the part
// number (the Tag of the control that fired).
class QObject;
class TCommandEngine;
class TPartRegistry;

// context: the connections end with it (the engine's owner).
void ConnectPartEventsToEngine(TPartRegistry& registry, TCommandEngine& engine, QObject* context);
