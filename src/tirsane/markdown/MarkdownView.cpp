#include "tirsane/markdown/MarkdownView.h"

#include <algorithm>
#include <cmath>

#include "tirsane/controls/RichTextBlock.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/layout/Grid.h"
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
  stack_->SetSpacingBefore(
      [this](const UiElement& previous, const UiElement& next) { return GapBefore(&previous, next); });
  AddChild(stack_);
}

void MarkdownView::SetMarkdown(std::string value) {
  if (value == markdown_) return;
  markdown_ = std::move(value);
  Rebuild();
}

void MarkdownView::SetSelectable(bool value) {
  if (value == selectable_) return;
  selectable_ = value;
  for (const auto& element : elements_) {
    if (auto* rich = dynamic_cast<RichTextBlock*>(element.get())) rich->SetSelectable(value);
  }
}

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
  std::vector<gfx::Rect> bounds;
  for (const auto& element : elements_) bounds.push_back(element->Bounds());
  return bounds;
}

void MarkdownView::SetDensity(Density which, float value) {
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
  if (!target || std::abs(value - *target) < 0.01f) return;
  *target = value;
  stack_->SetSpacing(paragraphSpacing_);
  stack_->ClearChildren();
  sources_.clear();
  elements_.clear();
  blocks_.clear();
  headings_.clear();
  codes_.clear();
  Rebuild();
  Layout();
}

void MarkdownView::Rebuild() {
  const MdDocument document = MarkdownParser::Parse(markdown_);
  const MdBlockList& next = document.Blocks;
  std::size_t prefix = 0;
  while (prefix < elements_.size() && prefix < next.size() && sources_[prefix] == next[prefix]->Source)
    ++prefix;
  if (elements_.size() == prefix + 1 && prefix < next.size() &&
      TryUpdateInPlace(*elements_[prefix], *blocks_[prefix], *next[prefix])) {
    blocks_[prefix] = next[prefix];
    sources_[prefix] = next[prefix]->Source;
    ++prefix;
  }
  while (elements_.size() > prefix) {
    const UiElement* element = elements_.back().get();
    stack_->RemoveChild(element);
    headings_.erase(element);
    codes_.erase(element);
    elements_.pop_back();
    blocks_.pop_back();
    sources_.pop_back();
  }
  for (std::size_t i = prefix; i < next.size(); ++i) {
    auto element = BuildBlock(*next[i]);
    sources_.push_back(next[i]->Source);
    blocks_.push_back(next[i]);
    elements_.push_back(element);
    stack_->AddChild(std::move(element));
    relayout_ = true;
  }
}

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
    if (!oldTable || !table || oldTable->HeaderCells.size() != table->HeaderCells.size() ||
        table->Rows.size() < oldTable->Rows.size() || oldTable->Alignments != table->Alignments)
      return false;
    TryUpdateTable(*surface, *table);
    return true;
  }
  return false;
}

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
  RichTextRuns wanted = header ? Emboldened(runs) : runs;
  if (CellRunsEqual(cell->Runs(), wanted)) return;
  cell->SetRuns(std::move(wanted));
  SizeCell(*cell);
}

bool MarkdownView::CellRunsEqual(const RichTextRuns& a, const RichTextRuns& b) {
  return a == b;
}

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
  auto rule = std::make_shared<Separator>();
  rule->SetThickness(1);
  rule->SetBounds(gfx::Rect::FromXYWH(0, 0, 0, 1));
  return rule;
}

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
  surface->WrapToggled.Subscribe([this](bool wrap) {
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
  const auto& list = static_cast<const MdList&>(block);
  auto rows = Column(listItemSpacing_);
  for (std::size_t i = 0; i < list.Items.size(); ++i) {
    auto marker = std::make_shared<TextBlock>();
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

void MarkdownView::Layout() {
  const gfx::Rect b = Bounds();
  auto pass = [&] {
    Place(*stack_, AlignInSlot(*stack_, b));
    stack_->SetPlacedThisFrame(true);
    Panel::Layout();
  };
  pass();
  if (relayout_) {
    for (int i = 0; i < 4; ++i) {
      const float before = stack_->Bounds().Height();
      pass();
      if (std::abs(stack_->Bounds().Height() - before) < 0.5f) break;
    }
    relayout_ = false;
  }
  if (!IsStowed()) SelfSize(*this, gfx::Rect::FromXYWH(b.Left, b.Top, b.Width(), stack_->Bounds().Height()));
}

void MarkdownView::Draw(gfx::Canvas& canvas) {
  const gfx::Rect& b = Bounds();
  if ((b.Width() <= 0 && b.Height() <= 0) || !IsVisible()) return;
  OnDraw(canvas);
  const gfx::Rect& s = stack_->Bounds();
  if ((s.Width() <= 0 && s.Height() <= 0) || !stack_->IsVisible()) return;
  stack_->OnDraw(canvas);
  const std::optional<gfx::Matrix> inverse = canvas.TotalMatrix().Invert();
  const std::optional<gfx::Rect> visible =
      inverse ? std::optional<gfx::Rect>(inverse->MapRect(canvas.DeviceClipBounds())) : std::nullopt;
  for (const auto& child : stack_->Children()) {
    const gfx::Rect& c = child->Bounds();
    if (visible && (c.Bottom < visible->Top - 1 || c.Top > visible->Bottom + 1)) continue;
    child->Draw(canvas);
  }
}

}  // namespace tirsane
