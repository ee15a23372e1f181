#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/text/RichTextRun.h"

namespace tirsane {

// A paragraph of styled runs: bold, italic, struck through, inline code on a chip, and links that raise
// LinkClicked. Flows the runs' words to its width (or keeps source lines when Wrap is off) and takes the
// height of its lines. When Selectable, a pointer drag selects and Control+C copies; the selection text
// has single spaces between words and a line break at every line change.
class RichTextBlock : public UiElement {
 public:
  // One drawn piece of one run on one line; X is measured from the element's left edge.
  struct Segment {
    std::string Text;
    int RunIndex = 0;
    int Line = 0;
    float X = 0;
    float Width = 0;

    bool operator==(const Segment&) const = default;
    std::string ToString() const;
  };

  const RichTextRuns& Runs() const { return runs_; }
  // Always lays out again and clears the selection, even for an equal list.
  void SetRuns(RichTextRuns value);
  // The runs' texts concatenated.
  const std::string& Text() const { return text_; }
  // The current text does nothing (the selection stays); otherwise one unstyled run, or none.
  void SetText(std::string value);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value);
  bool Wrap() const { return wrap_; }
  void SetWrap(bool value);
  // Colour of runs without their own; none is the theme's TextMuted.
  const std::optional<gfx::Color>& Color() const { return color_; }
  void SetColor(std::optional<gfx::Color> value) { Assign(color_, value); }
  // Line height as a multiple of the font size.
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float value) { Assign(lineSpacing_, value); }
  bool Selectable() const { return selectable_; }
  // Also makes the block focusable, so that it can receive Control+C; off ends any selection.
  void SetSelectable(bool value);

  std::string SelectedText() const;
  bool HasSelection() const { return !SelectedText().empty(); }
  int LineCountForTest() const { return lineCount_; }
  float LineHeight() const;

  // Raised with the link's address when a link is clicked.
  base::Event<std::string> LinkClicked;

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  friend class RichTextBlockTestApi;

  gfx::Font FontFor(RichTextStyle style) const;
  float ChipClearance(int runIndex, int line, float x) const;
  void Flow(float width, float scale);
  int IndexAt(gfx::Point point) const;
  std::optional<std::string> LinkAt(gfx::Point point) const;

  RichTextRuns runs_;
  std::string text_;
  float fontSize_ = 13;
  bool wrap_ = true;
  std::optional<gfx::Color> color_;
  float lineSpacing_ = 1.5f;
  bool selectable_ = false;

  std::vector<Segment> segments_;
  // Where each segment starts in the selection text, and that text (UTF-8; indices count UTF-16 units).
  std::vector<int> segmentStarts_;
  std::string selectionText_;
  int lineCount_ = 0;
  float flowWidth_ = -1;
  float flowScale_ = 0;
  int anchor_ = -1;
  int activeEnd_ = -1;
  std::optional<std::string> pressedLink_;
};

}  // namespace tirsane
