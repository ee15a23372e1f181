/*
 * Keeps the element tree's links, resolves size requests and supplies the default frame and input
 * behaviour. Update, Layout and Draw walk the children in list order, while the hit searches walk
 * them backwards, so what is drawn last is found first. A size set outside placement waits in
 * bounds_ until LatchSizeRequest, run by readers and before each placement, turns it into the
 * request. Adopt and the removal methods keep parent pointers in step with the child lists.
 */
#include "tirsane/scene/UiElement.h"

#include "base/Exceptions.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/gfx/FrameWork.h"

namespace tirsane {

UiElement::~UiElement() {
  // Children that someone else still holds must not point at a parent that is gone.
  for (auto& child : children_) {
    if (child && child->parent_ == this) child->parent_ = nullptr;
  }
}

void UiElement::SetBounds(const gfx::Rect& bounds) {
  CheckDrawThread();
  bounds_ = bounds;
  // A zero rectangle from Place or SelfSize leaves the flag alone, so only one set outside
  // placement marks the element as hidden.
  if (!isPlacing_) hiddenByApp_ = bounds.Width() <= 0 && bounds.Height() <= 0;
}

gfx::Size UiElement::SizeRequest() const {
  LatchSizeRequest(*this);
  return sizeRequest_;
}

gfx::Size UiElement::AppSetSize() const {
  LatchSizeRequest(*this);
  return appSetSize_;
}

// Checks come before any change, so a refused child stays with its old parent. The caller must
// then put the child in children_.
void UiElement::Adopt(const std::shared_ptr<UiElement>& child) {
  if (!child) throw base::ArgumentNullException("child");
  // The walk starts at this element, so adding it to itself is refused too.
  for (const UiElement* e = this; e; e = e->parent_) {
    if (e == child.get()) throw base::ArgumentException("An element cannot be added below itself.", "child");
  }
  if (child->parent_) child->parent_->RemoveChild(child.get());
  child->parent_ = this;
}

void UiElement::AddChild(std::shared_ptr<UiElement> child) {
  CheckDrawThread();
  Adopt(child);
  children_.push_back(std::move(child));
}

// The index counts the list as it stands before the child is taken out: in A, B, C, inserting A at
// 2 gives B, C, A. An index equal to the size appends.
void UiElement::InsertChild(std::size_t index, std::shared_ptr<UiElement> child) {
  CheckDrawThread();
  if (index > children_.size()) throw base::ArgumentOutOfRangeException("index");
  Adopt(child);
  // Adopting may have taken the child out of this very list.
  if (index > children_.size()) index = children_.size();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

bool UiElement::RemoveChild(const UiElement* child) {
  CheckDrawThread();
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == child) {
      // Holding the pointer keeps the child alive past the erase, so its parent link can be
      // cleared even if the list held the last reference.
      auto removed = std::move(*it);
      children_.erase(it);
      if (removed->parent_ == this) removed->parent_ = nullptr;
      return true;
    }
  }
  return false;
}

void UiElement::ClearChildren() {
  CheckDrawThread();
  // Children are released only when this local list ends, by which time children_ is already
  // empty.
  auto removed = std::move(children_);
  children_.clear();
  for (auto& child : removed) {
    if (child->parent_ == this) child->parent_ = nullptr;
  }
}

// A new element with no size and no request is not stowed, so a self-sizing control can still
// measure itself the first time.
bool UiElement::IsStowed() const {
  if (!(bounds_.Width() <= 0 && bounds_.Height() <= 0)) return false;
  return hiddenByApp_ || SizeRequest() != gfx::Size{};
}

// The loops below index rather than iterate: a handler may add or remove children meanwhile.

void UiElement::Update(float elapsedSeconds) {
  placedThisFrame_ = false;
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Update(elapsedSeconds);
}

void UiElement::Layout() {
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Layout();
}

void UiElement::Draw(gfx::Canvas& canvas) {
  // Both sides must be empty to skip the subtree; a 100 x 0 element still draws, and so do its
  // children.
  if (bounds_.Width() <= 0 && bounds_.Height() <= 0) return;
  if (!isVisible_) return;
  ++gfx::FrameWork::Counting().Drawn;
  if (gfx::DrawRecorder* recorder = canvas.Recorder()) {
    // What an element draws itself is its own: text past its bounds runs into its neighbours.
    const gfx::Rect owner = recorder->SetOwner(canvas.TotalMatrix().MapRect(bounds_));
    OnDraw(canvas);
    // The earlier owner returns before the children draw, as each sets its own.
    recorder->SetOwner(owner);
  } else {
    OnDraw(canvas);
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Draw(canvas);
}

// Of two neighbours spanning 0 to 50 and 50 to 100, only the second is hit at 50.
bool UiElement::HitTest(gfx::Point point) const {
  return isVisible_ && isHitTestVisible_ && bounds_.Left <= point.X && point.X < bounds_.Right &&
         bounds_.Top <= point.Y && point.Y < bounds_.Bottom;
}

void UiElement::OnDescendantPointerDown(const PointerEvent&) {}

// Children are searched without testing this element's bounds first, so a child reaching outside
// its parent can still be hit.
UiElement* UiElement::FindElementAt(gfx::Point point) {
  if (!isVisible_) return nullptr;
  // Testing before the decrement keeps the unsigned index from wrapping and skips an empty list.
  for (std::size_t i = children_.size(); i-- > 0;) {
    if (UiElement* hit = children_[i]->FindElementAt(point)) return hit;
  }
  return HitTest(point) ? this : nullptr;
}

UiElement* UiElement::FindFocusableAt(gfx::Point point) {
  // A hidden subtree must not take focus on a click it cannot receive.
  if (!isEffectivelyEnabled_ || !isVisible_) return nullptr;
  for (std::size_t i = children_.size(); i-- > 0;) {
    if (UiElement* hit = children_[i]->FindFocusableAt(point)) return hit;
  }
  return isFocusable_ && HitTest(point) ? this : nullptr;
}

void UiElement::OnPointerEnter() {}
void UiElement::OnPointerLeave() {}
void UiElement::OnPointerDown(const PointerEvent&) {}
void UiElement::OnPointerUp(const PointerEvent&) {}
void UiElement::OnPointerMove(const PointerEvent&) {}
void UiElement::OnClick() {}

bool UiElement::OnScroll(float, float) {
  return false;
}

bool UiElement::OnScroll(float deltaY, float deltaX, KeyModifiers) {
  return OnScroll(deltaY, deltaX);
}

void UiElement::OnFocusGained() {}
void UiElement::BringIntoView(const gfx::Rect& rect) {
  // The root has no parent, so a request nobody took ends there.
  if (parent_) parent_->BringIntoView(rect);
}
void UiElement::OnFocusLost() {}

bool UiElement::OnKeyDown(const KeyEvent&) {
  return false;
}

void UiElement::OnKeyUp(const KeyEvent&) {}
void UiElement::OnTextInput(char16_t) {}

bool UiElement::OnContextRequested(const PointerEvent&) {
  return false;
}

bool UiElement::OnDescendantKeyDown(const KeyEvent&) {
  return false;
}

bool UiElement::OnContextKey() {
  return false;
}

bool UiElement::OnPopupKeyDown(const KeyEvent&) {
  return false;
}

bool UiElement::OnPopupTextInput(const std::u16string&) {
  return false;
}

// Compares sizes only, so a mere move keeps the request. If a container placed the element at 200
// x 40 and the application then sets 120 x 30, the next read makes 120 x 30 the request; setting
// 200 x 40 again changes nothing.
void UiElement::LatchSizeRequest(const UiElement& e) {
  if (e.isLatched_ && e.bounds_.Size() == e.placedSize_) return;
  e.sizeRequest_ = e.bounds_.Size();
  e.appSetSize_ = e.sizeRequest_;
  // Until the next placement each read takes the bounds afresh, so the last of several sizes set
  // wins.
  e.isLatched_ = false;
}

void UiElement::SetBoundsPlacing(const gfx::Rect& rect) {
  isPlacing_ = true;
  SetBounds(rect);
  isPlacing_ = false;
}

void UiElement::Place(UiElement& e, const gfx::Rect& slot) {
  ++gfx::FrameWork::Counting().Placed;
  // Must precede the new bounds, which would overwrite a size set by the application but not yet
  // read.
  LatchSizeRequest(e);
  e.SetBoundsPlacing(slot);
  e.placedSize_ = slot.Size();
  e.isLatched_ = true;
}

void UiElement::SelfSize(UiElement& e, const gfx::Rect& rect) {
  ++gfx::FrameWork::Counting().Placed;
  LatchSizeRequest(e);
  e.SetBoundsPlacing(rect);
  // A percent request is a share, not pixels: replacing 50 with a measured 300 would ask for 300
  // percent next time. appSetSize_ is left as latched.
  if (e.widthUnit_ != SizeUnit::Percent) e.sizeRequest_.Width = rect.Width();
  if (e.heightUnit_ != SizeUnit::Percent) e.sizeRequest_.Height = rect.Height();
  e.placedSize_ = rect.Size();
  e.isLatched_ = true;
}

// A request of 50 percent in a 640 px slot gives 320.
gfx::Size UiElement::ResolveSize(const UiElement& e, gfx::Size available) {
  gfx::Size request = e.SizeRequest();
  return {e.widthUnit_ == SizeUnit::Percent ? request.Width * available.Width / 100 : request.Width,
          e.heightUnit_ == SizeUnit::Percent ? request.Height * available.Height / 100 : request.Height};
}

gfx::Rect UiElement::AlignInSlot(const UiElement& e, const gfx::Rect& slot) {
  if (e.horizontalAlignment_ == Alignment::Stretch && e.verticalAlignment_ == Alignment::Stretch) return slot;
  gfx::Size size = ResolveSize(e, slot.Size());
  float w = e.horizontalAlignment_ == Alignment::Stretch ? slot.Width() : size.Width;
  float h = e.verticalAlignment_ == Alignment::Stretch ? slot.Height() : size.Height;
  auto start = [](Alignment a, float lo, float hi, float extent) {
    switch (a) {
      case Alignment::Center:
        // In a slot from 0 to 100, an extent of 60 starts at 20; one of 140 starts at -20,
        // overflowing both sides equally.
        return lo + (hi - lo - extent) * 0.5f;
      case Alignment::End:
        return hi - extent;
      // Stretch lands here as well: its extent is the slot's own, so it fills from the start edge.
      default:
        return lo;
    }
  };
  float x = start(e.horizontalAlignment_, slot.Left, slot.Right, w);
  float y = start(e.verticalAlignment_, slot.Top, slot.Bottom, h);
  return gfx::Rect::FromLTRB(x, y, x + w, y + h);
}

}  // namespace tirsane
