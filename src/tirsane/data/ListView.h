#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Event.h"
#include "tirsane/data/Item.h"
#include "tirsane/data/ItemTemplate.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {

class ScrollView;
class WindowedStack;

// A virtualised list of data items drawn through an ItemTemplate, on the toolkit's one windowed list
// (placing its rows over the viewport, so that millions of rows stay exactly one row apart). It builds
// the rows in view and two on either side, keeps a row bound to its index while it stays built, and
// binds a row again only after Refresh or for an index it did not show. Rows are uniform (ItemHeight)
// or measured per item (MeasureItem).
class ListView : public Panel {
 public:
  using MeasureFunction = std::function<float(const Item& item, int index)>;

  ListView();
  ~ListView() override;

  // Count changes are noticed every frame; in-place edits of items need Refresh.
  std::vector<Item>& Items() {
    CheckDrawThread();
    return items_;
  }
  const std::vector<Item>& Items() const { return items_; }
  const std::shared_ptr<const tirsane::ItemTemplate>& ItemTemplate() const { return itemTemplate_; }
  // Null keeps the template in use (at first a text template without selector).
  void SetItemTemplate(std::shared_ptr<const tirsane::ItemTemplate> value) {
    Assign(itemTemplate_, std::move(value));
  }
  float ItemHeight() const { return itemHeight_; }
  void SetItemHeight(float value) { Assign(itemHeight_, value); }
  const MeasureFunction& MeasureItem() const { return measureItem_; }
  // Each assignment counts as a new function: the row heights are measured again.
  void SetMeasureItem(MeasureFunction value);
  float ItemSpacing() const { return itemSpacing_; }
  void SetItemSpacing(float value) { Assign(itemSpacing_, value); }
  // Inset of the rows on all four sides.
  float Padding() const { return padding_; }
  void SetPadding(float value) { Assign(padding_, value); }
  // Width kept free at the right for the scroll bar.
  float ScrollbarGutter() const { return scrollbarGutter_; }
  void SetScrollbarGutter(float value) { Assign(scrollbarGutter_, value); }
  bool ShowBorder() const { return showBorder_; }
  void SetShowBorder(bool value) { Assign(showBorder_, value); }
  // Asks for the whole extent height and never scrolls itself.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  // A click on a row also raises ItemInvoked.
  bool ActivateOnClick() const { return activateOnClick_; }
  void SetActivateOnClick(bool value) { Assign(activateOnClick_, value); }
  std::int32_t SelectedIndex() const { return selectedIndex_; }
  // Clamped to -1..count-1; a real change raises SelectionChanged and scrolls the row into view.
  void SetSelectedIndex(std::int32_t value);
  // Null when the index is outside the list.
  Item SelectedItem() const;
  // Every row plus the gaps between them; summed in double precision, exact for millions of rows.
  double ContentHeight();
  // ContentHeight plus the padding above and below; 0 without items.
  double ExtentHeight();

  // Raised with the new index.
  base::Event<std::int32_t> SelectionChanged;
  // Raised with the row's index on Enter, or on a click when ActivateOnClick is set.
  base::Event<std::int32_t> ItemInvoked;

  // Every built row is bound again at the next layout.
  void Refresh() {
    CheckDrawThread();
    ++generation_;
  }
  // The measured height of a row; ItemHeight outside the list.
  float RowHeight(int index);
  // The row at a y measured from the first row's top (without Padding), clamped into the list.
  int IndexAt(double y);
  // Scrolls the least distance that shows the row.
  void ScrollTo(int index);
  void EnsureMetrics();

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  bool OnKeyDown(const KeyEvent& e) override;
  bool DrawsOwnFocus() const override { return true; }
  gfx::Color ResolveBackground(const ColorTokens& colors) const override;

 private:
  friend class ListViewTestApi;
  class RowSlot;

  struct MetricsKey {
    std::int64_t Count = -1;
    float ItemHeight = 0;
    float ItemSpacing = 0;
    std::uint64_t MeasureVersion = 0;
    std::uint32_t Generation = 0;
    bool operator==(const MetricsKey&) const = default;
  };

  // Makes (or keeps) the row of an item, bound to it.
  std::shared_ptr<UiElement> BuildRow(std::size_t index, std::shared_ptr<UiElement> previous);
  void OnSlotClicked(int index);
  // The item index each built row shows, in order.
  std::vector<int> VisibleIndexes() const;

  std::vector<Item> items_;
  std::shared_ptr<const tirsane::ItemTemplate> itemTemplate_;
  float itemHeight_ = 28;
  MeasureFunction measureItem_;
  std::uint64_t measureVersion_ = 0;
  float itemSpacing_ = 0;
  float padding_ = 4;
  float scrollbarGutter_ = 14;
  bool showBorder_ = true;
  bool autoSize_ = false;
  bool activateOnClick_ = false;
  std::int32_t selectedIndex_ = -1;

  std::uint32_t generation_ = 0;
  MetricsKey metricsKey_;
  std::shared_ptr<const tirsane::ItemTemplate> templateInUse_;
  std::shared_ptr<ScrollView> scrollView_;
  // The scroll view's content: the rows' heights and offsets, and the rows built.
  std::shared_ptr<WindowedStack> rows_;
  // The rows ask through this whether their list is still there: the scene may hold one past it.
  std::shared_ptr<ListView*> self_;
};

}  // namespace tirsane
