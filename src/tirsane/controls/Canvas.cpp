/*
 * Turns presses, drags, marquees and keys into one of two results: a new selection, which
 * ApplySelection stores and reports, or new bounds on the selected children, reported through
 * elementsMoved_. A press picks a child, settles the selection and records start bounds; moves
 * past a threshold shift the elements from those starts; the release reports the move or finishes
 * a plain click. The selection shares ownership of its elements, so one dropped from the children
 * lingers there until PruneSelection runs at layout or at the next press.
 */
#include "tirsane/controls/Canvas.h"

#include <algorithm>
#include <cmath>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

// Screen pixels of travel (|dx| + |dy|) before a press on an element becomes a drag.
constexpr float kDragThreshold = 3;

bool Contains(const UiElement::ElementList& list, const UiElement* element) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e.get() == element; });
}

}  // namespace

Canvas::Canvas() {
  SetSnapUnit(10);
}

bool Canvas::IsSelected(const UiElement* element) const {
  return Contains(selection_, element);
}

void Canvas::SetSelectedElement(const ElementPtr& element) {
  CheckDrawThread();
  if (element)
    ApplySelection({element}, element);
  else
    ApplySelection({}, nullptr);
}

void Canvas::SetSelection(const ElementList& elements) {
  CheckDrawThread();
  ElementList distinct;
  // Nulls are dropped and a duplicate keeps its first place, so A, B, A gives A, B with B as the
  // primary.
  for (const auto& e : elements) {
    if (e && !Contains(distinct, e.get())) distinct.push_back(e);
  }
  ElementPtr primary = distinct.empty() ? nullptr : distinct.back();
  ApplySelection(std::move(distinct), std::move(primary));
}

void Canvas::ToggleSelection(const ElementPtr& element) {
  CheckDrawThread();
  if (!element) return;
  ElementList next = selection_;
  auto at = std::find(next.begin(), next.end(), element);
  if (at != next.end())
    next.erase(at);
  else
    next.push_back(element);
  // The primary survives a toggle unless it is the element taken out; then the last one remaining
  // takes over. Adding C to A, B with primary A leaves A primary.
  ElementPtr primary = primary_ && Contains(next, primary_.get()) ? primary_ : nullptr;
  if (!primary && !next.empty()) primary = next.back();
  ApplySelection(std::move(next), std::move(primary));
}

void Canvas::ApplySelection(ElementList elements, ElementPtr primary) {
  CheckDrawThread();
  // The primary is always one of the selection; a missing one falls to the last selected element.
  if (!primary || !Contains(elements, primary.get())) primary = elements.empty() ? nullptr : elements.back();
  // The lists compare in order, so the same elements in another order count as a change and are
  // reported.
  if (elements == selection_ && primary == primary_) return;
  // Both fields are stored before the callback runs, so a callback that reads or changes the
  // selection works on the new state.
  selection_ = std::move(elements);
  primary_ = std::move(primary);
  if (selectionChanged_) selectionChanged_(primary_);
}

Canvas::ElementPtr Canvas::PickAt(gfx::Point content) const {
  // Converts two screen pixels to content units: 1 at zoom 2, 4 at zoom 0.5. The 0.01 floor avoids
  // a division by zero and caps the tolerance at 200.
  float tolerance = 2 / std::max(Zoom(), 0.01f);
  const auto& children = Children();
  // Walks from the last child to the first, so where children overlap the later one wins. The
  // decrement inside the test lets the unsigned index stop at 0 without wrapping.
  for (std::size_t i = children.size(); i-- > 0;) {
    if (children[i]->Bounds().Inflate(tolerance, tolerance).Contains(content.X, content.Y))
      return children[i];
  }
  return nullptr;
}

void Canvas::PruneSelection() {
  CheckDrawThread();
  const auto& children = Children();
  ElementList kept;
  for (const auto& e : selection_) {
    if (Contains(children, e.get())) kept.push_back(e);
  }
  // kept can only lose elements, never gain or reorder them, so an equal size means nothing was
  // dropped.
  if (kept.size() == selection_.size()) return;
  // The old primary may itself have been dropped; ApplySelection then replaces it with the last
  // kept element.
  ApplySelection(std::move(kept), primary_);
}

void Canvas::Layout() {
  ZoomPanSurface::Layout();
  PruneSelection();
}

gfx::Rect Canvas::ContentBounds() const {
  bool any = false;
  gfx::Rect bounds;
  for (const auto& child : Children()) {
    const gfx::Rect& b = child->Bounds();
    // A line is content too: only a rectangle with neither width nor height is left out.
    if (b.Width() <= 0 && b.Height() <= 0) continue;
    // The union starts from the first child that counts, not from the default rectangle, which
    // would otherwise be merged in as if it were content. With no such child the default rectangle
    // is returned.
    if (!any) {
      bounds = b;
      any = true;
      continue;
    }
    bounds = gfx::Rect::FromLTRB(std::min(bounds.Left, b.Left), std::min(bounds.Top, b.Top),
                                 std::max(bounds.Right, b.Right), std::max(bounds.Bottom, b.Bottom));
  }
  return bounds;
}

bool Canvas::OnContentPointerDown(const PointerEvent& e, gfx::Point content) {
  CheckDrawThread();
  // Children may have been removed since the last layout; pruning first keeps them out of the drag
  // list built below.
  PruneSelection();
  ElementPtr hit = PickAt(content);
  if (!hit) return false;

  bool modified = HasFlag(e.Modifiers, KeyModifiers::Shift) || HasFlag(e.Modifiers, KeyModifiers::Control);
  if (modified) {
    ToggleSelection(hit);
  } else if (IsSelected(hit.get())) {
    // Keep a multi-selection so it can be dragged; a release without a drag narrows it to this one.
    pendingClick_ = hit;
  } else {
    SetSelectedElement(hit);
  }
  // These presses record no drag list, so later moves return at once. When read-only, a pending
  // click still narrows the selection on release.
  if (modified || readOnly_) return true;

  dragOrigin_ = content;
  dragging_ = false;
  dragList_.clear();
  // Start bounds are kept for the whole drag and each move is computed from them, so snapping
  // errors do not build up from one move to the next.
  for (const auto& selected : selection_) dragList_.push_back({selected, selected->Bounds()});
  return true;
}

void Canvas::OnContentPointerMove(const PointerEvent&, gfx::Point content) {
  CheckDrawThread();
  if (dragList_.empty()) return;
  float dx = content.X - dragOrigin_.X;
  float dy = content.Y - dragOrigin_.Y;
  if (!dragging_) {
    // Travel is in content units, so it is scaled to screen pixels first: dx 1 and dy 0.5 at zoom
    // 2 make 3, which starts the drag.
    if ((std::fabs(dx) + std::fabs(dy)) * Zoom() < kDragThreshold) return;
    // From here the threshold is no longer tested, so elements can be dragged back to where they
    // began. Dropping the pending click keeps the multi-selection on release.
    dragging_ = true;
    pendingClick_ = nullptr;
  }
  for (const auto& d : dragList_) {
    gfx::Size size = d.Element->SizeRequest();
    // The corner snaps, not the delta, so elements land on the grid wherever they started.
    d.Element->SetBounds(
        gfx::Rect::FromXYWH(Snap(d.Start.Left + dx), Snap(d.Start.Top + dy), size.Width, size.Height));
  }
}

void Canvas::OnContentPointerUp(const PointerEvent&, gfx::Point) {
  CheckDrawThread();
  if (dragging_ && !dragList_.empty()) {
    // The list is copied out and the drag state cleared before the callback, because EndDrag
    // empties dragList_ and the callback may start other work on this canvas.
    ElementList moved;
    for (const auto& d : dragList_) moved.push_back(d.Element);
    EndDrag();
    if (elementsMoved_) elementsMoved_(moved);
    return;
  }
  // Taken out before EndDrag, which resets pendingClick_.
  ElementPtr click = std::move(pendingClick_);
  EndDrag();
  if (click) SetSelectedElement(click);
}

void Canvas::EndDrag() {
  pendingClick_ = nullptr;
  dragging_ = false;
  dragList_.clear();
}

void Canvas::OnMarqueeCommitted(const gfx::Rect& r) {
  CheckDrawThread();
  ElementList covered;
  for (const auto& child : Children()) {
    const gfx::Rect& b = child->Bounds();
    // Any overlap is enough; the child need not lie fully inside. The strict comparisons leave out
    // a child that merely shares an edge with the marquee.
    if (b.Left < r.Right && b.Right > r.Left && b.Top < r.Bottom && b.Bottom > r.Top)
      covered.push_back(child);
  }
  // Replaces the earlier selection, so a marquee that covers nothing clears it.
  SetSelection(covered);
}

void Canvas::ClearSelection() {
  CheckDrawThread();
  ApplySelection({}, nullptr);
}

bool Canvas::OnKeyDown(const KeyEvent& e) {
  // Tested before the read-only check, so Escape clears the selection there too. With nothing
  // selected the key is left unhandled.
  if (e.Key == Key::Escape && !selection_.empty()) {
    ClearSelection();
    return true;
  }
  if (readOnly_ || selection_.empty()) return false;
  if (e.Key == Key::Backspace || e.Key == Key::Delete) {
    // A copy, since the callback may remove children or change the selection while it still reads
    // the list. The key counts as handled even when no callback is set.
    ElementList copy = selection_;
    if (deleteRequested_) deleteRequested_(copy);
    return true;
  }
  float step = e.Shift() ? 10.0f : 1.0f;
  float dx = 0;
  float dy = 0;
  switch (e.Key) {
    case Key::Left:
      dx = -step;
      break;
    case Key::Right:
      dx = step;
      break;
    case Key::Up:
      dy = -step;
      break;
    case Key::Down:
      dy = step;
      break;
    default:
      return false;
  }
  ElementList moved = selection_;
  // Nudges are offsets in content units and skip the snapping a drag applies, so an element can be
  // placed off the grid.
  for (const auto& element : moved) element->SetBounds(element->Bounds().Offset(dx, dy));
  if (elementsMoved_) elementsMoved_(moved);
  return true;
}

void Canvas::DrawContent(gfx::Canvas& canvas) {
  CheckDrawThread();
  DrawHostedChildren(canvas);
  if (selection_.empty()) return;
  // Stroke width and margin are divided by the zoom to look the same on screen at any scale: the
  // primary's 1.6 becomes 0.8 content units at zoom 2.
  float zoom = Zoom();
  gfx::Color accent = Theme::Current()->Colors.Accent;
  for (const auto& element : selection_) {
    bool primary = element == primary_;
    gfx::Paint paint =
        gfx::StrokePaint(primary ? accent : accent.WithAlpha(150), (primary ? 1.6f : 1.0f) / zoom);
    float margin = 2 / zoom;
    canvas.DrawRect(element->Bounds().Inflate(margin, margin), paint);
  }
}

}  // namespace tirsane
