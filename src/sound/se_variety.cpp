#include "sound/se_variety.h"

#include <algorithm>
#include <cmath>

#include "sound/sound.h"

namespace qv {
namespace {

struct Varied {
  int id;
  SeVariety variety;
};

// The pitchless hit tick may move furthest; the kills and absorbs keep their pitch.
constexpr Varied kVaried[] = {
    {kSeHit, {100, 1.5}},
    {kSeKillSame, {50, 1.5}},
    {kSeKillOther, {50, 1.5}},
    {kSeChargeShort, {30, 1.0}},
};

// The pitched copies at -1, -1/2, +1/2 and +1 of the spread.
constexpr double kSteps[kSePitches] = {-1, -0.5, 0.5, 1};

// Volumes are heard at 40 dB per decade.
constexpr double kDbPerVolumeDecade = 40;

uint32_t NextDraw() {
  uint32_t& x = snd.seVarietyDraw;  // xorshift32
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return x;
}

double Unit() { return double(NextDraw() >> 8) / double(1u << 24); }

}  // namespace

const SeVariety* VarietyOf(int id) {
  for (const Varied& v : kVaried)
    if (v.id == id) return &v.variety;
  return nullptr;
}

void LoadSeVariants() {
  for (const Varied& v : kVaried)
    for (int k = 0; k < kSePitches; ++k)
      snd.sePitched[v.id][k] = plat::PitchedCopy(snd.seHandles[v.id], std::pow(2.0, v.variety.cents * kSteps[k] / 1200));
}

SeCopy ChooseSeCopy(int id, int volume) {
  SeCopy copy{snd.seHandles[id], volume};
  const SeVariety* variety = VarietyOf(id);
  if (!variety) return copy;
  int pick = int(NextDraw() % uint32_t(kSePitches + 1));  // the effect's own pitch is one choice
  if (pick < kSePitches && snd.sePitched[id][pick].valid()) copy.source = snd.sePitched[id][pick];
  double db = variety->levelDb * (2 * Unit() - 1);
  copy.volume = std::clamp(int(std::lround(volume * std::pow(10.0, db / kDbPerVolumeDecade))), 0, 255);
  return copy;
}

}  // namespace qv
