/*
 * Converts player names between UTF-8 and code page 932 through iconv, whole or not at all.
 * Reading and writing replace a name that fails with the default name, so their callers see no
 * error.
 */
#include "persist/name_codec.h"

#include <iconv.h>

#include <cstring>
#include <vector>

namespace qv {
namespace {

// Converts all of `in`; false when any byte does not convert.
bool Convert(const char* to, const char* from, const std::string& in, std::string& out) {
  iconv_t cd = iconv_open(to, from);
  if (cd == iconv_t(-1)) return false;
  // A half-width katakana byte grows to three UTF-8 bytes, so four per input byte leave room for a
  // single iconv call.
  std::vector<char> buf(in.size() * 4 + 8);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  char* dst = buf.data();
  size_t dstLeft = buf.size();
  size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
  iconv_close(cd);
  if (r == size_t(-1) || srcLeft != 0) return false;
  out.assign(buf.data(), buf.size() - dstLeft);
  return true;
}

// Byte length of the code page 932 character starting with `lead`.
size_t CharBytes(unsigned char lead) {
  return (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC) ? 2 : 1;
}

}  // namespace

std::string NameFromField(const uint8_t* field, size_t size) {
  size_t len = 0;
  while (len + 1 < size && field[len] != 0) ++len;
  std::string raw(reinterpret_cast<const char*>(field), len);
  std::string utf8;
  if (!Convert("UTF-8", "CP932", raw, utf8)) return kDefaultName;
  return utf8;
}

void NameToField(const std::string& name, uint8_t* field, size_t size) {
  std::memset(field, 0, size);
  std::string sjis;
  if (!Convert("CP932", "UTF-8", name, sjis)) Convert("CP932", "UTF-8", kDefaultName, sjis);
  size_t cut = 0;
  while (cut < sjis.size()) {
    size_t n = CharBytes(static_cast<unsigned char>(sjis[cut]));
    // Keeps the last byte for the terminator. With size 21 and cut at 19, a two-byte character
    // would end at 21, past 20, and is dropped whole.
    if (cut + n > size - 1) break;
    cut += n;
  }
  std::memcpy(field, sjis.data(), cut);
}

size_t NameBytes(const std::string& name) {
  std::string sjis;
  return Convert("CP932", "UTF-8", name, sjis) ? sjis.size() : 0;
}

}  // namespace qv
