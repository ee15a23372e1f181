#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "markup/contracts/MainViewHeaderAction.h"
#include "markup/frames/BladeAction.h"
#include "markup/frames/BladeSection.h"
#include "markup/frames/PatternFrameV2.h"
#include "tirsane/controls/InfoBarSeverity.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {
class Button;
class CommandBar;
class StackPanel;
}  // namespace tirsane

namespace markup {

class BladeEmptyState;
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

  // A text that always draws in the theme's disabled colour: why a verb is refused.
  class RuleNoteText final : public tirsane::TextBlock {
   public:
    void OnDraw(tirsane::gfx::Canvas& canvas) override;
  };
  // A text that always draws in the theme's muted colour.
  class MutedText final : public tirsane::TextBlock {
   public:
    void OnDraw(tirsane::gfx::Canvas& canvas) override;
  };
  // Hosts at most one figure across the whole width of the blade, padding included.
  class BladeFigureHost final : public tirsane::UiElement {
   public:
    explicit BladeFigureHost(tirsane::Grid* pane) : pane_(pane) {}
    std::shared_ptr<tirsane::UiElement> Figure() const;
    void SetFigure(std::shared_ptr<tirsane::UiElement> figure);
    void Layout() override;
    void OnDraw(tirsane::gfx::Canvas&) override {}

   private:
    tirsane::Grid* pane_;
  };

  using Command = std::tuple<std::string, std::string, bool>;  // name, label, enabled
  using RuledCommand = std::tuple<std::string, std::string, std::optional<std::string>, bool>;  // + rule
  using Link = std::pair<std::string, std::string>;                                             // label, id
  using Fact = std::pair<std::string, std::string>;  // label, value

  static constexpr float FigureHeight = 180;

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

  // The selected record's identity; an empty badge hides the badge.
  void ShowBlade(std::string_view title, const std::optional<std::string>& badge,
                 const std::optional<std::string>& meta);
  // Nothing selected: the empty state's three texts in place of the identity. Title and body are
  // required.
  void ShowEmpty(const std::optional<std::string>& title, const std::optional<std::string>& countLine,
                 const std::optional<std::string>& body);
  // Made on first use; none when the blade's root is not a grid.
  std::shared_ptr<BladeEmptyState> EmptyState();
  // The empty state if one was made; never makes it.
  const std::shared_ptr<BladeEmptyState>& EmptyStateIfMade() const { return emptyState_; }

  void ShowActions(const std::vector<Command>* actions);
  void ShowActions(const std::vector<RuledCommand>* actions, const std::vector<Command>* overflow);
  void ShowActions(const std::vector<RuledCommand>* actions, const std::vector<RuledCommand>* overflow);
  // The first disabled action with a rule also explains itself in the rule note.
  void ShowActions(const std::vector<BladeAction>* actions,
                   const std::vector<BladeAction>* overflow = nullptr);
  // Adds, replaces or (absent or empty) removes the line under the action bar.
  void ShowRuleNote(const std::optional<std::string>& text);
  std::shared_ptr<tirsane::CommandBar> BladeActions() const;

  void ShowSections(const std::vector<BladeSection>* sections);
  // The plain form: locked key-value rows in the component's own grid.
  void ShowSections(const std::vector<Fact>* rows);
  // The muted line above drawn sections; nothing while none are drawn.
  void ShowIncomplete(const std::optional<std::string>& text);
  // The bar opens for a message and closes without one; an absent level keeps the last one.
  void ShowNotice(const std::optional<std::string>& title, const std::optional<std::string>& message,
                  std::optional<tirsane::InfoBarSeverity> level = std::nullopt);
  void ShowLinks(const std::vector<Link>* links);
  // An empty body hides the title too.
  void ShowBody(const std::optional<std::string>& title, const std::optional<std::string>& body);
  // A 180-pixel row under the meta line; none removes it.
  void ShowBladeFigure(std::shared_ptr<tirsane::UiElement> figure);

  // The element drawn inside a section's expander, by the section's kind.
  static std::shared_ptr<tirsane::UiElement> SectionBody(const BladeSection& section);
  static std::shared_ptr<tirsane::UiElement> RowsBody(const BladeSection& section);
  static std::shared_ptr<tirsane::UiElement> StanzaBody(const BladeSection& section);

  const std::shared_ptr<tirsane::StackPanel>& SectionsStack() const { return sectionsStack_; }
  const std::shared_ptr<RuleNoteText>& RuleNote() const { return ruleNote_; }
  const std::shared_ptr<BladeFigureHost>& FigureHost() const { return figureHost_; }
  const std::shared_ptr<MutedText>& IncompleteLine() const { return incompleteLine_; }
  const std::vector<HostCommand>& ActionCommands() const { return actionCommands_; }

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
  std::shared_ptr<tirsane::Grid> BladeGrid() const;
  void ShowIdentity(bool shown);
  bool EmptyShown() const;
  void Invoke(const std::string& action);

  std::shared_ptr<PatternFrameV2> frame_;
  std::shared_ptr<tirsane::SplitPane> split_;
  std::shared_ptr<BladeSummary> summary_;
  std::shared_ptr<BladeSummary> subhead_;
  bool primaryHidden_ = false;
  std::string lastAction_;
  std::vector<HostCommand> actionCommands_;
  std::map<std::string, std::string> rulesByAction_;
  std::map<std::string, tirsane::IconGlyph> glyphsByAction_;
  std::vector<std::string> linkIds_;
  std::shared_ptr<BladeEmptyState> emptyState_;
  std::shared_ptr<RuleNoteText> ruleNote_;
  std::shared_ptr<BladeFigureHost> figureHost_;
  std::shared_ptr<tirsane::StackPanel> sectionsStack_;
  std::shared_ptr<MutedText> incompleteLine_;
  bool bodyShown_ = true;
  bool linksHooked_ = false;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace markup
