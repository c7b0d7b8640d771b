// Writing the generated sounds: WAV for effects, Ogg Vorbis for music. Each file is written
// beside its name and renamed over it, so a broken run never leaves half a file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "dsp.h"

namespace ag {

bool WriteWav(const std::string& path, const Mono& samples);
// 44.1 kHz stereo Vorbis at a quality where synthesised timbres stay clean.
std::vector<uint8_t> EncodeOgg(const Stereo& samples, const char* title);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// Reading them back, as the game's decoder would, for measuring what was written. False
// when the bytes are no such file.
bool DecodeOgg(const std::vector<uint8_t>& bytes, Stereo& out);
bool DecodeWav(const std::vector<uint8_t>& bytes, Mono& out);
bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes);
bool ReadOgg(const std::string& path, Stereo& out);
bool ReadWav(const std::string& path, Mono& out);

}  // namespace ag
