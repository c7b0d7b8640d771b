// Shared by the sound tests: the generated data folder, temporary folders with small
// fixture files, and the debug text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/debug_text.h"
#include "platform/files.h"
#include "test_support.h"

namespace qv::test {

// The data folder the build generated (the sound tool writes SE/ and BGM/ there).
inline std::string GeneratedDataDir() { return std::string(QV_BUILD_DIR) + "/data"; }

// A fresh folder, removed at the end, that fixture files can be written into.
struct TempDir : qv::TempDir {
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::filesystem::path p = std::filesystem::path(path) / name;
    std::filesystem::create_directories(p.parent_path());
    plat::WriteFileAtomic(p.string(), bytes.data(), bytes.size());
  }
  void Write(const std::string& name, const std::string& text) const {
    Write(name, std::vector<uint8_t>(text.begin(), text.end()));
  }
};

// A 16-bit PCM WAV of `frames` frames of a quiet square wave.
inline std::vector<uint8_t> PcmWav(uint32_t frames, uint32_t rate = 44100, uint16_t channels = 1) {
  std::vector<uint8_t> b;
  auto u16 = [&](uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  };
  auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
  uint32_t data = frames * channels * 2;
  tag("RIFF");
  u32(36 + data);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);
  u16(channels);
  u32(rate);
  u32(rate * channels * 2);
  u16(uint16_t(channels * 2));
  u16(16);
  tag("data");
  u32(data);
  for (uint32_t i = 0; i < frames * channels; ++i) u16((i / 50) % 2 ? 0x0400 : 0xFC00);
  return b;
}

inline bool Logged(const std::string& line) {
  const auto& h = plat::DebugHistory();
  return std::find(h.begin(), h.end(), line) != h.end();
}

}  // namespace qv::test
