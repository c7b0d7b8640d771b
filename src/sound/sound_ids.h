// Sound effects and music pieces by what they are; the numbers are the game's table order.
#pragma once

namespace qv {

enum SoundEffect : int {
  kSeConfirm = 0,      // menus
  kSeReward = 1,       // a result's bonus, a saved replay
  kSeHit = 2,          // a shot landing on an enemy
  kSeWind = 3,
  kSeBeam = 4,         // a beam firing
  kSeLaser = 5,        // lasers set off, pushes
  kSeKillSame = 6,     // an enemy killed by its own colour
  kSeKillOther = 7,    // by the other colour; medium explosions
  kSeExplosion = 8,    // large explosions, shock waves
  kSeChargeShort = 9,
  kSeChargeLong = 10,
  kSeShipDeath = 11,
  kSeMissVoice = 12,
  kSeRelease = 13,     // the Kaihou
  kSeAlarm = 14,       // the boss warning
  kSeShatter = 15,
  kSeSummon = 16,      // a familiar stepping out
  kSeSplash = 17,
  kSeImpactHeavy = 18,
  kSeImpactMetal = 19,
};

enum MusicPiece : int {
  kMusicTitle = 0,
  kMusicChapter1 = 1,
  kMusicChapter2 = 2,
  kMusicChapter3 = 3,
  kMusicChapter4 = 4,
  kMusicChapterF = 5,
  kMusicBoss = 7,        // "boss1"
  kMusicStoneLike = 8,   // the last spell, the release battle
  kMusicBloom = 9,       // "Last Spell": the bonus phases
  kMusicStoneLikeOld = 10,
  kMusicEnding = 11,
  kMusicChapterEx = 12,
  kMusicPurpleWing = 13, // "Veil of Dusk"
};

}  // namespace qv
