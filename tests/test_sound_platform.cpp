// The sound platform: the music cursor's exact positions and loops, the state kept without
// a device, handles, and the mixer channels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/audio_stream.h"
#include "platform/debug_text.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "sound/sound.h"
#include "test_sound_fixture.h"
#include "test_support.h"

namespace qv {
namespace {

using plat::detail::MusicStream;

// Expected positions are written as this value plus an offset in samples, so the wrap is checked
// to the sample.
constexpr int64_t kTitleLoop = 463050;  // 10500 ms at 44.1 kHz

std::unique_ptr<MusicStream> OpenGenerated(const char* name) {
  std::vector<uint8_t> bytes;
  if (!plat::ReadFile(test::GeneratedDataDir() + "/BGM/" + name, bytes)) return nullptr;
  return MusicStream::Open(plat::detail::MusicFile::Hold(std::move(bytes)));
}

// Mixing at the stream's own rate and gain 1 makes one output frame equal one source sample, so
// results compare directly with a straight decode. Frames are stereo pairs: frame i sits at 2i and
// 2i + 1. The buffer starts at zero, so frames that get no music read as silence.
std::vector<float> Mix(MusicStream& s, int frames, bool loop, int64_t loopStart, bool* running = nullptr) {
  std::vector<float> out(size_t(frames) * 2, 0.0f);
  bool r = s.MixInto(out.data(), frames, s.Rate(), 1.0f, loop, loopStart);
  if (running) *running = r;
  return out;
}

TEST(MusicStream, TheSampleAfterTheLastIsTheLoopStartExactly) {
  auto wrap = OpenGenerated("title.ogg");
  auto plain = OpenGenerated("title.ogg");
  ASSERT_TRUE(wrap && plain);
  int64_t length = wrap->Length();
  ASSERT_GT(length, kTitleLoop);

  // With 100 samples left, 300 frames take those 100 and then 200 from the loop start. Output
  // frame 100 is therefore the first one after the wrap.
  wrap->Seek(length - 100);
  std::vector<float> crossing = Mix(*wrap, 300, true, kTitleLoop);
  EXPECT_EQ(wrap->Position(), kTitleLoop + 200);

  // The same samples decoded straight through from before the loop start.
  plain->Seek(kTitleLoop - 3000);
  // Starting 3000 samples early means straight[3000 + i] is the sample at kTitleLoop + i, reached
  // by decoding and not by a seek onto it. 3200 frames leave exactly the 200 that are compared.
  std::vector<float> straight = Mix(*plain, 3200, false, 0);
  for (int i = 0; i < 200; ++i) {
    ASSERT_NEAR(crossing[size_t(100 + i) * 2], straight[size_t(3000 + i) * 2], 1e-4) << i;
    ASSERT_NEAR(crossing[size_t(100 + i) * 2 + 1], straight[size_t(3000 + i) * 2 + 1], 1e-4) << i;
  }
}

TEST(MusicStream, SeeksLandOnTheSampleAndClampToTheFile) {
  auto s = OpenGenerated("Chapter1.ogg");
  auto ref = OpenGenerated("Chapter1.ogg");
  ASSERT_TRUE(s && ref);
  // One unbroken decode is the reference for every seek below. The furthest check, 199000 + 500,
  // stays inside its 200000 frames.
  std::vector<float> straight = Mix(*ref, 200000, false, 0);
  for (int64_t at : {int64_t(1), int64_t(4095), int64_t(123457), int64_t(199000)}) {
    s->Seek(at);
    EXPECT_EQ(s->Position(), at);
    std::vector<float> got = Mix(*s, 500, false, 0);
    for (int i = 0; i < 500 && at + i < 200000; ++i)
      ASSERT_NEAR(got[size_t(i) * 2], straight[size_t(at + i) * 2], 1e-4) << at << "+" << i;
  }
  s->Seek(-5);
  EXPECT_EQ(s->Position(), 0);
  // The length itself is a legal position, one past the last sample, so seeking beyond it stops
  // there.
  s->Seek(s->Length() + 99);
  EXPECT_EQ(s->Position(), s->Length());
}

TEST(MusicStream, APiecePlayedOnceStopsAtItsEndInSilence) {
  auto s = OpenGenerated("Chapter1.ogg");
  ASSERT_TRUE(s);
  s->Seek(s->Length() - 10);
  // Starts true so that the false below must come from the mixer.
  bool running = true;
  std::vector<float> out = Mix(*s, 100, false, 0, &running);
  EXPECT_FALSE(running);
  EXPECT_EQ(s->Position(), s->Length());
  // The ten remaining frames fill out[0] to out[19]. Everything from index 20 on must be exactly
  // zero, not merely quiet.
  for (size_t i = 20; i < out.size(); ++i) ASSERT_EQ(out[i], 0.0f);
}

TEST(MusicStream, AMappedFilePlaysAsTheSameBytesReadWholeDo) {
  const std::string path = test::GeneratedDataDir() + "/BGM/title.ogg";
  std::shared_ptr<const plat::detail::MusicFile> mapped = plat::detail::MusicFile::Map(path);
  ASSERT_TRUE(mapped);
  EXPECT_FALSE(mapped->held());
  auto fromMap = MusicStream::Open(mapped);
  auto fromMemory = OpenGenerated("title.ogg");
  ASSERT_TRUE(fromMap && fromMemory);
  EXPECT_EQ(fromMap->Length(), fromMemory->Length());
  fromMap->Seek(kTitleLoop);
  fromMemory->Seek(kTitleLoop);
  EXPECT_EQ(Mix(*fromMap, 4096, false, 0), Mix(*fromMemory, 4096, false, 0));

  TempDir dir;
  const std::string empty = dir.path + "/empty.ogg";
  plat::WriteFileAtomic(empty, "", 0);
  EXPECT_EQ(plat::detail::MusicFile::Map(empty), nullptr);
  EXPECT_EQ(plat::detail::MusicFile::Map(dir.path + "/none.ogg"), nullptr);
  EXPECT_EQ(plat::detail::MusicFile::Map(dir.path), nullptr) << "a folder";
}

TEST(MusicStream, RejectsWhatIsNoOggVorbis) {
  for (const char* text : {"", "OggS", "RIFF....WAVEfmt "}) {
    std::vector<uint8_t> bytes(text, text + std::char_traits<char>::length(text));
    EXPECT_EQ(MusicStream::Open(plat::detail::MusicFile::Hold(std::move(bytes))), nullptr) << text;
  }
}

// The Ogg page checksum (polynomial 0x04C11DB7, no reflection), so that a damaged field
// reaches the decoder rather than being dropped with its page.
uint32_t OggCrc(const uint8_t* p, size_t n) {
  uint32_t crc = 0;
  for (size_t i = 0; i < n; ++i) {
    crc ^= uint32_t(p[i]) << 24;
    for (int b = 0; b < 8; ++b) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  return crc;
}

void ResealPageAt(std::vector<uint8_t>& f, size_t page) {
  size_t segments = f[page + 26], body = 0;
  for (size_t i = 0; i < segments; ++i) body += f[page + 27 + i];
  size_t length = std::min(27 + segments + body, f.size() - page);  // a cut file ends inside it
  std::fill(f.begin() + std::ptrdiff_t(page + 22), f.begin() + std::ptrdiff_t(page + 26), 0);
  uint32_t crc = OggCrc(&f[page], length);
  for (int i = 0; i < 4; ++i) f[page + 22 + size_t(i)] = uint8_t(crc >> (8 * i));
}

size_t Find(const std::vector<uint8_t>& f, const std::string& what, size_t from = 0) {
  auto at = std::search(f.begin() + std::ptrdiff_t(from), f.end(), what.begin(), what.end());
  return at == f.end() ? std::string::npos : size_t(at - f.begin());
}

// The start of a generated piece with its comment list claiming `count` entries.
std::vector<uint8_t> WithCommentCount(std::vector<uint8_t> f, uint32_t count) {
  size_t comments = Find(f, "\x03vorbis");
  size_t page = comments;
  while (page > 0 && Find(f, "OggS", page) != page) --page;
  size_t vendor = comments + 7;
  size_t list = vendor + 4 + (f[vendor] | f[vendor + 1] << 8 | f[vendor + 2] << 16 | size_t(f[vendor + 3]) << 24);
  for (int i = 0; i < 4; ++i) f[list + size_t(i)] = uint8_t(count >> (8 * i));
  ResealPageAt(f, page);
  return f;
}

// Plays a stream to its end, as a looping piece would once round: never more than the
// length it claims.
int64_t PlayThrough(MusicStream& s) {
  std::vector<float> out(2 * 4096);
  int64_t played = 0;
  while (played <= s.Length() && s.MixInto(out.data(), 4096, s.Rate(), 1.0f, false, 0)) played += 4096;
  return played;
}

TEST(MusicStream, DamagedFilesOpenAsNothingOrPlayToTheirEnd) {
  std::vector<uint8_t> whole;
  ASSERT_TRUE(plat::ReadFile(test::GeneratedDataDir() + "/BGM/title.ogg", whole));
  std::vector<uint8_t> head(whole.begin(), whole.begin() + 64 * 1024);
  std::vector<std::vector<uint8_t>> damaged = {
      WithCommentCount(head, 0xFFFFFFFFu), WithCommentCount(head, 0x40000000u), WithCommentCount(head, 7),
  };
  for (size_t cut : {28u, 60u, 200u, 3103u, 4000u, 9000u}) damaged.emplace_back(head.begin(), head.begin() + cut);
  for (size_t at = 0; at < 6000; at += 97) {
    std::vector<uint8_t> flipped = head;
    flipped[at] ^= 0x5A;
    damaged.push_back(flipped);
  }
  for (size_t i = 0; i < damaged.size(); ++i) {
    auto s = MusicStream::Open(plat::detail::MusicFile::Hold(damaged[i]));
    if (!s) continue;
    EXPECT_LE(PlayThrough(*s), s->Length() + 4096) << i;
    s->Seek(s->Length() / 2);
    PlayThrough(*s);
  }
}

// One bit of boss1's setup header changed (its page resealed) leaves a codebook whose code
// lengths cannot be a code: the decoder cannot start. libvorbisfile, asked again after that
// (a seek, a loop), starts on the codebooks it never filled and divides by zero; so such a
// file must be no music at all, and a stream that fails later must not call the decoder again.
TEST(MusicStream, ACodebookTheDecoderCannotBuildIsNoMusic) {
  std::vector<uint8_t> whole;
  ASSERT_TRUE(plat::ReadFile(test::GeneratedDataDir() + "/BGM/boss1.ogg", whole));
  std::vector<uint8_t> head(whole.begin(), whole.begin() + 16 * 1024);
  ASSERT_TRUE(MusicStream::Open(plat::detail::MusicFile::Hold(head)) != nullptr) << "the undamaged start plays";
  size_t setup = Find(head, "\x05vorbis");
  ASSERT_NE(setup, std::string::npos);
  size_t page = setup;
  while (page > 0 && Find(head, "OggS", page) != page) --page;
  std::vector<uint8_t> damaged = head;
  damaged[setup + 1090] ^= 0x20;  // in the lengths of one of its codebooks
  ResealPageAt(damaged, page);
  EXPECT_EQ(MusicStream::Open(plat::detail::MusicFile::Hold(damaged)), nullptr);
}

TEST(SoundScales, VolumeAndPanFollowTheKitsDecibelScales) {
  using plat::detail::GainForVolume;
  EXPECT_FLOAT_EQ(GainForVolume(255), 1.0f);
  EXPECT_FLOAT_EQ(GainForVolume(0), 0.0f);
  // The scale is not linear: 0.252 is about -12 dB, where the plain ratio 128 / 255 would give
  // 0.502.
  EXPECT_NEAR(GainForVolume(128), 0.252f, 0.001f);
  EXPECT_FLOAT_EQ(GainForVolume(300), 1.0f);
  EXPECT_FLOAT_EQ(GainForVolume(-4), 0.0f);
  // Pan counts hundredths of a decibel and only quietens the far side: -2000 is 20 dB off the
  // right, a gain of 0.1, and 4000 is 40 dB off the left, 0.01. 25000 gives the same 1e-5 as a
  // full 10000, so the range is clamped.
  struct Case {
    int pan;
    float left, right;
  } cases[] = {{0, 1, 1}, {-2000, 1, 0.1f}, {4000, 0.01f, 1}, {-10000, 1, 1e-5f}, {25000, 1e-5f, 1}};
  for (const Case& c : cases) {
    float l, r;
    plat::detail::GainsForPan(c.pan, l, r);
    // The tolerance scales with the expected gain, because a fixed 1e-3 would accept even silence
    // where 1e-5 is wanted.
    EXPECT_NEAR(l, c.left, c.left * 1e-3) << c.pan;
    EXPECT_NEAR(r, c.right, c.right * 1e-3) << c.pan;
  }
}

// Without a device: the state the game sees, on the virtual clock.
class SilentSound : public ::testing::Test {
 protected:
  // On the virtual clock SleepMs moves time by an exact amount, so positions can be compared for
  // equality. The temporary folder supplies the short effect and the generated data the music.
  void SetUp() override {
    plat::InitAudio(true);
    plat::UseVirtualClock(true);
    dir.Write("SE/tick.wav", test::PcmWav(4410));  // 100 ms
    plat::SetDataRoots({dir.path, test::GeneratedDataDir()});
  }
  // The clock, the data roots and snd are global, so each is put back before another test runs.
  void TearDown() override {
    plat::ShutdownAudio();
    plat::UseVirtualClock(false);
    plat::SetDataRoots({});
    snd = SoundState{};
  }
  test::TempDir dir;
};

TEST_F(SilentSound, DamagedMusicIsReportedOnceAndStaysSilent) {
  std::vector<uint8_t> title;
  ASSERT_TRUE(plat::ReadFile(test::GeneratedDataDir() + "/BGM/title.ogg", title));
  title.resize(3103);
  dir.Write("BGM/title.ogg", WithCommentCount(title, 0xFFFFFFFFu));
  plat::ClearDebugHistory();
  plat::Sound music = plat::LoadSound("data\\BGM\\title.ogg", plat::SoundKind::Music, 3);
  EXPECT_FALSE(music.valid());
  plat::PlaySound(music, true, true);
  EXPECT_FALSE(plat::IsSoundPlaying(music));
  EXPECT_EQ(plat::DebugHistory(), std::vector<std::string>{"sound: data\\BGM\\title.ogg is no Ogg Vorbis music"});
}

TEST_F(SilentSound, AnEffectPlaysForItsLength) {
  plat::Sound tick = plat::LoadSound("data/SE/tick.wav", plat::SoundKind::Effect, 3);
  ASSERT_TRUE(tick.valid());
  EXPECT_EQ(plat::SoundLength(tick), 4410);
  plat::Sound copy = plat::DuplicateSound(tick);
  plat::PlaySound(copy, false, true);
  // 99 ms is about 4366 samples, just short of the 4410. The 2 ms slept later bring it to about
  // 4454, just past the end.
  plat::SleepMs(99);
  EXPECT_TRUE(plat::IsSoundPlaying(copy));
  EXPECT_FALSE(plat::IsSoundPlaying(tick));  // copies play on their own
  plat::SleepMs(2);
  EXPECT_FALSE(plat::IsSoundPlaying(copy));
}

TEST_F(SilentSound, MusicPositionsFollowTheClockRoundTheLoopAndToTheEnd) {
  plat::Sound title = plat::LoadSound("data\\BGM\\title.ogg", plat::SoundKind::Music, 3);
  ASSERT_TRUE(title.valid());
  int64_t length = plat::SoundLength(title);
  plat::SetLoopStart(title, kTitleLoop);
  plat::SetSoundPosition(title, length - 4410);
  // The second argument asks for looping. The third, false, keeps the position set above; a start
  // from zero would miss the loop point.
  plat::PlaySound(title, true, false);
  plat::SleepMs(200);  // 100 ms to the end, 100 ms past the loop start
  EXPECT_EQ(plat::SoundPosition(title), kTitleLoop + 4410);
  EXPECT_TRUE(plat::IsSoundPlaying(title));
  plat::StopSound(title);
  plat::SleepMs(1000);
  EXPECT_EQ(plat::SoundPosition(title), kTitleLoop + 4410);  // stopped: it holds still

  plat::SetSoundPosition(title, length - 4410);
  // The loop start is still set from before, but without looping the position must stop at the
  // length and not wrap.
  plat::PlaySound(title, false, false);
  plat::SleepMs(200);
  EXPECT_FALSE(plat::IsSoundPlaying(title));
  EXPECT_EQ(plat::SoundPosition(title), length);
}

TEST_F(SilentSound, SyncToleratesUpTo4410SamplesEitherWay) {
  LoadSounds();
  ResetSound();
  StartMusic(kMusicChapter1, false, true);
  plat::Sound s = snd.bgmHandles[kMusicChapter1];
  struct Case {
    int64_t off;
    bool corrected;
  } cases[] = {{4410, false}, {-4410, false}, {4411, true}, {-4411, true}, {0, false}};
  int resyncs = 0;
  for (const Case& c : cases) {
    while (snd.musicFrame % 60 != 0 || snd.musicFrame == 0) MusicSyncStep();
    // 735 samples are one frame at 60 frames a second (44100 / 60). It is taken before the step
    // because MusicSyncStep moves musicFrame on, which also carries the next case to a new
    // multiple of 60.
    int64_t expected = int64_t(snd.musicFrame) * 735;
    plat::SetSoundPosition(s, expected + c.off);
    MusicSyncStep();
    // musicResyncs is a running total, so the expected count grows by one for each corrected case.
    resyncs += c.corrected;
    EXPECT_EQ(snd.musicResyncs, resyncs) << c.off;
    EXPECT_EQ(plat::SoundPosition(s), c.corrected ? expected : expected + c.off) << c.off;
  }
}

TEST_F(SilentSound, AReleasedHandleStaysDeadWhenItsSlotIsReused) {
  plat::Sound a = plat::LoadSound("data/SE/tick.wav", plat::SoundKind::Effect, 3);
  plat::ReleaseSound(a);
  plat::Sound b = plat::LoadSound("data/SE/tick.wav", plat::SoundKind::Effect, 3);
  ASSERT_TRUE(b.valid());
  EXPECT_NE(a.id, b.id);
  plat::PlaySound(b, true, true);
  EXPECT_TRUE(plat::IsSoundPlaying(b));
  EXPECT_FALSE(plat::IsSoundPlaying(a));
  // A call on the dead handle must not reach the new sound, whose volume stays at its full 255.
  plat::SetSoundVolume(a, 7);
  EXPECT_EQ(plat::SoundVolume(b), 255);
}

// On a device (the dummy driver): a busy frame never cuts what has just started.
TEST(SoundChannels, ABurstOfCopiesGetsChannelsAndOnlyTheOldestAreCut) {
  // The last argument 0 keeps a driver already chosen in the environment. It has to be set before
  // InitAudio opens the device.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  plat::SetDataRoots({test::GeneratedDataDir()});
  plat::InitAudio(false);
  plat::Sound boom = plat::LoadSound("data\\SE\\don04.wav", plat::SoundKind::Effect, 3);  // 2 s
  ASSERT_TRUE(boom.valid());
  std::vector<plat::Sound> copies;
  // 520 is eight more than the 512 channels, so some copies must give way. The sound is long
  // enough that none should end by itself during the loop.
  for (int i = 0; i < 520; ++i) {
    copies.push_back(plat::DuplicateSound(boom));
    plat::PlaySound(copies.back(), false, true);
  }
  int playing = 0;
  for (plat::Sound c : copies) playing += plat::IsSoundPlaying(c);
  EXPECT_EQ(playing, 512);  // every channel the mixer may have
  for (size_t i = copies.size() - 100; i < copies.size(); ++i) EXPECT_TRUE(plat::IsSoundPlaying(copies[i])) << i;
  EXPECT_FALSE(plat::IsSoundPlaying(copies[0]));
  // There is no fixture here, so the device and the data roots are put back by hand.
  plat::ShutdownAudio();
  plat::SetDataRoots({});
}

// On a device: a piece's decoder opens when it first plays, from where it was put before.
TEST(MusicOnADevice, APiecePutSomewhereBeforeItFirstPlaysStartsThere) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  plat::SetDataRoots({test::GeneratedDataDir()});
  plat::InitAudio(false);
  plat::Sound piece = plat::LoadSound("data\\BGM\\title.ogg", plat::SoundKind::Music, 3);
  ASSERT_TRUE(piece.valid());
  plat::Sound copy = plat::DuplicateSound(piece);
  EXPECT_EQ(plat::SoundPosition(piece), 0);
  EXPECT_FALSE(plat::IsSoundPlaying(piece));
  plat::SetSoundPosition(piece, kTitleLoop);
  EXPECT_EQ(plat::SoundPosition(piece), kTitleLoop);
  plat::PlaySound(piece, true, false);
  EXPECT_TRUE(plat::IsSoundPlaying(piece));
  EXPECT_GE(plat::SoundPosition(piece), kTitleLoop);
  int64_t moved = kTitleLoop;
  for (int waited = 0; waited < 2000 && moved == kTitleLoop; waited += 10) {
    plat::SleepMs(10);
    moved = plat::SoundPosition(piece);
  }
  EXPECT_GT(moved, kTitleLoop) << "the device plays it on";
  EXPECT_EQ(plat::SoundPosition(copy), 0) << "a copy keeps its own place";
  EXPECT_FALSE(plat::IsSoundPlaying(copy));
  plat::ShutdownAudio();
  plat::SetDataRoots({});
}

}  // namespace
}  // namespace qv
