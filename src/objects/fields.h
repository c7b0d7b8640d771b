// One list of fields per state type. Each type declares
//   template <class V> void Fields(V& v) const { v("name", field); ... }
// once, in the order the world hash reads them, and every walker over the state uses it: the
// world hash, the readable state dump, the defaults check of the tests. A walker derives
// from FieldWalker and gets plain values (numbers, enums, bools) one by one; arrays, vectors,
// maps and nested types are taken apart here.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

namespace qv {

// Which hashes a field takes part in.
enum class Hashed : unsigned char {
  kYes,
  kNotInReplay,  // differs between a recorded game and its replay: counts as zero there
  kNo,           // how the game is watched, or what only the drawing reads
};

namespace fields_detail {
template <class T> struct IsArray : std::false_type {};
template <class T, size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class T, class C, class A> struct IsMap<std::map<K, T, C, A>> : std::true_type {};
}  // namespace fields_detail

// The walker calls back Leaf(name, value, use) for each plain value, and Open(name) /
// OpenIndex(i) / Close() around the parts of a compound one (a dump names them; a hash
// ignores them). `use` is the narrowest marking on the way down.
template <class Walker>
class FieldWalker {
 public:
  template <class T>
  void operator()(const char* name, const T& value, Hashed use = Hashed::kYes) {
    Hashed outer = use_;
    if (use > use_) use_ = use;
    Walk(name, value);
    use_ = outer;
  }
  // One of a run of compound values named by their place (the entries of a list).
  template <class T>
  void Item(size_t i, const T& value) {
    Element(i, value);
  }

 private:
  Walker& self() { return static_cast<Walker&>(*this); }

  template <class T>
  void Walk(const char* name, const T& value) {
    using namespace fields_detail;
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      self().Leaf(name, value, use_);
    } else if constexpr (IsArray<T>::value) {
      self().Open(name);
      for (size_t i = 0; i < value.size(); ++i) Element(i, value[i]);
      self().Close();
    } else if constexpr (IsVector<T>::value) {
      self().Open(name);
      self().Leaf("size", uint64_t(value.size()), use_);  // one width on every target
      for (size_t i = 0; i < value.size(); ++i) Element(i, value[i]);
      self().Close();
    } else if constexpr (IsMap<T>::value) {
      self().Open(name);
      size_t i = 0;
      for (const auto& [key, item] : value) {
        self().OpenIndex(i++);
        Walk("key", key);
        Walk("value", item);
        self().Close();
      }
      self().Close();
    } else {
      self().Open(name);
      value.Fields(self());
      self().Close();
    }
  }

  template <class T>
  void Element(size_t i, const T& value) {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      self().OpenIndex(i);
      self().Leaf("", value, use_);
      self().Close();
    } else {
      self().OpenIndex(i);
      if constexpr (fields_detail::IsArray<T>::value || fields_detail::IsVector<T>::value) Walk("", value);
      else value.Fields(self());
      self().Close();
    }
  }

  Hashed use_ = Hashed::kYes;
};

}  // namespace qv
