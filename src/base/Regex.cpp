/*
 * Wraps PCRE2: the constructor compiles a pattern once, and all searching goes through Run, which
 * copies PCRE2's offset vector into a RegexMatch. Matches repeats Run from a moving start offset,
 * and Replace stitches its output together from those matches. A RegexMatch holds a view of the
 * text and a pointer to its Regex, so both must outlive it when text or named groups are read.
 */
#include "base/Regex.h"

// Must come before the include: it makes the unsuffixed pcre2 names stand for the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "base/Exceptions.h"

namespace base {

// Owns the compiled pattern. Freeing null does nothing, so a constructor that throws on a bad
// pattern still cleans up properly.
struct Regex::Code {
  pcre2_code* code = nullptr;
  ~Code() { pcre2_code_free(code); }
};

bool RegexMatch::Matched(std::size_t group) const {
  return group < groups_.size() && groups_[group].first != kUnset;
}

bool RegexMatch::Matched(std::string_view name) const {
  // A default-constructed match has no regex, so every name counts as unknown.
  const int number = regex_ ? regex_->GroupNumber(name) : -1;
  return number >= 0 && Matched(static_cast<std::size_t>(number));
}

std::string_view RegexMatch::Group(std::size_t group) const {
  if (!Matched(group)) return {};
  return text_.substr(groups_[group].first, groups_[group].second);
}

std::string_view RegexMatch::Group(std::string_view name) const {
  const int number = regex_ ? regex_->GroupNumber(name) : -1;
  return number < 0 ? std::string_view() : Group(static_cast<std::size_t>(number));
}

Regex::Regex(std::string_view pattern, RegexOptions options) : code_(std::make_unique<Code>()) {
  // MATCH_INVALID_UTF: a subject that is not UTF-8 fails to match instead of failing the call.
  std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_DOLLAR_ENDONLY;
  if (HasOption(options, RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
  if (HasOption(options, RegexOptions::Ucp)) flags |= PCRE2_UCP;
  int error = 0;
  PCRE2_SIZE offset = 0;
  code_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error,
                              &offset, nullptr);
  if (!code_->code) {
    PCRE2_UCHAR buffer[256];
    pcre2_get_error_message(error, buffer, sizeof buffer);
    throw ArgumentException("The pattern '" + std::string(pattern) + "' does not compile at offset " +
                                std::to_string(offset) + ": " + reinterpret_cast<const char*>(buffer) + ".",
                            "pattern");
  }
  // JIT is only a speed-up: without it the interpreter gives the same answers.
  pcre2_jit_compile(code_->code, PCRE2_JIT_COMPLETE);
}

// Defined here because unique_ptr needs the complete Code type to delete it.
Regex::~Regex() = default;

std::optional<RegexMatch> Regex::Match(std::string_view text, std::size_t start) const {
  return Run(text, start, false);
}

std::optional<RegexMatch> Regex::FullMatch(std::string_view text) const {
  return Run(text, 0, true);
}

std::optional<RegexMatch> Regex::Run(std::string_view text, std::size_t start, bool whole) const {
  if (start > text.size()) return std::nullopt;
  // Match data is created per call, so concurrent searches share only the compiled pattern.
  std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(code_->code, nullptr), &pcre2_match_data_free);
  // Anchoring both ends inside the engine lets it backtrack to a full match: "a|ab" on "ab" takes
  // the second branch, whereas checking the length afterwards would see only "a".
  const std::uint32_t flags = whole ? PCRE2_ANCHORED | PCRE2_ENDANCHORED : 0;
  const int rc = pcre2_match(code_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), start,
                             flags, data.get(), nullptr);
  // Negative codes cover errors, such as an exceeded match limit, as well as a plain non-match;
  // callers cannot tell them apart.
  if (rc < 0) return std::nullopt;
  RegexMatch match;
  match.regex_ = this;
  match.text_ = text;
  const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data.get());
  const std::uint32_t pairs = pcre2_get_ovector_count(data.get());
  match.groups_.reserve(pairs);
  for (std::uint32_t i = 0; i < pairs; ++i) {
    // rc is one more than the highest group that took part. For "(a)|(b)|(c)" on "b", rc is 3 of 4
    // pairs: group 1 is marked unset and group 3 lies beyond rc.
    if (vector[2 * i] == PCRE2_UNSET || i >= static_cast<std::uint32_t>(rc))
      match.groups_.emplace_back(RegexMatch::kUnset, 0);
    else
      match.groups_.emplace_back(vector[2 * i], vector[2 * i + 1] - vector[2 * i]);
  }
  return match;
}

std::vector<RegexMatch> Regex::Matches(std::string_view text) const {
  std::vector<RegexMatch> matches;
  std::size_t start = 0;
  // The whole text is passed each time with an offset, so lookbehind and \b still see what
  // precedes it. "x*" on "axb" gives an empty match at 0, "x" at 1, then empty matches at 2 and 3.
  while (auto match = Run(text, start, false)) {
    start = match->Index() + match->Length();
    if (match->Length() == 0) {
      // Step over one whole UTF-8 sequence so no match starts inside a character.
      if (start >= text.size()) {
        matches.push_back(std::move(*match));
        break;
      }
      ++start;
      while (start < text.size() && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) ++start;
    }
    matches.push_back(std::move(*match));
  }
  return matches;
}

std::string Regex::Replace(std::string_view text,
                           const std::function<std::string(const RegexMatch&)>& replacement) const {
  std::string result;
  // End of the previous match in the source; the text between it and the next match is copied
  // unchanged.
  std::size_t copied = 0;
  for (const RegexMatch& match : Matches(text)) {
    result.append(text.substr(copied, match.Index() - copied));
    result += replacement(match);
    copied = match.Index() + match.Length();
  }
  result.append(text.substr(copied));
  return result;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [&](const RegexMatch&) { return std::string(replacement); });
}

int Regex::GroupNumber(std::string_view name) const {
  // PCRE2 wants a zero-terminated name, which a string_view does not guarantee.
  const std::string key(name);
  const int number = pcre2_substring_number_from_name(code_->code, reinterpret_cast<PCRE2_SPTR>(key.c_str()));
  return number < 0 ? -1 : number;
}

}  // namespace base
