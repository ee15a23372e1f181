/*
 * Turns pixel, Auto and weighted tracks into sizes, then places children in the cells those sizes
 * mark out. Layout measures the content of Auto tracks, passes it to ResolveTracks for each axis,
 * converts the sizes to start positions with Offsets and gives each child the rectangle from its
 * first to its last cell. The width queries run the same resolution without moving children.
 * Sizes, starts and measured content are parallel lists indexed by track, and nothing resolved is
 * kept between calls.
 */
#include "tirsane/layout/Grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Exceptions.h"

namespace tirsane {

namespace {

// A length no track may take (NaN, infinite or negative) counts as nothing: tracks never go below 0, so a
// cell never starts left of the one before it.
float Length(float value) {
  return std::isfinite(value) && value > 0 ? value : 0.0f;
}

float Floor(const GridLength& track) {
  return Length(track.Min);
}

// A NaN Max means no limit. A Max below the floor is raised to it, so Min wins and std::clamp gets
// ordered limits.
float Bound(const GridLength& track) {
  return std::isnan(track.Max) ? std::numeric_limits<float>::max() : std::max(Floor(track), track.Max);
}

float ClampTrack(const GridLength& track, float size) {
  return std::clamp(Length(size), Floor(track), Bound(track));
}

float Weight(const GridLength& track) {
  return Length(track.Value);
}

// The largest request of the single-span children in each Auto track (raw request, percent unapplied).
std::vector<float> AutoSizes(const UiElement& grid, const std::vector<GridLength>& tracks, bool columns) {
  // Slots of tracks that are not Auto stay 0, which keeps the result indexed like tracks. A child
  // spanning several tracks adds nothing to any of them.
  std::vector<float> sizes(tracks.size(), 0.0f);
  for (const auto& child : grid.Children()) {
    int index = columns ? child->GridColumn() : child->GridRow();
    int span = columns ? child->GridColumnSpan() : child->GridRowSpan();
    if (span != 1 || index < 0 || index >= static_cast<int>(tracks.size())) continue;
    if (tracks[static_cast<std::size_t>(index)].Type != GridUnitType::Auto) continue;
    gfx::Size request = child->SizeRequest();
    float size = columns ? request.Width : request.Height;
    auto& slot = sizes[static_cast<std::size_t>(index)];
    slot = std::max(slot, size);
  }
  return sizes;
}

// Needs at least one size, since size() - 1 would wrap on an empty list; ResolveTracks returns one
// entry even without tracks. Sizes 100 and 50 with gap 8 give 158.
float Extent(const std::vector<float>& sizes, float gap) {
  float sum = 0;
  for (float size : sizes) sum += size;
  return sum + static_cast<float>(sizes.size() - 1) * gap;
}

}  // namespace

void Grid::Add(std::shared_ptr<UiElement> child, int row, int column, int rowSpan, int columnSpan) {
  CheckDrawThread();
  if (!child) throw base::ArgumentNullException("child");
  child->SetGridRow(row);
  child->SetGridColumn(column);
  child->SetGridRowSpan(std::max(1, rowSpan));
  child->SetGridColumnSpan(std::max(1, columnSpan));
  // A child already in this grid only moves to its new cell, without a second entry. The indices
  // are stored as given and brought into range in Layout.
  if (child->Parent() != this) AddChild(std::move(child));
}

std::vector<float> Grid::ResolveTracks(const std::vector<GridLength>& tracks, float available, float gap,
                                       const std::vector<float>& autoSizes) {
  available = Length(available);
  gap = Length(gap);
  if (tracks.empty()) return {available};
  std::size_t count = tracks.size();
  std::vector<float> sizes(count, 0.0f);
  std::vector<bool> fixed(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    const GridLength& track = tracks[i];
    if (track.Type == GridUnitType::Pixel) {
      sizes[i] = ClampTrack(track, track.Value);
      fixed[i] = true;
    } else if (track.Type == GridUnitType::Auto) {
      sizes[i] = ClampTrack(track, i < autoSizes.size() ? autoSizes[i] : 0.0f);
      fixed[i] = true;
    }
  }
  // Stars share what the fixed tracks leave; a star clamped by its limits becomes fixed and the rest
  // share again.
  for (std::size_t pass = 0; pass <= count; ++pass) {
    // With 300 left for three stars of weight 1, each share is 100. If one has Min 150, it is
    // fixed at 150 and the next pass gives the others 75 each. Each pass that continues fixes at
    // least one track, so count + 1 passes are enough.
    float fixedSum = 0;
    float weights = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (fixed[i])
        fixedSum += sizes[i];
      else
        weights += Weight(tracks[i]);
    }
    // Fixed tracks wider than the space leave 0 here, so stars drop to their Min and the total may
    // exceed available.
    float remaining = std::max(0.0f, available - static_cast<float>(count - 1) * gap - fixedSum);
    float perStar = weights > 0 ? remaining / weights : 0.0f;
    bool fixedAny = false;
    for (std::size_t i = 0; i < count; ++i) {
      if (fixed[i]) continue;
      float share = perStar * Weight(tracks[i]);
      float clamped = ClampTrack(tracks[i], share);
      sizes[i] = clamped;
      if (std::fabs(clamped - share) > 0.01f) {
        fixed[i] = true;
        fixedAny = true;
      }
    }
    if (!fixedAny) break;
  }
  return sizes;
}

std::vector<float> Grid::Offsets(const std::vector<float>& sizes, float start, float gap) {
  std::vector<float> offsets(sizes.size());
  float at = start;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    // No gap follows the last track: sizes 100 and 50 from 10 with gap 8 start at 10 and 118.
    offsets[i] = at;
    at += sizes[i] + gap;
  }
  return offsets;
}

std::vector<float> Grid::ResolvedColumnSizes() const {
  const float insetX = paddingHorizontal_.value_or(padding_);
  return ResolveTracks(columns_, Bounds().Width() - 2 * insetX, columnSpacing_,
                       AutoSizes(*this, columns_, true));
}

float Grid::MinimumWidth() const {
  // No available width: star columns fall to their floors and the fixed ones keep their size.
  const std::vector<float> sizes =
      ResolveTracks(columns_, 0, columnSpacing_, AutoSizes(*this, columns_, true));
  // A 100 pixel column and a star with Min 40, spacing 8 and padding 10 give 100 + 40 + 8 + 20 =
  // 168.
  return Extent(sizes, Length(columnSpacing_)) + 2 * Length(paddingHorizontal_.value_or(padding_));
}

void Grid::Layout() {
  const gfx::Rect& b = Bounds();
  float insetX = paddingHorizontal_.value_or(padding_);
  float insetTop = paddingTop_.value_or(padding_);
  float insetBottom = paddingBottom_.value_or(padding_);

  auto columns =
      ResolveTracks(columns_, b.Width() - 2 * insetX, columnSpacing_, AutoSizes(*this, columns_, true));
  auto rows =
      ResolveTracks(rows_, b.Height() - insetTop - insetBottom, rowSpacing_, AutoSizes(*this, rows_, false));
  std::vector<float> columnStart = Offsets(columns, b.Left + insetX, columnSpacing_);
  std::vector<float> rowStart = Offsets(rows, b.Top + insetTop, rowSpacing_);

  int lastColumn = static_cast<int>(columns.size()) - 1;
  int lastRow = static_cast<int>(rows.size()) - 1;
  // Spans are added in 64 bits so a huge span cannot overflow.
  auto spanEnd = [](int start, int span, int last) {
    // With three columns, start 1 and span 5 end at column 2; a span below 1 still covers the
    // start cell.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(start) + span - 1, start, last));
  };
  for (std::size_t i = 0; i < Children().size(); ++i) {
    auto child = Children()[i];
    int c0 = std::clamp(child->GridColumn(), 0, lastColumn);
    int c1 = spanEnd(c0, child->GridColumnSpan(), lastColumn);
    int r0 = std::clamp(child->GridRow(), 0, lastRow);
    int r1 = spanEnd(r0, child->GridRowSpan(), lastRow);
    auto uc0 = static_cast<std::size_t>(c0), uc1 = static_cast<std::size_t>(c1);
    auto ur0 = static_cast<std::size_t>(r0), ur1 = static_cast<std::size_t>(r1);
    // The slot ends at the last track's far edge, so a span also covers the gaps between its
    // tracks.
    gfx::Rect slot = gfx::Rect::FromLTRB(columnStart[uc0], rowStart[ur0], columnStart[uc1] + columns[uc1],
                                         rowStart[ur1] + rows[ur1]);
    Place(*child, AlignInSlot(*child, slot));
    child->SetPlacedThisFrame(true);
  }

  UiElement::Layout();

  // Reuses the sizes resolved above and keeps the top left corner, so the children are not placed
  // again. A grid without children keeps its size.
  if (autoSize_ && !Children().empty()) {
    const gfx::Rect& now = Bounds();
    float width = Extent(columns, columnSpacing_) + 2 * insetX;
    float height = insetTop + Extent(rows, rowSpacing_) + insetBottom;
    SelfSize(*this, gfx::Rect::FromXYWH(now.Left, now.Top, width, height));
  }
}

}  // namespace tirsane
