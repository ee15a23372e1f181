#include "tirsane/scene/UiScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/animation/FrameRequests.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/scene/DialogBackdrop.h"
#include "tirsane/scene/ElementThreadGuard.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/ICursorService.h"
#include "tirsane/scene/IDialogFields.h"
#include "tirsane/scene/IReadAfterSiblings.h"
#include "tirsane/scene/TooltipLayer.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {

namespace {

UiScene::ContextMenuFactory& ContextMenus() {
  static UiScene::ContextMenuFactory factory;
  return factory;
}

// The scene keeps what it tracks alive, so it needs the owning pointer of an element it is handed.
std::shared_ptr<UiElement> Owned(UiElement* element) {
  if (!element) return nullptr;
  auto owned = element->weak_from_this().lock();
  if (!owned) throw base::ArgumentException("The element must be owned by a shared_ptr.", "element");
  return owned;
}

std::uint8_t AlphaByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

bool IsRepeatingKey(Key key) {
  auto value = static_cast<std::int32_t>(key);
  return value >= static_cast<std::int32_t>(Key::Left) && value <= static_cast<std::int32_t>(Key::Delete);
}

// Neither width nor height: the element draws nothing of itself or of its children.
bool IsParked(const UiElement& element) {
  return element.Bounds().Width() <= 0 && element.Bounds().Height() <= 0;
}

// The Tab stops of a tree in order, and where `focused` stands among them: its index when it is one,
// else the index of the first stop after it (it may lie hidden inside a subtree the walk passes by).
struct FocusWalk {
  std::vector<UiElement*> Stops;
  std::ptrdiff_t FocusedAt = -1;
  bool FocusedIsStop = false;
};

// Two siblings share a line when their heights overlap by at least half the shorter one: a column
// beside a tall pane shares a line with the pane, so the column is read before the pane, top to bottom.
bool OnOneLine(const gfx::Rect& a, const gfx::Rect& b) {
  const float overlap = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
  return overlap > 0 && overlap >= 0.5f * std::min(a.Height(), b.Height());
}

// Whether `a` is read before `b`: on one line the left one first, otherwise the upper one.
bool ReadBefore(const gfx::Rect& a, const gfx::Rect& b) {
  if (OnOneLine(a, b)) return a.Left < b.Left || (a.Left == b.Left && a.Top < b.Top);
  return a.Top < b.Top;
}

// Children in the order they are read on screen rather than the order they were added: pages place
// their controls from either edge, and Tab must not follow the code's order. "Read before" need not be
// transitive, so each pick is a child no remaining child is read before, and a tie (a cycle) goes to
// the highest, then leftmost. Children at the same place keep their list order.
std::vector<UiElement*> InReadingOrder(const UiElement& element) {
  std::vector<UiElement*> left;
  left.reserve(element.Children().size());
  for (const auto& child : element.Children()) left.push_back(child.get());
  // Highest first, so that the pick below is nearly always the first child it tries.
  // A bound that is not a number sorts last rather than breaking the sort's ordering.
  const auto top = [](const UiElement* e) {
    const float value = e->Bounds().Top;
    return std::isnan(value) ? std::numeric_limits<float>::infinity() : value;
  };
  std::stable_sort(left.begin(), left.end(),
                   [&](const UiElement* a, const UiElement* b) { return top(a) < top(b); });
  std::vector<UiElement*> ordered;
  ordered.reserve(left.size());
  while (!left.empty()) {
    std::size_t pick = 0;
    bool found = false;
    for (std::size_t i = 0; i < left.size() && !found; ++i) {
      const gfx::Rect& candidate = left[i]->Bounds();
      found = std::none_of(left.begin(), left.end(), [&](const UiElement* other) {
        return other != left[i] && ReadBefore(other->Bounds(), candidate);
      });
      if (found) pick = i;
    }
    if (!found) {
      for (std::size_t i = 1; i < left.size(); ++i) {
        const gfx::Rect& a = left[i]->Bounds();
        const gfx::Rect& b = left[pick]->Bounds();
        if (a.Top < b.Top || (a.Top == b.Top && a.Left < b.Left)) pick = i;
      }
    }
    ordered.push_back(left[pick]);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  std::stable_partition(ordered.begin(), ordered.end(), [](const UiElement* e) {
    return dynamic_cast<const IReadAfterSiblings*>(e) == nullptr;
  });
  return ordered;
}

// Hidden, disabled and parked subtrees are passed by: Tab never lands where nothing can be seen. The
// walk still looks inside them for the focused element, so that Tab goes on from where it stood.
void CollectFocusable(UiElement& element, const UiElement* focused, bool reachable, FocusWalk& walk) {
  reachable = reachable && element.IsEffectivelyEnabled() && element.IsVisible() && !IsParked(element);
  if (&element == focused) {
    walk.FocusedAt = static_cast<std::ptrdiff_t>(walk.Stops.size());
    walk.FocusedIsStop = reachable && element.IsFocusable() && !element.Bounds().IsEmpty();
  }
  if (reachable && element.IsFocusable() && !element.Bounds().IsEmpty()) walk.Stops.push_back(&element);
  if (!reachable && (!focused || !UiScene::IsInSubtree(&element, focused))) return;
  for (UiElement* child : InReadingOrder(element)) CollectFocusable(*child, focused, reachable, walk);
}

bool OfferScroll(UiElement& element, gfx::Point point, float dy, float dx, KeyModifiers modifiers) {
  if (!element.IsEffectivelyEnabled()) return false;
  // Copy: a handler may change the children while we walk them.
  auto children = element.Children();
  for (std::size_t i = children.size(); i-- > 0;) {
    if (OfferScroll(*children[i], point, dy, dx, modifiers)) return true;
  }
  return element.HitTest(point) && element.OnScroll(dy, dx, modifiers);
}

}  // namespace

UiScene::UiScene() : backdrop_(std::make_unique<DialogBackdrop>()) {}
// Elements can outlive their scene (an application keeps a control, a flyout its popup): each one still
// pointing here is told the scene is gone, so nothing calls back into a freed scene.
UiScene::~UiScene() {
  auto detach = [this](auto& self, UiElement& element) -> void {
    if (element.Scene() == this) element.SetScene(SceneKey(), nullptr);
    for (const auto& child : element.Children()) self(self, *child);
  };
  if (root_) detach(detach, *root_);
  for (const auto& entry : dialogs_) detach(detach, *entry.Element);
  for (const auto& entry : popups_) detach(detach, *entry.Element);
  for (const auto& element : retired_) detach(detach, *element);
}

void UiScene::SetContextMenuFactory(ContextMenuFactory factory) {
  ContextMenus() = std::move(factory);
}

const UiScene::ContextMenuFactory& UiScene::CurrentContextMenuFactory() {
  return ContextMenus();
}

std::vector<std::shared_ptr<UiElement>> UiScene::Roots() const {
  std::vector<std::shared_ptr<UiElement>> roots;
  roots.reserve(popups_.size() + dialogs_.size() + 1);
  for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) roots.push_back(it->Element);
  for (auto it = dialogs_.rbegin(); it != dialogs_.rend(); ++it) roots.push_back(it->Element);
  if (root_) roots.push_back(root_);
  return roots;
}

UiElement* UiScene::InteractiveRoot() const {
  return dialogs_.empty() ? root_.get() : dialogs_.back().Element.get();
}

bool UiScene::IsInSubtree(const UiElement* root, const UiElement* element) {
  if (!root || !element) return false;
  if (root == element) return true;
  for (const auto& child : root->Children()) {
    if (IsInSubtree(child.get(), element)) return true;
  }
  return false;
}

float UiScene::EntranceProgress(float age, float duration) {
  float raw = std::min(1.0f, age / std::max(0.001f, duration));
  float rest = 1 - raw;
  if (Theme::Current()->Interaction.EntranceCurve == 1) return 1 - rest * rest * rest * rest * rest;
  return 1 - rest * rest * rest;
}

bool UiScene::PostedToFrame(std::function<void()> call) {
  std::thread::id renderThread = renderThread_.load();
  if (!dispatcher_ || renderThread == std::thread::id() || renderThread == std::this_thread::get_id()) {
    return false;
  }
  dispatcher_->Post(std::move(call));
  return true;
}

void UiScene::SetDispatcher(std::shared_ptr<FrameDispatcher> dispatcher) {
  if (dispatcher == dispatcher_) return;
  std::erase_if(formerDispatchers_, [&](const std::weak_ptr<FrameDispatcher>& former) {
    auto alive = former.lock();
    return !alive || alive == dispatcher;
  });
  if (dispatcher_) formerDispatchers_.push_back(dispatcher_);
  dispatcher_ = std::move(dispatcher);
}

void UiScene::DrainFormerDispatchers() {
  for (std::size_t i = 0; i < formerDispatchers_.size(); ++i) {
    if (auto former = formerDispatchers_[i].lock()) former->Drain(onDispatchError_);
  }
}

void UiScene::Attach(UiElement& element, bool parentEnabled) {
  // Only a scene with a dispatcher gives its elements a thread: without one (a module composed with no
  // window) there is no road back to the frame to hold them to.
  element.SetScene(SceneKey(), this, assetLoader_ ? &assetLoader_ : nullptr,
                   dispatcher_ ? renderThread_.load() : std::thread::id());
  element.SetIsEffectivelyEnabled(SceneKey(), parentEnabled && element.IsEnabled());
  for (const auto& child : element.Children()) Attach(*child, element.IsEffectivelyEnabled());
}

// --- Frame ---

void UiScene::CheckEntryThread(bool frame, const std::source_location& at) {
  const std::thread::id here = std::this_thread::get_id();
  std::thread::id owner{};
  if (frame) {
    if (renderThread_.compare_exchange_strong(owner, here)) return;
  } else {
    owner = renderThread_.load();
  }
  if (owner == std::thread::id() || owner == here) return;
  ElementThreadGuard::Report(typeid(UiScene), at.function_name());
}

void UiScene::Advance(float dt) {
  CheckEntryThread(true);
  AdvanceFrame(dt);
}

void UiScene::AdvanceFrame(float dt) {
  FrameContextScope frame(dispatcher_);
  retired_.clear();
  if (dispatcher_) dispatcher_->Drain(onDispatchError_);
  DrainFormerDispatchers();

  // Snapshots keep every tree alive for the whole frame, whatever a handler opens or closes.
  auto root = root_;
  if (root) {
    Attach(*root, true);
    root->Update(dt);
  }
  auto dialogs = dialogs_;
  for (auto& entry : dialogs) {
    Attach(*entry.Element, true);
    entry.Element->Update(dt);
    for (auto& live : dialogs_) {
      if (live.Element == entry.Element) live.Age += dt;
    }
  }
  auto popups = popups_;
  for (auto& entry : popups) {
    Attach(*entry.Element, true);
    entry.Element->Update(dt);
    for (auto& live : popups_) {
      if (live.Element == entry.Element) live.Age += dt;
    }
  }
  if (focused_ && !focused_->IsEffectivelyEnabled()) SetFocus(nullptr);
  AdvanceKeyRepeat(dt);
  auto hovered = hovered_;
  if (!tooltipSuppressed_ && hovered && hovered->Tooltip()) {
    tooltipDwell_ += dt;
    // The tooltip appears after its delay and then fades in over a tenth of a second.
    if (tooltipDwell_ < tooltipDelay_)
      FrameRequests::Within(tooltipDelay_ - tooltipDwell_);
    else if (tooltipDwell_ < tooltipDelay_ + 0.1f)
      FrameRequests::Next();
  }
  if (repeatActive_ && focused_) FrameRequests::Next();
  {
    auto theme = Theme::Current();
    for (const auto& entry : dialogs_)
      if (entry.Age < theme->Motion.Dialog()) FrameRequests::Next();
    for (const auto& entry : popups_)
      if (entry.Age < theme->Motion.Menu()) FrameRequests::Next();
  }

  root = root_;
  if (root) root->Layout();
  dialogs = dialogs_;
  for (auto& entry : dialogs) entry.Element->Layout();
  popups = popups_;
  for (auto& entry : popups) entry.Element->Layout();
  if (auto target = focusAfterLayout_.lock()) {
    focusAfterLayout_.reset();
    FocusInto(*target);
  }
  FocusOpenedDialog();
  // Layout shows and hides as much as the handlers do; the ring is drawn where the keys now go.
  MoveFocusOffHidden(true);
}

void UiScene::Render(gfx::Canvas& canvas, float dt) {
  CheckEntryThread(true);
  FrameContextScope frame(dispatcher_);
  // Taken however the frame ends.
  struct Tally {
    gfx::FrameWork& Into;
    ~Tally() { Into = gfx::FrameWork::Take(); }
  } tally{lastFrameWork_};
  AdvanceFrame(dt);

  auto root = root_;
  auto dialogs = dialogs_;
  auto popups = popups_;
  auto theme = Theme::Current();
  gfx::DrawRecorder* recorder = canvas.Recorder();
  // Everything under what the top dialog draws over its underlay: the root, the dialogs below and each
  // one's scrim, the top one's too, and once it has come in, the top one's underlay.
  const bool topStands =
      !dialogs.empty() && EntranceProgress(dialogs.back().Age, theme->Motion.Dialog()) >= 1;
  const auto under = [&] {
    canvas.Clear(clearColor_.value_or(theme->Colors.AppBackground));
    if (root) {
      root->Draw(canvas);
      DrawFocusRing(canvas, *root);
    }
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
      const DialogEntry& entry = dialogs[i];
      if (recorder) recorder->BeginLayer("dialog", entry.Element->Bounds());
      float t = EntranceProgress(entry.Age, theme->Motion.Dialog());
      if (root) {
        gfx::Paint scrim;
        gfx::Color backdrop = theme->Colors.Backdrop;
        scrim.Color = backdrop.WithAlpha(AlphaByte(backdrop.Alpha() * t));
        // The scrim is a whole window of blending: none goes where the dialog paints over it.
        const int saved = canvas.Save();
        if (t >= 1) canvas.ClipOutCovered(entry.Element->CoveredRect());
        canvas.DrawRect(root->Bounds(), scrim);
        canvas.RestoreToCount(saved);
      }
      if (i + 1 < dialogs.size()) DrawWithEntrance(canvas, *entry.Element, t, true);
    }
    if (topStands) dialogs.back().Element->DrawUnderlay(canvas);
  };
  if (dialogs.empty()) {
    backdrop_->Forget();
    under();
  } else {
    const DialogEntry& top = dialogs.back();
    backdrop_->Draw(canvas, under);
    if (topStands) {
      top.Element->DrawOverUnderlay(canvas);
      DrawFocusRing(canvas, *top.Element);
    } else {
      DrawWithEntrance(canvas, *top.Element, EntranceProgress(top.Age, theme->Motion.Dialog()), true);
    }
  }
  for (auto& entry : popups) {
    if (recorder) recorder->BeginLayer("popup", entry.Element->Bounds());
    DrawWithEntrance(canvas, *entry.Element, EntranceProgress(entry.Age, theme->Motion.Menu()), false);
  }
  DrawTooltip(canvas);
}

void UiScene::DrawWithEntrance(gfx::Canvas& canvas, UiElement& element, float t, bool scale) const {
  if (t >= 1) {
    element.Draw(canvas);
    DrawFocusRing(canvas, element);
    return;
  }
  const gfx::Rect& bounds = element.Bounds();
  canvas.SaveLayer(bounds.Inflate(60, 60), AlphaByte(t * 255));
  if (scale) {
    float s = 0.97f + 0.03f * t;
    canvas.Translate(bounds.MidX(), bounds.MidY());
    canvas.Scale(s, s);
    canvas.Translate(-bounds.MidX(), -bounds.MidY());
  } else {
    float dy = -6 * (1 - t);
    if (dy != 0) canvas.Translate(0, dy);
  }
  element.Draw(canvas);
  DrawFocusRing(canvas, element);
  canvas.Restore();
}

// One ring for every control whose own drawing shows no focus: 2 px of accent a pixel outside the part
// of the element its ancestors leave in view. Only keyboard focus is ringed; a press never shows one.
void UiScene::DrawFocusRing(gfx::Canvas& canvas, const UiElement& tree) const {
  const UiElement* focused = focused_.get();
  if (!focusRingShown_ || !focused || focused->DrawsOwnFocus()) return;
  gfx::Rect visible = focused->Bounds();
  const UiElement* top = focused;
  for (const UiElement* e = focused; e; e = e->Parent()) {
    if (!e->IsVisible()) return;
    visible = visible.Intersect(e->Bounds());
    top = e;
  }
  if (top != &tree || visible.IsEmpty()) return;
  // A pixel of gap keeps the ring apart from an accent-filled control. Where the element meets the
  // window's edge the ring runs just inside it, so no side of it falls off the window.
  float radius = Theme::Current()->CornerRadius.Control + 2;
  const gfx::Rect window = tree.Bounds().Inflate(-1, -1);
  const gfx::Rect ring = visible.Inflate(2, 2).Intersect(window);
  canvas.DrawRoundRect(ring.IsEmpty() ? visible : ring, radius, radius,
                       gfx::StrokePaint(Theme::Current()->Colors.Accent, 2));
}

void UiScene::DrawTooltip(gfx::Canvas& canvas) {
  if (tooltipSuppressed_ || tooltipDwell_ < tooltipDelay_ || !hovered_) return;
  const auto& text = hovered_->Tooltip();
  if (!text || text->empty()) return;
  float opacity = std::clamp((tooltipDwell_ - tooltipDelay_) / 0.1f, 0.0f, 1.0f);
  gfx::Rect viewport = root_ ? root_->Bounds() : gfx::Rect{};
  // Placed inside the viewport by the layer itself.
  if (auto* recorder = canvas.Recorder()) recorder->BeginLayer("tooltip", viewport);
  TooltipLayer::Draw(canvas, *text, lastPointer_, viewport, opacity);
}

// --- Overlays ---

void UiScene::ShowDialog(std::shared_ptr<UiElement> dialog, Callback onClosed) {
  if (!dialog) throw base::ArgumentNullException("dialog");
  if (PostedToFrame([this, dialog, onClosed] { ShowDialog(dialog, onClosed); })) return;
  CloseAllPopups();
  std::weak_ptr<UiElement> opener = focused_;
  const bool ringed = IsFocusRingShown();
  SetFocus(nullptr);
  Attach(*dialog, true);
  dialogs_.push_back({std::move(dialog), std::move(onClosed), 0, std::move(opener), ringed});
}

void UiScene::CloseDialog(const UiElement* dialog) {
  if (PostedToFrame([this, dialog] { CloseDialog(dialog); })) return;
  auto it = std::find_if(dialogs_.begin(), dialogs_.end(),
                         [dialog](const DialogEntry& entry) { return entry.Element.get() == dialog; });
  if (it == dialogs_.end()) return;
  DialogEntry entry = std::move(*it);
  dialogs_.erase(it);
  retired_.push_back(entry.Element);
  CloseAllPopups();
  ForgetInside(entry.Element.get());
  if (!focused_ || IsInSubtree(entry.Element.get(), focused_.get())) RestoreFocus(entry);
  if (entry.OnClosed) entry.OnClosed();
}

// A dialog opens on its first field, once laid out: a caller that focused one inside it keeps its
// choice. A dialog shown under another one in the same frame is left as it is.
void UiScene::FocusOpenedDialog() {
  for (auto& entry : dialogs_) {
    if (!entry.FocusPending) continue;
    entry.FocusPending = false;
    if (&entry != &dialogs_.back() || (focused_ && IsInSubtree(entry.Element.get(), focused_.get())))
      continue;
    const auto* asks = dynamic_cast<const IDialogFields*>(entry.Element.get());
    if (UiElement* fields = asks ? asks->FirstFieldScope() : nullptr) FocusInto(*fields);
    return;
  }
}

// The opener takes focus back while it is still where input can reach it: in the page or the dialog
// now on top, shown and enabled. Otherwise nothing has focus, as before the dialog.
void UiScene::RestoreFocus(const DialogEntry& closed) {
  auto opener = closed.Opener.lock();
  const bool reachable = opener && IsInSubtree(InteractiveRoot(), opener.get()) &&
                         opener->IsEffectivelyEnabled() && IsShown(*opener, false);
  SetFocus(reachable ? opener.get() : nullptr);
  focusRingShown_ = reachable && closed.OpenerRinged;
}

void UiScene::OpenPopup(std::shared_ptr<UiElement> popup, Callback onClosed, bool lightDismiss) {
  if (!popup) throw base::ArgumentNullException("popup");
  if (PostedToFrame([this, popup, onClosed, lightDismiss] { OpenPopup(popup, onClosed, lightDismiss); })) {
    return;
  }
  Attach(*popup, true);
  popups_.push_back({std::move(popup), std::move(onClosed), nextPopupGroup_++, 0, lightDismiss});
}

void UiScene::OpenPopup(std::shared_ptr<UiElement> popup, const UiElement* owner, Callback onClosed) {
  if (!popup) throw base::ArgumentNullException("popup");
  if (PostedToFrame([this, popup, owner, onClosed] { OpenPopup(popup, owner, onClosed); })) return;
  auto it = std::find_if(popups_.begin(), popups_.end(),
                         [owner](const PopupEntry& entry) { return owner && entry.Element.get() == owner; });
  std::int32_t group = it != popups_.end() ? it->Group : nextPopupGroup_++;
  Attach(*popup, true);
  popups_.push_back({std::move(popup), std::move(onClosed), group, 0, true});
}

void UiScene::ClosePopup(const UiElement* popup) {
  if (PostedToFrame([this, popup] { ClosePopup(popup); })) return;
  auto it = std::find_if(popups_.begin(), popups_.end(),
                         [popup](const PopupEntry& entry) { return entry.Element.get() == popup; });
  if (it == popups_.end()) return;
  std::int32_t group = it->Group;
  std::vector<const UiElement*> closing;
  for (auto later = popups_.end(); later-- != it;) {
    if (later->Group == group) closing.push_back(later->Element.get());
  }
  // A callback may close or open popups; each one is looked up again as it goes.
  for (const UiElement* element : closing) CloseOnePopup(element);
}

void UiScene::ClosePopupGroup(const UiElement* popup) {
  if (PostedToFrame([this, popup] { ClosePopupGroup(popup); })) return;
  auto it = std::find_if(popups_.begin(), popups_.end(),
                         [popup](const PopupEntry& entry) { return entry.Element.get() == popup; });
  if (it == popups_.end()) return;
  std::int32_t group = it->Group;
  std::vector<const UiElement*> closing;
  for (auto entry = popups_.rbegin(); entry != popups_.rend(); ++entry) {
    if (entry->Group == group) closing.push_back(entry->Element.get());
  }
  for (const UiElement* element : closing) CloseOnePopup(element);
}

void UiScene::CloseAllPopups() {
  if (PostedToFrame([this] { CloseAllPopups(); })) return;
  std::vector<const UiElement*> closing;
  for (auto entry = popups_.rbegin(); entry != popups_.rend(); ++entry)
    closing.push_back(entry->Element.get());
  for (const UiElement* element : closing) CloseOnePopup(element);
}

void UiScene::CloseOnePopup(const UiElement* popup) {
  auto it = std::find_if(popups_.begin(), popups_.end(),
                         [popup](const PopupEntry& entry) { return entry.Element.get() == popup; });
  if (it == popups_.end()) return;
  PopupEntry entry = std::move(*it);
  popups_.erase(it);
  retired_.push_back(entry.Element);
  ForgetInside(entry.Element.get());
  if (entry.OnClosed) entry.OnClosed();
}

void UiScene::ForgetInside(const UiElement* subtree) {
  if (hovered_ && IsInSubtree(subtree, hovered_.get())) {
    auto old = std::move(hovered_);
    hovered_ = nullptr;
    if (old->IsHovered()) {
      old->SetIsHovered(SceneKey(), false);
      old->OnPointerLeave();
    }
  }
  if (captured_ && IsInSubtree(subtree, captured_.get())) {
    captured_->SetIsPressed(SceneKey(), false);
    captured_ = nullptr;
  }
}

void UiScene::OpenContextMenu(const std::vector<std::shared_ptr<MenuItem>>& items, gfx::Point at) {
  if (items.empty() || !ContextMenus()) return;
  auto menu = ContextMenus()(items, at);
  if (menu) OpenPopup(std::move(menu), Callback{}, true);
}

// --- Input ---

UiElement* UiScene::FindHit(gfx::Point point) const {
  for (auto it = popups_.rbegin(); it != popups_.rend(); ++it) {
    if (UiElement* hit = it->Element->FindElementAt(point)) return hit;
  }
  if (!dialogs_.empty()) return dialogs_.back().Element->FindElementAt(point);
  return root_ ? root_->FindElementAt(point) : nullptr;
}

void UiScene::SetFocus(UiElement* element) {
  if (element == focused_.get()) return;
  auto next = Owned(element);
  focusRingShown_ = false;
  StopKeyRepeat();
  auto old = std::move(focused_);
  focused_ = next;
  if (old) {
    old->SetIsFocused(SceneKey(), false);
    old->OnFocusLost();
  }
  // The old element's handler may have moved focus on; only announce ours if it still stands.
  if (next && focused_ == next) {
    next->SetIsFocused(SceneKey(), true);
    next->OnFocusGained();
  }
}

bool UiScene::IsShown(const UiElement& element, bool laidOut) {
  if (laidOut && element.Bounds().IsEmpty()) return false;
  for (const UiElement* e = &element; e; e = e->Parent()) {
    if (!e->IsVisible()) return false;
    if (laidOut && e != &element && IsParked(*e)) return false;
  }
  return true;
}

// Focus left on a hidden element goes to the control shown in its place when it names one, else to the
// next Tab stop after it, keeping the ring if it had one. An element out of every tree is left alone:
// it has no place to go on from.
void UiScene::MoveFocusOffHidden(bool laidOut) {
  const auto focused = focused_;
  if (!focused || IsShown(*focused, laidOut)) return;
  UiElement* tree = focused.get();
  while (tree->Parent()) tree = tree->Parent();
  const auto roots = Roots();
  if (std::none_of(roots.begin(), roots.end(), [tree](const auto& root) { return root.get() == tree; }))
    return;
  UiElement* next = nullptr;
  if (auto successor = focused->FocusSuccessor().lock();
      successor && IsInSubtree(tree, successor.get()) && successor->IsFocusable() &&
      successor->IsEffectivelyEnabled() && IsShown(*successor, laidOut))
    next = successor.get();
  if (!next) next = NextTabStop(*tree, false);
  const bool ringed = focusRingShown_;
  SetFocus(next);
  focusRingShown_ = ringed && next && focused_.get() == next;
}

void UiScene::FocusInto(UiElement& target) {
  UiElement* root = InteractiveRoot();
  if (!root || !IsInSubtree(root, &target) || !IsShown(target, true)) return;
  if (focused_ && IsInSubtree(&target, focused_.get()) && IsShown(*focused_, true)) return;
  FocusWalk walk;
  CollectFocusable(target, nullptr, true, walk);
  if (walk.Stops.empty()) return;
  const bool ringed = focusRingShown_;
  UiElement* next = walk.Stops.front();
  if (ringed)
    SetFocusByKeyboard(next);
  else
    SetFocus(next);
}

void UiScene::SetFocusByKeyboard(UiElement* element) {
  SetFocus(element);
  focusRingShown_ = element && focused_.get() == element;
  if (focusRingShown_) element->BringIntoView(element->Bounds());
}

void UiScene::PointerMove(gfx::Point point) {
  CheckEntryThread(false);
  FrameContextScope frame(dispatcher_);
  lastPointer_ = point;
  if (pointerMoved_) pointerMoved_(point);
  if (captured_) {
    auto captured = captured_;
    captured->OnPointerMove({point, PointerButton::Left, KeyModifiers::None});
    return;
  }
  UpdateHover(point);
}

void UiScene::UpdateHover(gfx::Point point) {
  auto hit = Owned(FindHit(point));
  PointerEvent move{point, PointerButton::Left, KeyModifiers::None};
  if (hit != hovered_) {
    auto old = std::move(hovered_);
    hovered_ = hit;
    if (old && old->IsHovered()) {
      old->SetIsHovered(SceneKey(), false);
      old->OnPointerLeave();
    }
    tooltipDwell_ = 0;
    tooltipSuppressed_ = false;
    if (hit && hit->IsEffectivelyEnabled()) {
      hit->SetIsHovered(SceneKey(), true);
      hit->OnPointerEnter();
      hit->OnPointerMove(move);
    }
  } else if (hit && hit->IsEffectivelyEnabled()) {
    hit->OnPointerMove(move);
  }
  ApplyCursor(hit && hit->IsEffectivelyEnabled() ? hit->Cursor() : CursorType::Arrow);
}

void UiScene::ApplyCursor(CursorType wanted) {
  if (wanted == lastCursor_) return;
  if (cursorService_) cursorService_->SetCursor(wanted);
  lastCursor_ = wanted;
}

void UiScene::PointerDown(const PointerEvent& e) {
  CheckEntryThread(false);
  FrameContextScope frame(dispatcher_);
  focusRingShown_ = false;
  tooltipSuppressed_ = true;
  tooltipDwell_ = 0;

  auto dismissable = std::find_if(popups_.rbegin(), popups_.rend(),
                                  [](const PopupEntry& entry) { return entry.LightDismiss; });
  if (dismissable != popups_.rend()) {
    std::int32_t group = dismissable->Group;
    bool inside = std::any_of(popups_.begin(), popups_.end(), [&](const PopupEntry& entry) {
      return entry.Group == group && entry.Element->FindElementAt(e.Position);
    });
    if (!inside) {
      ClosePopupGroup(dismissable->Element.get());
      return;
    }
  }

  auto hit = Owned(FindHit(e.Position));
  if (hit && !hit->IsEffectivelyEnabled()) return;

  bool inPopup = hit && std::any_of(popups_.begin(), popups_.end(), [&](const PopupEntry& entry) {
                   return IsInSubtree(entry.Element.get(), hit.get());
                 });
  if (inPopup) {
    auto popups = popups_;
    for (const auto& entry : popups) {
      if (!IsInSubtree(entry.Element.get(), hit.get())) continue;
      if (UiElement* target = entry.Element->FindFocusableAt(e.Position)) {
        SetFocus(target);
        break;
      }
    }
  } else {
    bool lightDismissOpen = std::any_of(popups_.begin(), popups_.end(),
                                        [](const PopupEntry& entry) { return entry.LightDismiss; });
    if (!lightDismissOpen) {
      UiElement* root = InteractiveRoot();
      SetFocus(root ? root->FindFocusableAt(e.Position) : nullptr);
    }
  }

  captured_ = hit;
  if (!hit) return;
  hit->SetIsPressed(SceneKey(), true);
  hit->OnPointerDown(e);
  for (UiElement* ancestor = hit->Parent(); ancestor; ancestor = ancestor->Parent()) {
    ancestor->OnDescendantPointerDown(e);
  }
}

namespace {

bool RequestContext(UiScene& scene, UiElement& element, const PointerEvent& e) {
  if (!element.IsEffectivelyEnabled()) return false;
  auto children = element.Children();
  for (std::size_t i = children.size(); i-- > 0;) {
    if (RequestContext(scene, *children[i], e)) return true;
  }
  if (!element.HitTest(e.Position)) return false;
  if (element.OnContextRequested(e)) return true;
  if (element.ContextMenu().empty()) return false;
  scene.OpenContextMenu(element.ContextMenu(), e.Position);
  return true;
}

}  // namespace

void UiScene::PointerUp(const PointerEvent& e) {
  CheckEntryThread(false);
  FrameContextScope frame(dispatcher_);
  if (!captured_) return;
  auto released = std::move(captured_);
  captured_ = nullptr;
  released->SetIsPressed(SceneKey(), false);
  released->OnPointerUp(e);
  if (released->HitTest(e.Position)) {
    if (e.Button == PointerButton::Left) {
      released->OnClick();
    } else if (e.Button == PointerButton::Right && popups_.empty()) {
      if (auto root = Owned(InteractiveRoot())) RequestContext(*this, *root, e);
    }
  }
  UpdateHover(e.Position);
}

bool UiScene::PointerScroll(gfx::Point point, float deltaY, float deltaX, KeyModifiers modifiers) {
  CheckEntryThread(false);
  FrameContextScope frame(dispatcher_);
  tooltipSuppressed_ = true;
  tooltipDwell_ = 0;
  auto popups = popups_;
  for (auto it = popups.rbegin(); it != popups.rend(); ++it) {
    if (OfferScroll(*it->Element, point, deltaY, deltaX, modifiers)) return true;
  }
  // Nothing below the top dialog takes part: the page behind a modal stays put.
  if (auto root = Owned(InteractiveRoot())) return OfferScroll(*root, point, deltaY, deltaX, modifiers);
  return false;
}

void UiScene::KeyDown(const KeyEvent& e) {
  CheckEntryThread(false);
  FrameContextScope frame(dispatcher_);
  StopKeyRepeat();
  // A handler since the last frame may have hidden the focused control: no key goes to what cannot be
  // seen. Tab goes on from where the hidden control stood instead.
  if (e.Key != Key::Tab) MoveFocusOffHidden(false);
  if (e.IsShortcut() && acceleratorHandler_ && acceleratorHandler_(e)) return;
  if (OfferToTopMenu(e)) return;
  if (auto focused = focused_) {
    if (focused->OnKeyDown(e)) {
      if (IsRepeatingKey(e.Key)) {
        repeatActive_ = true;
        repeatKey_ = e;
        repeatClock_ = 0;
      }
      return;
    }
    if (OfferToAncestors(*focused, e)) return;
  } else if (!dialogs_.empty()) {
    // A dialog just shown has nothing focused: its own keys (Enter on its default button) reach it all
    // the same, or a keyboard user's Enter would do nothing until a Tab.
    auto top = dialogs_.back().Element;
    if (top->OnDescendantKeyDown(e)) return;
  }
  switch (e.Key) {
    case Key::Tab:
      CycleFocus(e.Shift());
      break;
    case Key::Escape: {
      auto dismissable = std::find_if(popups_.rbegin(), popups_.rend(),
                                      [](const PopupEntry& entry) { return entry.LightDismiss; });
      if (dismissable != popups_.rend()) {
        ClosePopup(dismissable->Element.get());
      } else if (!dialogs_.empty()) {
        CloseDialog(dialogs_.back().Element.get());
      } else {
        SetFocus(nullptr);
      }
      break;
    }
    default:
      break;
  }
}

// An open menu is moved through by the keys while focus stays with what opened it.
bool UiScene::OfferToTopMenu(const KeyEvent& e) {
  if (popups_.empty() || !popups_.back().LightDismiss) return false;
  auto top = popups_.back().Element;
  return top->OnPopupKeyDown(e);
}

bool UiScene::OfferToAncestors(UiElement& focused, const KeyEvent& e) {
  auto held = focused.shared_from_this();
  for (UiElement* ancestor = focused.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (ancestor->OnDescendantKeyDown(e)) return true;
  }
  if (!e.IsContextMenuKey()) return false;
  for (UiElement* element = &focused; element; element = element->Parent()) {
    if (element->OnContextKey() || OpenContextMenuAtCentre(*element)) return true;
  }
  return false;
}

// What the menu key opens on an element without a menu of its own for it: what a right click at its
// centre would.
bool UiScene::OpenContextMenuAtCentre(UiElement& element) {
  const gfx::Rect bounds = element.Bounds();
  if (bounds.IsEmpty()) return false;
  const gfx::Point at{bounds.MidX(), bounds.MidY()};
  if (element.OnContextRequested(PointerEvent{at, PointerButton::Right, KeyModifiers::None})) return true;
  if (element.ContextMenu().empty()) return false;
  OpenContextMenu(element.ContextMenu(), at);
  return true;
}

void UiScene::KeyUp(const KeyEvent& e) {
  CheckEntryThread(false);
  FrameContextScope frame(dispatcher_);
  if (repeatActive_ && e.Key == repeatKey_.Key) StopKeyRepeat();
  if (auto focused = focused_) focused->OnKeyUp(e);
}

void UiScene::TypeText(const std::u16string& units) {
  CheckEntryThread(false);
  FrameContextScope frame(dispatcher_);
  // An open menu is searched by what is typed, as it takes the keys, while focus stays with its opener.
  if (!popups_.empty() && popups_.back().LightDismiss) {
    auto top = popups_.back().Element;
    if (top->OnPopupTextInput(units)) return;
  }
  MoveFocusOffHidden(false);
  UiElement* current = focused_.get();
  if (!current) return;
  // The first half of a pair may move focus; the second half still goes where the first went.
  auto focused = current->shared_from_this();
  for (char16_t unit : units) focused->OnTextInput(unit);
}

void UiScene::AdvanceKeyRepeat(float dt) {
  if (!repeatActive_ || !focused_) return;
  repeatClock_ += dt;
  int fired = 0;
  while (repeatActive_ && repeatClock_ >= KeyRepeatDelay && fired < MaxKeyRepeatsPerFrame) {
    repeatClock_ -= KeyRepeatInterval;
    ++fired;
    // A repeat handler may move focus, which ends the repeat.
    auto focused = focused_;
    if (!focused) break;
    focused->OnKeyDown(repeatKey_);
  }
}

// The stop Tab (or Shift+Tab) goes to from the focused element in the tree, round past either end;
// null when the tree has none. A hidden focused element counts where it stands in the tree.
UiElement* UiScene::NextTabStop(UiElement& tree, bool backwards) const {
  FocusWalk walk;
  CollectFocusable(tree, focused_.get(), true, walk);
  const auto count = static_cast<std::ptrdiff_t>(walk.Stops.size());
  if (count == 0) return nullptr;
  std::ptrdiff_t i = 0;
  if (walk.FocusedAt < 0) {
    i = backwards ? count - 1 : 0;
  } else if (backwards) {
    i = walk.FocusedAt > 0 ? walk.FocusedAt - 1 : count - 1;
  } else {
    i = (walk.FocusedAt + (walk.FocusedIsStop ? 1 : 0)) % count;
  }
  return walk.Stops[static_cast<std::size_t>(i)];
}

void UiScene::CycleFocus(bool backwards) {
  UiElement* root = InteractiveRoot();
  if (!root) return;
  UiElement* next = NextTabStop(*root, backwards);
  if (!next) return;
  SetFocus(next);
  focusRingShown_ = focused_.get() == next;
  // A stop the keys reach is shown: inside a scroller it would take the keys out of sight.
  if (focusRingShown_) next->BringIntoView(next->Bounds());
  // Where the keys go is the ring alone: an input under the resting pointer draws its hover border like a
  // second ring, so the hover is put away until the pointer moves again.
  if (focusRingShown_ && root) ForgetInside(root);
}

}  // namespace tirsane
