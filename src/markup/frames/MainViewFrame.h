#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/Event.h"
#include "markup/contracts/MainViewHeaderAction.h"
#include "markup/frames/PatternFrameV2.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {
class Button;
class CommandBar;
}  // namespace tirsane

namespace markup {

class BladeSummary;

// The frame of list pages: a header band (title, counts, commands, one create button), the page's
// filter band, its list beside a blade that reads the selected record, and its foot band. Pages place
// Frame()->Root() in their own tree and drive the header and blade through the Show operations.
class MainViewFrame {
 public:
  // Answers the entity's command placeholders with an empty list and nothing else, so the header
  // starts with no commands and empty texts.
  class MainViewHost final : public IHostValues {
   public:
    HostValue Resolve(std::string_view placeholder) const override;
  };
  // The page's filter element for "view.filters" and its foot element for "view.foot".
  class MainViewMounts;

  using Command = std::tuple<std::string, std::string, bool>;  // name, label, enabled

  static constexpr float BladeWidth = 340;
  static constexpr float BladeMinWidth = 260;
  static constexpr float BladeMaxWidth = 560;
  static constexpr float HeaderMinHeight = 74;

  // A null registry means the platform registry with the system components.
  static std::shared_ptr<MainViewFrame> Build(std::shared_ptr<tirsane::UiElement> list,
                                              std::shared_ptr<tirsane::UiElement> foot,
                                              std::shared_ptr<tirsane::UiElement> filter,
                                              std::shared_ptr<ControlRegistry> registry = nullptr);

  const std::shared_ptr<PatternFrameV2>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::SplitPane>& Split() const { return split_; }
  const std::shared_ptr<BladeSummary>& Summary() const { return summary_; }
  const std::shared_ptr<BladeSummary>& Subhead() const { return subhead_; }
  const std::string& LastAction() const { return lastAction_; }

  void ShowHeader(std::string_view title, std::string_view counts);
  // Keeps a primary button hidden by HidePrimary hidden: the component shows it for any caption.
  void ShowHeader(std::string_view title, std::string_view counts, std::string_view primaryAction);
  // Adds, replaces or (absent or empty) removes the line under the header's title.
  void ShowSubhead(const std::optional<std::string>& text);
  // The first "Primary" action becomes the create button when withPrimary is set; the rest become
  // header commands identified by their slug.
  void ShowHeaderActions(const std::vector<MainViewHeaderAction>* actions, bool withPrimary);
  // No create button when creating is not allowed and the primary is the page's own "new" verb.
  void ShowHeaderActions(const std::vector<MainViewHeaderAction>* actions, bool canCreate,
                         const std::optional<std::string>& newLabel);
  // Replaces the header commands, whichever operation set them.
  void ShowCommands(const std::vector<Command>* commands);
  // Until the next ShowHeaderActions.
  void HidePrimary();
  // Rows to their wrapped content; true when a row track changed (lay out again then).
  bool FitRows();

  std::shared_ptr<tirsane::Button> PrimaryButton() const;
  std::shared_ptr<tirsane::CommandBar> HeaderCommands() const;

  base::Event<std::string> ActionInvoked;
  base::Event<> PrimaryInvoked;
  base::Event<std::string> CommandInvoked;
  base::Event<std::string> LinkInvoked;

  // The icon the name denotes, None for an absent, empty or unknown name.
  static tirsane::IconGlyph GlyphOf(const std::optional<std::string>& name);
  // False when the row already is exactly that pixel track.
  static bool SetRow(tirsane::Grid& grid, std::int32_t row, float height);

 private:
  MainViewFrame() = default;

  ComponentInstance* Header() const;
  ComponentInstance* Blade() const;
  std::shared_ptr<tirsane::Grid> HeaderGrid() const;
  void ApplyMeasures();
  void Wire();
  void ShowAll(const std::vector<MainViewHeaderAction>* actions, const MainViewHeaderAction* primary);
  void KeepPrimaryHidden();

  std::shared_ptr<PatternFrameV2> frame_;
  std::shared_ptr<tirsane::SplitPane> split_;
  std::shared_ptr<BladeSummary> summary_;
  std::shared_ptr<BladeSummary> subhead_;
  bool primaryHidden_ = false;
  std::string lastAction_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace markup
