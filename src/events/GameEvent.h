#pragma once
#include "engine/core/OwnedEvent.h"

// The game's events are the engine's owner-bound events: a handler runs only
// while its owner (a component or a GameEventOwner) lives.
template <class Tag>
using GameEvent = engine::OwnedEvent<Tag>;
using GameEventOwner = engine::EventOwner;
