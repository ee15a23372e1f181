/*
 * Builds the shared body of the catalogue dialogs, places its controls by fixed sizes and offers
 * helpers for their texts and columns. The constructor makes the heading, search box, grid, pager
 * and text lines itself, while the filters and both buttons come from the caller and may be null.
 * Layout works from top to bottom with a running y, so each block's place depends on the ones
 * before it. It also sets the pager's width and visibility from its current page count.
 */
#include "modules/haulvane/screens/blocks/CatalogueBody.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "tirsane/controls/Pagination.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"

namespace modules::haulvane {

namespace {

std::shared_ptr<tirsane::TextBlock> CatalogueLine(float size, std::string text = {}) {
  auto line = std::make_shared<tirsane::TextBlock>();
  line->SetFontSize(size);
  line->SetText(std::move(text));
  return line;
}

// Negative sizes become zero here, so a panel too narrow for its controls yields empty rectangles,
// not inverted ones.
void CatalogueRect(tirsane::UiElement& element, float left, float top, float width, float height) {
  tirsane::UiElement::Place(
      element, tirsane::gfx::Rect::FromXYWH(left, top, std::max(0.0f, width), std::max(0.0f, height)));
}

}  // namespace

CatalogueBody::CatalogueBody(std::vector<Filter> filters, std::string note,
                             std::shared_ptr<tirsane::UiElement> cancel,
                             std::shared_ptr<tirsane::UiElement> commit)
    : filters_(std::move(filters)),
      heading_(CatalogueLine(12.5f)),
      search_(std::make_shared<tirsane::SearchBox>()),
      grid_(std::make_shared<tirsane::DataGrid>()),
      pager_(std::make_shared<tirsane::Pagination>()),
      foot_(CatalogueLine(11.5f)),
      note_(CatalogueLine(11, std::move(note))),
      cancel_(std::move(cancel)),
      commit_(std::move(commit)) {
  grid_->SetCanTick(true);
  grid_->SetCanFilter(false);
  grid_->SetShowColumnChooser(false);
  pager_->SetPageSize(50);
  pager_->SetCurrentPage(1);
  AddChild(heading_);
  for (const auto& [filter, width] : filters_)
    if (filter) AddChild(filter);
  AddChild(search_);
  AddChild(grid_);
  AddChild(pager_);
  AddChild(foot_);
  AddChild(note_);
  if (cancel_) AddChild(cancel_);
  if (commit_) AddChild(commit_);
}

CatalogueBody::~CatalogueBody() = default;

std::string CatalogueBody::FootText(std::int64_t shown, std::int64_t picked, std::int64_t already,
                                    const std::string& listName) {
  return base::Format(shown, "N0") + " shown \u00b7 " + base::Format(picked, "N0") + " picked \u00b7 " +
         base::Format(already, "N0") + " already in " + listName;
}

std::string CatalogueBody::AddLabel(std::int64_t count, const std::string& singular,
                                    const std::string& plural) {
  if (count == 0) return "Add";
  return "Add " + base::Format(count, "N0") + " " + (count == 1 ? singular : plural);
}

std::shared_ptr<tirsane::DataGridColumn> CatalogueBody::Column(std::string key, std::string header,
                                                               tirsane::GridLength width, CellText cell,
                                                               bool fixedWidth, int alignment) {
  auto column = std::make_shared<tirsane::DataGridColumn>(
      std::move(key), std::move(header),
      [cell = std::move(cell)](const tirsane::Item& item) -> std::optional<std::string> {
        // Calling an empty std::function would throw, so a column made without a cell function
        // shows empty text.
        return cell ? cell(item) : std::string();
      });
  column->Width = width;
  column->Mono = fixedWidth;
  // Every alignment value other than 1 and 2 falls back to left.
  column->TextAlign = alignment == 1   ? tirsane::gfx::TextAlign::Center
                      : alignment == 2 ? tirsane::gfx::TextAlign::Right
                                       : tirsane::gfx::TextAlign::Left;
  column->CanSort = false;
  column->CanFilter = false;
  column->CanHide = false;
  return column;
}

void CatalogueBody::Layout() {
  const tirsane::gfx::Rect b = Bounds();
  const float l = b.Left, t = b.Top, r = b.Right, bottom = b.Bottom;
  CatalogueRect(*heading_, l, t, r - l, 36);

  float y = t + 48;
  float x = l;
  for (const auto& [filter, width] : filters_) {
    if (filter) CatalogueRect(*filter, x, y, width, 28);
    // A null filter still takes its slot: with widths 120 and 160 the second filter starts 128
    // from the left whether or not the first exists.
    x += width + 8;
  }
  CatalogueRect(*search_, r - 240, y, 240, 28);

  y += 40;
  // The 132 kept free below the grid is a gap of 12, 44 for the pager row, 44 for the button row
  // and 32 for the note. In a body 520 high the grid gets 520 − 88 − 132 = 300. Change these
  // numbers together with the steps below.
  const float h = std::max(0.0f, bottom - y - 132);
  CatalogueRect(*grid_, l, y, r - l, h);

  const std::int32_t pages = pager_->PageCount();
  // With one page or none the pager is hidden, but its row stays reserved, so the buttons do not
  // move.
  pager_->SetIsVisible(pages > 1);
  // The width stops growing at seven pages: three pages give 5 × 36 − 4 = 176, seven or more give
  // 320.
  const float pagerWidth = static_cast<float>((std::min(pages, 7) + 2) * 36 - 4);
  CatalogueRect(*pager_, r - pagerWidth, y + h + 12, pagerWidth, 32);

  y = y + h + 12 + 44;
  if (commit_) CatalogueRect(*commit_, r - 150, y, 150, 32);
  if (cancel_) CatalogueRect(*cancel_, r - 150 - 8 - 84, y, 84, 32);
  // The counts line ends 16 before the cancel button, whose left edge is at r − 242, and keeps
  // that width when a button is null.
  CatalogueRect(*foot_, l, y, std::max(0.0f, r - l - 150 - 84 - 24), 32);
  CatalogueRect(*note_, l, y + 44, r - l, 32);
  UiElement::Layout();
}

}  // namespace modules::haulvane
