// "Save/SpellHistory.zolb": for every spell met, per category, how often it was tried and
// how often captured. A file of its own, so a damaged one costs the history and nothing else.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "persist/game_kinds.h"

namespace qv {

inline constexpr const char* kSpellHistoryPath = "Save/SpellHistory.zolb";

struct SpellTally {
  int32_t attempts = 0;
  int32_t captures = 0;
};

// A spell goes by its boss type and the routine that runs it: both are fixed numbers that a
// new spell elsewhere in the list never moves.
struct SpellHistoryEntry {
  int32_t bossType = 0;
  int32_t routine = 0;
  std::array<SpellTally, kCategoryCount> byCategory{};
};

struct SpellHistory {
  std::vector<SpellHistoryEntry> entries;

  // The entry of (bossType, routine), made empty when there is none yet.
  SpellHistoryEntry& Of(int bossType, int routine);
  // The entry or null.
  const SpellHistoryEntry* Find(int bossType, int routine) const;
};

// More spells than every boss declares together: the bound of a read.
constexpr size_t kMostSpellHistoryEntries = 512;

std::vector<uint8_t> EncodeSpellHistory(const SpellHistory& h);
// False (and `out` empty) for bytes that are not a history the game writes.
bool DecodeSpellHistory(const std::vector<uint8_t>& bytes, SpellHistory& out, std::string& why);

// A missing file is an empty history; a damaged one too, with a debug line, and it stays on
// disk until the next save replaces it.
SpellHistory LoadSpellHistory(const std::string& path = kSpellHistoryPath);
bool SaveSpellHistory(const SpellHistory& h, const std::string& path = kSpellHistoryPath);

}  // namespace qv
