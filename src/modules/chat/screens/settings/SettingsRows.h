#pragma once

#include <memory>
#include <string>

namespace tirsane {
class Label;
class TextBlock;
class TextBox;
class ToggleSwitch;
}  // namespace tirsane

namespace modules::chat {

// The row builders every category of the settings page shares. Captions and hints take the theme's
// colour at the next frame, so a theme switch made anywhere never changes them off the frame.
class SettingsRows {
 public:
  static std::shared_ptr<tirsane::Label> FieldLabel(std::string text);
  static std::shared_ptr<tirsane::Label> SectionLabel(std::string text);
  static std::shared_ptr<tirsane::TextBlock> Caption(std::string text);
  static std::shared_ptr<tirsane::TextBlock> Hint(std::string text);
  static std::shared_ptr<tirsane::TextBox> LimitBox(std::string text);
  static std::shared_ptr<tirsane::ToggleSwitch> Switch(std::string text, bool on, float height = 26);
  // Places a wrapping caption and returns its bottom edge; it is at least 16 high.
  static float ArrangeCaption(tirsane::TextBlock& caption, float x, float y, float width);
};

}  // namespace modules::chat
