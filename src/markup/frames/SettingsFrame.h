#pragma once

#include <memory>

#include "markup/frames/PatternFrameV2.h"

namespace markup {

// Lays out a settings screen: a search box over the categories on the left, one category's editors on
// the right. Choosing, searching and editing stay with the page.
class SettingsFrame {
 public:
  static std::shared_ptr<SettingsFrame> Build(std::shared_ptr<tirsane::UiElement> categories,
                                              std::shared_ptr<tirsane::UiElement> search = nullptr,
                                              std::shared_ptr<ControlRegistry> registry = nullptr);

  const std::shared_ptr<PatternFrameV2>& Frame() const { return frame_; }
  // Replaces the editors shown before: only one category is ever on screen.
  void ShowCategory(std::shared_ptr<tirsane::UiElement> editors);

 private:
  SettingsFrame() = default;
  void Fill(const char* slot, std::shared_ptr<tirsane::UiElement> content);

  std::shared_ptr<PatternFrameV2> frame_;
};

}  // namespace markup
