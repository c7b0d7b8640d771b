// Test fields for the simulator: a game world without a stage script of the game's own.
#pragma once
#include <string>

namespace qv::sim {

// Names the simulator accepts after --sandbox.
inline bool IsSandboxName(const std::string& name) { return name == "world"; }
// Starts the named field as a running game: clean world, the player, the field's script.
void StartSandbox(const std::string& name);

}  // namespace qv::sim
