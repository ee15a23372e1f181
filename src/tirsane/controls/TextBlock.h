#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// Read-only text that wraps at spaces (inside a word only when the word alone is wider) to its own width and
// takes the height of its lines. When Selectable, a pointer drag selects and Control+C copies. Selection
// indices count UTF-16 code units of the wrapped lines joined with "\n", so every line break, wrapped or not,
// is one character.
class TextBlock : public UiElement {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string value);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value);
  bool Bold() const { return bold_; }
  void SetBold(bool value);
  // The theme's fixed-pitch face, for identifiers and codes; wins over Bold.
  bool FixedPitch() const { return fixedPitch_; }
  void SetFixedPitch(bool value);
  // None is the theme's TextMuted; a disabled block always uses TextDisabled.
  const std::optional<gfx::Color>& Color() const { return color_; }
  void SetColor(std::optional<gfx::Color> value) { Assign(color_, value); }
  // Line height as a multiple of the font size.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float value) { Assign(lineSpacing_, value); }
  // Extra pixels between user-perceived characters; 0 or less is normal spacing.
  float Tracking() const { return tracking_; }
  void SetTracking(float value) { Assign(tracking_, value); }
  // Start (and Stretch), Center or End within the element's width, per line.
  Alignment TextAlignment() const { return textAlignment_; }
  void SetTextAlignment(Alignment value) { Assign(textAlignment_, value); }
  bool Selectable() const { return selectable_; }
  // Also makes the block focusable, so that it can receive Control+C; off ends any selection.
  void SetSelectable(bool value);

  std::string SelectedText() const;
  bool HasSelection() const { return !SelectedText().empty(); }
  float LineHeight() const;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  // Only a selectable block, or one with a tooltip, takes the pointer; other text lets a press through
  // to what it stands on.
  bool HitTest(gfx::Point point) const override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  bool OnKeyDown(const KeyEvent& e) override;

  // The text as wrapped at the last layout, one entry per drawn line.
  const std::vector<std::string>& Lines() const { return lines_; }
  int LineCount() const { return static_cast<int>(lines_.size()); }

  // The selection-text index nearest a point (hit testing for drag selection).
  int IndexAt(gfx::Point point) const;

 private:
  friend class TextBlockTestApi;
  gfx::Font MakeFont() const;
  void Wrap(float width, float scale);
  float LineStartX(std::size_t line, const gfx::Font& font) const;
  std::string JoinedLines() const;

  std::string text_;
  float fontSize_ = 13;
  bool bold_ = false;
  bool fixedPitch_ = false;
  std::optional<gfx::Color> color_;
  float lineSpacing_ = 1.4f;
  float tracking_ = 0;
  Alignment textAlignment_ = Alignment::Start;
  bool selectable_ = false;

  std::vector<std::string> lines_;
  std::vector<int> lineLengths_;  // UTF-16 length of each line
  float wrapWidth_ = -1;
  float wrapScale_ = 0;
  int anchor_ = -1;
  int activeEnd_ = -1;
};

}  // namespace tirsane
