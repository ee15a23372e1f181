#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

class ScrollView;
class StackPanel;

// A plain scrolling list of strings with one row element per item (no virtualisation), for short lists.
class ListBox : public Panel {
 public:
  ListBox();
  ~ListBox() override;

  // Edit in place: rows are made again when the count changes and read their text when they draw.
  std::vector<std::string>& Items() {
    CheckDrawThread();
    return items_;
  }
  const std::vector<std::string>& Items() const { return items_; }
  std::int32_t SelectedIndex() const { return selectedIndex_; }
  // Clamped to -1..count-1; a real change raises SelectionChanged and scrolls the row into view.
  void SetSelectedIndex(std::int32_t value);
  // None when the index is outside the list.
  std::optional<std::string> SelectedItem() const;
  float RowHeight() const { return rowHeight_; }
  void SetRowHeight(float value) { Assign(rowHeight_, value); }
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }

  // Raised with the new index.
  base::Event<std::int32_t> SelectionChanged;

  // Scrolls the least distance that shows the selected row. The row's rectangle comes from its index
  // and RowHeight, not from the last layout, so several moves within one frame each scroll right.
  // `withPadding` also shows the list's padding around the row, as a popup opening on it does.
  void EnsureSelectedVisible(bool withPadding = false);

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  bool OnKeyDown(const KeyEvent& e) override;
  bool DrawsOwnFocus() const override { return true; }
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  friend class ListBoxTestApi;
  class ItemRow;

  std::vector<std::string> items_;
  std::int32_t selectedIndex_ = -1;
  float rowHeight_ = 28;
  float fontSize_ = 13;
  std::shared_ptr<ScrollView> scrollView_;
  std::shared_ptr<StackPanel> stack_;
};

}  // namespace tirsane
