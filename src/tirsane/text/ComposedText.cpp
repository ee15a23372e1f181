/*
 * Splits a template at its middle dots and joins the filled pieces into one line. Split keeps with
 * each segment the exact separator text before it, and Compose writes that separator only when the
 * segment is kept and something already stands before it.
 */
#include "tirsane/text/ComposedText.h"

#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/Utf16.h"

namespace tirsane {

namespace {

constexpr char32_t kMiddleDot = U'\u00B7';

// The byte offset where the white space ending at `end` begins.
std::size_t TrimmedEnd(std::string_view text, std::size_t start, std::size_t end) {
  std::string_view piece = text.substr(start, end - start);
  return start + piece.size() - (piece.size() - base::TrimEnd(piece).size());
}

}  // namespace

std::vector<ComposedText::Segment> ComposedText::Split(std::string_view text) {
  std::vector<Segment> segments;
  std::string separator;
  std::size_t segmentStart = 0;
  int depth = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    std::size_t at = offset;
    char32_t cp = base::DecodeUtf8(text, offset);
    if (cp == U'{') {
      ++depth;
    } else if (cp == U'}') {
      // A stray closing brace leaves depth at 0, so later dots still separate.
      if (depth > 0) --depth;
    } else if (cp == kMiddleDot && depth == 0) {
      // In "a · b" the dot is at byte 2 and takes two bytes: end is 1, next stops at 5, the
      // separator is bytes 1 to 4 and "b" starts the next segment.
      std::size_t end = TrimmedEnd(text, segmentStart, at);
      segments.push_back({separator, std::string(text.substr(segmentStart, end - segmentStart))});
      // The separator runs from the trimmed end through the dot and the white space after it.
      std::size_t next = offset;
      while (next < text.size()) {
        std::size_t probe = next;
        if (!base::IsWhiteSpace(base::DecodeUtf8(text, probe))) break;
        next = probe;
      }
      separator = std::string(text.substr(end, next - end));
      segmentStart = next;
      offset = next;
    }
  }
  // Runs even for empty text, so the result has at least one segment.
  segments.push_back({separator, std::string(text.substr(segmentStart))});
  return segments;
}

std::string ComposedText::Compose(std::string_view templateText, const Fill& fill) {
  if (!fill) throw base::ArgumentNullException("fill");
  auto segments = Split(templateText);
  if (segments.size() == 1) return fill(templateText);
  std::string result;
  std::string last;
  bool any = false;
  for (const auto& segment : segments) {
    std::string text = base::Trim(fill(segment.Text));
    // A text equal to the last one written is dropped too: "Oslo", "", "Oslo" gives "Oslo".
    if (text.empty() || (any && text == last)) continue;
    if (any) result += segment.Separator;
    result += text;
    last = std::move(text);
    any = true;
  }
  return result;
}

}  // namespace tirsane
