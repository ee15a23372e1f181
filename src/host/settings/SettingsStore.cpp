/*
 * Keeps setting values in layers and resolves a read by taking the first layer that holds the key.
 * Set and SetLanguageValue both write through Put, where no value means removal. Get does the
 * resolving, and the typed reads convert what it returns, using the parsers at the top for values
 * kept as text. SourceOf walks the same layers to name the one that answered. Category notes live
 * apart from the values and have their own event.
 */
#include "host/settings/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "host/settings/SettingsSchema.h"

namespace host {

namespace {

// The white space number parsing skips at either end: tab to carriage return, and the blank.
bool IsNumberWhite(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimNumberWhite(std::string_view text) {
  while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
  return text;
}

// A whole number with optional white space around it and a leading sign, as the invariant culture
// reads it; nothing for anything else, overflow included.
std::optional<std::int32_t> ParseInt(std::string_view text) {
  // Examples: " -42 " gives -42; "4 2", "1,000" and "+" give nothing.
  text = TrimNumberWhite(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    magnitude = magnitude * 10 + (c - '0');
    // The limit is 2^31, one more than the largest int32, because the sign is not applied yet:
    // "-2147483648" must get through. Checking at each digit also keeps the 64-bit magnitude from
    // overflowing on long input.
    if (magnitude > std::int64_t{1} << 31) return std::nullopt;
  }
  std::int64_t value = negative ? -magnitude : magnitude;
  // Catches the one magnitude the loop lets through that fits only when negative: "2147483648"
  // ends here.
  if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

// A floating-point number as the invariant culture reads it: white space around it, a sign, group
// separators among the whole digits, a decimal point, an exponent, or one of the named non-finite
// values.
std::optional<double> ParseDouble(std::string_view text) {
  text = TrimNumberWhite(text);
  bool negative = false;
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  // Infinity is compared without its sign, so "-Infinity" works; NaN is compared with the whole
  // text, so "-NaN" falls through and is refused for having no digits.
  if (base::EqualsOrdinalIgnoreCase(body, "Infinity") || body == "\u221E")
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  if (base::EqualsOrdinalIgnoreCase(text, "NaN")) return std::numeric_limits<double>::quiet_NaN();

  // The number is rebuilt in the form std::from_chars accepts: it takes a leading minus but no
  // leading plus, and no group separators. "+1,234.5" becomes "1234.5".
  std::string plain = negative ? "-" : "";
  std::size_t i = 0;
  int digits = 0;
  // Where the first significant digit sits, to tell an overflow from an underflow.
  long magnitude = 0;
  bool significant = false;
  for (; i < body.size() && ((body[i] >= '0' && body[i] <= '9') || body[i] == ','); ++i) {
    if (body[i] == ',') continue;
    plain += body[i];
    ++digits;
    significant = significant || body[i] != '0';
    // Counts whole digits from the first non-zero one: "00123" gives 3.
    if (significant) ++magnitude;
  }
  if (i < body.size() && body[i] == '.') {
    plain += body[i++];
    for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i, ++digits) {
      plain += body[i];
      // Zeros between the point and the first significant digit count downwards: "0.005" gives -2.
      if (!significant && body[i] == '0') --magnitude;
      significant = significant || body[i] != '0';
    }
  }
  // Refuses an empty text, a lone sign, "." and "e5", which have no digit before the exponent.
  if (digits == 0) return std::nullopt;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    plain += body[i++];
    bool negativeExponent = false;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
      negativeExponent = body[i] == '-';
      plain += body[i++];
    }
    std::size_t exponentStart = i;
    long exponent = 0;
    for (; i < body.size() && body[i] >= '0' && body[i] <= '9'; ++i) {
      plain += body[i];
      // Capped so that a very long exponent cannot overflow. The cap affects only the magnitude
      // estimate; the digits themselves go into the rebuilt text unchanged.
      exponent = std::min(exponent * 10 + (body[i] - '0'), 100000L);
    }
    // An exponent mark needs at least one digit after it: "1e" and "1e+" are refused.
    if (i == exponentStart) return std::nullopt;
    magnitude += negativeExponent ? -exponent : exponent;
  }
  // Anything left over, as in "12px", makes the whole text invalid.
  if (i != body.size()) return std::nullopt;
  double value = 0;
  auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (end != plain.data() + plain.size()) return std::nullopt;
  // Out of range reads as zero or the infinity of its sign rather than failing.
  if (error == std::errc::result_out_of_range) {
    // std::from_chars reports both extremes with the same error and leaves the value untouched, so
    // the magnitude decides. "1e-400" has 1 - 400 = -399 and reads as zero; "-1e400" has 1 + 400 =
    // 401 and reads as negative infinity.
    if (magnitude <= 0) return negative ? -0.0 : 0.0;
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

// Drops the decimals towards zero (-2.9 gives -2) and clamps to the int32 range. The checks must
// come before the cast, since casting NaN or an out-of-range double to an integer is undefined
// behaviour.
std::int32_t SaturatingTruncate(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
  if (value < -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(std::trunc(value));
}

}  // namespace

// Orders language ids so that "CSharp" and "csharp" share one layer. Setting keys inside a layer
// remain case-sensitive.
bool SettingsStore::IgnoreCaseLess::operator()(std::string_view a, std::string_view b) const {
  return base::CompareOrdinalIgnoreCase(a, b) < 0;
}

SettingsStore::SettingsStore(std::shared_ptr<const SettingsSchema> schema) : schema_(std::move(schema)) {
  if (!schema_) throw base::ArgumentNullException("schema");
}

void SettingsStore::Put(Layer& layer, std::string_view key, std::optional<SettingValue> value) {
  // Erasing the entry lets the next read fall through to the layer below, and in the end to the
  // Default.
  if (!value) {
    if (auto it = layer.find(key); it != layer.end()) layer.erase(it);
    return;
  }
  layer.insert_or_assign(std::string(key), std::move(*value));
}

void SettingsStore::Set(std::string_view key, std::optional<SettingValue> value, SettingScope scope) {
  Put(scope == SettingScope::Workspace ? workspace_ : user_, key, std::move(value));
  changed_.Invoke();
}

void SettingsStore::SetLanguageValue(std::string_view language, std::string_view key,
                                     std::optional<SettingValue> value) {
  auto it = languages_.find(language);
  if (it == languages_.end()) {
    // Removing from a language that has no layer must not create an empty one.
    if (!value) return;
    it = languages_.emplace(std::string(language), Layer{}).first;
  }
  Put(it->second, key, std::move(value));
}

// The pointer leads into the layer's map and lasts only until that entry is removed, so Get hands
// out a copy.
const SettingValue* SettingsStore::FromLanguage(std::string_view key,
                                                std::optional<std::string_view> language) const {
  if (!language) return nullptr;
  auto layer = languages_.find(*language);
  if (layer == languages_.end()) return nullptr;
  auto it = layer->second.find(key);
  return it == layer->second.end() ? nullptr : &it->second;
}

std::optional<SettingValue> SettingsStore::Get(std::string_view key,
                                               std::optional<std::string_view> language) const {
  // SourceOf repeats this order; a change to one must be made in the other, or a value would be
  // shown under the wrong source.
  if (const auto* value = FromLanguage(key, language)) return *value;
  if (auto it = workspace_.find(key); it != workspace_.end()) return it->second;
  if (auto it = user_.find(key); it != user_.end()) return it->second;
  if (auto definition = schema_->Find(key)) return definition->Default;
  return std::nullopt;
}

std::string_view SettingsStore::SourceOf(std::string_view key,
                                         std::optional<std::string_view> language) const {
  if (FromLanguage(key, language)) return "Language";
  if (workspace_.contains(key)) return "Workspace";
  if (user_.contains(key)) return "User";
  return "Default";
}

// Text counts as true only when it is "true", ignoring case and surrounding white space; "1" and
// "yes" are false. Stored numbers are false as well, even 1.
bool SettingsStore::GetBool(std::string_view key, std::optional<std::string_view> language) const {
  auto value = Get(key, language);
  if (!value) return false;
  if (const bool* b = std::get_if<bool>(&*value)) return *b;
  if (const std::string* text = std::get_if<std::string>(&*value)) {
    std::string trimmed = base::Trim(*text);
    return base::EqualsOrdinalIgnoreCase(trimmed, "true");
  }
  return false;
}

std::int32_t SettingsStore::GetInt(std::string_view key, std::optional<std::string_view> language) const {
  auto value = Get(key, language);
  if (!value) return 0;
  return std::visit(
      [](const auto& v) -> std::int32_t {
        using T = std::decay_t<decltype(v)>;
        // An int64 keeps its low 32 bits, so 4294967297 reads as 1, whereas a double is clamped:
        // 4294967297.0 reads as 2147483647.
        if constexpr (std::is_same_v<T, std::int32_t>)
          return v;
        else if constexpr (std::is_same_v<T, std::int64_t>)
          return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(v)));
        else if constexpr (std::is_same_v<T, double>)
          return SaturatingTruncate(v);
        else if constexpr (std::is_same_v<T, std::string>)
          return ParseInt(v).value_or(0);
        else
          return 0;
      },
      *value);
}

double SettingsStore::GetDouble(std::string_view key, std::optional<std::string_view> language) const {
  auto value = Get(key, language);
  if (!value) return 0;
  return std::visit(
      [](const auto& v) -> double {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, double>)
          return v;
        else if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t>)
          return static_cast<double>(v);
        else if constexpr (std::is_same_v<T, std::string>)
          return ParseDouble(v).value_or(0);
        else
          return 0;
      },
      *value);
}

std::string SettingsStore::GetString(std::string_view key, std::optional<std::string_view> language) const {
  auto value = Get(key, language);
  return value ? SettingValueText(*value) : std::string();
}

void SettingsStore::SetCategoryNote(std::string_view category, std::optional<std::string> sentence) {
  auto found = notes_.find(category);
  if (!sentence) {
    if (found == notes_.end()) return;
    notes_.erase(found);
  } else if (found == notes_.end()) {
    notes_.emplace(std::string(category), std::move(*sentence));
  } else {
    // The event is raised only for a real change, so an owner may repeat the same sentence without
    // causing work for the listeners. An empty sentence still counts as a note.
    if (found->second == *sentence) return;
    found->second = std::move(*sentence);
  }
  notesChanged_.Invoke();
}

std::optional<std::string> SettingsStore::CategoryNote(std::string_view category) const {
  auto found = notes_.find(category);
  if (found == notes_.end()) return std::nullopt;
  return found->second;
}

}  // namespace host
