#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/CommandBarItem.h"
#include "tirsane/controls/MenuItem.h"
#include "tirsane/gfx/Font.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

// A strip of command buttons. Primaries that do not fit, and every secondary item, are offered in an
// overflow menu behind a ⋯ button at the right end; with FitsCell and Wrap the primaries wrap onto
// further rows instead. Every invoked command is reported through ItemInvoked with its key.
class CommandBar : public Panel {
 public:
  class CommandButton;
  class OverflowButton;

  std::vector<std::shared_ptr<CommandBarItem>>& PrimaryItems() {
    CheckDrawThread();
    return primaryItems_;
  }
  const std::vector<std::shared_ptr<CommandBarItem>>& PrimaryItems() const { return primaryItems_; }
  MenuItemList& SecondaryItems() {
    CheckDrawThread();
    return secondaryItems_;
  }
  const MenuItemList& SecondaryItems() const { return secondaryItems_; }
  base::Event<std::string> ItemInvoked;
  // Size the bar to its items; otherwise it fills the rectangle it is given.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  // With AutoSize, never wider than the width the container last gave the bar.
  bool FitsCell() const { return fitsCell_; }
  void SetFitsCell(bool value) { Assign(fitsCell_, value); }
  // With FitsCell, wrap primaries onto further rows instead of overflowing them.
  bool Wrap() const { return wrap_; }
  void SetWrap(bool value) { Assign(wrap_, value); }

  int RowCount() const { return rowCount_; }
  const std::vector<std::shared_ptr<CommandBarItem>>& OverflowedItems() const { return overflowed_; }
  float CellWidth() const { return cellWidth_; }
  // The overflow button, when the last layout had an overflow menu.
  std::shared_ptr<OverflowButton> Overflow() const;

  static float WrappedRowHeight(int rows);
  static float TextLeft(const CommandBarItem& item);
  // The overflowed primaries as new entries, then the secondary items as they are.
  MenuItemList OverflowMenu();

  gfx::Color ResolveBackground(const ColorTokens& colors) const override;
  void Layout() override;

 private:
  void HookSecondaries();
  void EnsureChildren(bool withOverflow);
  void Invoke(CommandBarItem& item);
  float ButtonWidth(const CommandBarItem& item, const gfx::Font& font, bool wrapped) const;
  void LayoutSingleRow(const gfx::Font& font, bool limitedByCell);
  void LayoutWrapped(const gfx::Font& font);

  int rowCount_ = 1;
  std::vector<std::shared_ptr<CommandBarItem>> primaryItems_;
  MenuItemList secondaryItems_;
  std::vector<std::shared_ptr<CommandBarItem>> overflowed_;
  std::set<const MenuItem*> hooked_;
  float cellWidth_ = 0;
  bool autoSize_ = false;
  bool fitsCell_ = false;
  bool wrap_ = false;
};

class CommandBar::CommandButton : public UiElement {
 public:
  CommandButton(CommandBar& bar, std::size_t index) : bar_(bar), index_(index) { SetIsFocusable(true); }

  std::size_t Index() const { return index_; }

  void Update(float elapsedSeconds) override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  CommandBarItem* Item() const;

  CommandBar& bar_;
  std::size_t index_;
  float hover_ = 0;
};

class CommandBar::OverflowButton : public UiElement {
 public:
  explicit OverflowButton(CommandBar& bar) : bar_(bar) { SetIsFocusable(true); }

  bool IsOpen() const { return isOpen_; }

  void Update(float elapsedSeconds) override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  bool OnKeyDown(const KeyEvent& e) override;

 private:
  void Open();

  CommandBar& bar_;
  float hover_ = 0;
  bool isOpen_ = false;
};

}  // namespace tirsane
