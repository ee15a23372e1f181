#pragma once

#include <memory>

#include "tirsane/scene/Panel.h"

namespace tirsane {

class ComboBox;
class SearchBox;
class SegmentedControl;

// The band above a list: segments (quick filters), a drop-down list and a search box, left to right
// at fixed widths. When the band is too narrow the search box shrinks and then goes, then the list,
// then the segments. The page fills the controls and listens to them; the strip only arranges them.
class FilterStrip : public Panel {
 public:
  static constexpr float kInset = 16;
  static constexpr float kGap = 8;
  static constexpr float kControlHeight = 28;
  static constexpr float kListWidth = 176;
  static constexpr float kSearchWidth = 240;
  static constexpr float kSearchMinimum = 120;

  FilterStrip();

  const std::shared_ptr<SegmentedControl>& Segments() const { return segments_; }
  const std::shared_ptr<ComboBox>& List() const { return list_; }
  const std::shared_ptr<SearchBox>& Search() const { return search_; }
  // The least width the segments get, and below which a narrow band drops them.
  float SegmentsOwnWidth() const { return segmentsOwnWidth_; }
  void SetSegmentsOwnWidth(float value) { Assign(segmentsOwnWidth_, value); }
  bool ShowSearch() const { return showSearch_; }
  void SetShowSearch(bool value) { Assign(showSearch_, value); }

  struct Widths {
    float Segments = 0;
    float List = 0;
    float Search = 0;
    bool operator==(const Widths&) const = default;
  };
  // The widths the three controls get in a row of `available` pixels; 0 drops a control.
  static Widths Fit(float available, float segmentsWanted, float segmentsOwnWidth, bool hasList, bool search);

  void Layout() override;

 private:
  std::shared_ptr<SegmentedControl> segments_;
  std::shared_ptr<ComboBox> list_;
  std::shared_ptr<SearchBox> search_;
  float segmentsOwnWidth_ = 236;
  bool showSearch_ = true;
};

}  // namespace tirsane
