#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/text/TextEditModel.h"

namespace tirsane {

// A single-line text input: caret, pointer and keyboard selection, clipboard keys, a placeholder while
// empty and unfocused, and horizontal scrolling that keeps the caret in view. Positions are UTF-16
// code units into Text; no caret move, deletion or hit test ever lands inside a surrogate pair.
// A long text is measured and drawn only in a window of it around the caret, so that drawing, typing
// and moving cost what they do for a short one.
class TextBox : public UiElement {
 public:
  // Ranges (start, length) of the displayed text to mark with a band.
  using HighlightFunction = std::function<std::vector<std::pair<int, int>>(const std::string&)>;
  using KeyFilterFunction = std::function<bool(const KeyEvent&)>;

  TextBox();

  const std::string& Text() const { return model_.Text(); }
  // An equal text does nothing; otherwise the caret is clamped, the selection collapses onto it and
  // TextChanged is raised.
  void SetText(std::string value);
  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string value) { Assign(placeholder_, std::move(value)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  // Takes the standard control height of 28 and leaves the width to the container.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  // None is the theme's medium radius.
  const std::optional<float>& CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(std::optional<float> value) { Assign(cornerRadius_, value); }
  // None is AppBackground.
  const std::optional<gfx::Color>& Background() const { return background_; }
  void SetBackground(std::optional<gfx::Color> value) { Assign(background_, value); }
  // None is the theme's Text.
  const std::optional<gfx::Color>& TextColor() const { return textColor_; }
  void SetTextColor(std::optional<gfx::Color> value) { Assign(textColor_, value); }
  const HighlightFunction& HighlightSpans() const { return highlightSpans_; }
  void SetHighlightSpans(HighlightFunction value) { Assign(highlightSpans_, std::move(value)); }
  // None is Accent at alpha 56.
  const std::optional<gfx::Color>& HighlightColor() const { return highlightColor_; }
  void SetHighlightColor(std::optional<gfx::Color> value) { Assign(highlightColor_, value); }
  // Offered every key first; true consumes it.
  const KeyFilterFunction& KeyFilter() const { return keyFilter_; }
  void SetKeyFilter(KeyFilterFunction value) { Assign(keyFilter_, std::move(value)); }
  std::int32_t CaretIndex() const { return model_.Caret(); }
  std::int32_t SelectionAnchor() const { return model_.Anchor(); }
  // From the start of the drawn window of the text (the text's start, unless it is long).
  float ScrollOffset() const { return scroll_; }
  // The first and one past the last code unit of the drawn window, as last drawn.
  std::pair<int, int> DrawnRange() const;

  // Raised after every change of Text, with the new text.
  base::Event<std::string> TextChanged;
  // Raised when Enter is pressed, with Text; with no handler the box leaves Enter unhandled.
  base::Event<std::string> Submitted;

  // What the derived boxes override: padding, the text shown, chrome and placeholder.
  virtual float PaddingLeft() const { return 10; }
  virtual float PaddingRight() const { return 10; }
  virtual std::string DisplayText() const { return model_.Text(); }
  // Code units [start, start + count) of DisplayText, which is always as long as Text in code units.
  virtual std::string DisplayRange(int start, int count) const;
  virtual bool DrawChrome() const { return true; }
  virtual std::optional<std::string> PlaceholderToDraw(const gfx::Font& font, float availableWidth) const;

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  bool OnKeyDown(const KeyEvent& e) override;
  bool DrawsOwnFocus() const override { return true; }
  void OnTextInput(char16_t character) override;

  // The caret index nearest an x in scene coordinates.
  int IndexAtX(float x) const;

 protected:
  gfx::Font MakeFont() const;
  // Caret and anchor to `index` (clamped, snapped out of a pair) and the blink restarted.
  void MoveCaretTo(int index);
  void RestartBlink() { blink_ = 0; }
  void CollapseSelection() { model_.SetCaret(model_.Caret(), false); }
  bool HasSelection() const { return model_.HasSelection(); }

 private:
  // The window of the display that is measured and drawn: all of it for a text of up to kWindow code
  // units, else about kWindow units around the caret, never splitting a pair.
  struct Window {
    int Start = 0;
    int End = 0;
    std::string Text;
  };
  static constexpr int kWindow = 1024;

  void SetCaret(int index, bool extend);
  Window WindowAt(int start) const;
  // Moves the window along once the caret nears its edge, keeping the view where it was.
  Window FollowCaret(const gfx::Font& font);
  void UpdateScroll(const gfx::Font& font, const Window& window);

  TextEditModel model_;
  std::string placeholder_;
  float fontSize_ = 13;
  bool autoSize_ = false;
  std::optional<float> cornerRadius_;
  std::optional<gfx::Color> background_;
  std::optional<gfx::Color> textColor_;
  HighlightFunction highlightSpans_;
  std::optional<gfx::Color> highlightColor_;
  KeyFilterFunction keyFilter_;

  float scroll_ = 0;
  int windowStart_ = 0;
  float blink_ = 0;
};

}  // namespace tirsane
