// The whole simulation state as readable lines "name = value", one a field, in the order of
// the world hash (fields left out of it are marked). Two runs dumped at the same frame and
// compared line by line show where they part.
#pragma once
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "objects/fields.h"
#include "world/entry_kind.h"

namespace qv {

// Lines for any value with a field list, names joined by dots and indices in brackets.
class FieldDumper : public FieldWalker<FieldDumper> {
 public:
  template <class T>
  void Leaf(const char* name, const T& value, Hashed use) {
    out_ += path_;
    if (*name) {
      if (!path_.empty()) out_ += '.';
      out_ += name;
    }
    out_ += " = ";
    out_ += Text(value);
    if (use == Hashed::kNotInReplay) out_ += "  (not in replay hash)";
    if (use == Hashed::kNo) out_ += "  (not hashed)";
    out_ += '\n';
  }
  void Open(const char* name) {
    marks_.push_back(path_.size());
    if (*name) {
      if (!path_.empty()) path_ += '.';
      path_ += name;
    }
  }
  void OpenIndex(size_t i) {
    marks_.push_back(path_.size());
    path_ += '[' + std::to_string(i) + ']';
  }
  void Close() {
    path_.resize(marks_.back());
    marks_.pop_back();
  }

  std::string Take() { return std::move(out_); }

 private:
  template <class T>
  static std::string Text(const T& value) {
    char buf[40];
    if constexpr (std::is_same_v<T, EntryKind>) {
      static const char* const kNames[] = {"other", "player", "pshot", "bullet", "laser",
                                           "zako",  "boss",   "item",  "effect", "scenery", "spellBack"};
      return kNames[static_cast<int>(value)];
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "true" : "false";
    } else if constexpr (std::is_enum_v<T>) {
      return std::to_string(static_cast<long long>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
      // Enough digits to tell any two values apart.
      std::snprintf(buf, sizeof buf, "%.17g", static_cast<double>(value));
      return buf;
    } else if constexpr (std::is_signed_v<T>) {
      return std::to_string(static_cast<long long>(value));
    } else {
      return std::to_string(static_cast<unsigned long long>(value));
    }
  }

  std::string path_;
  std::vector<size_t> marks_;
  std::string out_;
};


template <class T>
std::string DumpFields(const char* name, const T& value) {
  FieldDumper d;
  d(name, value);
  return d.Take();
}

std::string DumpWorld();

}  // namespace qv
