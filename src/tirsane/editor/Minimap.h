#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A narrow condensed picture of a text: one short bar per line, indented and as long as the line's
// text, so the document's shape shows at a glance. Hidden lines take no room. Read-only; it draws in
// whatever bounds its container gives it.
class Minimap : public UiElement {
 public:
  // (indent, length) of one line.
  using MeasuredLine = std::pair<int, int>;

  const std::string& Text() const { return text_; }
  // The same text again does not measure again.
  void SetText(std::string value);
  // Any thread: the lines of a text as Measure finds them.
  static std::vector<MeasuredLine> MeasureLines(std::string_view text);
  // A text whose lines were measured ahead (off the frame, for a large one).
  void SetMeasured(std::string value, std::vector<MeasuredLine> lines);
  // Line indexes not drawn; none draws every line.
  const std::optional<std::set<int>>& HiddenLines() const { return hiddenLines_; }
  void SetHiddenLines(std::optional<std::set<int>> value) { Assign(hiddenLines_, std::move(value)); }
  // One line's bar and the gap below it.
  float LineHeight() const { return lineHeight_; }
  void SetLineHeight(float value) { Assign(lineHeight_, value); }
  // One character's worth of bar.
  float CharWidth() const { return charWidth_; }
  void SetCharWidth(float value) { Assign(charWidth_, value); }

  const std::vector<MeasuredLine>& MeasuredLines() const { return lines_; }
  // The line indexes from 0 up that are not hidden.
  std::vector<int> DrawnLines() const;
  // Indent: leading spaces (tabs are not counted); length: the rest without trailing white space.
  void Measure();

  void OnDraw(gfx::Canvas& canvas) override;

 private:
  std::string text_;
  std::vector<MeasuredLine> lines_;
  std::optional<std::set<int>> hiddenLines_;
  float lineHeight_ = 3;
  float charWidth_ = 1.1f;
};

}  // namespace tirsane
