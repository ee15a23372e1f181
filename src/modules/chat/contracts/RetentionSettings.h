#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace modules::chat {

// How long sessions are kept and how large the attachment cache grows, read from what people type.
class RetentionSettings {
 public:
  static constexpr std::int32_t MaxKeepDays = 36500;
  static constexpr std::int32_t MaxCacheMb = 524288;

  // "forever" or "never" → 0; otherwise the first number in days, weeks, months (30 days) or years
  // (365 days), within 0 … 36500. The fallback for an empty text or one without a non-negative number.
  static std::int32_t ParseKeepDays(std::optional<std::string_view> text, std::int32_t fallback);
  // The first number in megabytes, or gigabytes when the text says "gb"; within 0 … 524288.
  static std::int32_t ParseCacheMb(std::optional<std::string_view> text, std::int32_t fallback);
  // "forever", or the number and " days".
  static std::string DescribeKeep(std::int32_t days);
  // Whole gigabytes as "2 GB", anything else as "1536 MB".
  static std::string DescribeCache(std::int32_t megabytes);
};

}  // namespace modules::chat
