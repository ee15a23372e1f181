#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tirsane/data/Item.h"
#include "tirsane/gfx/TextAlign.h"
#include "tirsane/layout/GridLength.h"
#include "tirsane/scene/IDialogContent.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class DataGrid;
class DataGridColumn;
class Pagination;
class SearchBox;
class TextBlock;
}  // namespace tirsane

namespace modules::haulvane {

// The body of the reference-catalogue dialogs: a heading, the dialog's filters and a search box, a tick
// grid, a pager, the counts line with the two buttons beside it, and a note under them. The owning
// dialog fills the heading, the columns, the tick guard and the counts; the body only lays them out.
class CatalogueBody : public tirsane::Panel, public tirsane::IDialogContent {
 public:
  using Filter = std::pair<std::shared_ptr<tirsane::UiElement>, float>;
  using CellText = std::function<std::string(const tirsane::Item& item)>;

  CatalogueBody(std::vector<Filter> filters, std::string note, std::shared_ptr<tirsane::UiElement> cancel,
                std::shared_ptr<tirsane::UiElement> commit);
  ~CatalogueBody() override;

  float PreferredHeight() const override { return 520; }

  // "1,234 shown · 0 picked · 12 already in your service area".
  static std::string FootText(std::int64_t shown, std::int64_t picked, std::int64_t already,
                              const std::string& listName);
  // "Add", "Add 1 city", "Add 2 cities".
  static std::string AddLabel(std::int64_t count, const std::string& singular, const std::string& plural);
  // A column that neither sorts, filters nor hides; alignment 0 start, 1 centre, 2 end.
  static std::shared_ptr<tirsane::DataGridColumn> Column(std::string key, std::string header,
                                                         tirsane::GridLength width, CellText cell,
                                                         bool fixedWidth, int alignment);

  const std::shared_ptr<tirsane::TextBlock>& Heading() const { return heading_; }
  const std::shared_ptr<tirsane::SearchBox>& Search() const { return search_; }
  const std::shared_ptr<tirsane::DataGrid>& Grid() const { return grid_; }
  const std::shared_ptr<tirsane::Pagination>& Pager() const { return pager_; }
  const std::shared_ptr<tirsane::TextBlock>& Foot() const { return foot_; }
  const std::shared_ptr<tirsane::TextBlock>& Note() const { return note_; }

  void Layout() override;

 private:
  std::vector<Filter> filters_;
  std::shared_ptr<tirsane::TextBlock> heading_;
  std::shared_ptr<tirsane::SearchBox> search_;
  std::shared_ptr<tirsane::DataGrid> grid_;
  std::shared_ptr<tirsane::Pagination> pager_;
  std::shared_ptr<tirsane::TextBlock> foot_;
  std::shared_ptr<tirsane::TextBlock> note_;
  std::shared_ptr<tirsane::UiElement> cancel_;
  std::shared_ptr<tirsane::UiElement> commit_;
};

}  // namespace modules::haulvane
