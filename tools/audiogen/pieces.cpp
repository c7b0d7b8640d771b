// The game's thirteen pieces of music. Chapter themes and the ending play once and last
// their scene; the others loop where the game's music table says: the title from 10.5 s,
// the old "Stone-Like" from sample 3077000, the battles from their start.
#include "arrange.h"

namespace ag {
namespace {

constexpr TuneStyle Tune(int density, int low, int high, double leap = 0.2) {
  return TuneStyle{density, low, high, leap};
}

// The final boss's theme and its older version share their tunes. The battles' first themes
// colour their chords with sevenths, so they sound bigger than the chapters, not only faster.
const std::vector<Theme> kStoneLike{
    {"i bIImaj7 i V7 i bII bVII Vsus4-V", 16, true, Tune(1, 61, 80, 0.25)},
    {"bVI bVII i i bVI bII V V", 8, true, Tune(2, 64, 82)},
    {"iv i bVI V", 8, true, Tune(2, 61, 80)},
    {"i bVI bVII i", 8, true, Tune(0, 61, 77)},
    {"i bII i V", 4, false, {}},
};

const std::vector<PieceDef> kPieces{
    // The title: wistful and wide, piano and strings under a flute.
    {"title", "title", Role::Title, 91.43, 62, &kMinor,
     {Inst::Flute, Inst::Strings, Inst::Piano, Inst::Strings, Inst::SoftBass, CompStyle::Piano,
      BassStyle::Roots, Groove::Pulse, Groove::Half, Groove::Ballad, Kit{-2, 0, -2}},
     {{"i bVI bIII bVII i bVI iv V", 8, true, Tune(1, 67, 84)},
      {"bVI bVII bIII bVI iv i bVII V", 8, true, Tune(1, 69, 86, 0.25)},
      {"i bVI i bVII", 8, true, Tune(0, 62, 79)},
      {"i bVI bIII bVII", 4, false, {}}},
     "D1 | A1 B2/ C0~ A3", 463050, 0.7},
    // Chapter 1, over the forest: a bright run-and-gun opener.
    {"Chapter1", "Chapter1", Role::Chapter, 150, 69, &kMinor,
     {Inst::SawLead, Inst::Brass, Inst::Harp, Inst::Pad, Inst::SynthBass, CompStyle::Arp16,
      BassStyle::Eighths, Groove::Half, Groove::Rock, Groove::Drive, Kit{0, 2, 2}},
     {{"i bVII bVI V i bVII bVI-V i", 16, true, Tune(1, 67, 86)},
      {"bVI bVII i i bVI bVII V V", 8, true, Tune(1, 69, 86)},
      {"iv bVII bIII bVI iv V i i", 8, true, Tune(2, 67, 84)},
      {"bVI bIII bVII i", 8, true, Tune(2, 69, 88, 0.3)},
      {"i bVII bVI V", 4, false, {}}},
     "E2 A2 B2/ A3 C1~ D0 B3 A3* $"},
    // Chapter 2, crossing the forest: dorian, running sixteenths.
    {"Chapter2", "Chapter2", Role::Chapter, 140, 64, &kDorian,
     {Inst::ChipLead, Inst::SawLead, Inst::EPiano, Inst::Pad, Inst::SynthBass, CompStyle::Arp8,
      BassStyle::Gallop, Groove::Half, Groove::Beat16, Groove::Rock, Kit{-1, -1, 0}},
     {{"i IV i IV bVII IV i i", 16, true, Tune(1, 67, 86)},
      {"bVI bVII i i bVI bVII IV IV", 8, true, Tune(1, 67, 84)},
      {"i bIII IV bVI bVII i bVII IV", 8, true, Tune(2, 69, 88)},
      {"i bVII", 8, true, Tune(0, 64, 81)},
      {"bIII IV i i bIII IV V V", 8, true, Tune(1, 67, 86, 0.3)},
      {"i IV", 4, false, {}}},
     "F1 F2 A2 B2/ A3 C2 D0~ E1 E2 B3 A3* C3 A3/ F2 $"},
    // Chapter 3, the river valley: harp like running water, a flute over it.
    {"Chapter3", "Chapter3", Role::Chapter, 128, 62, &kMajor,
     {Inst::Flute, Inst::Strings, Inst::Harp, Inst::Strings, Inst::SoftBass, CompStyle::Arp16,
      BassStyle::Synco, Groove::Pulse, Groove::Break, Groove::Break, Kit{-3, 1, 3}},
     {{"I V vi IV I V IV-V I", 16, true, Tune(1, 67, 86)},
      {"vi IV I V vi IV ii V", 8, true, Tune(1, 66, 84)},
      {"IV V iii vi ii V I I", 8, true, Tune(1, 69, 88)},
      {"I iii IV V", 8, true, Tune(2, 67, 86)},
      {"vi iii IV I ii vi IV V", 8, true, Tune(0, 64, 81)},
      {"I IV", 4, false, {}}},
     "F0 A1 B2/ A2~ C2 D2 E0 B3 A3* D3 A3 $", -1, 0.75},
    // Chapter 4, three battles in a row: brass over choir and piano stabs, unlike chapter 1's
    // saw lead; three movements, the middle one a tone higher, and a fourth for the last.
    {"Chapter4", "Chapter4", Role::Chapter, 160, 60, &kMinor,
     {Inst::Brass, Inst::SawLead, Inst::Piano, Inst::Choir, Inst::SynthBass, CompStyle::Stabs,
      BassStyle::Gallop, Groove::Pulse, Groove::Break, Groove::Blast, Kit{2, -2, -1}},
     {{"i bIII bVII iv i bIII bVI-V i", 16, true, Tune(1, 67, 86)},
      {"iv bVII bIII bVI iv bVII V V", 8, true, Tune(1, 67, 84)},
      {"i bVI bVII i i bVI bVII V", 8, true, Tune(2, 67, 86)},
      {"bVI bVII V i bVI bVII V V", 8, true, Tune(1, 69, 88, 0.3)},
      {"i iv bVII bIII bVI iio V V", 8, true, Tune(2, 67, 86)},
      {"i bVII", 8, true, Tune(0, 60, 79)},
      {"i bVII bVI V", 4, false, {}}},
     "G1 G2 A2 B2/ A3 C2 D0~ B3 A3* "
     "F0 F1 E2 C3 A2^ B2/^ D3^ E3^ A3^ "
     "F1 G2 C2~ D2 E3 B3 A3 C0- D3 B2/ D3 A3* "
     // the last of the three may fight on for four minutes past 355 s
     "F0 C1 E2 B2 D3 A3/ G2 C2^ D0~^ E3^ A3*^ B3 D3 A3* $"},
    // The final chapter, the cherry road: a Japanese mode, koto and taiko.
    {"ChapterF", "ChapterF", Role::Chapter, 144, 64, &kPhrygian,
     {Inst::Flute, Inst::Koto, Inst::Koto, Inst::Strings, Inst::SoftBass, CompStyle::Arp8,
      BassStyle::Synco, Groove::Pulse, Groove::Taiko, Groove::Taiko, Kit{0, 0, 0}},
     {{"i bII i bVII i bII bVII i", 16, true, Tune(1, 64, 84)},
      {"bVI bVII i i bVI bII i i", 8, true, Tune(1, 67, 86)},
      {"iv bVII bIII bVI iv bII i i", 8, true, Tune(2, 64, 84)},
      {"i bII", 8, true, Tune(0, 64, 81)},
      {"bVI bVII bII i", 8, true, Tune(1, 67, 86, 0.3)},
      {"i bII", 4, false, {}}},
     // long enough for every spell of the boss to run out before her own music takes over
     "F0 F1 A1 A2 B2/ C2 D0~ A3 B3 E2 C3 D1- A3* B3 E1~ C2 A2^ B3/^ D1 $", -1, 0.75},
    // The boss theme.
    {"boss1", "boss1", Role::Battle, 172, 66, &kHarmonicMinor,
     {Inst::SawLead, Inst::ChipLead, Inst::Organ, Inst::Strings, Inst::SynthBass, CompStyle::Stabs,
      BassStyle::Gallop, Groove::Half, Groove::Blast, Groove::Blast, Kit{-2, 3, 1}},
     {{"i i bVImaj7 V7 i bVII bVImaj7 V7", 16, true, Tune(1, 66, 85, 0.25)},
      {"iv V i bVI iv bVII V V", 8, true, Tune(2, 66, 85)},
      {"i bVII bVI bVII i bVII bVI V", 8, true, Tune(2, 69, 88)},
      {"iv bVII bIII bVI", 8, true, Tune(1, 64, 82)},
      {"i bVI V V", 4, false, {}}},
     "| A2 B2/ D1~ C3 A3* B3 E2-"},
    // "Stone-Like": the final boss and the release battle.
    {"Stone-Like", "Stone-Like", Role::Battle, 180, 61, &kHarmonicMinor,
     {Inst::Brass, Inst::Choir, Inst::Piano, Inst::Choir, Inst::SynthBass, CompStyle::Arp16,
      BassStyle::Octaves, Groove::Half, Groove::Gallop, Groove::Blast, Kit{-4, -3, -2}},
     kStoneLike, "| A2 B3 D1~ C2/ A3* B3 E2 E3-", -1, 0.7},
    // "Last Spell": the bloom bonus phases, bright and breathless.
    {"Last Spell", "Last Spell", Role::Battle, 184, 64, &kMinor,
     {Inst::ChipLead, Inst::Bell, Inst::EPiano, Inst::Pad, Inst::SynthBass, CompStyle::Arp16,
      BassStyle::Octaves, Groove::Beat16, Groove::Four, Groove::Blast, Kit{3, 4, 4}},
     {{"bVImaj7 bVII i i bVImaj7 bVII bIII V7", 16, true, Tune(2, 67, 88)},
      {"iv bVII bIII bVI iio V i V", 8, true, Tune(1, 67, 86)},
      {"i bIII bVII IV", 8, true, Tune(2, 69, 88, 0.3)},
      {"bVI bVII i i", 4, false, {}}},
     "| A2 B2/ C1~ A3* B3 C3 D2 D3-"},
    // The older "Stone-Like": the same tunes on chip voices and organ.
    {"Stone-Like_old", "Stone-Like", Role::Battle, 165, 61, &kHarmonicMinor,
     {Inst::ChipLead, Inst::Organ, Inst::ChipLead, Inst::Organ, Inst::SynthBass, CompStyle::Arp16,
      BassStyle::Eighths, Groove::Half, Groove::Beat16, Groove::Blast, Kit{1, 1, 0}},
     kStoneLike, "E1 E2 A2 B2/ D0~ C2 | A3 B3 C3 A3*", 3077000},
    // "ED": the ending, a ballad; the game plays it once, so it ends on its home chord.
    {"ED", "ED", Role::Ending, 76, 63, &kMajor,
     {Inst::Flute, Inst::Strings, Inst::Piano, Inst::Strings, Inst::SoftBass, CompStyle::Piano,
      BassStyle::Whole, Groove::Pulse, Groove::Ballad, Groove::Ballad, Kit{-3, -1, -3}},
     {{"I V vi iii IV I ii V", 8, true, Tune(1, 67, 84)},
      {"IV V iii vi ii V I I", 8, true, Tune(1, 67, 86)},
      {"vi IV I V", 8, true, Tune(0, 63, 79)},
      {"I IV", 4, false, {}}},
     "D0 A1~ B2/ C1 A3 B3* $", -1, 0.8},
    // The special chapter, through the dimension pipes.
    {"ChapterEX", "ChapterEX", Role::Chapter, 136, 59, &kDorian,
     {Inst::SawLead, Inst::Bell, Inst::EPiano, Inst::Pad, Inst::SynthBass, CompStyle::Arp16,
      BassStyle::Synco, Groove::Half, Groove::Break, Groove::Drive, Kit{1, -4, 3}},
     {{"i bVII IV i i bVII IV-V i", 16, true, Tune(1, 66, 86)},
      {"bVI bVII i i bVI bVII IV IV", 8, true, Tune(1, 66, 83)},
      {"i bIII IV bVI", 8, true, Tune(2, 66, 86)},
      {"i IV", 8, true, Tune(0, 62, 81)},
      {"bIII bVII IV i", 8, true, Tune(1, 66, 86, 0.3)},
      {"i bVII IV i", 4, false, {}}},
     // the boss fights to this piece from 150 s on: it lasts her every spell timing out
     "F0 F1 F2 A2 B2/ C2 D0~ A3 E2 B3 C3 D1- E2 A3* B2 C3 E3 A3/ "
     "D0 E1~ C2 B2 A3^ B3^ E2 C3 A3* B2 $"},
    // "Veil of Dusk": the hidden battle, choir and bells in the half light.
    {"Veil of Dusk", "Veil of Dusk", Role::Battle, 150, 67, &kHarmonicMinor,
     {Inst::Strings, Inst::Bell, Inst::Harp, Inst::Choir, Inst::SoftBass, CompStyle::Arp8,
      BassStyle::Synco, Groove::Ballad, Groove::Break, Groove::Gallop, Kit{-2, 2, -3}},
     {{"i bVImaj7 iio V7 i bVI iv7 V7", 16, true, Tune(1, 62, 81)},
      {"bVI bVII bIII bVI iv V i V", 8, true, Tune(1, 64, 82)},
      {"i iv i V", 8, true, Tune(0, 62, 79)},
      {"i bVI iv V", 4, false, {}}},
     "| A2 B2/ C1~ A3* B3 C2 D1 D2-", -1, 0.75},
};

}  // namespace

const std::vector<PieceDef>& Pieces() { return kPieces; }

}  // namespace ag
