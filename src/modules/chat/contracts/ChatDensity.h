#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace modules::chat {

struct ChatSettingsData;

// The transcript's spacing, with the heading and code-block spacings derived from it.
struct ChatDensity {
  float LineHeight = 0;
  float ParagraphSpacing = 0;
  float ListItemSpacing = 0;
  float MessageSpacing = 0;

  // The spacing the settings hold.
  static ChatDensity Of(const ChatSettingsData& settings);
  // "Compact", "Comfortable" or "Relaxed", by exact name; nothing for any other.
  static std::optional<ChatDensity> Preset(std::string_view name);

  // Rounded half to even, as are the other two.
  float HeadingSpacingAbove() const;
  float HeadingSpacingBelow() const;
  float CodeBlockSpacing() const;
  // The preset these four values match exactly, else "Custom".
  std::string PresetName() const;

  bool operator==(const ChatDensity&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
