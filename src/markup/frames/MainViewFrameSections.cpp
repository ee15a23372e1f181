// The blade's sections: the expanders over each section's body, the plain key-value form, and the
// incomplete line above them.
#include <algorithm>

#include "base/Exceptions.h"
#include "markup/components/ComponentInstance.h"
#include "markup/frames/MainViewFrame.h"
#include "tirsane/controls/Expander.h"
#include "tirsane/data/KeyValueGrid.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/layout/StackPanel.h"

namespace markup {

using tirsane::GridLength;
using tirsane::GridUnitType;

namespace {

std::shared_ptr<tirsane::TextBlock> Text(std::string text, float fontSize, bool bold = false) {
  auto block = std::make_shared<tirsane::TextBlock>();
  block->SetText(std::move(text));
  block->SetFontSize(fontSize);
  block->SetBold(bold);
  return block;
}

// A missing note becomes an empty text block, so callers always get an element to place and never
// null.
std::shared_ptr<tirsane::TextBlock> Note(const std::optional<std::string>& text, float fontSize) {
  return Text(text.value_or(std::string()), fontSize);
}

std::shared_ptr<tirsane::StackPanel> VerticalStack(float spacing) {
  auto stack = std::make_shared<tirsane::StackPanel>();
  stack->SetOrientation(tirsane::Orientation::Vertical);
  stack->SetSpacing(spacing);
  stack->SetAutoSize(true);
  stack->SetStretchCross(true);
  return stack;
}

// Turns each pair into a locked row of a read-only grid, in the section's order. Only derived
// pairs carry a hint; the others keep the row's default.
std::shared_ptr<tirsane::KeyValueGrid> PairsBody(const BladeSection& section) {
  auto grid = std::make_shared<tirsane::KeyValueGrid>();
  grid->SetIsReadOnly(true);
  std::vector<std::shared_ptr<tirsane::KeyValueGrid::Row>> rows;
  for (const BladePair& pair : section.Pairs) {
    auto row = std::make_shared<tirsane::KeyValueGrid::Row>();
    row->Key = pair.Label;
    row->Value = pair.Value;
    if (pair.Derived) row->Hint = "derived";
    row->IsLocked = true;
    rows.push_back(std::move(row));
  }
  grid->SetRows(std::move(rows));
  grid->Rebuild();
  return grid;
}

}  // namespace

// Chooses the body that ShowSections puts inside the section's expander. Pairs leaves the switch
// for the return below it, which also catches a value outside the listed kinds, so every path
// yields an element.
std::shared_ptr<tirsane::UiElement> MainViewFrame::SectionBody(const BladeSection& section) {
  switch (section.Kind) {
    case BladeSectionKind::Rows:
      return RowsBody(section);
    case BladeSectionKind::Note:
      return Note(section.Note, 12);
    case BladeSectionKind::Stanzas:
      return StanzaBody(section);
    case BladeSectionKind::Component:
      // Ready-made content is handed on as the same shared element, not a copy; a component
      // section without it falls back to its note.
      if (section.Content) return section.Content;
      return Note(section.Note, 11.5f);
    case BladeSectionKind::Pairs:
      break;
  }
  return PairsBody(section);
}

// Draws a table with the headers in grid row 0 and data row r in grid row r + 1. Three columns and
// two data rows give three row tracks and nine text blocks. Without data rows the headers are
// dropped too and only the empty note shows.
std::shared_ptr<tirsane::UiElement> MainViewFrame::RowsBody(const BladeSection& section) {
  if (section.Rows.empty()) return Note(section.EmptyNote, 11.5f);
  auto grid = std::make_shared<tirsane::Grid>();
  grid->SetAutoSize(true);
  grid->SetColumnSpacing(8);
  grid->SetRowSpacing(4);
  const std::size_t columns = section.Columns.size();
  // Equal star shares split the width evenly, whatever the length of the texts.
  grid->Columns().assign(columns, GridLength::Star(1));
  grid->Rows().push_back(GridLength{0, GridUnitType::Auto});
  for (std::size_t i = 0; i < columns; ++i) {
    auto header = Text(section.Columns[i], 11, true);
    header->SetGridRow(0);
    header->SetGridColumn(static_cast<std::int32_t>(i));
    grid->AddChild(std::move(header));
  }
  for (std::size_t r = 0; r < section.Rows.size(); ++r) {
    // One track is appended per data row after the header's, so the track at index r + 1 exists
    // before the cells below refer to it.
    grid->Rows().push_back(GridLength{0, GridUnitType::Auto});
    const auto& row = section.Rows[r];
    // A short row leaves its last cells empty; texts beyond the last column are not drawn.
    for (std::size_t j = 0; j < columns; ++j) {
      auto cell = Text(j < row.size() ? row[j] : std::string(), 11.5f);
      cell->SetGridRow(static_cast<std::int32_t>(r + 1));
      cell->SetGridColumn(static_cast<std::int32_t>(j));
      grid->AddChild(std::move(cell));
    }
  }
  return grid;
}

// Stacks one text block per line, in order; a section without lines shows its empty note instead.
std::shared_ptr<tirsane::UiElement> MainViewFrame::StanzaBody(const BladeSection& section) {
  if (section.Lines.empty()) return Note(section.EmptyNote, 11.5f);
  auto stack = VerticalStack(2);
  for (const std::string& line : section.Lines) stack->AddChild(Text(line, 12));
  return stack;
}

// Rebuilds all expanders from the list. A null list throws even when there is no blade, while a
// missing blade with a valid list is simply ignored.
void MainViewFrame::ShowSections(const std::vector<BladeSection>* sections) {
  if (sections == nullptr) throw base::ArgumentNullException("sections");
  ComponentInstance* blade = Blade();
  if (blade == nullptr) return;
  auto facts = blade->Component().Find<tirsane::KeyValueGrid>("sectionsGrid");
  // The stack is made on the first non-empty list and reused afterwards. It takes over the row,
  // column and span of the facts grid, so both occupy the same place and their visibility decides
  // which one is seen.
  if (!sectionsStack_) {
    auto grid = BladeGrid();
    // Before any stack exists, an empty list changes nothing: the facts grid keeps its rows and
    // its visibility.
    if (sections->empty() || !grid) return;
    sectionsStack_ = VerticalStack(4);
    sectionsStack_->SetGridRow(facts->GridRow());
    sectionsStack_->SetGridColumn(facts->GridColumn());
    sectionsStack_->SetGridColumnSpan(facts->GridColumnSpan());
    grid->AddChild(sectionsStack_);
  }
  // Clearing also removes the incomplete line, so its pointer is dropped with it; otherwise
  // ShowIncomplete would try to remove a line that is no longer a child. The line must therefore
  // be shown again after each call.
  sectionsStack_->ClearChildren();
  incompleteLine_.reset();
  for (const BladeSection& section : *sections) {
    auto expander = std::make_shared<tirsane::Expander>();
    expander->SetHeader(section.Label);
    expander->SetHeaderStyle(tirsane::ExpanderHeaderStyle::SectionLabel);
    expander->SetGlyph(section.Glyph);
    // The pane is the surface; a section header draws none of its own.
    expander->SetFrame(false);
    expander->SetIsExpanded(section.Open);
    expander->SetContent(SectionBody(section));
    sectionsStack_->AddChild(std::move(expander));
  }
  // At most one of the stack and the facts grid is visible, and neither is while the empty state
  // is shown.
  if (!sections->empty()) {
    sectionsStack_->SetIsVisible(!EmptyShown());
    facts->SetIsVisible(false);
    // The old pairs are dropped as well as hidden, so a later empty list does not bring them back
    // into view.
    facts->SetRows({});
  } else {
    sectionsStack_->SetIsVisible(false);
    facts->SetIsVisible(!EmptyShown());
  }
}

// The flat form: puts the facts in the blade's own grid as locked rows and retires the expanders.
void MainViewFrame::ShowSections(const std::vector<Fact>* rows) {
  if (rows == nullptr) throw base::ArgumentNullException("sections");
  ComponentInstance* blade = Blade();
  if (blade == nullptr) return;
  auto facts = blade->Component().Find<tirsane::KeyValueGrid>("sectionsGrid");
  std::vector<std::shared_ptr<tirsane::KeyValueGrid::Row>> locked;
  for (const auto& [label, value] : *rows) {
    auto row = std::make_shared<tirsane::KeyValueGrid::Row>();
    row->Key = label;
    row->Value = value;
    row->IsLocked = true;
    locked.push_back(std::move(row));
  }
  facts->SetRows(std::move(locked));
  // The stack is emptied and hidden but kept, so a later list of sections can fill it again. Being
  // empty, it also makes ShowIncomplete draw nothing.
  if (sectionsStack_) {
    sectionsStack_->ClearChildren();
    incompleteLine_.reset();
    sectionsStack_->SetIsVisible(false);
  }
  facts->SetIsVisible(!EmptyShown());
}

// Replaces the line above the expanders. The previous one goes first, so repeated calls never pile
// up lines, and a null or empty text just removes it. Call it after ShowSections, which clears the
// stack.
void MainViewFrame::ShowIncomplete(const std::optional<std::string>& text) {
  if (incompleteLine_) {
    if (sectionsStack_) sectionsStack_->RemoveChild(incompleteLine_.get());
    incompleteLine_.reset();
  }
  // Only above drawn sections: the line refers to them.
  if (!text || text->empty() || !sectionsStack_ || sectionsStack_->Children().empty()) return;
  incompleteLine_ = std::make_shared<MutedText>();
  incompleteLine_->SetText(*text);
  incompleteLine_->SetFontSize(12);
  incompleteLine_->SetIsHitTestVisible(false);
  // Index 0 places the line above the first expander; the member keeps hold of it so that the next
  // call can remove it.
  sectionsStack_->InsertChild(0, incompleteLine_);
}

}  // namespace markup
