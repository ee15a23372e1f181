/*
 * Fills main-view templates in two passes. ResolvePairs first replaces the plural pairs and leaves
 * the tokens as written; Fill then has ComposedText hand over the segments and fills the tokens of
 * each. The resolver may therefore be asked twice for one token, once for the count and once for
 * the text.
 */
#include "markup/contracts/MainViewTemplate.h"

#include <limits>

#include "base/Exceptions.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "tirsane/text/ComposedText.h"

namespace markup {
namespace {

const base::Regex& TokenPattern() {
  static const base::Regex pattern(R"(\{([A-Za-z][A-Za-z0-9]*)\})");
  return pattern;
}

// One pattern holds all three forms, so a single scan meets tokens, pairs and bare numbers from
// left to right and a pair sees the nearest count before it.
const base::Regex& PairPattern() {
  static const base::Regex pattern(
      R"(\{(?<token>[A-Za-z][A-Za-z0-9]*)\}|\{(?<one>[^{}|]*)\|(?<many>[^{}|]*)\}|\b(?<literal>\d+)\b)");
  return pattern;
}

// Only a remark at the very end and without nested parentheses matches: "Net weight (agreed in
// round 2)" becomes "Net weight".
const base::Regex& CitationPattern() {
  static const base::Regex pattern(R"(\s*\([^()]*\bround\s+\d+[^()]*\)\s*$)");
  return pattern;
}

// Digits with the invariant culture's group separator anywhere after the first digit, as the
// system's integer reader allows them.
std::optional<std::int64_t> ReadGroupedDigits(std::string_view text) {
  if (text.empty() || text[0] == ',') return std::nullopt;
  std::int64_t value = 0;
  bool digits = false;
  for (char c : text) {
    if (c == ',') continue;
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // Tests for overflow before multiplying: after 922337203685477580 a digit 7 still fits, while
    // 8 gives nullopt.
    if (value > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
    digits = true;
  }
  if (!digits) return std::nullopt;
  return value;
}

}  // namespace

std::vector<std::string> MainViewTemplate::Tokens(std::string_view templateText) {
  std::vector<std::string> tokens;
  for (const auto& match : TokenPattern().Matches(templateText)) tokens.emplace_back(match.Group(1));
  return tokens;
}

std::string MainViewTemplate::Fill(std::string_view templateText, const Resolve& resolve) {
  if (!resolve) throw base::ArgumentNullException("resolve");
  // Pairs are settled on the whole template, before it is split, so a count in one segment still
  // governs a pair in a later one.
  const std::string text = ResolvePairs(templateText, resolve);
  return tirsane::ComposedText::Compose(text, [&](std::string_view segment) {
    return TokenPattern().Replace(segment, [&](const base::RegexMatch& match) {
      auto value = resolve(match.Group(1));
      return value ? std::move(*value) : std::string(match.Value());
    });
  });
}

std::string MainViewTemplate::ResolvePairs(std::string_view templateText, const Resolve& resolve) {
  if (!resolve) throw base::ArgumentNullException("resolve");
  if (templateText.find('|') == std::string_view::npos) return std::string(templateText);
  std::optional<std::int64_t> count;
  return PairPattern().Replace(templateText, [&](const base::RegexMatch& match) {
    if (match.Matched("token")) {
      // A value that is not a count, such as a name, leaves the earlier count in force.
      if (auto value = resolve(match.Group("token")))
        if (auto number = AsCount(*value)) count = number;
      return std::string(match.Value());
    }
    if (match.Matched("literal")) {
      if (auto number = AsCount(match.Group("literal"))) count = number;
      return std::string(match.Value());
    }
    // With no count so far the comparison with 1 is false and the many word is taken; "{count}
    // {order|orders}" with "1" for count gives "{count} order".
    return std::string(count == 1 ? match.Group("one") : match.Group("many"));
  });
}

std::optional<std::int64_t> MainViewTemplate::AsCount(std::string_view text) {
  if (base::IsBlank(text)) return std::nullopt;
  return ReadGroupedDigits(base::Trim(text));
}

std::string MainViewTemplate::WithoutCitation(std::string_view text) {
  return CitationPattern().Replace(text, "");
}

}  // namespace markup
