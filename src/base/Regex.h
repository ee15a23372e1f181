#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace base {

enum class RegexOptions : unsigned {
  None = 0,
  IgnoreCase = 1,
  // \d, \w, \s and \b over every script; off by default so \d means 0-9 only.
  Ucp = 2,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasOption(RegexOptions set, RegexOptions option) {
  return (static_cast<unsigned>(set) & static_cast<unsigned>(option)) != 0;
}

class Regex;

// One match: the whole match is group 0. Views point into the searched text, which must outlive it.
class RegexMatch {
 public:
  std::size_t Index() const { return groups_[0].first; }
  std::size_t Length() const { return groups_[0].second; }
  std::string_view Value() const { return Group(0); }
  std::size_t GroupCount() const { return groups_.size(); }
  // False for a group that took no part in the match (or does not exist).
  bool Matched(std::size_t group) const;
  bool Matched(std::string_view name) const;
  // Empty for a group that took no part in the match.
  std::string_view Group(std::size_t group) const;
  std::string_view Group(std::string_view name) const;

 private:
  friend class Regex;
  static constexpr std::size_t kUnset = static_cast<std::size_t>(-1);
  const Regex* regex_ = nullptr;
  std::string_view text_;
  std::vector<std::pair<std::size_t, std::size_t>> groups_;  // offset and length, or kUnset
};

// A compiled PCRE2 pattern over UTF-8 text. `$` means the very end of the text (never before a final
// newline), \d is ASCII unless Ucp is asked, and invalid UTF-8 in a subject simply does not match.
// Compiled once, it may be used from any number of threads at once.
class Regex {
 public:
  // ArgumentException naming the pattern's fault and position when it does not compile.
  explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);
  ~Regex();
  Regex(const Regex&) = delete;
  Regex& operator=(const Regex&) = delete;

  bool IsMatch(std::string_view text) const { return Match(text).has_value(); }
  // The pattern matches the whole text, whatever anchors it writes.
  bool IsFullMatch(std::string_view text) const { return FullMatch(text).has_value(); }
  // The first match at or after byte offset `start`.
  std::optional<RegexMatch> Match(std::string_view text, std::size_t start = 0) const;
  std::optional<RegexMatch> FullMatch(std::string_view text) const;
  // Every match, left to right, without overlaps; after an empty match the search moves on one character.
  std::vector<RegexMatch> Matches(std::string_view text) const;
  // The text with every match replaced by what `replacement` gives for it.
  std::string Replace(std::string_view text,
                      const std::function<std::string(const RegexMatch&)>& replacement) const;
  // The text with every match replaced by `replacement` taken literally.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  // The number of a named group, or -1.
  int GroupNumber(std::string_view name) const;

 private:
  std::optional<RegexMatch> Run(std::string_view text, std::size_t start, bool whole) const;

  struct Code;
  std::unique_ptr<Code> code_;
};

}  // namespace base
