#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/layout/StackPanel.h"

namespace tirsane {

class ScrollView;

// The vertical stack of a list that may hold thousands of items, as a scroll view's content: it builds
// rows only for the items in view and a margin on either side, and stands space for the rest, so that a
// frame lays out and draws what is near the view whatever the list's length. The rows follow the view
// (the wheel, the thumb, the keyboard's focus) before it reaches their edge. The rows come after the
// children the owner adds itself (a heading, a sentence). An item's height is the owner's estimate until
// its row is laid out, then the row's own. With keys, new items keep the row at the top of the view where
// it was (one added or removed above does not move what is read) unless the view is at the list's top,
// where it stays so that what is added shows; a focused row moves the focus with
// Up, Down, Home and End to the row it names, built and scrolled into view.
class WindowedStack : public StackPanel {
 public:
  // Makes the row of an item; `previous` is the row last built for the same key, which the owner may
  // hand back (refreshed) to keep it, its focus and its state.
  using RowFactory =
      std::function<std::shared_ptr<UiElement>(std::size_t index, std::shared_ptr<UiElement> previous)>;
  using HeightEstimate = std::function<float(std::size_t index)>;
  using KeyFunction = std::function<std::string(std::size_t index)>;

  // Rows are built for the items in view and this many on either side; they are built again around the
  // view when it comes within half of that. Before the first layout, this many from the start.
  static constexpr std::ptrdiff_t SpareRows = 40;
  static constexpr std::ptrdiff_t FirstRows = 120;

  WindowedStack();

  // Rows placed over the scroll view's viewport for its offset, in double precision, instead of stacked
  // in the content: a list of millions of rows is taller than a float can place a row in. The heights
  // are the owner's and exact (no row is measured); the owner gives the scroll view ExtentHeight as its
  // virtual extent.
  bool ViewportPlacement() const { return viewportPlacement_; }
  void SetViewportPlacement(bool value) { Assign(viewportPlacement_, value); }
  // Rows built beyond those in view on either side, and before the first layout (SpareRows and
  // FirstRows unless set); a list whose rows are cheap to keep builds few.
  void SetSpareRows(std::ptrdiff_t spare, std::ptrdiff_t first);

  // New items: their rows are built again where the window stood (clamped to the new count). Without a
  // key, no row is handed back.
  void SetItems(std::size_t count, HeightEstimate height, RowFactory build, KeyFunction key = {});
  std::size_t ItemCount() const { return heights_.size(); }
  // An item's height, and its top from the first item's top (gaps included); 0 past the end.
  float ItemHeight(std::size_t index) const { return index < heights_.size() ? heights_[index] : 0.0f; }
  double ItemTop(std::size_t index) const { return offsets_[std::min(index, heights_.size())]; }
  // Every item and the gaps between them, summed in double precision.
  double ItemsHeight() const;
  // ItemsHeight and the padding above and below; 0 without items.
  double ExtentHeight() const;
  // The item at a y measured from the first item's top, clamped into the list (0 when empty).
  std::size_t ItemAt(double y) const { return static_cast<std::size_t>(IndexAt(y)); }
  // The items whose rows are built: [WindowStart, WindowEnd).
  std::size_t WindowStart() const { return static_cast<std::size_t>(windowStart_); }
  std::size_t WindowEnd() const { return static_cast<std::size_t>(windowEnd_); }
  // Null for an item outside the window.
  std::shared_ptr<UiElement> RowOf(std::size_t index) const;
  // The row of an item, its window built around it first when it lies outside; null past the end.
  std::shared_ptr<UiElement> BuildAround(std::size_t index);
  // The item whose row is `element` or holds it; none outside the built rows.
  std::optional<std::size_t> IndexOf(const UiElement* element) const;
  // Scrolls the least distance that shows the item; its row need not be built or laid out.
  void ScrollToItem(std::size_t index);
  // Follows the view before the children update.
  void Update(float elapsedSeconds) override;
  bool OnDescendantKeyDown(const KeyEvent& e) override;
  void Layout() override;

 private:
  ScrollView* Scroller() const;
  // Builds the rows of the window that starts at `start` (clamped). Rows of the same items are kept by
  // index; after new items, the factory is offered the last row of each key.
  void Build(std::ptrdiff_t start, bool sameItems);
  void Follow();
  std::ptrdiff_t IndexAt(double y) const;
  // The top of the view in the items' own coordinates; none before the rows are laid out.
  std::optional<double> ViewTop() const;
  // The item now keyed as `key`, looked for near `near` first; none when it is gone.
  std::optional<std::size_t> Find(const std::string& key, std::size_t near) const;
  // Takes the heights the built rows laid out at; true when one changed.
  bool Remeasure();
  void SumOffsets();
  void SizeSpacers();
  // Places the rows over the viewport for the scroll offset.
  void PlaceInViewport();
  // The space before the window, or the first row: its top is the first item's.
  const UiElement& First() const;

  std::vector<float> heights_;
  // offsets_[i] is the top of item i from the first item's top, gaps included; one more for the end.
  std::vector<double> offsets_{0.0};
  RowFactory build_;
  KeyFunction key_;
  std::ptrdiff_t windowStart_ = 0;
  std::ptrdiff_t windowEnd_ = 0;
  std::ptrdiff_t windowRows_ = FirstRows;
  std::ptrdiff_t spareRows_ = SpareRows;
  bool viewportPlacement_ = false;
  // Where the last layout put the first item, from the stack's top; only while the rows built last are
  // those laid out (a spacer just sized has not moved yet).
  double firstTop_ = 0;
  bool laidOut_ = false;
  std::shared_ptr<Panel> before_;
  std::shared_ptr<Panel> after_;
  // The rows of [windowStart_, windowEnd_), in order, and their keys.
  std::vector<std::shared_ptr<UiElement>> rows_;
  std::vector<std::string> rowKeys_;
};

}  // namespace tirsane
