#pragma once

#include <optional>

#include "tirsane/gfx/Color.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/text/code/CodeSpan.h"

namespace tirsane {

// Read-only lines of coloured code in the fixed-pitch font, as tall as its rows; long lines are cut
// at the right edge or, with Wrap, broken at character positions onto further rows. No caret,
// selection, scrolling or input.
class CodeView : public UiElement {
 public:
  static constexpr float Padding = 12;  // left and right of the text
  static constexpr float VerticalPadding = 10;

  // What CodeLexers::Tokenize gives. Setting drops the computed wrap.
  const CodeLines& Lines() const { return lines_; }
  void SetLines(CodeLines lines);
  // Logical pixels before the typography scale.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  float LineHeight() const { return lineHeight_; }
  void SetLineHeight(float value) { Assign(lineHeight_, value); }
  bool Wrap() const { return wrap_; }
  void SetWrap(bool value);

  // The rows drawn: the wrapped rows for the current width, or Lines itself when not wrapping.
  const CodeLines& DisplayRows();
  // Brings the wrapped rows up to date for `width` and the theme's typography scale.
  void EnsureWrapped(float width);

  // The fixed colour of a span kind on a light or dark theme.
  static gfx::Color ColorOf(CodeKind kind, bool light);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;

 private:
  CodeLines lines_;
  std::optional<CodeLines> wrapped_;
  float cachedWidth_ = -1;
  float cachedScale_ = -1;
  float fontSize_ = 12.5f;
  float lineHeight_ = 19;
  bool wrap_ = false;
};

}  // namespace tirsane
