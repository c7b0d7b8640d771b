// What a boss is, in one place: where and in which colour it starts, its pictures, its title
// card and spell names, the achievements it gives, its phases and how to make it. Each
// boss's folder defines one; the registry lists them for the factory, the cards, the
// gallery and the tests.
#pragma once
#include <memory>
#include <span>

#include "bosses/boss.h"
#include "game/achievement_ids.h"

namespace qv {

struct Phase;

// The title card and spell-name sheet a boss shows; the three heroines of chapter 4 share
// one, told apart by sub-number. The numbers are what the events are opened with.
enum class BossTitle : int {
  kNone = 0,
  kNoxa = 1,
  kPelma = 2,
  kPair = 3,  // chapter 3's two tengu
  kHeroines = 4,
  kOrvane = 5,
  kKaihou = 7,
};

constexpr int kNoPicture = -1;

// The card that opens the fight: its name picture beside a frame of the cut-in sheet.
struct TitleCard {
  int name = kNoPicture;  // system picture; kNoPicture: the boss shows no card of its own
  int cutIn = kNoPicture;
  int cutInFrame = 0;
  bool tall = false;  // a card for two: its band twice as tall
};

// The spell names, one cell a spell, and their overlay in the boss's colour.
struct SpellSheet {
  int names = kNoPicture;
  int overlay = kNoPicture;
};

// A fight the boss gallery runs: the boss in slot 0 takes the damage and ends it; its
// partners stand in slots 1 and 2, led by it when `partnersLed`.
struct GalleryFight {
  const char* name;
  int startArg = 0;
  int partners[2] = {-1, -1};
  bool partnersLed = false;
  int categoryBase = 0;     // the category of the first difficulty
  bool oneCategory = false; // fought once, in categoryBase
  int endsAfter = 0;        // frames after which an endless fight counts as shown; 0: it must end
};

struct BossDescriptor {
  const char* name;
  double x, y;    // where it is made
  int polarity;   // its colour in slot 0
  int body;       // its animation set; kAnimNone for a boss that draws itself
  bool noContact = false;
  int portrait = kNoPicture;  // the cut-in of its entrance
  BossTitle title = BossTitle::kNone;
  int titleSub = 0;
  TitleCard card{};
  SpellSheet spells{};
  std::span<const AchievementId> achievements{};
  std::span<const Phase> phases;
  std::unique_ptr<C_BossObj> (*make)();
  // What the boss sets for itself after the shared set-up (its slot, the stage's start
  // argument); null when it needs nothing more.
  void (*setUp)(C_BossObj& b, int slot, int startArg) = nullptr;
  std::span<const GalleryFight> fights{};
};

template <class T>
std::unique_ptr<C_BossObj> MakeBoss() {
  return std::make_unique<T>();
}

}  // namespace qv
