#pragma once

#include <set>
#include <string>
#include <vector>

#include "base/Event.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/UiElement.h"

namespace tirsane {

// A row of mutually exclusive text segments on a sunken track; Left, Right, Home and End move the
// selection while it has focus.
class SegmentedControl : public UiElement {
 public:
  struct Widths {
    std::vector<float> Segments;
    // True when the segments take their captions' widths rather than equal shares.
    bool ContentSized = false;
  };

  SegmentedControl() { SetIsFocusable(true); }

  // Segment captions, filled in place.
  std::vector<std::string>& Items() {
    CheckDrawThread();
    return items_;
  }
  const std::vector<std::string>& Items() const { return items_; }
  // Captions whose segments draw a dashed outline: a value the page derived, not one the user chose.
  std::set<std::string>& DerivedSegments() {
    CheckDrawThread();
    return derivedSegments_;
  }
  // Captions whose segments cannot be selected.
  std::set<std::string>& DisabledSegments() {
    CheckDrawThread();
    return disabledSegments_;
  }
  base::Event<int> SelectionChanged;
  int SelectedIndex() const { return selectedIndex_; }
  // Clamped to 0 .. count − 1 (0 when empty); raises SelectionChanged when it moves.
  void SetSelectedIndex(int value);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float value) { Assign(fontSize_, value); }

  // The width that shows every caption in full.
  float PreferredWidth() const;
  bool IsContentSized() const;
  Widths SegmentWidths() const;
  // Refuses an index outside the items with an argument-out-of-range error.
  gfx::Rect SegmentRect(int index) const;
  bool IsSegmentEnabled(int index) const;
  // From `start`, stepping by `step` while inside the items, the first enabled index; SelectedIndex when
  // there is none.
  int NextEnabled(int start, int step) const;

  void OnDraw(gfx::Canvas& canvas) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnClick() override;
  bool OnKeyDown(const KeyEvent& e) override;
  bool DrawsOwnFocus() const override { return true; }

 private:
  float CaptionWidth(const std::string& caption) const;

  std::vector<std::string> items_;
  std::set<std::string> derivedSegments_;
  std::set<std::string> disabledSegments_;
  int selectedIndex_ = 0;
  float fontSize_ = 13;
  float pressX_ = 0;
};

}  // namespace tirsane
