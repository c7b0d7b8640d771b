#include "writers.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstring>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace ag {
namespace {

constexpr float kQuality = 0.5f;  // about 110 kbit/s; the encoder runs fastest near here
constexpr int kBlock = 4096;

// Low byte first, the order WAV fields and samples need.
void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutText(std::vector<uint8_t>& b, const char* t) { b.insert(b.end(), t, t + 4); }

bool WriteWhole(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string tmp = path + ".tmp";
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Closing comes first in the expression so the file is closed even after a short write. Its
  // result counts because buffered bytes may fail only then.
  ok = std::fclose(f) == 0 && ok;
  if (!ok || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

int16_t ToPcm(float v) { return int16_t(std::clamp(v, -1.0f, 1.0f) * 32767.0f); }

// Without `flush` only filled pages come out. The page points into the stream's own memory, so it
// is copied before the next call.
void Drain(ogg_stream_state& os, std::vector<uint8_t>& out, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page)) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
  }
}

}  // namespace

bool WriteWav(const std::string& path, const Mono& samples) {
  uint32_t data = uint32_t(samples.size() * 2);
  std::vector<uint8_t> b;
  PutText(b, "RIFF");
  // 36 is what follows this field before the samples: 4 for "WAVE", 24 for the format chunk, 8 for
  // the data header.
  Put32(b, 36 + data);
  PutText(b, "WAVE");
  PutText(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono: the game pans each copy itself
  Put32(b, kRate);
  Put32(b, kRate * 2);
  Put16(b, 2);
  Put16(b, 16);
  PutText(b, "data");
  Put32(b, data);
  for (float v : samples) Put16(b, uint16_t(ToPcm(v)));
  return WriteWhole(path, b);
}

std::vector<uint8_t> EncodeOgg(const Stereo& samples, const char* title) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, kRate, kQuality) != 0) {
    vorbis_info_clear(&vi);
    return {};
  }
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "TITLE", title);
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  ogg_stream_init(&os, int(HashName(title) & 0x7FFFFFFF));  // a fixed serial: same input, same file
  ogg_packet head, comments, books;
  vorbis_analysis_headerout(&vd, &vc, &head, &comments, &books);
  ogg_stream_packetin(&os, &head);
  ogg_stream_packetin(&os, &comments);
  ogg_stream_packetin(&os, &books);
  std::vector<uint8_t> out;
  Drain(os, out, true);
  size_t done = 0;
  bool last = false;
  while (!last) {
    size_t n = std::min<size_t>(kBlock, samples.size() - done);
    if (n == 0) {
      vorbis_analysis_wrote(&vd, 0);
      last = true;
    } else {
      float** buf = vorbis_analysis_buffer(&vd, int(n));
      std::copy(samples.l.begin() + long(done), samples.l.begin() + long(done + n), buf[0]);
      std::copy(samples.r.begin() + long(done), samples.r.begin() + long(done + n), buf[1]);
      vorbis_analysis_wrote(&vd, int(n));
      done += n;
    }
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        Drain(os, out, false);
      }
    }
  }
  Drain(os, out, true);
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  return !bytes.empty() && WriteWhole(path, bytes);
}

namespace {

struct Reader {
  const std::vector<uint8_t>& bytes;
  size_t at = 0;
};

size_t ReadSome(void* to, size_t size, size_t count, void* source) {
  Reader& r = *static_cast<Reader*>(source);
  size_t n = std::min(size * count, r.bytes.size() - r.at);
  std::memcpy(to, r.bytes.data() + r.at, n);
  r.at += n;
  return size ? n / size : 0;
}

uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

}  // namespace

bool DecodeOgg(const std::vector<uint8_t>& bytes, Stereo& out) {
  Reader reader{bytes};
  OggVorbis_File vf;
  ov_callbacks io{ReadSome, nullptr, nullptr, nullptr};
  if (ov_open_callbacks(&reader, &vf, nullptr, 0, io) != 0) return false;
  vorbis_info* info = ov_info(&vf, -1);
  bool ok = info && info->channels == 2 && info->rate == kRate;
  out = Stereo();
  for (int section = 0; ok;) {
    float** pcm = nullptr;
    long n = ov_read_float(&vf, &pcm, kBlock, &section);
    if (n < 0) ok = false;
    if (n <= 0) break;
    out.l.insert(out.l.end(), pcm[0], pcm[0] + n);
    out.r.insert(out.r.end(), pcm[1], pcm[1] + n);
  }
  ov_clear(&vf);
  return ok;
}

// Only the form this tool writes: 16-bit mono PCM, the data after a 44-byte header.
bool DecodeWav(const std::vector<uint8_t>& bytes, Mono& out) {
  constexpr size_t kHeader = 44;
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return false;
  if (bytes[22] != 1 || bytes[34] != 16) return false;
  size_t n = std::min<size_t>(Get32(bytes, 40), bytes.size() - kHeader) / 2;
  out.resize(n);
  for (size_t i = 0; i < n; ++i)
    out[i] = float(int16_t(uint16_t(bytes[kHeader + 2 * i] | bytes[kHeader + 2 * i + 1] << 8))) / 32767.0f;
  return true;
}

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  uint8_t buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  return true;
}

bool ReadOgg(const std::string& path, Stereo& out) {
  std::vector<uint8_t> bytes;
  return ReadFileBytes(path, bytes) && DecodeOgg(bytes, out);
}

bool ReadWav(const std::string& path, Mono& out) {
  std::vector<uint8_t> bytes;
  return ReadFileBytes(path, bytes) && DecodeWav(bytes, out);
}

}  // namespace ag
