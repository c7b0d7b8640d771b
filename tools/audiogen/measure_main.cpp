// qv_audiomeasure: the loudness figures of the generated music and effects, as the game
// plays them. Usage: qv_audiomeasure [--ref LUFS] FILE.ogg|FILE.wav ...
// Music: integrated loudness, true peak, loudness range, the energy below 250 Hz and above
// 2 kHz, how alike the channels are. Effects: length, peak, and loudness against music of `--ref` LUFS (default that of
// the music given, else -15.5) at the settings' default volumes, once and 60 times a second.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "game_mix.h"
#include "loudness.h"
#include "writers.h"

namespace {

constexpr double kDefaultRef = -15.5;
constexpr double kTrainSeconds = 1.0;
constexpr int kTrainRate = 60;

bool EndsWith(const std::string& s, const char* tail) {
  std::string t = tail;
  return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

std::string Name(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The effect started every frame for a second, as a shot landing on every frame starts it.
ag::Stereo Train(const ag::Mono& m) {
  ag::Stereo out(ag::Samples(kTrainSeconds) + m.size());
  for (int k = 0; k < int(kTrainSeconds * kTrainRate); ++k)
    out.Add(m, int64_t(k) * ag::kRate / kTrainRate, 1, 1);
  return out;
}

void Scale(ag::Stereo& s, double gain) {
  for (float& v : s.l) v = float(v * gain);
  for (float& v : s.r) v = float(v * gain);
}

}  // namespace

int main(int argc, char** argv) {
  double ref = 0;
  bool refGiven = false;
  std::vector<std::string> music, effects;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--ref" && i + 1 < argc) {
      ref = std::atof(argv[++i]);
      refGiven = true;
    } else if (EndsWith(a, ".ogg")) {
      music.push_back(a);
    } else if (EndsWith(a, ".wav")) {
      effects.push_back(a);
    } else {
      std::fprintf(stderr, "usage: %s [--ref LUFS] FILE.ogg|FILE.wav ...\n", argv[0]);
      return 2;
    }
  }
  int failed = 0;
  double musicSum = 0;
  int musicCount = 0;
  if (!music.empty())
    std::printf("%-22s %8s %8s %8s %6s %7s %7s %6s\n", "music", "length", "LUFS", "dBTP", "LRA", "<250Hz", ">2kHz",
                "L/R");
  for (const std::string& path : music) {
    ag::Stereo s;
    if (!ag::ReadOgg(path, s)) {
      std::printf("!! %s: no Ogg Vorbis file\n", path.c_str());
      ++failed;
      continue;
    }
    double lufs = ag::IntegratedLufs(s);
    ag::BandShares shares = ag::EnergyShares(s, 250, 2000);
    double secs = double(s.size()) / ag::kRate;
    std::printf("%-22s %4d:%04.1f %8.1f %8.2f %6.1f %6.1f%% %6.1f%% %6.2f\n", Name(path).c_str(), int(secs) / 60,
                secs - 60 * int(secs / 60), lufs, ag::TruePeakDb(s), ag::LoudnessRange(s), 100 * shares.low,
                100 * shares.high, ag::ChannelCorrelation(s));
    musicSum += lufs;
    ++musicCount;
  }
  if (!refGiven) ref = musicCount ? musicSum / musicCount : kDefaultRef;
  if (!effects.empty())
    std::printf("%-32s %7s %7s %7s %9s %9s   (against music at %.1f LUFS)\n", "effect", "ms", "peak", "dBTP",
                "once LU", "x60 LU", ref);
  double musicAtVolume = ref + ag::ToDb(ag::kGameMusicGain);
  for (const std::string& path : effects) {
    ag::Mono m;
    if (!ag::ReadWav(path, m)) {
      std::printf("!! %s: no WAV file this tool writes\n", path.c_str());
      ++failed;
      continue;
    }
    ag::Stereo once = ag::Centred(m), train = Train(m);
    Scale(once, ag::kGameEffectGain);
    Scale(train, ag::kGameEffectGain);
    float peak = 0;
    for (float v : m) peak = std::max(peak, std::fabs(v));
    std::printf("%-32s %7.0f %7.1f %7.1f %+9.1f %+9.1f\n", Name(path).c_str(), 1000.0 * double(m.size()) / ag::kRate,
                ag::ToDb(peak), ag::TruePeakDb(ag::Centred(m)), ag::MaxMomentaryLufs(once) - musicAtVolume,
                ag::MaxMomentaryLufs(train) - musicAtVolume);
  }
  return failed ? 1 : 0;
}
