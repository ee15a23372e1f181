/*
 * Turns Markdown text into a vertical stack of elements, redoing as little as possible when the
 * text changes and building an element only when its block comes into view. A text change goes to
 * Reparse, which keeps the leading blocks the change can't reach and appends the rest with
 * estimated heights and no element. Layout then finds the blocks inside the enclosing scroll
 * views, builds and measures those, and hands just them to the stack. The vectors for sources,
 * blocks, elements, kinds, heights and laid widths run in parallel, one entry per top-level block,
 * so they must grow and shrink together.
 */
#include "tirsane/markdown/MarkdownView.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "tirsane/controls/RichTextBlock.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/markdown/CodeSurface.h"
#include "tirsane/markdown/ListRow.h"
#include "tirsane/markdown/MarkdownParser.h"
#include "tirsane/markdown/MdBlockquote.h"
#include "tirsane/markdown/MdCodeBlock.h"
#include "tirsane/markdown/MdHeading.h"
#include "tirsane/markdown/MdList.h"
#include "tirsane/markdown/MdParagraph.h"
#include "tirsane/markdown/MdTable.h"
#include "tirsane/markdown/MdThematicBreak.h"
#include "tirsane/markdown/QuoteBlock.h"
#include "tirsane/markdown/TableSurface.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

using markdown::MarkdownParser;
using markdown::MdAlign;
using markdown::MdBlock;
using markdown::MdBlockList;
using markdown::MdBlockquote;
using markdown::MdCodeBlock;
using markdown::MdDocument;
using markdown::MdHeading;
using markdown::MdList;
using markdown::MdParagraph;
using markdown::MdTable;

namespace {

// Takes the runs by value, so the parsed block's own runs stay as they were. Bold is added to the
// style bits, so a code or link run inside a heading keeps its other styles.
RichTextRuns Emboldened(RichTextRuns runs) {
  for (RichTextRun& run : runs) run.Style |= RichTextStyle::Bold;
  return runs;
}

GridLength AutoLength() {
  return GridLength{0, GridUnitType::Auto};
}

}  // namespace

MarkdownView::MarkdownView() {
  stack_ = std::make_shared<StackPanel>();
  stack_->SetOrientation(Orientation::Vertical);
  stack_->SetStretchCross(true);
  stack_->SetAutoSize(true);
  stack_->SetSpacing(10);
  // The stack's height is its content's; the view takes it over.
  stack_->SetVerticalAlignment(Alignment::Start);
  // The stack asks for each gap through GapBefore, which looks elements up in headings_ and
  // codes_; elements must therefore come from BuildBlock, which fills those sets.
  stack_->SetSpacingBefore([this](const UiElement& previous, const UiElement& next) {
    CheckDrawThread();
    return GapBefore(&previous, next);
  });
  AddChild(stack_);
}

namespace {

// The length of the text two strings share at their start; compared a page at a time, so a long
// answer that only grew at its end costs one memcmp.
std::size_t CommonPrefix(std::string_view a, std::string_view b) {
  // The result is a byte offset and may fall inside a multi-byte character. That does no harm
  // here, as it is only compared with the positions of line breaks.
  const std::size_t n = std::min(a.size(), b.size());
  constexpr std::size_t Page = 4096;
  std::size_t at = 0;
  if (std::memcmp(a.data(), b.data(), n) == 0) return n;
  while (at + Page <= n && std::memcmp(a.data() + at, b.data() + at, Page) == 0) at += Page;
  while (at < n && a[at] == b[at]) ++at;
  return at;
}

}  // namespace

void MarkdownView::SetMarkdown(std::string value) {
  CheckDrawThread();
  if (value == markdown_) return;
  // Measured before the move below, which overwrites the old text. For "abcd" replaced by "abxd"
  // it is 2, and only blocks lying wholly before that offset can be kept.
  const std::size_t common = CommonPrefix(markdown_, value);
  markdown_ = std::move(value);
  // Searched over the whole text, since a replacement can also remove the last carriage return;
  // AppendMarkdown can only add one, so there the tail is enough.
  carriageReturn_ = markdown_.find('\r') != std::string::npos;
  Reparse(common);
}

// The streaming path: the whole old text is the shared part, so no comparison is needed and
// Reparse goes back only to the last blocks, which the tail may extend.
void MarkdownView::AppendMarkdown(std::string_view tail) {
  CheckDrawThread();
  if (tail.empty()) return;
  const std::size_t common = markdown_.size();
  markdown_.append(tail);
  if (tail.find('\r') != std::string_view::npos) carriageReturn_ = true;
  Reparse(common);
}

void MarkdownView::SetSelectable(bool value) {
  CheckDrawThread();
  if (value == selectable_) return;
  selectable_ = value;
  // Entries not built yet are null, and the cast passes them by; Rich gives them the current value
  // when they are built.
  for (const auto& element : elements_) {
    if (auto* rich = dynamic_cast<RichTextBlock*>(element.get())) rich->SetSelectable(value);
  }
}

// Returns the first non-empty selection in document order, or an empty string when there is none.
std::string MarkdownView::SelectedText() const {
  for (const auto& element : elements_) {
    auto* rich = dynamic_cast<const RichTextBlock*>(element.get());
    if (!rich) continue;
    std::string selected = rich->SelectedText();
    if (!selected.empty()) return selected;
  }
  return {};
}

std::vector<gfx::Rect> MarkdownView::BlockBoundsForTest() const {
  // Blocks out of view are not moved as the view moves: they stand at their tops.
  std::vector<gfx::Rect> bounds;
  const gfx::Rect& s = stack_->Bounds();
  for (std::size_t k = 0; k < elements_.size(); ++k) {
    // Bounds are taken from the element if it was shown in the last layout or if its top is stale
    // or not computed yet; otherwise they are worked out from tops_ and heights_. A block without
    // an element gives an empty rectangle.
    const bool placed = !elements_[k] || std::binary_search(shown_.begin(), shown_.end(), k) ||
                        k >= topsFrom_ || k >= tops_.size();
    bounds.push_back(!elements_[k] ? gfx::Rect{}
                     : placed      ? elements_[k]->Bounds()
                                   : gfx::Rect::FromXYWH(s.Left, s.Top + tops_[k], s.Width(), heights_[k]));
  }
  return bounds;
}

void MarkdownView::SetDensity(Density which, float value) {
  CheckDrawThread();
  float* target = nullptr;
  switch (which) {
    case Density::LineHeight:
      target = &lineHeight_;
      break;
    case Density::ParagraphSpacing:
      target = &paragraphSpacing_;
      break;
    case Density::ListItemSpacing:
      target = &listItemSpacing_;
      break;
    case Density::HeadingSpacingAbove:
      target = &headingSpacingAbove_;
      break;
    case Density::HeadingSpacingBelow:
      target = &headingSpacingBelow_;
      break;
    case Density::CodeBlockSpacing:
      target = &codeBlockSpacing_;
      break;
  }
  // Differences under 0.01 are ignored, because a real change throws away every element and builds
  // again.
  if (!target || std::abs(value - *target) < 0.01f) return;
  *target = value;
  stack_->SetSpacing(paragraphSpacing_);
  // Line spacing and list spacing are fixed when an element is built, so changed values need new
  // elements. All per-block state goes at once: headings_ and codes_ hold raw pointers into
  // elements_, and a stale topsFrom_ would make PlaceTops keep old tops.
  stack_->ClearChildren();
  sources_.clear();
  elements_.clear();
  kinds_.clear();
  blocks_.clear();
  ends_.clear();
  endsValid_ = false;
  heights_.clear();
  laidWidths_.clear();
  topsFrom_ = 0;
  shown_.clear();
  headings_.clear();
  codes_.clear();
  Rebuild();
  Layout();
}

void MarkdownView::Rebuild() {
  CheckDrawThread();
  Reparse(0);
}

// True if the block ending at `end` parses the same after a change that left the first `common`
// bytes alone. Take "para\n\nnext\nmore" and an end of 5: the blank line's break is at 5 and the
// next line's at 10, so the block is kept only when `common` is at least 11. Without two complete
// lines after it, a block counts as reached, so the last blocks of a growing text are parsed
// again.
bool MarkdownView::Unreached(std::size_t end, std::size_t common) const {
  // A block's parse looked at the line after it at most (a list asks whether a blank line is followed
  // by an indented one); both lines, with their breaks, must stand in the shared part.
  if (end >= markdown_.size()) return false;
  const std::size_t first = markdown_.find('\n', end);
  if (first == std::string::npos) return false;
  const std::size_t second = markdown_.find('\n', first + 1);
  return second != std::string::npos && second < common;
}

// Works in three steps: find the blocks that need no parsing, parse the rest, then match the new
// blocks against the old entries so that unchanged ones keep their elements and measured heights.
void MarkdownView::Reparse(std::size_t common) {
  const bool plain = !carriageReturn_;
  std::size_t keep = 0;
  if (plain && endsValid_ && common > 0) {
    // The ends grow with the blocks, so the kept blocks are those before the first one reached.
    std::size_t lo = 0;
    std::size_t hi = std::min(ends_.size(), elements_.size());
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo) / 2;
      if (Unreached(ends_[mid], common)) {
        lo = mid + 1;
      } else {
        hi = mid;
      }
    }
    keep = lo;
  }
  // `next` holds the blocks from `keep` on.
  MdBlockList next;
  // Cut to the kept blocks before parsing, so the ends of the blocks parsed now follow them and
  // ends_ stays in step with the block list. The last kept end is also where parsing resumes.
  ends_.resize(keep);
  if (plain) {
    next = MarkdownParser::ParseFrom(markdown_, keep > 0 ? ends_[keep - 1] : 0, ends_).Blocks;
    endsValid_ = true;
  } else {
    // ParseFrom needs a text without carriage returns, so here everything is parsed and no ends
    // are kept. The comparison by Source below still saves the elements of unchanged blocks.
    next = MarkdownParser::Parse(markdown_).Blocks;
    keep = 0;
    ends_.clear();
    endsValid_ = false;
  }

  // Blocks parsed again often come out the same, so the kept part is extended while the Source
  // texts match. `next` starts at block `keep`, hence the shifted index in nextAt.
  std::size_t prefix = keep;
  auto nextAt = [&](std::size_t i) -> const std::shared_ptr<const MdBlock>& { return next[i - keep]; };
  const std::size_t count = keep + next.size();
  while (prefix < elements_.size() && prefix < count && sources_[prefix] == nextAt(prefix)->Source) ++prefix;
  // Only the last old block may be updated in place, the usual case while text streams in. With
  // three blocks whose last paragraph grows from "Hel" to "Hello", prefix is 2 and
  // elements_.size() is 3, so that element gets new runs and nothing is removed. A block never
  // built has no element to update and is replaced below.
  if (elements_.size() == prefix + 1 && prefix < count && elements_[prefix] &&
      TryUpdateInPlace(*elements_[prefix], *blocks_[prefix], *nextAt(prefix))) {
    blocks_[prefix] = nextAt(prefix);
    sources_[prefix] = nextAt(prefix)->Source;
    // Its content changed: laid out again wherever it stands.
    laidWidths_[prefix] = 0;
    relayout_ = true;
    ++prefix;
  }
  while (elements_.size() > prefix) {
    if (const UiElement* element = elements_.back().get()) {
      // Done while the pointer is still at hand: a later element could be allocated at the same
      // address and would take this one's gaps if it stayed in the sets.
      stack_->RemoveChild(element);
      headings_.erase(element);
      codes_.erase(element);
    }
    elements_.pop_back();
    kinds_.pop_back();
    blocks_.pop_back();
    sources_.pop_back();
    heights_.pop_back();
    laidWidths_.pop_back();
  }
  // Entries of tops_ before topsFrom_ are valid, later ones are stale. It only moves down here, so
  // an earlier stale point is not lost.
  topsFrom_ = std::min(topsFrom_, prefix);
  const float width = Bounds().Width();
  for (std::size_t i = prefix; i < count; ++i) {
    // The element is built when the block is first laid out: most of a long answer is out of view.
    const MdBlock& block = *nextAt(i);
    sources_.push_back(block.Source);
    blocks_.push_back(nextAt(i));
    elements_.emplace_back();
    // The kind is kept apart from the element so that Gap can space blocks that have no element
    // yet.
    kinds_.push_back(dynamic_cast<const MdHeading*>(&block)     ? Kind::Heading
                     : dynamic_cast<const MdCodeBlock*>(&block) ? Kind::Code
                                                                : Kind::Other);
    heights_.push_back(EstimateHeight(block, width));
    laidWidths_.push_back(0);
    relayout_ = true;
  }
}

// Guesses a height for a block not measured yet, so that tops and the total height exist before it
// is built; Layout replaces it with the real one. With a font size of 14, a line height of 1.5 and
// no width yet, a line is 21 high and holds about 87.9 bytes of Source, so a 200-byte paragraph
// takes 3 lines, or 63.
float MarkdownView::EstimateHeight(const MdBlock& block, float width) const {
  // About half an em per character; what matters is the sum over many blocks, not any one of them.
  const float line = fontSize_ * lineHeight_;
  const float perLine = std::max(1.0f, (width > 0 ? width : 640) / (0.52f * fontSize_));
  auto lines = [&](std::size_t chars) {
    return std::max(1.0f, std::ceil(static_cast<float>(chars) / perLine));
  };
  std::size_t breaks = 0;
  for (char c : block.Source) breaks += c == '\n';
  if (dynamic_cast<const markdown::MdThematicBreak*>(&block)) return 1;
  if (auto* heading = dynamic_cast<const MdHeading*>(&block))
    return HeadingSize(heading->Level) * lineHeight_ * lines(block.Source.size());
  // Counts lines by their breaks and ignores wrapping: a Source with 4 breaks gives 28 + 95 + 8 =
  // 131.
  if (dynamic_cast<const MdCodeBlock*>(&block)) return 28 + 19 * static_cast<float>(breaks + 1) + 8;
  if (auto* table = dynamic_cast<const MdTable*>(&block))
    return static_cast<float>(table->Rows.size() + 1) * (line + 6) + 4;
  if (auto* list = dynamic_cast<const MdList*>(&block))
    return static_cast<float>(breaks + 1) * line + static_cast<float>(list->Items.size()) * listItemSpacing_;
  return lines(block.Source.size()) * line + static_cast<float>(breaks) * line * 0.25f;
}

// Gives an existing element the content of `next`, or returns false with the element untouched so
// that the caller replaces it. Only properties that can be set again are allowed to differ: a
// heading's level sets its font size at build time, so the levels must match.
bool MarkdownView::TryUpdateInPlace(UiElement& element, const MdBlock& old, const MdBlock& next) {
  if (auto* rich = dynamic_cast<RichTextBlock*>(&element)) {
    auto* oldParagraph = dynamic_cast<const MdParagraph*>(&old);
    auto* paragraph = dynamic_cast<const MdParagraph*>(&next);
    if (oldParagraph && paragraph) {
      rich->SetRuns(paragraph->Inlines);
      return true;
    }
    auto* oldHeading = dynamic_cast<const MdHeading*>(&old);
    auto* heading = dynamic_cast<const MdHeading*>(&next);
    if (oldHeading && heading && oldHeading->Level == heading->Level) {
      rich->SetRuns(Emboldened(heading->Inlines));
      return true;
    }
    return false;
  }
  if (auto* surface = dynamic_cast<TableSurface*>(&element)) {
    auto* oldTable = dynamic_cast<const MdTable*>(&old);
    auto* table = dynamic_cast<const MdTable*>(&next);
    // A table may gain rows but not lose them, since nothing here removes cells. Columns and
    // alignments must match because existing cells are not aligned again.
    if (!oldTable || !table || oldTable->HeaderCells.size() != table->HeaderCells.size() ||
        table->Rows.size() < oldTable->Rows.size() || oldTable->Alignments != table->Alignments)
      return false;
    TryUpdateTable(*surface, *table);
    return true;
  }
  return false;
}

// Grid row 0 is the header, so table row r sits in grid row r + 1 and a table of 3 rows needs 4
// grid rows. Cells beyond the header's column count are dropped, and Alignments must have an entry
// for each column.
void MarkdownView::TryUpdateTable(TableSurface& surface, const MdTable& table) {
  Grid& grid = surface.Grid();
  while (grid.Rows().size() < table.Rows.size() + 1) grid.Rows().push_back(AutoLength());
  const std::size_t columns = table.HeaderCells.size();
  for (std::size_t c = 0; c < columns; ++c)
    UpdateOrAddCell(grid, 0, static_cast<int>(c), table.HeaderCells[c], true, table.Alignments[c]);
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    const auto& row = table.Rows[r];
    for (std::size_t c = 0; c < std::min(row.size(), columns); ++c)
      UpdateOrAddCell(grid, static_cast<int>(r + 1), static_cast<int>(c), row[c], false, table.Alignments[c]);
  }
}

void MarkdownView::UpdateOrAddCell(Grid& grid, int row, int column, const RichTextRuns& runs, bool header,
                                   MdAlign alignment) {
  UiElement* found = nullptr;
  for (const auto& child : grid.Children()) {
    if (child->GridRow() == row && child->GridColumn() == column) {
      found = child.get();
      break;
    }
  }
  auto* cell = dynamic_cast<RichTextBlock*>(found);
  if (!cell) {
    auto built = Rich(runs, fontSize_, header);
    SizeCell(*built);
    AlignCell(*built, alignment);
    grid.Add(std::move(built), row, column);
    return;
  }
  // Header cells hold emboldened runs, so the new runs must be emboldened before the comparison or
  // a header would look changed every time. Cells that are equal are left alone, and a changed one
  // is sized again because its width comes from its runs.
  RichTextRuns wanted = header ? Emboldened(runs) : runs;
  if (CellRunsEqual(cell->Runs(), wanted)) return;
  cell->SetRuns(std::move(wanted));
  SizeCell(*cell);
}

bool MarkdownView::CellRunsEqual(const RichTextRuns& a, const RichTextRuns& b) {
  return a == b;
}

// Records headings and code blocks by element address for GapBefore. Quotes and list items build
// their inner blocks through here too, so nesting recurses; the parser's limit of 32 levels bounds
// the depth.
std::shared_ptr<UiElement> MarkdownView::BuildBlock(const MdBlock& block) {
  auto element = BuildBlockCore(block);
  if (dynamic_cast<const MdHeading*>(&block)) headings_.insert(element.get());
  if (dynamic_cast<const MdCodeBlock*>(&block)) codes_.insert(element.get());
  return element;
}

std::shared_ptr<UiElement> MarkdownView::BuildBlockCore(const MdBlock& block) {
  if (auto* heading = dynamic_cast<const MdHeading*>(&block))
    return Rich(heading->Inlines, HeadingSize(heading->Level), true);
  if (auto* paragraph = dynamic_cast<const MdParagraph*>(&block))
    return Rich(paragraph->Inlines, fontSize_, false);
  if (auto* code = dynamic_cast<const MdCodeBlock*>(&block)) return BuildCode(code->Language, code->Literal);
  if (auto* quote = dynamic_cast<const MdBlockquote*>(&block)) return BuildQuote(quote->Blocks);
  if (dynamic_cast<const MdList*>(&block)) return BuildList(block);
  if (auto* table = dynamic_cast<const MdTable*>(&block)) return BuildTable(*table);
  // Whatever matched no case above becomes a rule. Its height of 1 agrees with EstimateHeight.
  auto rule = std::make_shared<Separator>();
  rule->SetThickness(1);
  rule->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 1));
  return rule;
}

// Used both to build and to estimate, so the two agree. Levels other than 1 to 4 take the body
// size; at a font size of 10, level 1 is 17.
float MarkdownView::HeadingSize(int level) const {
  switch (level) {
    case 1:
      return fontSize_ * 1.7f;
    case 2:
      return fontSize_ * 1.45f;
    case 3:
      return fontSize_ * 1.25f;
    case 4:
      return fontSize_ * 1.1f;
    default:
      return fontSize_;
  }
}

// The common source of text for paragraphs, headings and table cells. It reads the current
// selectability and line height, and passes link clicks on through LinkActivated, so the view must
// be alive when a link is clicked.
std::shared_ptr<RichTextBlock> MarkdownView::Rich(const RichTextRuns& runs, float size, bool bold) {
  auto rich = std::make_shared<RichTextBlock>();
  rich->SetRuns(bold ? Emboldened(runs) : runs);
  rich->SetFontSize(size);
  rich->SetSelectable(selectable_);
  rich->SetLineSpacing(lineHeight_);
  rich->LinkClicked.Subscribe([this](const std::string& url) { LinkActivated.Invoke(url); });
  return rich;
}

std::shared_ptr<UiElement> MarkdownView::BuildCode(const std::string& language, const std::string& literal) {
  auto surface = std::make_shared<CodeSurface>(language, literal, codeWrapDefault_);
  // The last choice becomes the default for code blocks built later, including those that are
  // built only when scrolled into view. Surfaces already built are not changed here.
  surface->WrapToggled.Subscribe([this](bool wrap) {
    CheckDrawThread();
    codeWrapDefault_ = wrap;
    CodeWrapChanged.Invoke(wrap);
  });
  return surface;
}

std::shared_ptr<StackPanel> MarkdownView::Column(float spacing) {
  auto column = std::make_shared<StackPanel>();
  column->SetOrientation(Orientation::Vertical);
  column->SetSpacing(spacing);
  column->SetStretchCross(true);
  column->SetAutoSize(true);
  return column;
}

std::shared_ptr<UiElement> MarkdownView::BuildQuote(const MdBlockList& blocks) {
  auto column = Column(8);
  for (const auto& block : blocks) column->AddChild(BuildBlock(*block));
  return std::make_shared<QuoteBlock>(std::move(column));
}

std::shared_ptr<UiElement> MarkdownView::BuildList(const MdBlock& block) {
  // The cast is unchecked: BuildBlockCore has already established that the block is a list.
  const auto& list = static_cast<const MdList&>(block);
  auto rows = Column(listItemSpacing_);
  for (std::size_t i = 0; i < list.Items.size(); ++i) {
    auto marker = std::make_shared<TextBlock>();
    // Numbers count on from the list's start, whatever the source wrote on later items: a start of
    // 3 gives "3.", "4.", "5.". The sum is made in long long so that a large start does not
    // overflow.
    marker->SetText(list.Ordered
                        ? std::to_string(static_cast<long long>(list.Start) + static_cast<long long>(i)) + "."
                        : "•");
    marker->SetFontSize(fontSize_);
    marker->SetBounds(gfx::Rect::FromXYWH(0, 0, list.Ordered ? 24 : 16, 10));
    auto content = Column(listItemSpacing_);
    for (const auto& inner : list.Items[i]->Blocks) content->AddChild(BuildBlock(*inner));
    rows->AddChild(std::make_shared<ListRow>(std::move(marker), std::move(content)));
  }
  return rows;
}

std::shared_ptr<UiElement> MarkdownView::BuildTable(const MdTable& table) {
  auto grid = std::make_shared<Grid>();
  grid->SetColumnSpacing(14);
  grid->SetRowSpacing(6);
  const std::size_t columns = table.HeaderCells.size();
  grid->Columns().assign(columns, AutoLength());
  grid->Rows().assign(table.Rows.size() + 1, AutoLength());
  for (std::size_t c = 0; c < columns; ++c) {
    auto cell = Rich(table.HeaderCells[c], fontSize_, true);
    SizeCell(*cell);
    AlignCell(*cell, table.Alignments[c]);
    grid->Add(std::move(cell), 0, static_cast<int>(c));
  }
  for (std::size_t r = 0; r < table.Rows.size(); ++r) {
    for (std::size_t c = 0; c < std::min(table.Rows[r].size(), columns); ++c) {
      auto cell = Rich(table.Rows[r][c], fontSize_, false);
      SizeCell(*cell);
      AlignCell(*cell, table.Alignments[c]);
      grid->Add(std::move(cell), static_cast<int>(r + 1), static_cast<int>(c));
    }
  }
  return std::make_shared<TableSurface>(std::move(grid));
}

// Gives a cell its natural one-line size, which the grid's Auto columns and rows can use. It must
// run after the runs, font size and line spacing are set. Two runs measuring 30 and 12 give a
// width of 44 with the 2 added at the start. Code is tested before bold, so a code run in a bold
// header is measured in the fixed-pitch font.
void MarkdownView::SizeCell(RichTextBlock& cell) const {
  const TypographyTokens& typography = Theme::Current()->Typography;
  const float size = cell.FontSize();
  float width = 2;
  for (const RichTextRun& run : cell.Runs()) {
    const gfx::Font font = HasStyle(run.Style, RichTextStyle::Code)   ? typography.FixedPitchFont(size)
                           : HasStyle(run.Style, RichTextStyle::Bold) ? typography.BoldFont(size)
                                                                      : typography.Font(size);
    width += GlyphFallback::Measure(run.Text, font);
  }
  cell.SetBounds(gfx::Rect::FromXYWH(0, 0, width, size * cell.LineSpacing()));
}

void MarkdownView::AlignCell(RichTextBlock& cell, MdAlign alignment) {
  cell.SetHorizontalAlignment(alignment == MdAlign::Center  ? Alignment::Center
                              : alignment == MdAlign::Right ? Alignment::End
                                                            : Alignment::Start);
}

// The order of the cases decides: a heading after a heading takes the space above, and a heading's
// spacing wins over a code block's. GapBefore tests in the same order, and the two must stay alike
// or the tops would disagree with the stack's spacing.
float MarkdownView::Gap(Kind previous, Kind next) const {
  if (next == Kind::Heading) return headingSpacingAbove_;
  if (previous == Kind::Heading) return headingSpacingBelow_;
  if (next == Kind::Code || previous == Kind::Code) return codeBlockSpacing_;
  return paragraphSpacing_;
}

float MarkdownView::GapBefore(const UiElement* previous, const UiElement& next) const {
  if (headings_.contains(&next)) return headingSpacingAbove_;
  if (previous && headings_.contains(previous)) return headingSpacingBelow_;
  if (codes_.contains(&next)) return codeBlockSpacing_;
  if (!previous) return paragraphSpacing_;
  if (codes_.contains(previous)) return codeBlockSpacing_;
  return paragraphSpacing_;
}

gfx::Color MarkdownView::ResolveBackground(const ColorTokens&) const {
  return Background().value_or(gfx::Colors::Transparent);
}

// Intersects the bounds of all enclosing scroll views, since an inner one may itself be partly
// scrolled out of an outer one. Without any, the result is empty and Layout shows every block.
std::optional<gfx::Rect> MarkdownView::VisibleWindow() const {
  std::optional<gfx::Rect> window;
  for (const UiElement* up = Parent(); up; up = up->Parent()) {
    if (!dynamic_cast<const ScrollView*>(up)) continue;
    const gfx::Rect& b = up->Bounds();
    window = window
                 ? gfx::Rect::FromLTRB(std::max(window->Left, b.Left), std::max(window->Top, b.Top),
                                       std::min(window->Right, b.Right), std::min(window->Bottom, b.Bottom))
                 : b;
  }
  return window;
}

// Computes tops relative to the stack's top, from the first stale entry on. Heights of 40 and 60
// with gaps of 10 give tops 0, 50 and 120. Entry k needs only the entry before it, so valid ones
// are not touched.
void MarkdownView::PlaceTops() {
  tops_.resize(heights_.size());
  for (std::size_t k = topsFrom_; k < tops_.size(); ++k)
    tops_[k] = k == 0 ? 0 : tops_[k - 1] + heights_[k - 1] + Gap(kinds_[k - 1], kinds_[k]);
  topsFrom_ = tops_.size();
}

void MarkdownView::Layout() {
  const gfx::Rect b = Bounds();
  const std::optional<gfx::Rect> window = VisibleWindow();
  // The pane around the view lays its rows out several times a frame: once this frame (the frame's
  // update clears the stack's mark) at this place, in this window and with nothing changed is enough.
  if (stack_->PlacedThisFrame() && !relayout_ && (b == laidBounds_ || b == laidSized_) &&
      window == laidWindow_) {
    // The parent may have put the view back to the slot it had before the last layout sized it;
    // the remembered size is restored without laying out the blocks again.
    if (!IsStowed() && b != laidSized_) SelfSize(*this, laidSized_);
    return;
  }
  laidBounds_ = b;
  laidWindow_ = window;
  Place(*stack_, AlignInSlot(*stack_, b));
  stack_->SetPlacedThisFrame(true);
  const gfx::Rect s = stack_->Bounds();
  const float width = s.Width();
  // The stack's own arrangement, block by block, visiting only the blocks in view: one out of view keeps
  // the height it was measured at and is laid out again when it comes into view. The stack holds only
  // the blocks in view, so the frame's walks over the tree (update, draw, hit tests) pass the rest by.
  PlaceTops();
  const std::size_t count = elements_.size();
  std::size_t k = 0;
  if (window) {
    // The blocks' bottoms grow with their index: the first in view is found by halving.
    std::size_t hi = count;
    while (k < hi) {
      const std::size_t mid = k + (hi - k) / 2;
      if (s.Top + tops_[mid] + heights_[mid] < window->Top)
        k = mid + 1;
      else
        hi = mid;
    }
  }
  std::vector<std::size_t> shown;
  std::size_t firstMoved = count;
  float y = k < count ? s.Top + tops_[k] : s.Top;
  for (; k < count && !(window && y > window->Bottom); ++k) {
    // The first shown block's top already includes the gap before it, so a gap is added only from
    // the second one on.
    if (k > 0 && !shown.empty()) y += Gap(kinds_[k - 1], kinds_[k]);
    if (!elements_[k]) elements_[k] = BuildBlock(*blocks_[k]);
    UiElement& child = *elements_[k];
    shown.push_back(k);
    // Built or rebuilt, or at another width: nested stacks settle their height over a few passes.
    const bool fresh = laidWidths_[k] != width;
    for (int pass = 0; pass < (fresh ? 5 : 1); ++pass) {
      const float before = child.Bounds().Height();
      const gfx::Size size = ResolveSize(child, gfx::Size{width, 0});
      Place(child, AlignInSlot(child, gfx::Rect::FromXYWH(s.Left, y, width, size.Height)));
      child.SetPlacedThisFrame(true);
      child.Layout();
      // Stops once a pass changes the height by less than 0.5. The first pass never stops the
      // loop, as the height before it may come from the old content or width.
      if (pass > 0 && std::abs(child.Bounds().Height() - before) < 0.5f) break;
    }
    // A new height for block k leaves its own top right and makes those from k + 1 on stale. Just
    // the smallest such index matters.
    if (heights_[k] != child.Bounds().Height()) firstMoved = std::min(firstMoved, k + 1);
    heights_[k] = child.Bounds().Height();
    laidWidths_[k] = width;
    y += heights_[k];
  }
  relayout_ = false;
  // A height that changed moves the blocks after it, which are out of view: only their tops change.
  topsFrom_ = std::min(topsFrom_, firstMoved);
  PlaceTops();

  const auto& children = stack_->Children();
  // The children are replaced only when the set in view changed, so scrolling within the same
  // blocks leaves the tree alone.
  bool same = children.size() == shown.size();
  for (std::size_t i = 0; same && i < shown.size(); ++i) same = children[i] == elements_[shown[i]];
  if (!same) {
    // Blocks leaving the view go where they now stand, so they are not found where they were shown.
    for (std::size_t i : shown_)
      if (i < count && elements_[i] && !std::binary_search(shown.begin(), shown.end(), i))
        Place(*elements_[i], gfx::Rect::FromXYWH(s.Left, s.Top + tops_[i], width, heights_[i]));
    stack_->ClearChildren();
    for (std::size_t i : shown) stack_->AddChild(elements_[i]);
  }
  // Replaced only now, because the loop above needs the previous list. Indices are added in rising
  // order, which the binary searches over shown_ rely on.
  shown_ = std::move(shown);
  // The total includes estimated heights of blocks not seen yet, so the view's height can shift as
  // they are measured.
  const float bottom = count == 0 ? s.Bottom : s.Top + tops_.back() + heights_.back();
  SelfSize(*stack_, gfx::Rect::FromXYWH(s.Left, s.Top, s.Width(), bottom - s.Top));
  if (!IsStowed()) SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), stack_->Bounds().Height()));
  // Remembered for the early return above, which accepts both the slot given to the view and the
  // size it took from it.
  laidSized_ = Bounds();
}

// Searches from the last child back, so a later one wins where two overlap. The bottom edge is
// exclusive: at Y 40, of blocks spanning 0 to 40 and 40 to 80, the second is asked. If no block
// answers, the stack and then the view itself are tried.
UiElement* MarkdownView::FindElementAt(gfx::Point point) {
  if (!IsVisible()) return nullptr;
  const auto& children = stack_->Children();
  for (std::size_t i = children.size(); i-- > 0;) {
    const gfx::Rect& c = children[i]->Bounds();
    if (point.Y < c.Top || point.Y >= c.Bottom) continue;
    if (UiElement* hit = children[i]->FindElementAt(point)) return hit;
  }
  if (stack_->IsVisible() && stack_->HitTest(point)) return stack_.get();
  return HitTest(point) ? this : nullptr;
}

UiElement* MarkdownView::FindFocusableAt(gfx::Point point) {
  if (!IsVisible() || !IsEffectivelyEnabled()) return nullptr;
  const auto& children = stack_->Children();
  for (std::size_t i = children.size(); i-- > 0;) {
    const gfx::Rect& c = children[i]->Bounds();
    if (point.Y < c.Top || point.Y >= c.Bottom) continue;
    if (UiElement* hit = children[i]->FindFocusableAt(point)) return hit;
  }
  // Unlike in FindElementAt, the stack and the view count here only if they are focusable.
  if (stack_->IsVisible() && stack_->IsFocusable() && stack_->HitTest(point)) return stack_.get();
  return IsFocusable() && HitTest(point) ? this : nullptr;
}

void MarkdownView::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  OnDraw(canvas);
  const gfx::Rect& s = stack_->Bounds();
  if ((s.Width() <= 0 && s.Height() <= 0) || !stack_->IsVisible()) return;
  // Draws just the stack's own look; its children are drawn below, where those outside the clip
  // can be skipped.
  stack_->OnDraw(canvas);
  const std::optional<gfx::Matrix> inverse = canvas.TotalMatrix().Invert();
  // Brings the device clip into the coordinates of the children's bounds. If the matrix can't be
  // inverted, there is nothing to compare with and every child is drawn.
  const std::optional<gfx::Rect> visible =
      inverse ? std::optional<gfx::Rect>(inverse->MapRect(canvas.DeviceClipBounds())) : std::nullopt;
  for (const auto& child : stack_->Children()) {
    const gfx::Rect& c = child->Bounds();
    // The margin of 1 keeps a block whose edge just touches the clip from being dropped through
    // rounding.
    if (visible && (c.Bottom < visible->Top - 1 || c.Top > visible->Bottom + 1)) continue;
    child->Draw(canvas);
  }
}

}  // namespace tirsane
