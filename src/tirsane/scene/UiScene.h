#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <thread>
#include <vector>

#include "tirsane/gfx/Color.h"
#include "tirsane/gfx/FrameWork.h"
#include "tirsane/gfx/Point.h"
#include "tirsane/scene/AssetLoader.h"
#include "tirsane/scene/CursorType.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/PointerEvent.h"

namespace tirsane {

namespace gfx {
class Canvas;
}
class DialogBackdrop;
class FrameDispatcher;
class ICursorService;
class IClipboard;
class IFileDialogService;
class MenuItem;
class UiElement;

// One per window: owns the page tree, the modal dialog stack, the popup stack (grouped for light
// dismissal), the tooltip, keyboard focus, hover, pointer capture, key repeat and the host services.
// Render draws a frame; the input entries route the window's events between frames. Everything runs
// on the render thread, with the scene's dispatcher as that thread's synchronisation context while an
// entry runs (so what a handler awaits comes back to the frame), except the overlay operations, which re-post
// themselves to the dispatcher when called from another thread once a frame has been rendered.
//
// Elements given to the scene must be owned by a shared_ptr: the scene keeps the elements it tracks
// (focus, hover, capture, overlays) alive while it refers to them.
class UiScene {
 public:
  using Callback = std::function<void()>;
  using ErrorHandler = std::function<void(std::exception_ptr)>;
  using Accelerator = std::function<bool(const KeyEvent&)>;
  using PointObserver = std::function<void(gfx::Point)>;
  // A path as markup writes it → the full path, or none to fall back to the application's folder.
  using PathResolver = std::function<std::optional<std::string>(const std::string& path)>;
  // Builds the popup of a context menu placed at a point; the menus register it.
  using ContextMenuFactory = std::function<std::shared_ptr<UiElement>(
      const std::vector<std::shared_ptr<MenuItem>>& items, gfx::Point at)>;

  struct PopupEntry {
    std::shared_ptr<UiElement> Element;
    Callback OnClosed;
    std::int32_t Group = 0;
    float Age = 0;  // seconds since opened
    bool LightDismiss = false;
  };

  struct DialogEntry {
    std::shared_ptr<UiElement> Element;
    Callback OnClosed;
    float Age = 0;  // seconds since shown
    // What had focus when the dialog opened, and whether the keyboard had brought it there: focus goes
    // back to it when the dialog closes.
    std::weak_ptr<UiElement> Opener;
    bool OpenerRinged = false;
    // Its first field takes focus after its first layout, unless focus was put inside it by then.
    bool FocusPending = true;
  };

  // Key repeat: the first repeat after this long, then one per interval, never more per frame.
  static constexpr float KeyRepeatDelay = 0.45f;
  static constexpr float KeyRepeatInterval = 0.033f;
  static constexpr int MaxKeyRepeatsPerFrame = 10;

  UiScene();
  ~UiScene();
  UiScene(const UiScene&) = delete;
  UiScene& operator=(const UiScene&) = delete;

  const std::shared_ptr<UiElement>& Root() const { return root_; }
  void SetRoot(std::shared_ptr<UiElement> root) { root_ = std::move(root); }
  const std::shared_ptr<FrameDispatcher>& Dispatcher() const { return dispatcher_; }
  // A dispatcher the scene had before stays drained while it lives: what was awaited under it (a start
  // flow begun on the start screen) still comes back to the frame after the application replaced it.
  void SetDispatcher(std::shared_ptr<FrameDispatcher> dispatcher);
  // Receives what posted work throws.
  void SetOnDispatchError(ErrorHandler handler) { onDispatchError_ = std::move(handler); }
  // Offered Control and Super key presses before the focused element; true consumes the press.
  const Accelerator& AcceleratorHandler() const { return acceleratorHandler_; }
  void SetAcceleratorHandler(Accelerator handler) { acceleratorHandler_ = std::move(handler); }
  // Installed by the host when markup's relative paths have a home of their own; none by default.
  const PathResolver& ResolvePath() const { return resolvePath_; }
  void SetResolvePath(PathResolver resolver) { resolvePath_ = std::move(resolver); }

  const std::shared_ptr<ICursorService>& CursorService() const { return cursorService_; }
  void SetCursorService(std::shared_ptr<ICursorService> service) { cursorService_ = std::move(service); }
  const std::shared_ptr<IClipboard>& Clipboard() const { return clipboard_; }
  void SetClipboard(std::shared_ptr<IClipboard> clipboard) { clipboard_ = std::move(clipboard); }
  const std::shared_ptr<IFileDialogService>& FileDialogs() const { return fileDialogs_; }
  void SetFileDialogs(std::shared_ptr<IFileDialogService> service) { fileDialogs_ = std::move(service); }

  // The element with keyboard focus; the host hands typed characters to it.
  UiElement* Focused() const { return focused_.get(); }
  // True while the focus came by the keyboard (Tab, Shift+Tab) and no press has come since: the scene
  // then rings the focused element unless it draws its own focus.
  bool IsFocusRingShown() const { return focusRingShown_ && focused_; }
  // The element last found under the pointer, and the one pressed and not yet released.
  UiElement* Hovered() const { return hovered_.get(); }
  UiElement* Captured() const { return captured_.get(); }

  // Clears each frame instead of the theme's AppBackground when set.
  const std::optional<gfx::Color>& ClearColor() const { return clearColor_; }
  void SetClearColor(std::optional<gfx::Color> color) { clearColor_ = color; }
  // Sees every pointer position before it is routed.
  void SetPointerMoved(PointObserver observer) { pointerMoved_ = std::move(observer); }
  // Asked by images for the picture of an asset path; may be empty.
  const tirsane::AssetLoader& AssetLoader() const { return assetLoader_; }
  void SetAssetLoader(tirsane::AssetLoader loader) { assetLoader_ = std::move(loader); }
  // Dwell before a tooltip shows.
  float TooltipDelay() const { return tooltipDelay_; }
  void SetTooltipDelay(float seconds) { tooltipDelay_ = seconds; }
  float TooltipDwell() const { return tooltipDwell_; }
  bool TooltipSuppressed() const { return tooltipSuppressed_; }
  bool IsKeyRepeatActive() const { return repeatActive_; }

  // The top-level trees in hit-test order: popups topmost first, then dialogs topmost first, then Root.
  std::vector<std::shared_ptr<UiElement>> Roots() const;
  // Bottom first.
  const std::vector<PopupEntry>& Popups() const { return popups_; }
  const std::vector<DialogEntry>& Dialogs() const { return dialogs_; }
  // The topmost dialog's element when a dialog is open, else Root.
  UiElement* InteractiveRoot() const;

  // One frame: drain the dispatcher, update, lay out, then draw the root, each dialog over its scrim,
  // the popups and the tooltip.
  void Render(gfx::Canvas& canvas, float elapsedSeconds);
  // The work of the last Render, and of everything the frame thread did since the one before (the
  // handlers of the input and the posts it ran).
  const gfx::FrameWork& LastFrameWork() const { return lastFrameWork_; }
  // A frame without its picture: what was posted, each tree's update and layout. A window closing
  // hidden runs these, so that what the close waits for ends, and draws nothing more.
  void Advance(float elapsedSeconds);
  // The thread the scene's first frame ran on (none before it): every frame and input after it must run
  // there too.
  std::thread::id RenderThread() const { return renderThread_.load(); }

  // Closes every popup and clears focus first; after its first layout the dialog's first field takes
  // focus (IDialogFields) unless the caller put focus inside it. Focus goes back to what had it when the
  // dialog closes.
  void ShowDialog(std::shared_ptr<UiElement> dialog, Callback onClosed = {});
  // Only that dialog goes (and every popup); an element that is not shown is ignored.
  void CloseDialog(const UiElement* dialog);
  // A popup in a new group of its own.
  void OpenPopup(std::shared_ptr<UiElement> popup, Callback onClosed = {}, bool lightDismiss = true);
  // A popup opened from another popup (a submenu) joins the owner's group when the owner is open.
  void OpenPopup(std::shared_ptr<UiElement> popup, const UiElement* owner, Callback onClosed);
  // The popup and those of its group opened after it, topmost first.
  void ClosePopup(const UiElement* popup);
  // Every popup of the group `popup` belongs to, topmost first.
  void ClosePopupGroup(const UiElement* popup);
  void CloseAllPopups();
  // A light-dismiss menu of the items at the point; nothing for an empty list or without a factory.
  void OpenContextMenu(const std::vector<std::shared_ptr<MenuItem>>& items, gfx::Point at);
  static void SetContextMenuFactory(ContextMenuFactory factory);
  static const ContextMenuFactory& CurrentContextMenuFactory();

  void SetFocus(UiElement* element);
  // Focus moved by a key other than Tab (an arrow within a group of choices): rung as Tab rings it.
  void SetFocusByKeyboard(UiElement* element);
  // For a link that opens another page: once the next layout has placed the page, the keys go to
  // `target` when it is a Tab stop, else to the first Tab stop inside it, ringed as the focus was. Focus
  // already inside it stays; a target not shown by then is dropped.
  void FocusAfterLayout(std::weak_ptr<UiElement> target) { focusAfterLayout_ = std::move(target); }

  // Input entries, called by the window host between frames.
  void PointerMove(gfx::Point point);
  void PointerDown(const PointerEvent& e);
  void PointerUp(const PointerEvent& e);
  // True when some element handled the wheel.
  bool PointerScroll(gfx::Point point, float deltaY, float deltaX, KeyModifiers modifiers);
  void KeyDown(const KeyEvent& e);
  void KeyUp(const KeyEvent& e);
  // Typed text for the focused element, a whole character's code units at once.
  void TypeText(const std::u16string& units);

  // The element that pointer input at the point goes to: popups first, then the top dialog (nothing
  // under a modal dialog is reachable), then the root.
  UiElement* FindHit(gfx::Point point) const;

  // True when `element` is `root` or lies anywhere below it.
  static bool IsInSubtree(const UiElement* root, const UiElement* element);
  // The element and every ancestor visible; once `laidOut`, also an area of its own under no ancestor
  // parked without one. Before its first layout an element has no area yet, so only the flags count.
  static bool IsShown(const UiElement& element, bool laidOut = true);
  // The entrance progress of an overlay of that age over that duration, eased by the theme's curve.
  static float EntranceProgress(float age, float duration);

 private:
  // Where a frame or an input enters: the first frame makes its thread the scene's, and any later entry
  // from another thread is said by the element guard, once per entry rather than per element.
  void CheckEntryThread(bool frame, const std::source_location& at = std::source_location::current());
  void AdvanceFrame(float elapsedSeconds);
  bool PostedToFrame(std::function<void()> call);
  void DrainFormerDispatchers();
  void Attach(UiElement& element, bool parentEnabled);
  void CloseOnePopup(const UiElement* popup);
  void ForgetInside(const UiElement* subtree);
  void UpdateHover(gfx::Point point);
  void ApplyCursor(CursorType wanted);
  void StopKeyRepeat() { repeatActive_ = false; }
  void AdvanceKeyRepeat(float dt);
  void CycleFocus(bool backwards);
  UiElement* NextTabStop(UiElement& tree, bool backwards) const;
  void MoveFocusOffHidden(bool laidOut);
  void FocusInto(UiElement& target);
  bool OfferToTopMenu(const KeyEvent& e);
  bool OfferToAncestors(UiElement& focused, const KeyEvent& e);
  bool OpenContextMenuAtCentre(UiElement& element);
  void RestoreFocus(const DialogEntry& closed);
  void FocusOpenedDialog();
  void DrawTooltip(gfx::Canvas& canvas);
  void DrawFocusRing(gfx::Canvas& canvas, const UiElement& tree) const;
  void DrawWithEntrance(gfx::Canvas& canvas, UiElement& element, float t, bool scale) const;

  std::shared_ptr<UiElement> root_;
  gfx::FrameWork lastFrameWork_;
  std::shared_ptr<FrameDispatcher> dispatcher_;
  std::vector<std::weak_ptr<FrameDispatcher>> formerDispatchers_;
  ErrorHandler onDispatchError_;
  Accelerator acceleratorHandler_;
  PathResolver resolvePath_;
  std::shared_ptr<ICursorService> cursorService_;
  std::shared_ptr<IClipboard> clipboard_;
  std::shared_ptr<IFileDialogService> fileDialogs_;
  std::optional<gfx::Color> clearColor_;
  PointObserver pointerMoved_;
  tirsane::AssetLoader assetLoader_;
  float tooltipDelay_ = 0.6f;

  std::shared_ptr<UiElement> focused_;
  bool focusRingShown_ = false;
  std::weak_ptr<UiElement> focusAfterLayout_;
  std::shared_ptr<UiElement> hovered_;
  std::shared_ptr<UiElement> captured_;
  std::vector<PopupEntry> popups_;
  std::vector<DialogEntry> dialogs_;
  // What lies under the top dialog, laid back while it stands still.
  std::unique_ptr<DialogBackdrop> backdrop_;
  // Overlays closed since the last frame. A popup is often closed by a handler of one of its own
  // elements (a list inside it raising SelectionChanged); keeping it alive until the next frame
  // starts lets that handler's callers unwind safely.
  std::vector<std::shared_ptr<UiElement>> retired_;
  std::int32_t nextPopupGroup_ = 0;
  // Default-constructed until the first frame; read by other threads deciding whether to re-post.
  std::atomic<std::thread::id> renderThread_{};

  bool repeatActive_ = false;
  KeyEvent repeatKey_;
  float repeatClock_ = 0;
  float tooltipDwell_ = 0;
  bool tooltipSuppressed_ = false;
  gfx::Point lastPointer_;
  CursorType lastCursor_ = CursorType::Arrow;
};

}  // namespace tirsane
