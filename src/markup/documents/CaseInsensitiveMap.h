#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/Text.h"

namespace markup {

// A map whose keys compare ordinally after simple case folding. Entries keep the order in which their
// keys were first inserted, and a key keeps the spelling it was first written with: setting "text"
// after "Text" replaces the value under "Text".
template <class V>
class CaseInsensitiveMap {
 public:
  using Entry = std::pair<std::string, V>;

  void Set(std::string_view key, V value) {
    auto [it, added] = index_.try_emplace(Fold(key), entries_.size());
    if (added)
      entries_.emplace_back(std::string(key), std::move(value));
    else
      entries_[it->second].second = std::move(value);
  }
  // False, leaving the value that is there, when the key is taken.
  bool TryAdd(std::string_view key, V value) {
    auto [it, added] = index_.try_emplace(Fold(key), entries_.size());
    if (added) entries_.emplace_back(std::string(key), std::move(value));
    return added;
  }
  const V* Find(std::string_view key) const {
    auto it = index_.find(Fold(key));
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // The key as it was first written, or null.
  const std::string* KeyOf(std::string_view key) const {
    auto it = index_.find(Fold(key));
    return it == index_.end() ? nullptr : &entries_[it->second].first;
  }
  bool Contains(std::string_view key) const { return index_.contains(Fold(key)); }
  bool Remove(std::string_view key) {
    auto it = index_.find(Fold(key));
    if (it == index_.end()) return false;
    std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [folded, position] : index_)
      if (position > at) --position;
    return true;
  }

  std::size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const CaseInsensitiveMap& other) const { return entries_ == other.entries_; }

 private:
  static std::string Fold(std::string_view key) { return base::ToUpperInvariant(key); }

  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> index_;
};

}  // namespace markup
