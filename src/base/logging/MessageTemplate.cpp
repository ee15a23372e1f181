/*
 * Parses a template once into segments, each a stretch of literal text followed by at most one
 * placeholder, and then renders values into them. The constructor scans for braces and lets
 * ParsePlaceholder judge what stands between them; whatever it refuses stays literal. Render and
 * Properties only read the result, and both bind the value at index i to the i-th placeholder.
 */
#include "base/logging/MessageTemplate.h"

#include <charconv>
#include <cstddef>
#include <optional>

namespace base {

namespace {

// Alignments this large are a typo, not a layout, and would allocate megabytes per message.
constexpr int kMaxAlignment = 1000;

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Takes the text between the braces and returns nullopt when the name is empty or the alignment is
// not a whole number within the limit.
std::optional<MessageTemplate::Placeholder> ParsePlaceholder(std::string_view inner) {
  MessageTemplate::Placeholder placeholder;
  // The format is cut off first, so it may contain commas: "Price,8:0,0" gives name "Price",
  // alignment 8 and format "0,0".
  auto formatAt = inner.find(':');
  if (formatAt != std::string_view::npos) {
    placeholder.Format = std::string(inner.substr(formatAt + 1));
    inner = inner.substr(0, formatAt);
  }
  auto alignmentAt = inner.find(',');
  if (alignmentAt != std::string_view::npos) {
    auto alignment = Trim(inner.substr(alignmentAt + 1));
    if (alignment.starts_with('+')) return std::nullopt;
    auto [end, error] =
        std::from_chars(alignment.data(), alignment.data() + alignment.size(), placeholder.Alignment);
    // from_chars stops at the first character that is no digit, so the end is compared too; "8x"
    // would otherwise pass as 8.
    if (alignment.empty() || error != std::errc() || end != alignment.data() + alignment.size() ||
        placeholder.Alignment > kMaxAlignment || placeholder.Alignment < -kMaxAlignment) {
      return std::nullopt;
    }
    inner = inner.substr(0, alignmentAt);
  }
  placeholder.Name = std::string(Trim(inner));
  if (placeholder.Name.empty()) return std::nullopt;
  return placeholder;
}

// Counts code units from the UTF-8 lead bytes and skips continuation bytes (10xxxxxx). A two-byte
// "é" counts 1; a four-byte character counts 2, the surrogate pair it takes in UTF-16.
std::size_t Utf16Length(std::string_view text) {
  std::size_t length = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;
    length += c >= 0xF0 ? 2 : 1;
  }
  return length;
}

}  // namespace

MessageTemplate::MessageTemplate(std::string_view text) : text_(text) {
  std::string literal;
  std::size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    // Doubled braces are tested before placeholders, so "{{{Name}}}" yields a literal "{", the
    // placeholder and a literal "}".
    if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
      literal += c;
      i += 2;
      continue;
    }
    if (c == '{') {
      // Looks for either brace, so a second "{" ends the attempt: in "{a{b}" the text "{a" stays
      // literal and "{b}" is the placeholder.
      auto close = text.find_first_of("{}", i + 1);
      if (close != std::string_view::npos && text[close] == '}') {
        if (auto placeholder = ParsePlaceholder(text.substr(i + 1, close - i - 1))) {
          placeholder->Text = std::string(text.substr(i, close - i + 1));
          // The index is the placeholder's position before it is added. The moved-from literal is
          // cleared below, as its content is unspecified after the move.
          segments_.push_back({std::move(literal), static_cast<int>(placeholders_.size())});
          placeholders_.push_back(std::move(*placeholder));
          literal.clear();
          i = close + 1;
          continue;
        }
      }
    }
    literal += c;
    ++i;
  }
  // Trailing text gets -1, which tells Render that no placeholder follows.
  if (!literal.empty()) segments_.push_back({std::move(literal), -1});
}

std::string MessageTemplate::Render(const std::vector<std::string>& values) const {
  std::string message;
  for (const auto& segment : segments_) {
    message += segment.literal;
    if (segment.placeholder < 0) continue;
    const auto& placeholder = placeholders_[segment.placeholder];
    if (static_cast<std::size_t>(segment.placeholder) >= values.size()) {
      message += placeholder.Text;
      continue;
    }
    const auto& value = values[segment.placeholder];
    // Alignment 5 puts three spaces before "ab", and -5 puts them after it; a longer value is
    // never cut. The parser's limit keeps the negation from overflowing.
    std::size_t width =
        static_cast<std::size_t>(placeholder.Alignment < 0 ? -placeholder.Alignment : placeholder.Alignment);
    std::size_t padding = width > Utf16Length(value) ? width - Utf16Length(value) : 0;
    if (placeholder.Alignment > 0) message.append(padding, ' ');
    message += value;
    if (placeholder.Alignment < 0) message.append(padding, ' ');
  }
  return message;
}

// A name used twice appears twice, each time with its own value.
LogProperties MessageTemplate::Properties(const std::vector<std::string>& values) const {
  LogProperties properties;
  for (std::size_t i = 0; i < placeholders_.size() && i < values.size(); ++i) {
    properties.emplace_back(placeholders_[i].Name, values[i]);
  }
  properties.emplace_back("{OriginalFormat}", text_);
  return properties;
}

}  // namespace base
