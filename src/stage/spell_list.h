// Every spell a player can meet, in the order they meet them: each boss's small spells,
// spells, last spells and blooms (a battle's movement is its last spell), read from the boss
// registry. Its numbers are the spell practice's, the simulator's and a spell replay's.
#pragma once
#include <span>

namespace qv {

struct Phase;
struct BossDescriptor;

struct SpellListEntry {
  int number;    // its place in the list, from 0
  int bossType;
  int row;       // its row in the boss's phase table
  int chapter;   // where the boss is fought
  const Phase* phase;
  const char* name;      // what its spell picture shows
  const char* bossName;
};

std::span<const SpellListEntry> SpellList();
// The entry of `number`, or null.
const SpellListEntry* SpellAt(int number);
// The listed spell a boss of `bossType` runs while in `routine`, or null. A routine of one row
// runs that row; a routine that several rows share runs them one after another inside its
// step, and the one running is the spell whose number is `declared` (its name showing), none
// between them. A row the three of chapter 4 share is listed once, and found through any of
// them.
const SpellListEntry* SpellOfRoutine(int bossType, int routine, int declared);
// The type number of a boss's descriptor, or -1.
int BossTypeOf(const BossDescriptor* d);

}  // namespace qv
