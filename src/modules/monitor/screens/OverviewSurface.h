#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/monitor/contracts/FaultCounts.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Card;
class ComboBox;
class Grid;
class Label;
class TextBlock;
}  // namespace tirsane

namespace modules::monitor {

class LevelBar;
class LevelDot;

// The overview's drawing surface: whether anything is new (a hero figure of open critical groups,
// three figure tiles, new groups per day by level) and where the open groups sit (by level, by app).
// It lays its children out itself, wide or stacked by the collapse width.
class OverviewSurface : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  struct Figure {
    std::string Label;
    std::string Hint;
    std::int32_t FaultCounts::*Value;
  };
  // The tiles, in order.
  static const std::vector<Figure>& Figures();

  OverviewSurface();

  // "All apps" and then the names; selects "All apps".
  void ShowApps(const std::vector<std::string>& apps);
  // None for "All apps" or no selection.
  std::optional<std::string> SelectedApp() const;
  base::Event<std::optional<std::string>> AppFilterChanged;

  // Rebuilds the tiles, level rows, app rows and day columns from the counts.
  void Show(const FaultCounts& counts);
  const FaultCounts& Counts() const { return counts_; }
  // Before any counts were shown: the hero card says why it and the cards beside it are empty.
  void ShowUnreadable(const std::string& why);
  bool HasCounts() const { return shown_; }
  const std::shared_ptr<tirsane::TextBlock>& Unreadable() const { return unreadable_; }

  float CollapseWidth() const { return collapseWidth_; }
  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  // Decides between the side-by-side and the stacked arrangement.
  static constexpr float WideFrom = 828;

  void Layout() override;

  const std::shared_ptr<tirsane::TextBlock>& Intro() const { return intro_; }
  const std::shared_ptr<tirsane::ComboBox>& Picker() const { return picker_; }
  const std::shared_ptr<tirsane::Card>& HeroCard() const { return heroCard_; }
  const std::shared_ptr<tirsane::Grid>& HeroGrid() const { return heroGrid_; }
  const std::shared_ptr<tirsane::Label>& HeroNumber() const { return heroNumber_; }
  const std::shared_ptr<tirsane::Label>& DaysHeading() const { return daysHeading_; }
  const std::shared_ptr<tirsane::Label>& DaysCaption() const { return daysCaption_; }
  const std::shared_ptr<tirsane::Label>& LevelsHeading() const { return levelsHeading_; }
  const std::shared_ptr<tirsane::Label>& AppsHeading() const { return appsHeading_; }
  // Card, label, hint and value per figure.
  const std::vector<std::shared_ptr<tirsane::UiElement>>& Tiles() const { return tiles_; }
  // Dot, count and bar per level, Critical first.
  const std::vector<std::shared_ptr<tirsane::UiElement>>& LevelRows() const { return levelRows_; }
  // Name, dot and summary per app.
  const std::vector<std::shared_ptr<tirsane::UiElement>>& AppRows() const { return appRows_; }
  // Critical, Error and Warning bars, then the label, per day.
  const std::vector<std::shared_ptr<tirsane::UiElement>>& DayColumns() const { return dayColumns_; }

 private:
  void Rebuild(std::vector<std::shared_ptr<tirsane::UiElement>>& list);
  void Adopt(std::vector<std::shared_ptr<tirsane::UiElement>>& list,
             std::shared_ptr<tirsane::UiElement> child);
  void Park();
  void LayoutDays(float x, float y, float wd);
  void LayoutLevels(float x, float y, float wl);
  void LayoutApps(float x, float y, float wa);

  FaultCounts counts_ = FaultCounts::Empty();
  float collapseWidth_ = 0;
  std::shared_ptr<tirsane::TextBlock> intro_;
  std::shared_ptr<tirsane::ComboBox> picker_;
  std::shared_ptr<tirsane::Card> heroCard_;
  std::shared_ptr<tirsane::Grid> heroGrid_;
  std::shared_ptr<LevelDot> heroDot_;
  std::shared_ptr<tirsane::Label> heroNumber_;
  std::shared_ptr<tirsane::Label> heroCaption_;
  std::shared_ptr<tirsane::TextBlock> unreadable_;
  bool shown_ = false;
  std::shared_ptr<tirsane::Label> daysHeading_;
  std::shared_ptr<tirsane::Label> daysCaption_;
  std::shared_ptr<tirsane::Label> levelsHeading_;
  std::shared_ptr<tirsane::Label> appsHeading_;
  std::vector<std::shared_ptr<tirsane::UiElement>> tiles_;
  std::vector<std::shared_ptr<tirsane::UiElement>> levelRows_;
  std::vector<std::shared_ptr<tirsane::UiElement>> appRows_;
  std::vector<std::shared_ptr<tirsane::UiElement>> dayColumns_;
  base::EventSubscription pickerChanged_;
};

}  // namespace modules::monitor
