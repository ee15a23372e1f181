#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include "tirsane/gfx/Point.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/gfx/Size.h"
#include "tirsane/scene/Alignment.h"
#include "tirsane/scene/AssetLoader.h"
#include "tirsane/scene/ChildLayoutStyle.h"
#include "tirsane/scene/CursorType.h"
#include "tirsane/scene/ElementThreadGuard.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/PointerEvent.h"
#include "tirsane/scene/SizeUnit.h"

namespace tirsane {

namespace gfx {
class Canvas;
}
class MenuItem;
class UiScene;
class UiElementTestApi;

// Only the scene makes one: the setters that take it keep input state and attachment in its hands.
class SceneKey {
 private:
  SceneKey() = default;
  friend class UiScene;
  friend class UiElementTestApi;
};

// A node of the retained tree a scene updates, lays out, draws and hit-tests once per frame.
// Coordinates are logical pixels in absolute scene coordinates. Elements live in shared_ptr; a parent
// owns its children, a child points back at its parent without owning it. Not thread-safe: everything
// here runs on the thread that renders the scene.
//
// Layout works from size requests: setting Bounds outside layout records a request, containers read
// SizeRequest (never Bounds) and arrange the real rectangle each frame with Place, SelfSize and
// AlignInSlot.
class UiElement : public std::enable_shared_from_this<UiElement> {
 public:
  using ElementList = std::vector<std::shared_ptr<UiElement>>;

  UiElement() = default;
  virtual ~UiElement();
  UiElement(const UiElement&) = delete;
  UiElement& operator=(const UiElement&) = delete;

  const gfx::Rect& Bounds() const { return bounds_; }
  // Outside layout this expresses a size request (see LatchSizeRequest); a rectangle with no width and
  // no height parks the element (IsStowed).
  void SetBounds(const gfx::Rect& bounds);
  // The size asked of the container: the last size the application set, or the self-measured one.
  gfx::Size SizeRequest() const;
  // The last Bounds size the application set outside layout (after the latch rule).
  gfx::Size AppSetSize() const;

  Alignment HorizontalAlignment() const { return horizontalAlignment_; }
  void SetHorizontalAlignment(Alignment value) { Assign(horizontalAlignment_, value); }
  Alignment VerticalAlignment() const { return verticalAlignment_; }
  void SetVerticalAlignment(Alignment value) { Assign(verticalAlignment_, value); }
  std::int32_t GridRow() const { return gridRow_; }
  void SetGridRow(std::int32_t value) { Assign(gridRow_, value); }
  std::int32_t GridColumn() const { return gridColumn_; }
  void SetGridColumn(std::int32_t value) { Assign(gridColumn_, value); }
  std::int32_t GridRowSpan() const { return gridRowSpan_; }
  void SetGridRowSpan(std::int32_t value) { Assign(gridRowSpan_, value); }
  std::int32_t GridColumnSpan() const { return gridColumnSpan_; }
  void SetGridColumnSpan(std::int32_t value) { Assign(gridColumnSpan_, value); }
  SizeUnit WidthUnit() const { return widthUnit_; }
  void SetWidthUnit(SizeUnit value) { Assign(widthUnit_, value); }
  SizeUnit HeightUnit() const { return heightUnit_; }
  void SetHeightUnit(SizeUnit value) { Assign(heightUnit_, value); }

  // Drawn in list order after the element, hit-tested last first.
  const ElementList& Children() const { return children_; }
  // Takes the child from its old parent, if any. Refuses null and the element's own ancestors.
  void AddChild(std::shared_ptr<UiElement> child);
  void InsertChild(std::size_t index, std::shared_ptr<UiElement> child);
  // False when `child` is not a child of this element.
  bool RemoveChild(const UiElement* child);
  void ClearChildren();
  UiElement* Parent() const { return parent_; }

  bool IsHovered() const { return isHovered_; }
  bool IsPressed() const { return isPressed_; }
  // When false the element itself, not its children, is skipped by hit testing.
  bool IsHitTestVisible() const { return isHitTestVisible_; }
  void SetIsHitTestVisible(bool value) { Assign(isHitTestVisible_, value); }
  // When false neither the element nor its children are drawn or hit.
  bool IsVisible() const { return isVisible_; }
  void SetIsVisible(bool value) { Assign(isVisible_, value); }
  // A disabled element still blocks clicks but takes no input, and disables its subtree.
  bool IsEnabled() const { return isEnabled_; }
  void SetIsEnabled(bool value) { Assign(isEnabled_, value); }
  // IsEnabled of the element and all its ancestors; draw code reads it for disabled visuals.
  bool IsEffectivelyEnabled() const { return isEffectivelyEnabled_; }
  bool IsFocusable() const { return isFocusable_; }
  void SetIsFocusable(bool value) { Assign(isFocusable_, value); }
  bool IsFocused() const { return isFocused_; }
  // What takes focus when the element is hidden while it has it: the control shown in its place (Stop
  // for Run). Without one focus goes to the next Tab stop.
  const std::weak_ptr<UiElement>& FocusSuccessor() const { return focusSuccessor_; }
  void SetFocusSuccessor(std::weak_ptr<UiElement> value) { Assign(focusSuccessor_, std::move(value)); }
  // Controls that draw their own focus say so; the scene rings the others when Tab brought focus.
  virtual bool DrawsOwnFocus() const { return false; }
  // A rectangle the element's own drawing fills with opaque paint whatever lies under it, empty for
  // none: an overlay drawn whole over it lets the scene leave what lies under that part undrawn.
  virtual gfx::Rect CoveredRect() const { return {}; }
  // An overlay's underlay is what it draws first and keeps while it stands (a dialog's shadow, body and
  // title): the scene draws it with the picture under the overlay, which it lays back from a copy frame
  // after frame, and then draws the rest over it. The two together are Draw; by default there is no
  // underlay and the rest is all of it.
  virtual void DrawUnderlay(gfx::Canvas&) {}
  virtual void DrawOverUnderlay(gfx::Canvas& canvas) { Draw(canvas); }
  // Shown after the pointer dwells on the element; none when absent.
  const std::optional<std::string>& Tooltip() const { return tooltip_; }
  void SetTooltip(std::optional<std::string> value) { Assign(tooltip_, std::move(value)); }
  tirsane::CursorType Cursor() const { return cursor_; }
  void SetCursor(tirsane::CursorType value) { Assign(cursor_, value); }
  // Shown on a right click; empty for none.
  const std::vector<std::shared_ptr<MenuItem>>& ContextMenu() const { return contextMenu_; }
  void SetContextMenu(std::vector<std::shared_ptr<MenuItem>> items) {
    Assign(contextMenu_, std::move(items));
  }
  // The scene that last attached the element; null before its first frame.
  UiScene* Scene() const { return scene_; }

  // Parked: no area, and either the application hid it that way or it asks for a size. Self-sizing
  // controls skip measuring while parked, so a zero rectangle set by the application keeps them hidden.
  bool IsStowed() const;
  // Set by a container right after placing the element; cleared by Update at the start of each frame.
  bool PlacedThisFrame() const { return placedThisFrame_; }
  void SetPlacedThisFrame(bool value) { Assign(placedThisFrame_, value); }

  // Set by the scene only: hover, press and focus as input moves, and on attaching each frame the
  // scene, its asset loader (may be null) and the enablement inherited from the ancestors.
  void SetIsHovered(SceneKey, bool value) { isHovered_ = value; }
  void SetIsPressed(SceneKey, bool value) { isPressed_ = value; }
  void SetIsFocused(SceneKey, bool value) { isFocused_ = value; }
  void SetIsEffectivelyEnabled(SceneKey, bool value) { isEffectivelyEnabled_ = value; }
  // `drawThread` is the thread the scene draws on, which changes of the element must come from.
  void SetScene(SceneKey, UiScene* scene, const tirsane::AssetLoader* assetLoader = nullptr,
                std::thread::id drawThread = {}) {
    scene_ = scene;
    assetLoader_ = assetLoader;
    if (drawThread != std::thread::id() && drawThread_.load(std::memory_order_relaxed) != drawThread)
      drawThread_.store(drawThread, std::memory_order_relaxed);
  }
  // The attached scene's asset loader, or null without a scene or loader.
  const tirsane::AssetLoader* SceneAssetLoader() const { return scene_ ? assetLoader_ : nullptr; }

  // What an element type overrides: the frame steps first, then input.
  virtual ChildLayoutStyle ChildLayout() const { return ChildLayoutStyle::Slot; }
  // Clears PlacedThisFrame, then updates the children. Animations advance here; there are no timers.
  virtual void Update(float elapsedSeconds);
  // Lays out the children; containers place them first, then call this.
  virtual void Layout();
  // OnDraw, then the children; nothing when invisible or without width and height. No clip.
  virtual void Draw(gfx::Canvas& canvas);
  virtual void OnDraw(gfx::Canvas& canvas) = 0;
  // Right and bottom edges excluded.
  virtual bool HitTest(gfx::Point point) const;
  // Every ancestor of a pressed element hears of the press.
  virtual void OnDescendantPointerDown(const PointerEvent& e);
  // The deepest visible element under the point, enabled or not (disabled elements block clicks).
  virtual UiElement* FindElementAt(gfx::Point point);
  // The deepest enabled, focusable element under the point.
  virtual UiElement* FindFocusableAt(gfx::Point point);
  virtual void OnPointerEnter();
  virtual void OnPointerLeave();
  virtual void OnPointerDown(const PointerEvent& e);
  virtual void OnPointerUp(const PointerEvent& e);
  virtual void OnPointerMove(const PointerEvent& e);
  virtual void OnClick();
  // True when handled. Overriding one overload hides the other: add `using UiElement::OnScroll;`.
  virtual bool OnScroll(float deltaY, float deltaX);
  // The scene calls this one; by default it forwards to the overload without modifiers.
  virtual bool OnScroll(float deltaY, float deltaX, KeyModifiers modifiers);
  virtual void OnFocusGained();
  // Shows `rect` (scene coordinates) where this element is clipped: a scroller moves to it, anything
  // else asks its parent. The scene calls it when the keyboard moves the focus.
  virtual void BringIntoView(const gfx::Rect& rect);
  virtual void OnFocusLost();
  virtual bool OnKeyDown(const KeyEvent& e);
  virtual void OnKeyUp(const KeyEvent& e);
  // One UTF-16 code unit typed while the element has focus.
  virtual void OnTextInput(char16_t character);
  // True suppresses the element's ContextMenu.
  virtual bool OnContextRequested(const PointerEvent& e);
  // A key the focused element below this one left unhandled, offered to its ancestors nearest first;
  // true ends the walk (a dialog's Enter presses its default button here).
  virtual bool OnDescendantKeyDown(const KeyEvent& e);
  // The menu key or Shift+F10 while the element has focus, offered to it and then its ancestors: an
  // element with a menu of its own for the key opens it here; otherwise (false, the default) the scene
  // opens what a right click at its centre would. True when a menu opened.
  virtual bool OnContextKey();
  // Offered the keys while the element is the topmost light-dismiss popup, before the focused element:
  // a menu moves through its entries here. True when handled.
  virtual bool OnPopupKeyDown(const KeyEvent& e);
  // Offered what is typed while the element is the topmost light-dismiss popup, before the focused
  // element: a long menu is searched by typing here. True when taken.
  virtual bool OnPopupTextInput(const std::u16string& units);

  // Arranges an element into the rectangle its container chose; its size request is kept.
  static void Place(UiElement& element, const gfx::Rect& slot);
  // For an element that measured itself: places it and takes the size as its request (per axis,
  // unless that axis is in percent).
  static void SelfSize(UiElement& element, const gfx::Rect& rect);
  // The element's rectangle inside a slot by its alignments; a request larger than the slot overflows.
  static gfx::Rect AlignInSlot(const UiElement& element, const gfx::Rect& slot);
  // The size request with percent units applied to the available size.
  static gfx::Size ResolveSize(const UiElement& element, gfx::Size available);
  // When Bounds changed outside layout since the last placement, or the element was never placed, the
  // current Bounds size becomes the request. Every reader of the request runs it first.
  static void LatchSizeRequest(const UiElement& element);

 protected:
  // The element's one thread check, made where code can reach the element from elsewhere: first in
  // every public member that can write its state (and in UiElement's own), and first in every lambda
  // that holds the element, whatever it then does. Private and protected members and the scene's hooks
  // (layout, drawing, input) do not make it: an entry that checked, or the scene on its thread, is how
  // they are reached. scripts/check_element_changes.py keeps both sides. The guard names the member
  // from where the call stands. See ElementThreadGuard.
  void CheckDrawThread(std::source_location where = std::source_location::current()) const {
    const std::thread::id owner = drawThread_.load(std::memory_order_relaxed);
    if (owner != std::thread::id() && owner != std::this_thread::get_id())
      ElementThreadGuard::Report(typeid(*this), where.function_name());
  }
  // A setter's one statement: the thread check, naming the setter, then the assignment.
  template <class Field, class Value>
  void Assign(Field& field, Value&& value, std::source_location where = std::source_location::current()) {
    CheckDrawThread(where);
    field = std::forward<Value>(value);
  }

 private:
  void SetBoundsPlacing(const gfx::Rect& rect);
  void Adopt(const std::shared_ptr<UiElement>& child);

  gfx::Rect bounds_;
  Alignment horizontalAlignment_ = Alignment::Stretch;
  Alignment verticalAlignment_ = Alignment::Stretch;
  std::int32_t gridRow_ = 0;
  std::int32_t gridColumn_ = 0;
  std::int32_t gridRowSpan_ = 1;
  std::int32_t gridColumnSpan_ = 1;
  SizeUnit widthUnit_ = SizeUnit::Pixels;
  SizeUnit heightUnit_ = SizeUnit::Pixels;
  ElementList children_;
  UiElement* parent_ = nullptr;
  bool isHovered_ = false;
  bool isPressed_ = false;
  bool isHitTestVisible_ = true;
  bool isVisible_ = true;
  bool isEnabled_ = true;
  bool isEffectivelyEnabled_ = true;
  bool isFocusable_ = false;
  bool isFocused_ = false;
  std::weak_ptr<UiElement> focusSuccessor_;
  std::optional<std::string> tooltip_;
  tirsane::CursorType cursor_ = tirsane::CursorType::Arrow;
  std::vector<std::shared_ptr<MenuItem>> contextMenu_;
  UiScene* scene_ = nullptr;
  const tirsane::AssetLoader* assetLoader_ = nullptr;
  std::atomic<std::thread::id> drawThread_{};

  // The latch resolves lazily on read, so it may run from const readers.
  mutable gfx::Size sizeRequest_;
  mutable gfx::Size appSetSize_;
  mutable bool isLatched_ = false;
  gfx::Size placedSize_;
  bool isPlacing_ = false;
  bool hiddenByApp_ = false;
  bool placedThisFrame_ = false;
};

}  // namespace tirsane
