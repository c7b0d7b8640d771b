#include "hud/events.h"

namespace qv {

// Here with its declaration, where the actors, the world and the game flow all read it; the
// event classes and their opening are the game flow's (stage/events.cpp).
std::unique_ptr<C_EventBase> currentEvent;

}  // namespace qv
