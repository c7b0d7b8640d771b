// Writing the generated sounds: WAV for effects, Ogg Vorbis for music. Each file is written
// beside its name and renamed over it, so a broken run never leaves half a file.
#pragma once
#include <string>

#include "dsp.h"

namespace ag {

bool WriteWav(const std::string& path, const Mono& samples);
// 44.1 kHz stereo Vorbis at a quality where synthesised timbres stay clean.
bool WriteOgg(const std::string& path, const Stereo& samples, const char* title);

}  // namespace ag
