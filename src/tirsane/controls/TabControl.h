#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/TabItem.h"
#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class TabPage;

// A strip of tab headers above one visible content element. Tabs come from TabPage children (page
// mode, as markup builds it) or, while there is no TabPage child, from the code-first Tabs list. With
// focus, Left and Right move between tabs and Home and End jump to the ends.
class TabControl : public UiElement {
 public:
  class TabHeader;

  TabControl() { SetIsFocusable(true); }

  // A null entry reads as an empty tab.
  std::vector<std::shared_ptr<TabItem>>& Tabs() {
    CheckDrawThread();
    return tabs_;
  }
  const std::vector<std::shared_ptr<TabItem>>& Tabs() const { return tabs_; }
  int SelectedIndex() const { return selectedIndex_; }
  // Clamped to the tabs; a change clears focus held inside the old content and raises SelectionChanged.
  void SetSelectedIndex(int value);
  base::Event<int> SelectionChanged;
  float HeaderHeight() const { return headerHeight_; }
  void SetHeaderHeight(float value) { Assign(headerHeight_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }

  std::vector<std::shared_ptr<TabPage>> Pages() const;
  int TabCount() const;
  std::string HeaderText(int index) const;
  // The badge text (never empty) and its colour, when the tab has one.
  std::optional<std::pair<std::string, std::optional<gfx::Color>>> HeaderBadge(int index) const;
  std::shared_ptr<UiElement> ContentAt(int index) const;
  // The header elements of the last layout, in tab order.
  std::vector<std::shared_ptr<TabHeader>> Headers() const;

  void Layout() override;
  void Draw(gfx::Canvas& canvas) override;
  void OnDraw(gfx::Canvas& canvas) override;
  UiElement* FindElementAt(gfx::Point point) override;
  UiElement* FindFocusableAt(gfx::Point point) override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  gfx::Font BadgeFont() const;

  std::vector<std::shared_ptr<TabItem>> tabs_;
  int selectedIndex_ = 0;
  float headerHeight_ = 36;
  float fontSize_ = 13;
  std::vector<std::shared_ptr<UiElement>> managed_;
  bool rebuild_ = true;
};

class TabControl::TabHeader : public UiElement {
 public:
  TabHeader(TabControl& owner, int index) : owner_(owner), index_(index) {}

  int Index() const { return index_; }

  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;

 private:
  TabControl& owner_;
  int index_;
};

}  // namespace tirsane
