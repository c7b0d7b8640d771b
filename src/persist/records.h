// The records kept in the settings: the score history, the achievement flags, the name.
#pragma once
#include <cstdint>
#include <string>

namespace qv {

// Enters the game into the history of `category` when its score beats the tenth entry;
// ties stay below the entries already there.
bool InsertHistory(int category, int64_t score, int32_t valueA, int32_t valueB);
// Sets an achievement flag (one outside the table is ignored); whether a game earns it is the
// game's rule (game/achievements.h).
void SetAchievement(int flag);
// The name entry's result: at most 20 bytes in the file's code page.
void SetName(const std::string& text);

}  // namespace qv
