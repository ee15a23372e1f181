#include "tirsane/gfx/TextCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tirsane/gfx/DrawRecorder.h"

namespace tirsane::gfx {
namespace {

using Run = DrawRecorder::Run;

constexpr std::string_view Ellipsis = "\u2026";

std::string Box(const Rect& r) {
  return fmt::format("{},{},{},{}", std::lround(r.Left), std::lround(r.Top), std::lround(r.Right),
                     std::lround(r.Bottom));
}

std::string Quoted(const Run& run, const Typeface* icons) {
  if (run.Face && run.Face == icons && !run.Text.empty()) {
    // An icon is one private-use code point, three bytes of UTF-8.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(run.Text[i]); };
    if (run.Text.size() == 3)
      return fmt::format("icon U+{:04X}",
                         ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu));
    return "icon";
  }
  return "\"" + run.Text + "\"";
}

bool Holds(const Rect& outer, const Rect& inner, float tolerance) {
  return inner.Left >= outer.Left - tolerance && inner.Top >= outer.Top - tolerance &&
         inner.Right <= outer.Right + tolerance && inner.Bottom <= outer.Bottom + tolerance;
}

// Whether two boxes meet over `place` by more than a touch along both axes: by the tolerance, or by half
// of the thinner of the two (an ellipsis's dots are two pixels tall).
bool Meet(const Rect& place, const Rect& a, const Rect& b) {
  const auto more = [](float met, float thin) {
    return met > std::min(TextCheck::OverlapTolerance, thin / 2);
  };
  return !place.IsEmpty() && more(place.Width(), std::min(a.Width(), b.Width())) &&
         more(place.Height(), std::min(a.Height(), b.Height()));
}

// An opaque fill drawn after `under` and before `over` in their layer hides `place` of the first.
bool Hidden(const DrawRecorder& recorder, const Run& under, const Run& over, const Rect& place) {
  for (const auto& cover : recorder.Covers()) {
    if (cover.Layer == under.Layer && cover.Order > under.Order && cover.Order < over.Order &&
        Holds(cover.Box, place, 0.5f))
      return true;
  }
  return false;
}

}  // namespace

TextCheck::Result TextCheck::Check(const DrawRecorder& recorder, const Rect& window, const Typeface* icons) {
  std::vector<std::string> findings;
  struct Shown {
    const Run* Of;
    Rect Visible;
  };
  std::vector<Shown> shown;
  for (const auto& run : recorder.Runs()) {
    const Rect scrolledIn = run.Ink.Intersect(run.View).Intersect(window);
    // Wholly outside a clip (a folded pane's, a clip of nothing), a run shows nowhere.
    if (scrolledIn.Intersect(run.Clip).IsEmpty()) continue;
    if (!Holds(run.Clip, scrolledIn, CutTolerance))
      findings.push_back(fmt::format("cut {} ink {} clip {}", Quoted(run, icons), Box(run.Ink),
                                     Box(run.Clip.Intersect(window))));
    const Rect visible = scrolledIn.Intersect(run.Clip);
    if (visible.IsEmpty()) continue;
    shown.push_back({&run, visible});
    // An element laid out with no width or height says nothing of its room.
    if (!run.Owner.IsEmpty() && !Holds(run.Owner, visible, SpillTolerance))
      findings.push_back(fmt::format("spills {} ink {} past its element {}", Quoted(run, icons), Box(run.Ink),
                                     Box(run.Owner)));
    if (run.Text == Ellipsis)
      findings.push_back(fmt::format("elided to nothing: a lone ellipsis ink {}", Box(run.Ink)));
  }
  for (const auto& dropped : recorder.DroppedCaptions()) {
    const Rect place = dropped.Box.Intersect(dropped.View).Intersect(dropped.Clip).Intersect(window);
    if (place.IsEmpty()) continue;
    findings.push_back(fmt::format("elided to nothing \"{}\" box {}", dropped.Text, Box(dropped.Box)));
  }
  // A pane folded away is reachable only through a control the window shows.
  for (const auto& fold : recorder.Folds()) {
    const Rect place = fold.Control.Intersect(fold.View).Intersect(fold.Clip).Intersect(window);
    if (!place.IsEmpty()) continue;
    findings.push_back(fmt::format("folded away \"{}\" with no control to show it", fold.Pane));
  }
  // Sorted by left edge, each run meets only those that start before it ends.
  std::sort(shown.begin(), shown.end(),
            [](const Shown& a, const Shown& b) { return a.Visible.Left < b.Visible.Left; });
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size() && shown[j].Visible.Left < shown[i].Visible.Right; ++j) {
      const Run* under = shown[i].Of;
      const Run* over = shown[j].Of;
      if (under->Layer != over->Layer) continue;
      const bool underIcon = icons && under->Face == icons, overIcon = icons && over->Face == icons;
      if (underIcon && overIcon) continue;
      // An icon's ink is its whole glyph, with no bearings round it: one that touches text clashes with it.
      const float reach = underIcon || overIcon ? IconReach : 0;
      const Rect a = shown[i].Visible.Inflate(reach, reach), b = shown[j].Visible.Inflate(reach, reach);
      const Rect place = a.Intersect(b);
      if (!Meet(place, a, b)) continue;
      if (under->Order > over->Order) std::swap(under, over);
      if (Hidden(recorder, *under, *over, place)) continue;
      findings.push_back(fmt::format("overlap {} {} and {} {}", Quoted(*under, icons), Box(under->Ink),
                                     Quoted(*over, icons), Box(over->Ink)));
    }
  }
  // Part of a run under an opaque fill drawn later in its layer is cut by it; a run the fill hides whole
  // is simply not shown.
  for (const auto& [run, visible] : shown) {
    for (const auto& cover : recorder.Covers()) {
      if (cover.Overlay || cover.Layer != run->Layer || cover.Order < run->Order ||
          Holds(cover.Box, visible, 0.5f))
        continue;
      if (!Meet(visible.Intersect(cover.Box), visible, cover.Box)) continue;
      findings.push_back(
          fmt::format("covered {} ink {} by a fill {}", Quoted(*run, icons), Box(run->Ink), Box(cover.Box)));
      break;
    }
  }
  for (const auto& layer : recorder.Layers()) {
    if (!Holds(window, layer.Bounds, 0.5f))
      findings.push_back(fmt::format("outside {} {} window {}", layer.Name, Box(layer.Bounds), Box(window)));
  }
  return {std::move(findings), static_cast<int>(shown.size())};
}

}  // namespace tirsane::gfx
