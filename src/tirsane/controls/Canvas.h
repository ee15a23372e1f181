#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "tirsane/controls/ZoomPanSurface.h"

namespace tirsane {

// A diagram editor: its children sit at absolute content coordinates on a zoom-and-pan surface. The
// user selects them by click, Shift/Control-click and marquee, drags the selection with snapping,
// nudges it with the arrow keys and asks for deletion with Delete or Backspace. The canvas never
// changes its child list: it reports moves and deletion requests, and the owner updates its model.
class Canvas : public ZoomPanSurface {
 public:
  using ElementPtr = std::shared_ptr<UiElement>;
  using SelectionCallback = std::function<void(const ElementPtr& primary)>;
  using ElementsCallback = std::function<void(const ElementList& elements)>;

  Canvas();

  // The selected children in selection order.
  const ElementList& Selection() const { return selection_; }
  // The primary selection: a member of Selection, or null when it is empty.
  const ElementPtr& SelectedElement() const { return primary_; }
  // Selects just that element (nothing for null).
  void SetSelectedElement(const ElementPtr& element);
  // The distinct elements in order; the last one becomes primary.
  void SetSelection(const ElementList& elements);
  // Adds the element when absent, removes it when present.
  void ToggleSelection(const ElementPtr& element);
  // Every selection change goes through here; SelectionChanged is called only for a real change.
  void ApplySelection(ElementList elements, ElementPtr primary);
  // The topmost child under the content point, with two screen pixels of tolerance.
  ElementPtr PickAt(gfx::Point content) const;
  // Forgets selected elements that are no longer children.
  void PruneSelection();

  // Selection, pan and zoom still work; moving, nudging and deleting do not.
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool value) { Assign(readOnly_, value); }
  void SetSelectionChanged(SelectionCallback callback) { Assign(selectionChanged_, std::move(callback)); }
  // After a drag or a nudge moved elements.
  void SetElementsMoved(ElementsCallback callback) { Assign(elementsMoved_, std::move(callback)); }
  void SetDeleteRequested(ElementsCallback callback) { Assign(deleteRequested_, std::move(callback)); }

  ChildLayoutStyle ChildLayout() const override { return ChildLayoutStyle::Free; }
  void Layout() override;
  bool OnKeyDown(const KeyEvent& e) override;
  gfx::Rect ContentBounds() const override;
  bool OnContentPointerDown(const PointerEvent& e, gfx::Point content) override;
  void OnContentPointerMove(const PointerEvent& e, gfx::Point content) override;
  void OnContentPointerUp(const PointerEvent& e, gfx::Point content) override;
  void OnMarqueeCommitted(const gfx::Rect& content) override;
  void ClearSelection() override;
  void DrawContent(gfx::Canvas& canvas) override;

 private:
  struct Dragged {
    ElementPtr Element;
    gfx::Rect Start;
  };

  bool IsSelected(const UiElement* element) const;
  void EndDrag();

  ElementList selection_;
  ElementPtr primary_;
  bool readOnly_ = false;
  SelectionCallback selectionChanged_;
  ElementsCallback elementsMoved_;
  ElementsCallback deleteRequested_;

  gfx::Point dragOrigin_;
  std::vector<Dragged> dragList_;
  bool dragging_ = false;
  ElementPtr pendingClick_;
};

}  // namespace tirsane
