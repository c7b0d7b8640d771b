// The sound device on SDL2_mixer: effects are mixer chunks on channels, music is decoded by
// our own cursor inside the mixer's music hook. Without a device (silent mode, or before
// InitAudio) every handle keeps its state and its position follows the platform clock, so
// the game sees the same answers headless.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_limiter.h"
#include "platform/audio_pitch.h"
#include "platform/audio_stream.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/memory_use.h"
#include "platform/music_source.h"
#include "platform/platform.h"

namespace plat {
namespace {

constexpr int kDeviceRate = 44100;
constexpr int kDeviceFrames = 1024;  // 23 ms per mix: well inside the 0.1 s the music sync allows
constexpr int kFirstChannels = 64;
constexpr int kMaxChannels = 512;

// What a loaded sound and all its copies share.
struct SoundData {
  SoundKind kind = SoundKind::Effect;
  int rate = kDeviceRate;
  int64_t length = 0;  // in samples of `rate`
  Mix_Chunk* chunk = nullptr;  // effects on a device
  std::shared_ptr<const detail::MusicFile> file;  // music on a device: the Ogg file
  // Music on a device whose bytes come later (the page fetches a piece when it first plays).
  std::string fetchPath;
  bool fetchAsked = false;
  ~SoundData() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

// A music cursor on the device; the mixing thread reads it, so it is only touched under
// g_musicLock.
struct MusicVoice {
  std::unique_ptr<detail::MusicStream> stream;
  bool playing = false;
  bool loop = false;
  int64_t loopStart = 0;
  float gain = 1;
};

struct Voice {
  bool alive = false;
  uint32_t generation = 0;  // tells a released handle from the one that reuses its slot
  std::shared_ptr<SoundData> data;
  std::shared_ptr<MusicVoice> music;  // music on a device
  int channel = -1;                   // effect on a device: its mixer channel while it plays
  // The state the game sees; without a device `position` is brought up to date by the clock.
  bool playing = false;
  bool loop = false;
  int64_t position = 0;
  int64_t loopStart = 0;
  int volume = 255;
  int pan = 0;
  // Without a device: where the handle stood when it last started or moved, and when.
  int64_t clockPos = 0;
  int clockMs = 0;
};

struct AudioState {
  bool device = false;
  bool saidNoDevice = false;
  std::vector<Voice> voices;
  std::vector<uint32_t> freeSlots;
  std::vector<uint32_t> channelOwner;    // handle id playing on each channel, 0 none
  std::vector<uint64_t> channelStarted;  // when each channel last started, in starts
  uint64_t starts = 0;
};

// A handle id is its slot + 1 in the low bits and the slot's generation above them.
constexpr uint32_t kSlotBits = 20;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;

AudioState g_audio;
std::mutex g_musicLock;
std::vector<std::shared_ptr<MusicVoice>> g_mixing;  // every music cursor, under g_musicLock
detail::FinalLimiter g_limiter;                     // the mixing thread's own

Voice* Find(Sound s) {
  uint32_t slot = (s.id & kSlotMask) - 1;
  if ((s.id & kSlotMask) == 0 || slot >= g_audio.voices.size()) return nullptr;
  Voice& v = g_audio.voices[slot];
  return v.alive && v.generation == s.id >> kSlotBits ? &v : nullptr;
}

bool IsMusic(const Voice& v) { return v.data->kind == SoundKind::Music; }

// Music on a device without its bytes yet, or whose bytes could not be had: silent, its
// position following the clock as without a device, so it joins where it should be.
bool AwaitsBytes(const Voice& v) { return v.music && !v.data->file; }

uint32_t Handle(const Voice& v) {
  return uint32_t(&v - g_audio.voices.data() + 1) | (v.generation << kSlotBits);
}

// ---- the device ------------------------------------------------------------------------

// The device mixes in floats, so music and effects add up past full scale without
// clipping; the limiter after the last effect brings the sum back under it.
void SDLCALL MixMusic(void*, Uint8* stream, int bytes) {
  int frames = bytes / int(2 * sizeof(float));
  float* out = reinterpret_cast<float*>(stream);
  std::fill(out, out + frames * 2, 0.0f);
  std::lock_guard<std::mutex> lock(g_musicLock);
  for (const auto& m : g_mixing) {
    if (m->playing && m->stream && !m->stream->MixInto(out, frames, kDeviceRate, m->gain, m->loop, m->loopStart))
      m->playing = false;
  }
}

void SDLCALL LimitFinalMix(void*, Uint8* stream, int bytes) {
  g_limiter.Process(reinterpret_cast<float*>(stream), bytes / int(2 * sizeof(float)));
}

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No allowed changes: SDL converts to the device, so the hook always gets 44.1 kHz stereo.
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_F32SYS, 2, kDeviceFrames, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kFirstChannels);
  g_audio.channelOwner.assign(kFirstChannels, 0);
  g_audio.channelStarted.assign(kFirstChannels, 0);
  g_limiter = detail::FinalLimiter();
  Mix_HookMusic(MixMusic, nullptr);
  Mix_SetPostMix(LimitFinalMix, nullptr);
  return true;
}

// A free channel, more channels when every one is busy, and only past the cap the one
// that started longest ago, so an effect that has just started is never cut.
int FreeChannel() {
  int count = int(g_audio.channelOwner.size());
  for (int c = 0; c < count; ++c)
    if (!Mix_Playing(c)) return c;
  if (count < kMaxChannels) {
    Mix_AllocateChannels(count * 2);
    g_audio.channelOwner.resize(size_t(count) * 2, 0);
    g_audio.channelStarted.resize(size_t(count) * 2, 0);
    return count;
  }
  auto oldest = std::min_element(g_audio.channelStarted.begin(), g_audio.channelStarted.end());
  int c = int(oldest - g_audio.channelStarted.begin());
  Mix_HaltChannel(c);
  return c;
}

bool OwnsChannel(const Voice& v, uint32_t id) {
  return v.channel >= 0 && g_audio.channelOwner[size_t(v.channel)] == id;
}

void ApplyChannelMix(const Voice& v) {
  float l, r;
  detail::GainsForPan(v.pan, l, r);
  Mix_Volume(v.channel, int(detail::GainForVolume(v.volume) * MIX_MAX_VOLUME + 0.5f));
  Mix_SetPanning(v.channel, Uint8(l * 255 + 0.5f), Uint8(r * 255 + 0.5f));
}

// ---- the state without a device --------------------------------------------------------

void StartClock(Voice& v) {
  v.clockPos = v.position;
  v.clockMs = NowMs();
}

// Plays the clock time since the handle last started or moved: to the end, or round the
// loop. Always counted from that moment, so no rounding accumulates.
void FollowClock(Voice& v) {
  if (!v.playing) return;
  int64_t length = v.data->length;
  int64_t p = v.clockPos + int64_t(NowMs() - v.clockMs) * v.data->rate / 1000;
  if (p >= length) {
    int64_t start = v.loopStart > 0 && v.loopStart < length ? v.loopStart : 0;
    if (v.loop) {
      p = start + (p - length) % (length - start);
    } else {
      p = length;
      v.playing = false;
    }
  }
  v.position = p;
}

// Brings the game's view of a handle up to date.
void Refresh(Voice& v, uint32_t id) {
  if (!g_audio.device || AwaitsBytes(v)) {
    FollowClock(v);
  } else if (v.music) {
    std::lock_guard<std::mutex> lock(g_musicLock);
    v.playing = v.music->playing;
    if (v.music->stream) v.position = v.music->stream->Position();
  } else {
    v.playing = OwnsChannel(v, id) && Mix_Playing(v.channel);
  }
}

// ---- loading ---------------------------------------------------------------------------

std::shared_ptr<SoundData> LoadEffect(const std::vector<uint8_t>& bytes) {
  if (bytes.size() > size_t(INT_MAX)) return nullptr;
  auto data = std::make_shared<SoundData>();
  SDL_AudioSpec spec;
  Uint8* pcm = nullptr;
  Uint32 size = 0;
  // The length and rate of the file itself, device or not.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &spec, &pcm, &size))
    return nullptr;
  int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  data->rate = spec.freq;
  data->length = frameBytes > 0 ? size / Uint32(frameBytes) : 0;
  SDL_FreeWAV(pcm);
  if (data->rate <= 0 || data->length == 0) return nullptr;
  if (g_audio.device) {
    data->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1);
    if (!data->chunk) return nullptr;
  }
  return data;
}

std::shared_ptr<SoundData> LoadMusic(detail::FoundMusic found, const std::string& dataPath) {
  auto data = std::make_shared<SoundData>();
  data->kind = SoundKind::Music;
  if (!found.file) {  // known by the page's music table until it is fetched
    data->rate = found.rate;
    data->length = found.length;
    if (g_audio.device) data->fetchPath = dataPath;
    return data;
  }
  std::shared_ptr<const detail::MusicFile> file = std::move(found.file);
  std::unique_ptr<detail::MusicStream> probe = detail::MusicStream::Open(file);
  if (!probe) return nullptr;
  data->rate = probe->Rate();
  data->length = probe->Length();
  if (g_audio.device) data->file = std::move(file);  // without a device nothing is decoded
  return data;
}

Sound AddVoice(std::shared_ptr<SoundData> data) {
  Voice v;
  v.alive = true;
  v.data = std::move(data);
  if (g_audio.freeSlots.empty() && g_audio.voices.size() >= kSlotMask) return {};
  if (g_audio.device && v.data->kind == SoundKind::Music) {
    // Its decoder is opened when it first plays (PlaySound): most pieces never do in a session.
    v.music = std::make_shared<MusicVoice>();
    std::lock_guard<std::mutex> lock(g_musicLock);
    g_mixing.push_back(v.music);
  }
  uint32_t slot;
  if (!g_audio.freeSlots.empty()) {
    slot = g_audio.freeSlots.back();
    g_audio.freeSlots.pop_back();
    v.generation = (g_audio.voices[slot].generation + 1) & (0xFFFFFFFFu >> kSlotBits);
    g_audio.voices[slot] = std::move(v);
  } else {
    slot = uint32_t(g_audio.voices.size());
    g_audio.voices.push_back(std::move(v));
  }
  return Sound{(slot + 1) | (g_audio.voices[slot].generation << kSlotBits)};
}

void StopDevice(Voice& v, uint32_t id) {
  if (v.music) {
    std::lock_guard<std::mutex> lock(g_musicLock);
    v.music->playing = false;
  } else if (OwnsChannel(v, id)) {
    Mix_HaltChannel(v.channel);
    g_audio.channelOwner[size_t(v.channel)] = 0;
    v.channel = -1;
  }
}

void Forget(Voice& v, uint32_t id) {
  if (g_audio.device) StopDevice(v, id);
  if (v.music) {
    std::lock_guard<std::mutex> lock(g_musicLock);
    g_mixing.erase(std::remove(g_mixing.begin(), g_mixing.end(), v.music), g_mixing.end());
  }
  uint32_t generation = v.generation;
  v = Voice{};
  v.generation = generation;
  g_audio.freeSlots.push_back((id & kSlotMask) - 1);
}

}  // namespace

void InitAudio(bool silent) {
  if (g_audio.device) return;
  if (silent) return;
  if (OpenDevice()) {
    g_audio.device = true;
    return;
  }
  std::string reason = SDL_GetError();
  // The dummy driver mixes in real time without sound, so positions still run as they would.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  g_audio.device = OpenDevice();
  if (!g_audio.saidNoDevice) {
    DebugLine("sound: no sound device (" + reason + "); the game runs silent");
    g_audio.saidNoDevice = true;
  }
}

void ShutdownAudio() {
  ReleaseAllSounds();
  if (!g_audio.device) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_SetPostMix(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  g_audio.device = false;
  g_audio.channelOwner.clear();
  g_audio.channelStarted.clear();
}

Sound LoadSound(const std::string& dataPath, SoundKind kind, int) {
  std::shared_ptr<SoundData> data;
  bool found = false;
  if (kind == SoundKind::Effect) {
    std::vector<uint8_t> bytes;
    found = ReadDataFile(dataPath, bytes);
    if (found) data = LoadEffect(bytes);
  } else {
    detail::FoundMusic music = detail::FindMusic(dataPath);
    found = music.found;
    if (found) data = LoadMusic(std::move(music), dataPath);
  }
  if (!found) {
    DebugLine("sound: " + dataPath + " is missing");
    return {};
  }
  if (!data) {
    DebugLine("sound: " + dataPath + (kind == SoundKind::Effect ? " is no WAV sound" : " is no Ogg Vorbis music"));
    return {};
  }
  return AddVoice(std::move(data));
}

Sound DuplicateSound(Sound s) {
  Voice* v = Find(s);
  if (!v) return {};
  int volume = v->volume, pan = v->pan;
  int64_t loopStart = v->loopStart;
  Sound copy = AddVoice(v->data);  // may move the table: `v` is stale from here
  SetSoundVolume(copy, volume);
  SetSoundPan(copy, pan);
  SetLoopStart(copy, loopStart);
  return copy;
}

namespace {

// The device's own format (floats, stereo), so the mixer plays it as it is.
Mix_Chunk* PitchedChunk(const Mix_Chunk& from, double ratio) {
  size_t frames = from.alen / (2 * sizeof(float));
  std::vector<float> pcm = detail::Resampled(reinterpret_cast<const float*>(from.abuf), frames, 2, ratio);
  if (pcm.empty()) return nullptr;
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  auto* buffer = static_cast<Uint8*>(SDL_malloc(pcm.size() * sizeof(float)));
  if (!chunk || !buffer) {
    SDL_free(chunk);
    SDL_free(buffer);
    return nullptr;
  }
  std::copy_n(reinterpret_cast<const Uint8*>(pcm.data()), pcm.size() * sizeof(float), buffer);
  chunk->allocated = 1;  // Mix_FreeChunk frees the buffer with it
  chunk->abuf = buffer;
  chunk->alen = Uint32(pcm.size() * sizeof(float));
  chunk->volume = from.volume;
  return chunk;
}

}  // namespace

Sound PitchedCopy(Sound s, double ratio) {
  Voice* v = Find(s);
  if (!v || IsMusic(*v) || !(ratio > 0)) return {};
  auto data = std::make_shared<SoundData>();
  data->rate = v->data->rate;
  data->length = int64_t(double(v->data->length - 1) / ratio) + 1;
  if (v->data->chunk && !(data->chunk = PitchedChunk(*v->data->chunk, ratio))) return {};
  return AddVoice(std::move(data));
}

void ReleaseSound(Sound s) {
  if (Voice* v = Find(s)) Forget(*v, s.id);
}

void ReleaseAllSounds() {
  for (Voice& v : g_audio.voices)
    if (v.alive) Forget(v, Handle(v));
  g_audio.voices.clear();
  g_audio.freeSlots.clear();
}

namespace {

// Plays a music voice's cursor on the device from the voice's position; false when its bytes
// do not decode.
bool StartStream(Voice& v) {
  std::unique_ptr<detail::MusicStream> opened;
  if (!v.music->stream) opened = detail::MusicStream::Open(v.data->file);
  std::lock_guard<std::mutex> lock(g_musicLock);
  if (opened) v.music->stream = std::move(opened);
  if (!v.music->stream) return false;
  if (v.music->stream->Position() != v.position) v.music->stream->Seek(v.position);
  v.music->loop = v.loop;
  v.music->playing = true;
  return true;
}

// A piece's bytes have come: every copy of it that is playing joins where its clock has
// brought it. A piece that cannot be had, or is not what the table says, stays silent.
void MusicArrived(SoundData& data, std::shared_ptr<const detail::MusicFile> file, const std::string& failure) {
  if (!file) {
    DebugLine("sound: " + data.fetchPath + " cannot be fetched (" + failure + "); it stays silent");
    return;
  }
  std::unique_ptr<detail::MusicStream> probe = detail::MusicStream::Open(file);
  if (!probe || probe->Rate() != data.rate || probe->Length() != data.length) {
    DebugLine("sound: " + data.fetchPath + " is not the music the page's table describes; it stays silent");
    return;
  }
  data.file = std::move(file);
  for (Voice& v : g_audio.voices) {
    if (!v.alive || v.data.get() != &data || !v.music) continue;
    FollowClock(v);
    if (v.playing && !StartStream(v)) v.playing = false;
  }
}

void FetchOnce(const std::shared_ptr<SoundData>& data) {
  if (data->fetchAsked) return;
  data->fetchAsked = true;
  std::weak_ptr<SoundData> asked = data;  // the piece may be released before its bytes come
  detail::FetchMusic(data->fetchPath, [asked](std::shared_ptr<const detail::MusicFile> file,
                                              const std::string& failure) {
    if (std::shared_ptr<SoundData> d = asked.lock()) MusicArrived(*d, std::move(file), failure);
  });
}

}  // namespace

void PlaySound(Sound s, bool loop, bool fromTop) {
  Voice* v = Find(s);
  if (!v) return;
  Refresh(*v, s.id);
  if (fromTop) v->position = 0;
  if (v->position >= v->data->length && !loop) {
    // Played on from its end: nothing is left to hear.
    v->position = v->data->length;
    v->playing = false;
    return;
  }
  v->loop = loop;
  v->playing = true;
  StartClock(*v);
  if (!g_audio.device) return;
  if (AwaitsBytes(*v)) {  // silent until its bytes come, its clock running meanwhile
    FetchOnce(v->data);
    return;
  }
  if (v->music) {
    if (!StartStream(*v)) v->playing = false;  // the file changed on disk since it was loaded
    return;
  }
  if (OwnsChannel(*v, s.id) && Mix_Playing(v->channel) && !fromTop) return;
  StopDevice(*v, s.id);
  v->channel = FreeChannel();
  g_audio.channelOwner[size_t(v->channel)] = s.id;
  g_audio.channelStarted[size_t(v->channel)] = ++g_audio.starts;
  ApplyChannelMix(*v);
  if (Mix_PlayChannel(v->channel, v->data->chunk, loop ? -1 : 0) < 0) {
    g_audio.channelOwner[size_t(v->channel)] = 0;
    v->channel = -1;
    v->playing = false;
  }
}

void StopSound(Sound s) {
  Voice* v = Find(s);
  if (!v) return;
  Refresh(*v, s.id);
  v->playing = false;
  if (g_audio.device) StopDevice(*v, s.id);
}

bool IsSoundPlaying(Sound s) {
  Voice* v = Find(s);
  if (!v) return false;
  Refresh(*v, s.id);
  return v->playing;
}

int64_t SoundPosition(Sound s) {
  Voice* v = Find(s);
  if (!v || !IsMusic(*v)) return 0;
  Refresh(*v, s.id);
  return v->position;
}

void SetSoundPosition(Sound s, int64_t samples) {
  Voice* v = Find(s);
  if (!v || !IsMusic(*v)) return;
  Refresh(*v, s.id);
  v->position = std::clamp<int64_t>(samples, 0, v->data->length);
  StartClock(*v);
  if (v->music) {
    std::lock_guard<std::mutex> lock(g_musicLock);
    if (v->music->stream) v->music->stream->Seek(v->position);  // else PlaySound seeks
  }
}

void SetLoopStart(Sound s, int64_t samples) {
  Voice* v = Find(s);
  if (!v || !IsMusic(*v)) return;
  Refresh(*v, s.id);
  v->loopStart = std::max<int64_t>(samples, 0);
  StartClock(*v);  // earlier rounds of the loop keep the start they had
  if (v->music) {
    std::lock_guard<std::mutex> lock(g_musicLock);
    v->music->loopStart = v->loopStart;
  }
}

int SoundRate(Sound s) {
  Voice* v = Find(s);
  return v ? v->data->rate : 0;
}

int64_t SoundLength(Sound s) {
  Voice* v = Find(s);
  return v ? v->data->length : 0;
}

void SetSoundVolume(Sound s, int volume) {
  Voice* v = Find(s);
  if (!v) return;
  v->volume = std::clamp(volume, 0, 255);
  if (!g_audio.device) return;
  if (v->music) {
    std::lock_guard<std::mutex> lock(g_musicLock);
    v->music->gain = detail::GainForVolume(v->volume);
  } else if (OwnsChannel(*v, s.id)) {
    ApplyChannelMix(*v);
  }
}

int SoundVolume(Sound s) {
  Voice* v = Find(s);
  return v ? v->volume : 0;
}

void SetSoundPan(Sound s, int pan) {
  Voice* v = Find(s);
  if (!v) return;
  v->pan = std::clamp(pan, -10000, 10000);
  if (g_audio.device && !v->music && OwnsChannel(*v, s.id)) ApplyChannelMix(*v);
}

int SoundPan(Sound s) {
  Voice* v = Find(s);
  return v ? v->pan : 0;
}

namespace {

// Each loaded sound once, however many copies of it there are.
template <class Measure>
HeldBytes SoundBytes(Measure measure) {
  HeldBytes held;
  std::vector<const SoundData*> seen;
  for (const Voice& v : g_audio.voices) {
    if (!v.alive || std::find(seen.begin(), seen.end(), v.data.get()) != seen.end()) continue;
    seen.push_back(v.data.get());
    long long bytes = measure(*v.data);
    if (bytes > 0) {
      ++held.count;
      held.bytes += bytes;
    }
  }
  return held;
}

}  // namespace

HeldBytes EffectSoundUse() {
  return SoundBytes([](const SoundData& d) { return d.chunk ? (long long)d.chunk->alen : 0; });
}

HeldBytes MusicFileUse() {
  return SoundBytes([](const SoundData& d) { return d.file && d.file->held() ? (long long)d.file->size() : 0; });
}

}  // namespace plat
