/*
 * Works out which pixels the current clip lets through, so that callers can tell where blending
 * directly matches drawing. ComputeClip caches Cairo's clip in the pixels of the current group
 * target, and BlendClip and OutsideClip answer from that cache. WholeArea tracks up to four
 * rectangles known to be fully visible, which still help when Cairo cannot list the clip. The last
 * functions let contexts on several threads draw from one image surface.
 */
#include "tirsane/gfx/detail/CanvasImpl.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tirsane::gfx::detail {

void CanvasImpl::ComputeClip() {
  clip_.Rects.clear();
  clip_.Inner.clear();
  clip_.Representable = false;
  clip_.Aligned = false;
  cairo_surface_t* target = cairo_get_group_target(Cr);
  double offsetX = 0, offsetY = 0;
  // A layer's target may cover only part of the device. If its pixel 0 stands for device x = 100,
  // the offset is -100 and a clip edge at 120 becomes 20.
  cairo_surface_get_device_offset(target, &offsetX, &offsetY);
  cairo_save(Cr);
  // Cairo reports the clip in user space, so the identity matrix makes the answers device units.
  cairo_identity_matrix(Cr);
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_clip_extents(Cr, &x0, &y0, &x1, &y1);
  // Rounded outwards, so a partly covered pixel still counts as inside.
  clip_.Bounds = {std::floor(x0 + offsetX), std::floor(y0 + offsetY), std::ceil(x1 + offsetX),
                  std::ceil(y1 + offsetY)};
  cairo_rectangle_list_t* list = Clipped ? cairo_copy_clip_rectangle_list(Cr) : nullptr;
  cairo_restore(Cr);
  if (!Clipped) {
    // Nothing clips: everything the target holds can be drawn.
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE) {
      const double width = cairo_image_surface_get_width(target),
                   height = cairo_image_surface_get_height(target);
      clip_.Representable = true;
      clip_.Rects.push_back({0, 0, width, height});
      // The list is null only when nothing clips, and that case was taken above.
      clip_.Bounds = {0, 0, width, height};
    }
  } else if (list->status == CAIRO_STATUS_SUCCESS) {
    clip_.Representable = true;
    for (int i = 0; i < list->num_rectangles; ++i) {
      const cairo_rectangle_t& r = list->rectangles[i];
      const double left = r.x + offsetX, top = r.y + offsetY;
      clip_.Rects.push_back({left, top, left + r.width, top + r.height});
    }
  }
  if (list) cairo_rectangle_list_destroy(list);
  clip_.Whole.clear();
  // With a fractional offset whole device pixels are not whole target pixels, so Whole stays
  // empty.
  if (offsetX == std::floor(offsetX) && offsetY == std::floor(offsetY)) {
    const int dx = static_cast<int>(offsetX), dy = static_cast<int>(offsetY);
    for (int i = 0; i < Whole.Count; ++i) {
      const std::array<int, 4>& r = Whole.Rects[static_cast<std::size_t>(i)];
      clip_.Whole.push_back({r[0] + dx, r[1] + dy, r[2] + dx, r[3] + dy});
    }
  }
  clip_.Aligned = clip_.Representable;
  for (const auto& r : clip_.Rects) {
    // Rounded inwards: 10.5 to 20.2 becomes 11 to 20, and the clip is no longer Aligned. A sliver
    // from 10.2 to 10.8 turns into 11 to 10, which can hold no box of positive width.
    const std::array<int, 4> inner = {static_cast<int>(std::ceil(r[0])), static_cast<int>(std::ceil(r[1])),
                                      static_cast<int>(std::floor(r[2])), static_cast<int>(std::floor(r[3]))};
    clip_.Aligned =
        clip_.Aligned && r[0] == inner[0] && r[1] == inner[1] && r[2] == inner[2] && r[3] == inner[3];
    clip_.Inner.push_back(inner);
  }
}

// The result points at `one` or into the cached clip, so it is good only until either changes.
const std::vector<std::array<int, 4>>* CanvasImpl::BlendClip(const std::array<double, 4>& box, bool mayCut,
                                                             std::vector<std::array<int, 4>>& one) {
  const ClipRects& clip = CurrentClip();
  if (!clip.Representable) {
    // Where the clip lets every pixel through, drawing is as if nothing clipped.
    for (const std::array<int, 4>& whole : clip.Whole) {
      if (box[0] >= whole[0] && box[1] >= whole[1] && box[2] <= whole[2] && box[3] <= whole[3]) {
        one.assign(1, whole);
        return &one;
      }
    }
    return nullptr;
  }
  for (const std::array<int, 4>& inner : clip.Inner) {
    if (box[0] >= inner[0] && box[1] >= inner[1] && box[2] <= inner[2] && box[3] <= inner[3]) {
      one.assign(1, inner);
      return &one;
    }
  }
  // Without a clip, getting here means the box crosses the target's edge, and the answer is null.
  return mayCut && Clipped && clip.Aligned ? &clip.Inner : nullptr;
}

CanvasImpl::WholeArea CanvasImpl::WholeArea::Everywhere() {
  WholeArea area;
  // Halving leaves room to add a target's offset, and the width still fits an int: 1073741823 +
  // 1073741824 = 2147483647.
  area.Rects[0] = {INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
  area.Count = 1;
  return area;
}

void CanvasImpl::WholeArea::Intersect(std::span<const std::array<int, 4>> rects) {
  std::vector<std::array<int, 4>> pieces;
  for (int i = 0; i < Count; ++i) {
    for (const auto& r : rects) {
      const std::array<int, 4> piece = {std::max(Rects[i][0], r[0]), std::max(Rects[i][1], r[1]),
                                        std::min(Rects[i][2], r[2]), std::min(Rects[i][3], r[3])};
      // Pieces that merely touch have no area and would waste one of the few slots.
      if (piece[0] < piece[2] && piece[1] < piece[3]) pieces.push_back(piece);
    }
  }
  Keep(pieces);
}

// Dropping the smallest pieces can only understate the area, which costs speed but not
// correctness. The products need 64 bits, as the sides of Everywhere nearly fill an int. The
// caller's vector is reordered.
void CanvasImpl::WholeArea::Keep(std::vector<std::array<int, 4>>& pieces) {
  auto area = [](const std::array<int, 4>& r) {
    return static_cast<long long>(r[2] - r[0]) * static_cast<long long>(r[3] - r[1]);
  };
  std::stable_sort(pieces.begin(), pieces.end(),
                   [&](const auto& a, const auto& b) { return area(a) > area(b); });
  Count = static_cast<int>(std::min<std::size_t>(pieces.size(), Capacity));
  std::copy_n(pieces.begin(), Count, Rects.begin());
}

// Cuts each rectangle into at most four pieces that do not overlap. Taking 20,30,60,50 out of
// 0,0,100,100 leaves 0,0,100,30 above, 0,50,100,100 below, 0,30,20,50 to the left and 60,30,100,50
// to the right.
void CanvasImpl::WholeArea::Subtract(const std::array<int, 4>& hole) {
  std::vector<std::array<int, 4>> pieces;
  for (int i = 0; i < Count; ++i) {
    const std::array<int, 4>& r = Rects[static_cast<std::size_t>(i)];
    const int left = std::max(r[0], hole[0]), top = std::max(r[1], hole[1]);
    const int right = std::min(r[2], hole[2]), bottom = std::min(r[3], hole[3]);
    if (left >= right || top >= bottom) {
      pieces.push_back(r);
      continue;
    }
    // Above and below the hole across the whole width, beside it only over its height.
    const std::array<std::array<int, 4>, 4> around = {
        std::array<int, 4>{r[0], r[1], r[2], top}, std::array<int, 4>{r[0], bottom, r[2], r[3]},
        std::array<int, 4>{r[0], top, left, bottom}, std::array<int, 4>{right, top, r[2], bottom}};
    for (const auto& piece : around)
      if (piece[0] < piece[2] && piece[1] < piece[3]) pieces.push_back(piece);
  }
  Keep(pieces);
}

bool CanvasImpl::OutsideClip(const std::array<double, 4>& box) {
  const std::array<double, 4>& bounds = CurrentClip().Bounds;
  // Edges that only touch count as outside: a box ending at 10 misses bounds that start at 10.
  return !(box[0] < bounds[2] && bounds[0] < box[2] && box[1] < bounds[3] && bounds[1] < box[3]);
}

namespace {

// Only its address matters, as the key; the same address serves as the non-null mark.
cairo_user_data_key_t alongside;

}  // namespace

void MarkDrawingAlongside(cairo_t* cr) {
  cairo_set_user_data(cr, &alongside, &alongside, nullptr);
}

// Either way the caller gets a reference of its own to destroy.
cairo_surface_t* SourceFor(cairo_t* cr, cairo_surface_t* source) {
  if (!cairo_get_user_data(cr, &alongside) || cairo_surface_get_type(source) != CAIRO_SURFACE_TYPE_IMAGE)
    return cairo_surface_reference(source);
  cairo_surface_t* view = cairo_image_surface_create_for_data(
      cairo_image_surface_get_data(source), cairo_image_surface_get_format(source),
      cairo_image_surface_get_width(source), cairo_image_surface_get_height(source),
      cairo_image_surface_get_stride(source));
  // Keeps the pixels' owner alive as long as the view.
  static cairo_user_data_key_t ownerKey;
  cairo_surface_t* owner = cairo_surface_reference(source);
  // Cairo runs the callback when the view dies. If attaching fails it never runs, so the reference
  // is released here.
  if (cairo_surface_set_user_data(view, &ownerKey, owner, [](void* data) {
        cairo_surface_destroy(static_cast<cairo_surface_t*>(data));
      }) != CAIRO_STATUS_SUCCESS)
    cairo_surface_destroy(owner);
  return view;
}

}  // namespace tirsane::gfx::detail
