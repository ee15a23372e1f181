/*
 * Turns stored settings or a preset name into spacing values, and derives heading and code-block
 * spacing from them on each call. One preset table serves both directions, from name to values and
 * from values back to name, so the two lookups cannot disagree. Nothing derived is stored, so
 * changing a base value can leave no stale spacing behind.
 */
#include "modules/chat/contracts/ChatDensity.h"

#include <array>
#include <cmath>

#include "base/RecordText.h"
#include "base/RoundTrip.h"
#include "modules/chat/contracts/ChatSettingsData.h"

namespace modules::chat {
namespace {

struct NamedPreset {
  std::string_view Name;
  ChatDensity Density;
};

constexpr std::array<NamedPreset, 3> Presets{{
    {"Compact", {1.4f, 6, 4, 12}},
    {"Comfortable", {1.55f, 10, 6, 18}},
    {"Relaxed", {1.7f, 14, 8, 24}},
}};

}  // namespace

ChatDensity ChatDensity::Of(const ChatSettingsData& settings) {
  return {settings.LineHeight, settings.ParagraphSpacing, settings.ListItemSpacing, settings.MessageSpacing};
}

std::optional<ChatDensity> ChatDensity::Preset(std::string_view name) {
  // The comparison is case-sensitive, so "compact" finds nothing.
  for (const auto& preset : Presets)
    if (preset.Name == name) return preset.Density;
  return std::nullopt;
}

float ChatDensity::HeadingSpacingAbove() const {
  return std::nearbyint(ParagraphSpacing * 2);
}

float ChatDensity::HeadingSpacingBelow() const {
  // With Compact's paragraph spacing of 6 this is 4.2, rounded to 4; Relaxed's 14 gives 9.8,
  // rounded to 10.
  return std::nearbyint(ParagraphSpacing * 0.7f);
}

float ChatDensity::CodeBlockSpacing() const {
  return std::nearbyint(MessageSpacing * 0.67f);
}

std::string ChatDensity::PresetName() const {
  // Floats are compared exactly, so a line height even slightly off 1.4f makes Compact's other
  // values "Custom".
  for (const auto& preset : Presets)
    if (preset.Density == *this) return std::string(preset.Name);
  return "Custom";
}

std::string ChatDensity::ToString() const {
  return base::RecordText("ChatDensity")
      .Add("LineHeight", base::FormatRoundTrip(LineHeight))
      .Add("ParagraphSpacing", base::FormatRoundTrip(ParagraphSpacing))
      .Add("ListItemSpacing", base::FormatRoundTrip(ListItemSpacing))
      .Add("MessageSpacing", base::FormatRoundTrip(MessageSpacing))
      .Add("HeadingSpacingAbove", base::FormatRoundTrip(HeadingSpacingAbove()))
      .Add("HeadingSpacingBelow", base::FormatRoundTrip(HeadingSpacingBelow()))
      .Add("CodeBlockSpacing", base::FormatRoundTrip(CodeBlockSpacing()))
      .Add("PresetName", PresetName())
      .Build();
}

}  // namespace modules::chat
