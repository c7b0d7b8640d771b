#include "persist/spell_history.h"

#include "platform/bytes.h"
#include "platform/debug_text.h"
#include "platform/files.h"

namespace qv {

namespace {

constexpr int32_t kMagic = 0x48535651;  // "QVSH"
constexpr int32_t kVersion = 1;
constexpr size_t kHeadBytes = 12;       // magic, version, entry count
constexpr size_t kEntryBytes = 4 * (2 + 2 * kCategoryCount);
constexpr size_t kMostBytes = kHeadBytes + kMostSpellHistoryEntries * kEntryBytes;
constexpr int32_t kMostBossType = 64, kMostRoutine = 1024;

void Put(std::vector<uint8_t>& f, int32_t v) {
  uint8_t b[4];
  PutI32(b, v);
  f.insert(f.end(), b, b + 4);
}

bool TallyInRange(const SpellTally& t) { return t.attempts >= 0 && t.captures >= 0 && t.captures <= t.attempts; }

}  // namespace

SpellHistoryEntry& SpellHistory::Of(int bossType, int routine) {
  for (SpellHistoryEntry& e : entries)
    if (e.bossType == bossType && e.routine == routine) return e;
  entries.push_back({bossType, routine, {}});
  return entries.back();
}

const SpellHistoryEntry* SpellHistory::Find(int bossType, int routine) const {
  for (const SpellHistoryEntry& e : entries)
    if (e.bossType == bossType && e.routine == routine) return &e;
  return nullptr;
}

std::vector<uint8_t> EncodeSpellHistory(const SpellHistory& h) {
  std::vector<uint8_t> f;
  Put(f, kMagic);
  Put(f, kVersion);
  Put(f, int32_t(h.entries.size()));
  for (const SpellHistoryEntry& e : h.entries) {
    Put(f, e.bossType);
    Put(f, e.routine);
    for (const SpellTally& t : e.byCategory) {
      Put(f, t.attempts);
      Put(f, t.captures);
    }
  }
  return f;
}

bool DecodeSpellHistory(const std::vector<uint8_t>& bytes, SpellHistory& out, std::string& why) {
  out = {};
  if (bytes.size() < kHeadBytes) return why = "cut short", false;
  if (GetI32(bytes.data()) != kMagic) return why = "not a spell history", false;
  if (GetI32(bytes.data() + 4) != kVersion) return why = "an unknown version", false;
  int32_t count = GetI32(bytes.data() + 8);
  if (count < 0 || size_t(count) > kMostSpellHistoryEntries) return why = "an entry count out of range", false;
  if (bytes.size() != kHeadBytes + size_t(count) * kEntryBytes) return why = "a length that is not its entries'", false;
  SpellHistory read;
  const uint8_t* p = bytes.data() + kHeadBytes;
  for (int32_t i = 0; i < count; ++i) {
    SpellHistoryEntry e;
    e.bossType = GetI32(p);
    e.routine = GetI32(p + 4);
    p += 8;
    for (SpellTally& t : e.byCategory) {
      t.attempts = GetI32(p);
      t.captures = GetI32(p + 4);
      p += 8;
      if (!TallyInRange(t)) return why = "a tally out of range", false;
    }
    if (e.bossType < 0 || e.bossType >= kMostBossType || e.routine < 0 || e.routine >= kMostRoutine)
      return why = "a spell out of range", false;
    if (read.Find(e.bossType, e.routine)) return why = "a spell listed twice", false;
    read.entries.push_back(e);
  }
  out = std::move(read);
  return true;
}

SpellHistory LoadSpellHistory(const std::string& path) {
  std::vector<uint8_t> file;
  plat::ReadOutcome outcome = plat::ReadFileUpTo(path, file, kMostBytes);
  if (outcome == plat::ReadOutcome::kMissing) return {};
  SpellHistory h;
  std::string why = outcome == plat::ReadOutcome::kTooLarge ? "too long"
                    : outcome == plat::ReadOutcome::kFailed ? "unreadable"
                                                            : "";
  if (why.empty() && DecodeSpellHistory(file, h, why)) return h;
  plat::DebugLine("spell history " + path + " damaged (" + why + "): starting an empty one");
  return {};
}

bool SaveSpellHistory(const SpellHistory& h, const std::string& path) {
  std::vector<uint8_t> f = EncodeSpellHistory(h);
  if (plat::WriteFileAtomic(path, f.data(), f.size())) return true;
  plat::DebugLine("cannot save the spell history to " + path);
  return false;
}

}  // namespace qv
