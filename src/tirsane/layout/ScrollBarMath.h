#pragma once

namespace tirsane {

// The thumb of a scroll bar, shared by the scroll view and the data grid's own bars.
class ScrollBarMath {
 public:
  struct ThumbSpan {
    float Start = 0;
    float Length = 0;
    bool operator==(const ThumbSpan&) const = default;
  };

  // The whole track when everything fits (or there is no track); otherwise a thumb proportional to
  // the visible share, at least `minimumLength`, placed by the offset's share of the scrollable range.
  static ThumbSpan Thumb(float trackStart, float trackLength, float viewport, float content, float offset,
                         float minimumLength);
};

}  // namespace tirsane
