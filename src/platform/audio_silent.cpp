// Silent sound device: handles keep their play state and position but nothing is heard.
#include <vector>

#include "platform/audio.h"
#include "platform/files.h"

namespace plat {
namespace {

// Backs the sound interface with a table of play-state records, so callers get working handles
// without any output. Loading and duplicating append a record, and a handle's id is its index plus
// one; the other calls look the record up through Find and do nothing, or answer 0 or false, when
// it is gone.
struct SoundRec {
  bool alive = false;
  bool playing = false;
  bool loop = false;
  int64_t position = 0;
  int64_t loopStart = 0;
  int volume = 255;
  int pan = 0;
};

std::vector<SoundRec> g_sounds;

// The pointer holds only until the next Add, since growing the table may move the records.
SoundRec* Find(Sound s) {
  if (s.id == 0 || s.id > g_sounds.size() || !g_sounds[s.id - 1].alive) return nullptr;
  return &g_sounds[s.id - 1];
}

Sound Add(const SoundRec& r) {
  g_sounds.push_back(r);
  g_sounds.back().alive = true;
  return Sound{uint32_t(g_sounds.size())};
}

}  // namespace

void InitAudio(bool) {}
void ShutdownAudio() { g_sounds.clear(); }

Sound LoadSound(const std::string& dataPath, SoundKind, int) {
  // The path must resolve to something, though the sound itself is not read.
  if (ResolveDataPath(dataPath).empty()) return {};
  return Add(SoundRec{});
}

Sound DuplicateSound(Sound s) {
  SoundRec* r = Find(s);
  if (!r) return {};
  // Copied by value before Add can move the table; volume, pan and loop start carry over.
  SoundRec copy = *r;
  copy.playing = false;
  copy.position = 0;
  return Add(copy);
}

void ReleaseSound(Sound s) {
  // Clears the slot but keeps it in the table, so the other ids still match their indices.
  if (SoundRec* r = Find(s)) *r = SoundRec{};
}
void ReleaseAllSounds() { g_sounds.clear(); }

void PlaySound(Sound s, bool loop, bool fromTop) {
  if (SoundRec* r = Find(s)) {
    r->loop = loop;
    if (fromTop) r->position = 0;
    // With no device a one-shot effect ends at once; music stays "playing" so that the
    // game's synchronisation logic sees a running piece.
    r->playing = loop;
  }
}
void StopSound(Sound s) {
  if (SoundRec* r = Find(s)) r->playing = false;
}
bool IsSoundPlaying(Sound s) {
  SoundRec* r = Find(s);
  return r && r->playing;
}
int64_t SoundPosition(Sound s) {
  SoundRec* r = Find(s);
  return r ? r->position : 0;
}
void SetSoundPosition(Sound s, int64_t samples) {
  if (SoundRec* r = Find(s)) r->position = samples;
}
void SetLoopStart(Sound s, int64_t samples) {
  if (SoundRec* r = Find(s)) r->loopStart = samples;
}
int SoundRate(Sound s) { return Find(s) ? 44100 : 0; }
void SetSoundVolume(Sound s, int volume) {
  if (SoundRec* r = Find(s)) r->volume = volume;
}
void SetSoundPan(Sound s, int pan) {
  if (SoundRec* r = Find(s)) r->pan = pan;
}

}  // namespace plat
