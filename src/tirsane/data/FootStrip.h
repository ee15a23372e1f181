#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/ButtonVariant.h"
#include "tirsane/data/Item.h"
#include "tirsane/icons/IconGlyph.h"
#include "tirsane/scene/IMarkupChildren.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

class Button;
class DataGrid;

// The strip under a list. At rest it says what the list holds and may offer one foot action; once rows
// are ticked it is the bulk bar: the count (and sum) of the ticked rows, the page's set actions, Delete
// and Clear, each action saying how many ticked rows it can take when not all. It follows a grid's
// ticked set, or is driven by hand through SelectedCount.
class FootStrip : public Panel, public IMarkupChildren {
 public:
  using ItemPredicate = std::function<bool(const Item& item)>;
  using ItemsPredicate = std::function<bool(const std::vector<Item>& items)>;
  using SumFunction = std::function<std::string(const std::vector<Item>& items)>;

  // One bulk operation the page offers.
  struct SetAction {
    std::string Name;
    std::string Label;
    std::shared_ptr<tirsane::Button> Button;
    // Null: every ticked row.
    ItemPredicate Eligible;
    // A predicate has no value to compare; actions are equal by name, label and button.
    bool operator==(const SetAction& other) const {
      return Name == other.Name && Label == other.Label && Button == other.Button;
    }
  };

  FootStrip();
  ~FootStrip() override;

  // Counts first, then the totals.
  const std::string& Text() const { return text_; }
  void SetText(std::string value) { Assign(text_, std::move(value)); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  const std::string& SelectedNoun() const { return selectedNoun_; }
  void SetSelectedNoun(std::string value) { Assign(selectedNoun_, std::move(value)); }
  // The ticked rows' total; an empty answer shows the count alone.
  const SumFunction& SelectedSum() const { return selectedSum_; }
  void SetSelectedSum(SumFunction value) { Assign(selectedSum_, std::move(value)); }
  int SelectedCount() const { return selectedCount_; }
  // Negative counts store 0.
  void SetSelectedCount(int value) {
    CheckDrawThread();
    selectedCount_ = value < 0 ? 0 : value;
  }
  bool IsBulk() const { return selectedCount_ > 0; }
  const std::vector<std::shared_ptr<UiElement>>& Actions() const { return actions_; }
  bool ShowDelete() const { return showDelete_; }
  void SetShowDelete(bool value) { Assign(showDelete_, value); }
  const ItemPredicate& DeleteEligible() const { return deleteEligible_; }
  void SetDeleteEligible(ItemPredicate value) { Assign(deleteEligible_, std::move(value)); }
  const std::string& DeleteText() const;
  bool DeleteIsEnabled() const;
  const std::shared_ptr<tirsane::Button>& FootAction() const { return footAction_; }
  const std::shared_ptr<DataGrid>& Grid() const { return grid_; }
  // Follows the grid's ticks from now on; null leaves SelectedCount as it is.
  void SetGrid(std::shared_ptr<DataGrid> grid);
  // "3 selected", with " · " and the sum when there is one.
  std::string CountText() const;
  const std::vector<SetAction>& SetActions() const { return setActions_; }

  // Raised with the action's name ("delete" for Delete) and the ticked items.
  base::Event<std::string, std::vector<Item>> BulkInvoked;
  base::Event<std::vector<Item>> FootActionInvoked;
  base::Event<> DeleteRequested;
  base::Event<> Cleared;

  // Shown in bulk mode, before Delete and Clear.
  void AddAction(std::shared_ptr<UiElement> element);
  std::shared_ptr<tirsane::Button> AddSetAction(const std::string& name, const std::string& label,
                                                ItemPredicate eligible = {});
  // Replaces the foot action; `enabledWhen` sees the ticked items (null: always enabled).
  std::shared_ptr<tirsane::Button> SetFootAction(const std::string& label, IconGlyph glyph = IconGlyph::None,
                                                 ButtonVariant variant = ButtonVariant::Secondary,
                                                 ItemsPredicate enabledWhen = {});
  // Clears the grid's ticks, or the hand-driven count; raises Cleared.
  void Clear();
  // Re-evaluates every action, Delete and the foot action against the ticked items.
  void Refresh();

  void AddMarkupChild(std::shared_ptr<UiElement> child) override {
    CheckDrawThread();
    AddAction(std::move(child));
  }
  std::vector<std::shared_ptr<UiElement>> MarkupChildren() const override { return actions_; }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  std::vector<Item> Ticked() const;
  void TicksChanged();
  void RefreshFootAction(const std::vector<Item>& ticked);
  void OnSetAction(const std::string& name);

  std::string text_;
  float fontSize_ = 12.5f;
  std::string selectedNoun_ = "selected";
  SumFunction selectedSum_;
  int selectedCount_ = 0;
  std::vector<std::shared_ptr<UiElement>> actions_;
  bool showDelete_ = true;
  ItemPredicate deleteEligible_;
  std::shared_ptr<tirsane::Button> delete_;
  std::shared_ptr<tirsane::Button> clear_;
  std::vector<SetAction> setActions_;
  std::shared_ptr<tirsane::Button> footAction_;
  ItemsPredicate footEnabledWhen_;
  std::shared_ptr<DataGrid> grid_;
  // Dropped with the grid or the strip: a handler must not outlive the strip it points to.
  base::EventSubscription ticksSubscription_;
  float textLeft_ = 0;
  float textRight_ = std::numeric_limits<float>::max();
};

}  // namespace tirsane
