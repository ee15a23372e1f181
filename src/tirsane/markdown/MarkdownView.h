#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/Event.h"
#include "tirsane/markdown/MdAlign.h"
#include "tirsane/markdown/MdBlock.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

namespace markdown {
class MdTable;
}
class Grid;
class RichTextBlock;
class StackPanel;
class TableSurface;

// Markdown shown as a vertical stack of elements, one per top-level block: rich text for paragraphs
// and headings, a framed code surface, an accent-barred quote, marker rows for lists, a pannable grid
// for tables and a rule for breaks.
//
// Made for streamed answers: a new text is parsed again only from the first block its change can
// reach, the elements of unchanged leading blocks are kept, and a growing last paragraph, heading or
// table is updated in place, so the element being written keeps its identity and only the last block
// or two are rebuilt. Inside a scroll view only the blocks in view are laid out and drawn; the others
// keep the height they were last measured at, or an estimate until they are first shown.
class MarkdownView : public Panel {
 public:
  // The six values a density change rebuilds every block for.
  enum class Density {
    LineHeight,
    ParagraphSpacing,
    ListItemSpacing,
    HeadingSpacingAbove,
    HeadingSpacingBelow,
    CodeBlockSpacing
  };

  MarkdownView();

  const std::string& Markdown() const { return markdown_; }
  // A different text parses and reconciles.
  void SetMarkdown(std::string value);
  // The text grown by `tail`: what a stream adds. Neither the text nor a copy of it is compared, so
  // a growing answer costs the same to extend however long it is.
  void AppendMarkdown(std::string_view tail);
  // Read when a block is built; existing blocks keep their size.
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  float LineHeight() const { return lineHeight_; }
  void SetLineHeight(float value) {
    CheckDrawThread();
    SetDensity(Density::LineHeight, value);
  }
  float ParagraphSpacing() const { return paragraphSpacing_; }
  void SetParagraphSpacing(float value) {
    CheckDrawThread();
    SetDensity(Density::ParagraphSpacing, value);
  }
  float ListItemSpacing() const { return listItemSpacing_; }
  void SetListItemSpacing(float value) {
    CheckDrawThread();
    SetDensity(Density::ListItemSpacing, value);
  }
  float HeadingSpacingAbove() const { return headingSpacingAbove_; }
  void SetHeadingSpacingAbove(float value) {
    CheckDrawThread();
    SetDensity(Density::HeadingSpacingAbove, value);
  }
  float HeadingSpacingBelow() const { return headingSpacingBelow_; }
  void SetHeadingSpacingBelow(float value) {
    CheckDrawThread();
    SetDensity(Density::HeadingSpacingBelow, value);
  }
  float CodeBlockSpacing() const { return codeBlockSpacing_; }
  void SetCodeBlockSpacing(float value) {
    CheckDrawThread();
    SetDensity(Density::CodeBlockSpacing, value);
  }
  // Whether a newly built code block starts wrapped; a code block's Wrap button sets it too.
  bool CodeWrapDefault() const { return codeWrapDefault_; }
  void SetCodeWrapDefault(bool value) { Assign(codeWrapDefault_, value); }
  bool Selectable() const { return selectable_; }
  // Reaches the top-level rich text blocks; blocks inside quotes, lists and tables keep theirs.
  void SetSelectable(bool value);
  // The first non-empty selection of a top-level paragraph or heading.
  std::string SelectedText() const;
  int BlockCountForTest() const { return static_cast<int>(elements_.size()); }
  std::vector<gfx::Rect> BlockBoundsForTest() const;

  // Raised with the address when a link anywhere in the view is clicked.
  base::Event<std::string> LinkActivated;
  // Raised with the new state when a code block's Wrap button is pressed.
  base::Event<bool> CodeWrapChanged;

  // Changes one density value; a change under 0.01 does nothing, any other rebuilds every block.
  void SetDensity(Density which, float value);
  // Parses the text again and reconciles the elements with the new blocks.
  void Rebuild();
  // The gap the stack leaves before `next`.
  float GapBefore(const UiElement* previous, const UiElement& next) const;
  // The heading size of a level: from 1.7 × FontSize for level 1 down to FontSize for levels 5 and 6.
  float HeadingSize(int level) const;

  gfx::Color ResolveBackground(const ColorTokens& colors) const override;
  void Layout() override;
  // Draws only the blocks that meet the clip: a long answer is mostly off screen.
  void Draw(gfx::Canvas& canvas) override;
  // Only blocks under the point are searched: blocks out of view were not laid out where they stand.
  UiElement* FindElementAt(gfx::Point point) override;
  UiElement* FindFocusableAt(gfx::Point point) override;

 private:
  friend class MarkdownViewTestApi;

  // Parses from the first block whose lines, or the line after them its parse looked at, reach past the
  // first `common` characters (which the last text shared), and reconciles.
  void Reparse(std::size_t common);
  bool Unreached(std::size_t end, std::size_t common) const;
  // The part of the scene the enclosing scroll views show, or nothing when none encloses the view.
  std::optional<gfx::Rect> VisibleWindow() const;
  float EstimateHeight(const markdown::MdBlock& block, float width) const;
  // Brings tops_ up to date from topsFrom_ on.
  void PlaceTops();
  enum class Kind : unsigned char { Other, Heading, Code };
  // GapBefore's rules between two top-level blocks of these kinds.
  float Gap(Kind previous, Kind next) const;
  std::shared_ptr<UiElement> BuildBlock(const markdown::MdBlock& block);
  std::shared_ptr<UiElement> BuildBlockCore(const markdown::MdBlock& block);
  std::shared_ptr<RichTextBlock> Rich(const RichTextRuns& runs, float size, bool bold);
  std::shared_ptr<UiElement> BuildCode(const std::string& language, const std::string& literal);
  std::shared_ptr<UiElement> BuildQuote(const markdown::MdBlockList& blocks);
  std::shared_ptr<UiElement> BuildList(const markdown::MdBlock& list);
  std::shared_ptr<UiElement> BuildTable(const markdown::MdTable& table);
  std::shared_ptr<StackPanel> Column(float spacing);
  bool TryUpdateInPlace(UiElement& element, const markdown::MdBlock& old, const markdown::MdBlock& next);
  void TryUpdateTable(TableSurface& surface, const markdown::MdTable& table);
  void UpdateOrAddCell(Grid& grid, int row, int column, const RichTextRuns& runs, bool header,
                       markdown::MdAlign alignment);
  void SizeCell(RichTextBlock& cell) const;
  static void AlignCell(RichTextBlock& cell, markdown::MdAlign alignment);
  static bool CellRunsEqual(const RichTextRuns& a, const RichTextRuns& b);

  std::string markdown_;
  // The text holds a carriage return: then it is parsed whole, line ends not being one byte.
  bool carriageReturn_ = false;
  float fontSize_ = 13;
  float lineHeight_ = 1.4f;
  float paragraphSpacing_ = 10;
  float listItemSpacing_ = 4;
  float headingSpacingAbove_ = 20;
  float headingSpacingBelow_ = 7;
  float codeBlockSpacing_ = 12;
  bool codeWrapDefault_ = false;
  bool selectable_ = false;

  std::shared_ptr<StackPanel> stack_;
  std::vector<std::string> sources_;
  // Null for a block not laid out yet.
  std::vector<std::shared_ptr<UiElement>> elements_;
  std::vector<Kind> kinds_;
  std::vector<std::shared_ptr<const markdown::MdBlock>> blocks_;
  // Per block: where the line after it starts in the text (valid while ends_ are), and its height as
  // last laid out (an estimate before its first layout), with the width it was laid out at (0 before).
  std::vector<std::size_t> ends_;
  bool endsValid_ = false;
  std::vector<float> heights_;
  std::vector<float> laidWidths_;
  // Per block: its top below the stack's, valid before topsFrom_.
  std::vector<float> tops_;
  std::size_t topsFrom_ = 0;
  // The blocks the stack holds, in order.
  std::vector<std::size_t> shown_;
  // Where the last layout found the view placed, where it left it, and what of it was in view.
  gfx::Rect laidBounds_;
  gfx::Rect laidSized_;
  std::optional<gfx::Rect> laidWindow_;
  std::unordered_set<const UiElement*> headings_;
  std::unordered_set<const UiElement*> codes_;
  bool relayout_ = false;
};

}  // namespace tirsane
