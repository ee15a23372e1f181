#pragma once

#include <cstdint>
#include <string>

namespace modules::chat {

// The longest skill description the front-matter rules accept; the composition sets it from those
// rules before the skills screens are shown.
inline std::int32_t SkillDescriptionLimit = 1024;

class SkillText {
 public:
  // Shortens a text to a width by an estimate of its characters' width, ending it with "…".
  static std::string Fit(const std::string& text, float width, float fontSize);
  // The length the skills screens count: UTF-16 code units.
  static std::int32_t Length(const std::string& text);
};

}  // namespace modules::chat
