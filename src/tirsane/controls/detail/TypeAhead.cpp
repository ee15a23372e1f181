#include "tirsane/controls/detail/TypeAhead.h"

#include "base/Text.h"
#include "base/Utf16.h"

namespace tirsane::detail {

namespace {

// One letter typed again and again: "eee" steps through the options that start with "e".
bool OneLetterRepeated(const std::string& typed) {
  if (typed.empty()) return false;
  std::size_t offset = 0;
  const char32_t first = base::DecodeUtf8(typed, offset);
  const std::size_t width = offset;
  if (typed.size() % width != 0) return false;
  for (std::size_t at = width; at < typed.size(); at += width)
    if (typed.compare(at, width, typed, 0, width) != 0) return false;
  return first != 0;
}

}  // namespace

bool TypeAhead::Typing(Clock::time_point now) const {
  return !typed_.empty() && now - last_ < Pause;
}

std::optional<std::size_t> TypeAhead::Type(const std::u16string& units, std::size_t count,
                                           std::optional<std::size_t> from, const TextOf& text,
                                           const Selectable& selectable, Clock::time_point now) {
  if (!Typing(now)) typed_.clear();
  std::u16string kept;
  for (char16_t unit : units) {
    if (unit < 0x20 || unit == 0x7f) continue;
    // A space only counts inside a word being typed: alone it chooses.
    if (unit == u' ' && typed_.empty() && kept.empty()) continue;
    kept.push_back(unit);
  }
  if (kept.empty()) return std::nullopt;
  typed_ += base::ToLowerInvariant(base::Utf16ToUtf8(kept));
  last_ = now;
  if (count == 0) return std::nullopt;

  std::string prefix = typed_;
  std::size_t start = from && *from < count ? *from : 0;
  if (OneLetterRepeated(typed_)) {
    std::size_t offset = 0;
    base::DecodeUtf8(typed_, offset);
    prefix = typed_.substr(0, offset);
    // The same letter moves on; the first one starts at the highlighted option's neighbour.
    if (from && *from < count) start = (*from + 1) % count;
  }
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t i = (start + n) % count;
    // The text first: over a menu's source, asking whether an option can be chosen makes it.
    if (base::ToLowerInvariant(text(i)).starts_with(prefix) && (!selectable || selectable(i))) return i;
  }
  return std::nullopt;
}

}  // namespace tirsane::detail
