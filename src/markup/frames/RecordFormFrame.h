#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "markup/frames/PatternFrameV2.h"

namespace tirsane {
class BreadcrumbTrail;
class Grid;
class ScrollView;
class TabControl;
class UiElement;
}  // namespace tirsane

namespace markup {

class ComponentInstance;

// The frame of every record editor: the record header (crumbs, title, state, commands, status), the
// tab strip, a scrolling body whose section cards flow into three, two or one columns, and the footer
// with Save and Cancel. It keeps the editing state: whether the form is dirty, whether Save may be
// pressed, the note after a save, and the question before a dirty form is left. Main thread only.
class RecordFormFrame : public std::enable_shared_from_this<RecordFormFrame> {
 public:
  // Answers the header's "form.tabs" mount with the frame's tab control.
  class RecordMounts final : public IMountProvider {
   public:
    explicit RecordMounts(std::shared_ptr<tirsane::TabControl> tabs) : tabs_(std::move(tabs)) {}
    std::shared_ptr<tirsane::UiElement> Mount(std::string_view name, const Inputs& inputs,
                                              const Raise& raise) override;

   private:
    std::shared_ptr<tirsane::TabControl> tabs_;
  };
  // The entity's command placeholders start as empty lists; everything else starts empty.
  class RecordHost final : public IHostValues {
   public:
    HostValue Resolve(std::string_view placeholder) const override;
  };

  using Command = std::tuple<std::string, std::string, bool>;  // name, label, enabled

  static constexpr float TabHeaderHeight = 36;

  // A null registry means the platform registry with the system components.
  static std::shared_ptr<RecordFormFrame> Build(std::shared_ptr<tirsane::UiElement> body,
                                                std::shared_ptr<ControlRegistry> registry = nullptr);

  const std::shared_ptr<PatternFrameV2>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::TabControl>& Tabs() const { return tabs_; }
  const std::shared_ptr<tirsane::UiElement>& Body() const { return body_; }
  const std::shared_ptr<tirsane::BreadcrumbTrail>& Trail() const { return trail_; }

  void ShowBody(std::shared_ptr<tirsane::UiElement> body);
  // Every label must hold more than blanks: a blank tab would read as a rule.
  void ShowTabs(const std::vector<std::string>& labels);
  std::vector<std::string> TabLabels() const;
  std::shared_ptr<tirsane::ScrollView> BodyScroll() const;
  void ShowHeader(std::string_view title, std::string_view subtitle, const std::optional<std::string>& state);
  const std::optional<std::string>& ListCrumb() const { return listCrumb_; }
  // With a list crumb the record's place shows in the application's breadcrumb strip instead of a back
  // button.
  void SetListCrumb(std::optional<std::string> crumb);
  void ShowCrumbs(const std::vector<std::string>* crumbs);
  void SetCommands(std::string_view region, const std::vector<Command>* commands);
  void ShowFooter(std::string_view hint, bool canSave);
  void ShowDirty(bool dirty, const std::optional<std::string>& text);
  // After a successful write: clean, and "Created" or "Saved" with the title when Save asked for it.
  void MarkSaved();
  // Runs fill, then leaves the form clean.
  void LoadRecord(const std::function<void()>& fill);
  // Hides Save, Cancel and the dirty label; edits are still tracked.
  void ReadOnly();
  // From every layout pass: idempotent at an unchanged width.
  void ApplyWidth(float width);
  void Reflow();
  // Subscribes every input control under root not yet tracked; answers how many are tracked.
  std::int32_t TrackEdits(const std::shared_ptr<tirsane::UiElement>& root);
  void RequestBack();
  // Runs then at once on a clean form; a dirty one asks first and runs it only on "Discard".
  void Leave(std::function<void()> then);

  const std::string& Noun() const { return noun_; }
  void SetNoun(std::string noun) { noun_ = std::move(noun); }
  bool IsNew() const { return isNew_; }
  void SetIsNew(bool value) { isNew_ = value; }
  bool RequiresChanges() const { return requiresChanges_; }
  void SetRequiresChanges(bool value) { requiresChanges_ = value; }
  bool IsDirty() const { return dirty_; }
  const std::string& DirtyText() const { return dirtyText_; }
  std::int32_t Columns() const { return columns_; }

  bool SaveEnabled() const { return footerAllowsSave_ && (!requiresChanges_ || dirty_); }
  std::string SavedNote() const;
  std::string DiscardMessage() const;
  // Sets the footer's Save state from SaveEnabled.
  void ApplySave();

  // The elements under root, depth first; the inner parts of input controls are not entered.
  static std::vector<std::shared_ptr<tirsane::UiElement>> Walk(
      const std::shared_ptr<tirsane::UiElement>& root);
  // Attaches handler to the element's change event; false for an element that is no input.
  static bool Subscribe(tirsane::UiElement& element, std::function<void()> handler,
                        std::vector<base::EventSubscription>& into);

  base::Event<std::string> TabChanged;
  base::Event<> BackRequested;
  base::Event<std::string> CommandInvoked;
  base::Event<std::string> FooterCommandInvoked;
  base::Event<> SaveRequested;
  base::Event<> CancelRequested;
  base::Event<> Discarded;

 private:
  RecordFormFrame() = default;

  ComponentInstance* Component(const char* region) const;
  template <class T>
  std::shared_ptr<T> Named(const char* region, std::string_view name) const;
  void Wire();
  void ShowSavedNote();
  void Edited();
  void SpanBody();
  void Flow(tirsane::Grid& grid, std::int32_t columns);

  std::shared_ptr<PatternFrameV2> frame_;
  std::shared_ptr<tirsane::TabControl> tabs_;
  std::shared_ptr<tirsane::UiElement> body_;
  std::shared_ptr<tirsane::BreadcrumbTrail> trail_;
  // Each body grid's sections in their authored order with their authored spans, captured once.
  std::map<const tirsane::Grid*, std::vector<std::pair<std::shared_ptr<tirsane::UiElement>, std::int32_t>>>
      flowCache_;
  std::vector<std::shared_ptr<tirsane::UiElement>> tracked_;
  std::set<const tirsane::UiElement*> trackedSet_;
  std::vector<base::EventSubscription> trackedSubscriptions_;
  std::vector<base::EventSubscription> subscriptions_;
  std::string noun_ = "record";
  std::optional<std::string> savedNote_;
  std::string noteTitle_;
  std::string dirtyText_;
  std::optional<std::string> listCrumb_;
  std::int32_t columns_ = 3;
  bool dirty_ = false;
  bool requiresChanges_ = false;
  bool footerAllowsSave_ = true;
  bool isNew_ = false;
  bool savePending_ = false;
};

}  // namespace markup
