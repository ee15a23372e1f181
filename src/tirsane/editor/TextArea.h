#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/TextSpan.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/text/EditSnapshot.h"
#include "tirsane/text/TextEditModel.h"
#include "tirsane/text/TextRow.h"

namespace tirsane {

// The multi-line plain-text editor: "\n" between lines, a caret and a selection in UTF-16 code units,
// visual rows (soft-wrapped when asked), typing with bracket pairing and automatic indentation, clipboard
// keys, and an undo history of coalesced snapshots. Colouring, highlights, underlines, a line-number
// gutter with breakpoint dots, indentation guides, whitespace dots and a ruler are drawn on request.
// No caret move, deletion, hit test or wrap splits a surrogate pair.
class TextArea : public UiElement {
 public:
  using Row = TextRow;
  using HighlighterFunction = std::function<std::vector<TextSpan>(const std::string&)>;
  using KeyFilterFunction = std::function<bool(const KeyEvent&)>;
  using CharFilterFunction = std::function<bool(char16_t)>;

  TextArea();

  const std::string& Text() const { return model_.Text(); }
  // An equal text does nothing; otherwise the caret and anchor become min(caret, length), both
  // histories are cleared and TextChanged is raised.
  void SetText(std::string value);
  std::int32_t CaretIndex() const { return model_.Caret(); }
  // Clamped; the selection collapses onto it and the view brings it into sight at the next frame.
  void SetCaretIndex(std::int32_t value);
  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string value) { Assign(placeholder_, std::move(value)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  bool Monospace() const { return monospace_; }
  void SetMonospace(bool value) { Assign(monospace_, value); }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool value) { Assign(wordWrap_, value); }
  bool ShowLineNumbers() const { return showLineNumbers_; }
  void SetShowLineNumbers(bool value) { Assign(showLineNumbers_, value); }
  // Enter keeps the line's indentation and opens a level after "{".
  bool AutoIndent() const { return autoIndent_; }
  void SetAutoIndent(bool value) { Assign(autoIndent_, value); }
  const std::string& IndentUnit() const { return indentUnit_; }
  void SetIndentUnit(std::string value) { Assign(indentUnit_, std::move(value)); }
  bool AutoCloseBrackets() const { return autoCloseBrackets_; }
  void SetAutoCloseBrackets(bool value) { Assign(autoCloseBrackets_, value); }
  bool ShowIndentGuides() const { return showIndentGuides_; }
  void SetShowIndentGuides(bool value) { Assign(showIndentGuides_, value); }
  bool RenderWhitespace() const { return renderWhitespace_; }
  void SetRenderWhitespace(bool value) { Assign(renderWhitespace_, value); }
  // A vertical rule that many space widths right of the text start; 0 is off.
  std::int32_t RulerColumn() const { return rulerColumn_; }
  void SetRulerColumn(std::int32_t value) { Assign(rulerColumn_, value); }
  bool HighlightCurrentLine() const { return highlightCurrentLine_; }
  void SetHighlightCurrentLine(bool value) { Assign(highlightCurrentLine_, value); }
  // A busy look (disabled surface, placeholder kept) that still takes every keystroke.
  bool Dimmed() const { return dimmed_; }
  void SetDimmed(bool value) { Assign(dimmed_, value); }
  // Three rows of text plus padding high; the width is the container's.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  // Syntax colouring over the whole text, in absolute UTF-16 offsets; run once after each change.
  const HighlighterFunction& Highlighter() const { return highlighter_; }
  void SetHighlighter(HighlighterFunction value);
  // Wavy underlines in each span's colour.
  const std::vector<TextSpan>& Underlines() const { return underlines_; }
  void SetUnderlines(std::vector<TextSpan> value) { Assign(underlines_, std::move(value)); }
  // Background fills behind the text.
  const std::vector<TextSpan>& Highlights() const { return highlights_; }
  void SetHighlights(std::vector<TextSpan> value) { Assign(highlights_, std::move(value)); }
  // 0-based lines marked with a dot in the gutter (shown with line numbers only).
  const std::set<int>& BreakpointLines() const { return breakpointLines_; }
  void SetBreakpointLines(std::set<int> value) { Assign(breakpointLines_, std::move(value)); }
  // Offered every key first; true consumes it.
  const KeyFilterFunction& KeyFilter() const { return keyFilter_; }
  void SetKeyFilter(KeyFilterFunction value) { Assign(keyFilter_, std::move(value)); }
  // Offered every typed printable code unit first; true consumes it.
  const CharFilterFunction& CharFilter() const { return charFilter_; }
  void SetCharFilter(CharFilterFunction value) { Assign(charFilter_, std::move(value)); }

  std::string SelectedText() const;
  // Something is selected and its ends lie on different lines.
  bool HasMultilineSelection() const;
  // The rows the text lays out in at the current width, and the width the text column gets.
  std::int32_t VisualRowCount() const { return static_cast<std::int32_t>(EnsureRows(EditorFont()).size()); }
  float TextColumnWidth() const { return TextColumnWidth(EditorFont()); }
  std::int32_t SelectionStartIndex() const { return model_.SelectionStart(); }
  std::int32_t SelectionEndIndex() const { return model_.SelectionEnd(); }
  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  float ScrollOffset() const { return scroll_; }

  base::Event<std::string> TextChanged;
  // A typed code unit that was inserted or handled by bracket pairing.
  base::Event<char16_t> CharTyped;
  // A press in the line-number gutter, with the 0-based line of the pressed row.
  base::Event<int> GutterClicked;
  base::Event<gfx::Point> HoverMoved;
  base::Event<> HoverLeft;

  void Update(float elapsedSeconds) override;
  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnFocusGained() override;
  void OnFocusLost() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerMove(const PointerEvent& e) override;
  void OnPointerLeave() override;
  using UiElement::OnScroll;
  bool OnScroll(float deltaY, float deltaX) override;
  void OnTextInput(char16_t character) override;
  bool OnKeyDown(const KeyEvent& e) override;
  bool DrawsOwnFocus() const override { return true; }

 private:
  friend class TextAreaTestAccess;
  enum class SnapshotKind { None = 0, Typing = 1, Deletion = 2, Structural = 3 };

  // Editing (TextArea.cpp).
  int Length() const { return model_.Length(); }
  void OnEdited();
  void TakeSnapshot(SnapshotKind kind);
  void SetCaret(int index, bool extend);
  void MoveHorizontally(bool right, const KeyEvent& e);
  void MoveVertically(int direction, bool extend);
  int LineOf(int index) const;
  int LineEnd(int line) const;
  bool PairBracket(char16_t c);
  void SmartNewline();
  void InsertTyped(std::u16string_view units);

  // Geometry and drawing (TextAreaView.cpp).
  gfx::Font EditorFont() const;
  float RowHeight(const gfx::Font& font) const;
  float GutterWidth(const gfx::Font& font) const;
  float TextX(const gfx::Font& font) const;
  float TextColumnWidth(const gfx::Font& font) const;
  // The cached rows were made for this font and the current width and wrap.
  bool RowsMatch(const gfx::Font& font) const;
  const std::vector<TextRow>& EnsureRows(const gfx::Font& font) const;
  const std::vector<TextSpan>& EnsureSpans() const;
  float ContentHeight(const gfx::Font& font) const;
  float ViewportHeight() const { return Bounds().Height() - 20; }
  float MaxScroll(const gfx::Font& font) const;
  int IndexAtPoint(gfx::Point point, const gfx::Font& font) const;
  int RowAtY(float y, const gfx::Font& font) const;
  void FollowCaret(const gfx::Font& font);
  void DrawText(gfx::Canvas& canvas, const gfx::Font& font);
  void DrawRow(gfx::Canvas& canvas, const gfx::Font& font, const TextRow& row, float top, float rowHeight);
  void DrawPlaceholder(gfx::Canvas& canvas, const gfx::Font& font);

  TextEditModel model_{[this] { OnEdited(); }};
  std::string placeholder_;
  float fontSize_ = 13;
  bool monospace_ = false;
  bool wordWrap_ = false;
  bool showLineNumbers_ = false;
  bool autoIndent_ = false;
  std::string indentUnit_ = "    ";
  bool autoCloseBrackets_ = false;
  bool showIndentGuides_ = false;
  bool renderWhitespace_ = false;
  std::int32_t rulerColumn_ = 0;
  bool highlightCurrentLine_ = false;
  bool dimmed_ = false;
  bool autoSize_ = false;
  HighlighterFunction highlighter_;
  std::vector<TextSpan> underlines_;
  std::vector<TextSpan> highlights_;
  std::set<int> breakpointLines_;
  KeyFilterFunction keyFilter_;
  CharFilterFunction charFilter_;

  float blink_ = 0;
  float scroll_ = 0;
  // The view brings the caret's row into sight at the next frame after the caret or the text changed,
  // and only then, so the wheel scrolls freely in between.
  bool followCaret_ = false;
  bool gutterPress_ = false;
  SnapshotKind lastKind_ = SnapshotKind::None;
  std::vector<EditSnapshot> undo_;
  std::vector<EditSnapshot> redo_;
  std::vector<int> lineStarts_{0};
  // Bumped on every change of the text; the row and span caches name the revision they were built for.
  std::uint64_t revision_ = 0;

  struct RowCache {
    std::vector<TextRow> Rows;
    std::uint64_t Revision = ~std::uint64_t{0};
    bool Wrapped = false;
    float Width = 0;
    float FontSize = 0;
    std::uint32_t TypefaceId = 0;
  };
  mutable RowCache rows_;
  mutable std::vector<TextSpan> spans_;
  // Running maximum of the span ends, so a row finds its first overlapping span by binary search.
  mutable std::vector<int> spanEndMax_;
  mutable std::uint64_t spansRevision_ = ~std::uint64_t{0};
};

}  // namespace tirsane
