/*
 * Reads typed limits by taking the first number and looking for unit words anywhere in the text,
 * ignoring case, and turns stored limits back into words. Zero days stands for no limit in both
 * directions.
 */
#include "modules/chat/contracts/RetentionSettings.h"

#include "base/Text.h"
#include "modules/chat/contracts/Numeric.h"

namespace modules::chat {
namespace {

bool Says(std::string_view text, std::string_view word) {
  return base::Contains(text, word, base::StringComparison::OrdinalIgnoreCase);
}

}  // namespace

std::int32_t RetentionSettings::ParseKeepDays(std::optional<std::string_view> text, std::int32_t fallback) {
  const std::string trimmed = base::Trim(text.value_or(""));
  if (trimmed.empty()) return fallback;
  // Checked before the number, so "never, not 30 days" gives 0 rather than 30.
  if (Says(trimmed, "forever") || Says(trimmed, "never")) return 0;
  const auto number = Numeric::FirstNumber(trimmed);
  if (!number || *number < 0) return fallback;
  double days = *number;
  if (Says(trimmed, "year"))
    days *= 365;
  else if (Says(trimmed, "month"))
    days *= 30;
  else if (Says(trimmed, "week"))
    days *= 7;
  // "2 weeks" gives 14; "1,5 years" gives 547.5, which rounds to 548; "200 years" is held at
  // 36500.
  return Numeric::RoundClamp(days, 0, MaxKeepDays);
}

std::int32_t RetentionSettings::ParseCacheMb(std::optional<std::string_view> text, std::int32_t fallback) {
  const std::string trimmed = base::Trim(text.value_or(""));
  const auto number = Numeric::FirstNumber(trimmed);
  if (!number || *number < 0) return fallback;
  // "about 1,5 GB" gives 1536; a number without "gb" is taken as megabytes.
  const double megabytes = Says(trimmed, "gb") ? *number * 1024 : *number;
  return Numeric::RoundClamp(megabytes, 0, MaxCacheMb);
}

std::string RetentionSettings::DescribeKeep(std::int32_t days) {
  return days <= 0 ? "forever" : std::to_string(days) + " days";
}

std::string RetentionSettings::DescribeCache(std::int32_t megabytes) {
  // The first test keeps 0 as "0 MB", since 0 also divides evenly by 1024.
  if (megabytes < 1024 || megabytes % 1024 != 0) return std::to_string(megabytes) + " MB";
  return std::to_string(megabytes / 1024) + " GB";
}

}  // namespace modules::chat
