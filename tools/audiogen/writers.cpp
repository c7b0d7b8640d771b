/*
 * Encodes float samples as 16-bit WAV or Ogg Vorbis. Both writers build the entire file in a byte
 * vector and pass it to WriteWhole, so an encoder that cannot start leaves the disk untouched.
 * WriteOgg feeds the encoder block by block, and Drain moves the finished Ogg pages into the
 * vector.
 */
#include "writers.h"

#include <vorbis/vorbisenc.h>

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

bool WriteOgg(const std::string& path, const Stereo& samples, const char* title) {
  vorbis_info vi;
  vorbis_info_init(&vi);
  if (vorbis_encode_init_vbr(&vi, 2, kRate, kQuality) != 0) {
    vorbis_info_clear(&vi);
    return false;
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
  // Flushed so that audio starts on a fresh page, as Ogg Vorbis requires.
  Drain(os, out, true);
  size_t done = 0;
  bool last = false;
  while (!last) {
    // 10000 samples go in as 4096, 4096 and 1808; the next round finds 0 and tells the encoder the
    // stream has ended. The blocks that releases are still collected below in that round.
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
  // Cleared last, because the encoder state refers to it.
  vorbis_info_clear(&vi);
  return WriteWhole(path, out);
}

}  // namespace ag
