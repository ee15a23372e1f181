#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/contracts/MainViewSlug.h"
#include "markup/frames/BladeSection.h"
#include "markup/frames/IMainViewRecords.h"
#include "tirsane/data/Item.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace tirsane {
class DataGrid;
class FilterStrip;
class FootStrip;
}  // namespace tirsane

namespace markup {

class ControlRegistry;
class IBladeComponentFactory;
class MainViewFrame;

// A whole list page driven by a main-view contract: a data grid whose columns drop as it narrows,
// kind segments and search, counts in the header and the foot, ticks with bulk and foot actions, and
// a blade that reads the selected row. The page hands it rows with Show and answers for them through
// its IMainViewRecords; the rows themselves stay opaque.
class MainView final : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  using Row = tirsane::Item;
  using Rows = std::vector<tirsane::Item>;
  using FigureFunction = std::function<std::shared_ptr<tirsane::UiElement>(const Row& row)>;

  // A null registry means the platform registry with the system components.
  MainView(std::shared_ptr<const MainViewContract> contract, std::shared_ptr<const IMainViewRecords> records,
           std::shared_ptr<ControlRegistry> registry = nullptr);
  ~MainView() override;

  // The label in invariant lower case, its words (split at spaces) joined with "-":
  // "Assign  Driver" gives "assign-driver". Command identifiers and foot-action names come from it.
  static std::string Slug(std::string_view label) { return MainViewSlug::Of(label); }

  const MainViewContract& Contract() const { return *contract_; }
  const std::shared_ptr<MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::DataGrid>& List() const { return list_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }
  const std::shared_ptr<tirsane::FilterStrip>& Strip() const { return strip_; }
  const Rows& Source() const { return source_; }
  const std::string& SourceCount() const { return sourceCount_; }
  const std::string& Counts() const { return counts_; }
  const std::string& FootLine() const { return footLine_; }
  const std::shared_ptr<IBladeComponentFactory>& Components() const { return components_; }
  // Rebinds the blade.
  void SetComponents(std::shared_ptr<IBladeComponentFactory> value);
  const FigureFunction& BladeFigure() const { return bladeFigure_; }
  // Rebinds the blade; none also removes a shown figure.
  void SetBladeFigure(FigureFunction value);
  float CollapseWidth() const { return collapseWidth_; }
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  Row Selected() const;
  Rows Ticked() const;
  // The contract's own, then each component section no builder draws.
  std::vector<std::string> NotDrawn() const;
  // The contract's, then the page frame's.
  std::vector<std::string> Problems() const;
  std::vector<std::string> VisibleColumns() const;

  // Raised with "delete" or a set action's slug, and the ticked rows.
  base::Event<std::string, Rows> BulkInvoked;
  base::Event<> FootActionInvoked;

  // Filters the rows by kind and search text into the list; keeps the selection while its row shows.
  void Show(const Rows* rows);
  // Fills the blade for the selected row, or its empty state.
  void BindBlade();
  // Hides the droppable columns that do not fit the list's width, widest From first.
  void ApplyColumnWidths(float listWidth);
  // Lays out now once the view has been laid out; otherwise the next frame does.
  void InvalidateLayout();
  BladeSection Section(const Row& row, const MainViewSection& section) const;
  // The label with "{n}" as the count and other tokens from `cell`; a label without "{" as it is.
  static std::string SectionLabel(std::string_view label, std::int64_t count,
                                  const MainViewTemplate::Resolve& cell);
  static tirsane::IconGlyph SectionGlyph(const MainViewSection& section);
  // The named icon; else Edit for the first action, Trash for the last.
  static tirsane::IconGlyph GlyphOf(const MainViewAction& action);

  void Layout() override;

 private:
  std::optional<std::string> TokenValue(std::string_view token, const Rows& rows, std::size_t shown) const;
  void BindRecord(const Row& row);
  bool Registered(const MainViewSection& section) const;

  std::shared_ptr<const MainViewContract> contract_;
  std::shared_ptr<const IMainViewRecords> records_;
  std::shared_ptr<MainViewFrame> frame_;
  std::shared_ptr<tirsane::DataGrid> list_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<tirsane::FilterStrip> strip_;
  Rows source_;
  std::string sourceCount_ = "0";
  std::string counts_;
  std::string footLine_;
  std::shared_ptr<IBladeComponentFactory> components_;
  FigureFunction bladeFigure_;
  float collapseWidth_ = 0;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace markup
