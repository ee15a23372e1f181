#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/controls/detail/TypeAhead.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

class Button;
class ScrollView;
class StackPanel;
class WindowedStack;

// A drop-down selector of one text among a list. The closed box shows the selection (or a placeholder)
// with a chevron; a click opens a light-dismiss popup listing the items, optionally topped by a ribbon
// with Add and Refresh actions. A Tab stop: Enter, Space or Alt+Down opens the list on the selection,
// Up, Down, Home, End, Page Up and Page Down move its highlight, typing jumps it to the item that starts
// with what is typed, Enter chooses, Escape closes it unchanged while focus stays on the box, and Tab
// closes it unchanged and moves on. The list builds rows only near its view, whatever the items' count.
class ComboBox : public UiElement {
 public:
  class DropdownPopup;

  ComboBox();

  // One row of the drop-down: draws the box's item at its index; a click selects it and closes.
  class ItemRow : public UiElement {
   public:
    ItemRow(std::weak_ptr<ComboBox> box, DropdownPopup* popup, int index)
        : box_(std::move(box)), popup_(popup), index_(index) {}
    int Index() const { return index_; }
    void OnDraw(gfx::Canvas& canvas) override;
    void OnPointerEnter() override;
    void OnClick() override;

   private:
    std::weak_ptr<ComboBox> box_;
    DropdownPopup* popup_;
    int index_;
  };

  // The drop-down: an optional ribbon of actions above a scrolling column of rows, the box's width,
  // below the box or above it when there is no room.
  class DropdownPopup : public Panel {
   public:
    explicit DropdownPopup(const std::shared_ptr<ComboBox>& box);
    ScrollView& List() const { return *scrollView_; }
    WindowedStack& Rows() const { return *rows_; }
    // Null without actions.
    const std::shared_ptr<StackPanel>& Ribbon() const { return ribbon_; }
    // Rebuilds the rows from the box's current items.
    void RebuildRows();
    // The row the keys act on (the one last hovered or moved to); −1 for none.
    int Highlighted() const { return highlighted_; }
    // Moves the highlight to the item, clamped to the list, and scrolls its row into view.
    void Highlight(int index);

    gfx::Color ResolveBackground(const ColorTokens& colors) const override;
    void Layout() override;
    void OnDraw(gfx::Canvas& canvas) override;
    bool OnPopupKeyDown(const KeyEvent& e) override;
    bool OnPopupTextInput(const std::u16string& units) override;

   private:
    std::weak_ptr<ComboBox> box_;
    int highlighted_ = -1;
    bool scrollToHighlight_ = false;
    std::shared_ptr<ScrollView> scrollView_;
    std::shared_ptr<WindowedStack> rows_;
    detail::TypeAhead typeAhead_;
    std::shared_ptr<StackPanel> ribbon_;
  };

  // The option texts, filled in place.
  std::vector<std::string>& Items() {
    CheckDrawThread();
    return items_;
  }
  const std::vector<std::string>& Items() const { return items_; }
  const std::string& Placeholder() const { return placeholder_; }
  void SetPlaceholder(std::string value) { Assign(placeholder_, std::move(value)); }
  const std::string& AddText() const { return addText_; }
  void SetAddText(std::string value) { Assign(addText_, std::move(value)); }
  const std::string& RefreshText() const { return refreshText_; }
  void SetRefreshText(std::string value) { Assign(refreshText_, std::move(value)); }
  base::Event<> AddRequested;
  base::Event<> RefreshRequested;
  // Raised with the new index on every change, by the user or by the setter.
  base::Event<int> SelectionChanged;
  // Raised whenever the drop-down closes.
  base::Event<> DropDownClosed;
  // −1 for none.
  virtual int SelectedIndex();
  // Clamped to −1 .. count − 1; raises SelectionChanged when it changes.
  virtual void SetSelectedIndex(int value);
  // The item at SelectedIndex; none outside the list.
  std::optional<std::string> SelectedItem();
  // What the closed box shows: the selected item, else the box's own fallback, else the placeholder.
  std::string DisplayedText();
  // The width that shows the placeholder, the selected item and the first MeasuredItems items whole
  // beside the chevron, for a container that sizes the box to its texts. A list a user stores is sized
  // from that sample, so that measuring costs the same however long it grows.
  float PreferredWidth();
  static constexpr std::size_t MeasuredItems = 200;
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }
  float RowHeight() const { return rowHeight_; }
  void SetRowHeight(float value) { Assign(rowHeight_, value); }
  float MaxDropdownHeight() const { return maxDropdownHeight_; }
  void SetMaxDropdownHeight(float value) { Assign(maxDropdownHeight_, value); }
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value) { Assign(autoSize_, value); }
  bool IsOpen() const { return open_; }
  // A failure border: a required selection that is missing or names something gone.
  bool IsError() const { return isError_; }
  void SetIsError(bool value) { Assign(isError_, value); }
  bool ShowAdd() const { return showAdd_; }
  void SetShowAdd(bool value) { Assign(showAdd_, value); }
  bool ShowRefresh() const { return showRefresh_; }
  void SetShowRefresh(bool value) { Assign(showRefresh_, value); }
  // Either ribbon action is shown; the dropdown then opens even without items.
  bool HasRibbon() const { return showAdd_ || showRefresh_; }
  // None uses the theme's control radius.
  const std::optional<float>& CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(std::optional<float> value) { Assign(cornerRadius_, value); }

  void Layout() override;
  void OnDraw(gfx::Canvas& canvas) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;

 protected:
  // Text a derived box shows while nothing is selected, before the placeholder.
  virtual std::optional<std::string> FallbackText() { return std::nullopt; }
  // Brings Items up to date before they are drawn, listed or selected from.
  virtual void RefreshItems() {}

 private:
  std::vector<std::string> items_;
  std::string placeholder_ = "Select...";
  std::string addText_ = "Add";
  std::string refreshText_ = "Refresh";
  int selectedIndex_ = -1;
  float fontSize_ = 13;
  float rowHeight_ = 30;
  float maxDropdownHeight_ = 240;
  bool autoSize_ = false;
  bool open_ = false;
  bool isError_ = false;
  bool showAdd_ = false;
  bool showRefresh_ = false;
  std::optional<float> cornerRadius_;
  std::weak_ptr<DropdownPopup> dropdown_;
};

}  // namespace tirsane
