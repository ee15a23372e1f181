/*
 * Shows the environments the service lists in a grid and describes the selected one in the frame's
 * blade. RefreshAsync asks the service, refills the grid, restores the selection by id and then
 * sets the header and the blade from the answer. ShowSelection draws the blade in three ways: a
 * failed read, a selected environment, or nothing selected. It runs with the answer after a
 * refresh and without one when the user selects a row. The drawing methods belong to the draw
 * thread.
 */
#include "modules/administration/screens/EnvironmentsPage.h"

#include <utility>

#include "base/DateTimeFormat.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/frames/MainViewFrame.h"
#include "markup/frames/PatternFrameV2.h"
#include "modules/administration/screens/PageParts.h"
#include "modules/administration/services/EnvironmentsService.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/scene/Panel.h"
#include "tirsane/scene/SizeUnit.h"

namespace modules::administration {

namespace {

using tirsane::GridLength;
using tirsane::GridUnitType;

// Null means the item holds no environment, as with an empty selection, so callers test the result
// before using it.
const AdminEnvironment* EnvironmentOf(const tirsane::Item& item) {
  return item.As<AdminEnvironment>();
}

std::string CreatedText(const AdminEnvironment& environment) {
  return base::FormatDateTime(environment.CreatedAt, "dd MMM yyyy");
}

}  // namespace

EnvironmentsPage::EnvironmentsPage(std::shared_ptr<EnvironmentsService> service)
    : service_(std::move(service)) {
  // Checks the member, because the parameter has already been moved from. Failing here keeps a
  // null service from surfacing only at the first refresh.
  if (!service_) throw base::ArgumentNullException("service");
  // Both hundreds count as percent once the units are set below, so the grid fills the space its
  // frame gives it.
  grid_ = page_parts::Sized(std::make_shared<tirsane::DataGrid>(), 100, 100);
  grid_->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid_->SetHeightUnit(tirsane::SizeUnit::Percent);
  BuildColumns();
  // The handler uses frame_, which is assigned further down, so nothing may change the selection
  // before that point in the constructor.
  grid_->SelectionChanged.Subscribe([this](const tirsane::Item&) { ShowSelection(nullptr); });
  // The whole width of the foot band, 34 pixels high.
  foot_ = page_parts::Sized(std::make_shared<tirsane::FootStrip>(), 100, 34);
  foot_->SetWidthUnit(tirsane::SizeUnit::Percent);
  foot_->SetGrid(grid_);
  foot_->SetSelectedNoun("selected");
  frame_ = markup::MainViewFrame::Build(grid_, foot_, std::make_shared<tirsane::Panel>());

  SetColumns({GridLength::Star(1)});
  SetRows({GridLength::Star(1)});
  Add(frame_->Frame()->Root(), 0, 0);

  frame_->HidePrimary();
  frame_->ShowHeader("Environments", "", "");
  // Puts the page in its "Nothing selected" state until the first refresh.
  ShowSelection(nullptr);
}

void EnvironmentsPage::BuildColumns() {
  struct Spec {
    const char* Key;
    const char* Header;
    GridLength Width;
    tirsane::DataGridColumn::TextSelector Value;
  };
  auto dash = [](const tirsane::Item&) -> std::optional<std::string> { return "—"; };
  const Spec specs[] = {
      {"name",
       "Environment",
       {110, GridUnitType::Pixel},
       [](const tirsane::Item& item) -> std::optional<std::string> {
         auto* environment = EnvironmentOf(item);
         return environment ? environment->Name : std::nullopt;
       }},
      {"type",
       "Type",
       {80, GridUnitType::Pixel},
       [](const tirsane::Item& item) -> std::optional<std::string> {
         auto* environment = EnvironmentOf(item);
         if (!environment) return std::nullopt;
         return EnvironmentsService::Label(environment->Type);
       }},
      {"state", "State", {90, GridUnitType::Pixel}, dash},
      {"data", "Data", GridLength::Star(1.3f), dash},
      {"apps", "Apps", GridLength::Star(1), dash},
      {"created",
       "Created",
       {100, GridUnitType::Pixel},
       [](const tirsane::Item& item) -> std::optional<std::string> {
         auto* environment = EnvironmentOf(item);
         if (!environment) return std::nullopt;
         return CreatedText(*environment);
       }},
  };
  for (const auto& spec : specs) {
    auto column = std::make_shared<tirsane::DataGridColumn>(spec.Key, spec.Header, spec.Value);
    column->Width = spec.Width;
    // Without a minimum, the star columns can shrink as far as a narrow page requires.
    column->MinWidth = 0;
    grid_->Columns().push_back(std::move(column));
  }
}

base::Task<void> EnvironmentsPage::RefreshAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto answer = co_await service_->ListAsync(cancellation);
  // Taken after the wait, so a row the user picked while the read was running is the one kept. The
  // id is copied because clearing the items drops the environment it came from.
  std::optional<std::string> selectedId;
  if (auto* selected = EnvironmentOf(grid_->SelectedItem())) selectedId = selected->Id;

  grid_->Items().clear();
  if (answer.Value)
    for (const auto& environment : *answer.Value) grid_->Items().emplace_back(environment);
  grid_->Refresh();
  tirsane::Item reselect;
  if (selectedId) {
    for (const auto& item : grid_->Items()) {
      // No null test is needed, as the loop above has just filled the grid with environments
      // alone.
      if (EnvironmentOf(item)->Id == selectedId) {
        reselect = item;
        break;
      }
    }
  }
  // When the former id is no longer listed, reselect is still an empty item and the selection is
  // cleared.
  grid_->SetSelectedItem(reselect);

  // An empty list and a failed read both leave the grid without rows, so the message tells them
  // apart. A refusal without detail reads "Not allowed · No answer."
  if (answer.IsAnswered())
    grid_->SetEmptyMessage("No environments yet");
  else
    grid_->SetEmptyMessage(Title(answer.Reach) + " · " + answer.Detail.value_or("No answer."));
  // The count is left out after a failed read, since "0 environments" would claim that the
  // platform had answered.
  frame_->ShowHeader("Environments",
                     answer.IsAnswered() ? Plural(static_cast<int>(grid_->Items().size())) : std::string(),
                     "");
  foot_->SetSelectedNoun("selected");
  // Comes after the selection is restored: a selection change redraws the blade without an answer,
  // which would wipe the notice of a failed read.
  ShowSelection(&answer);
  Layout();
}

void EnvironmentsPage::ShowSelection(const PlatformAnswer<AdminEnvironments>* answer) {
  CheckDrawThread();
  static const std::vector<markup::MainViewFrame::Fact> none;
  if (answer && !answer->IsAnswered()) {
    frame_->ShowBlade("No environments read", "", answer->Detail.value_or(""));
    frame_->ShowSections(&none);
    // A refusal or a missing sign-in concerns the account and shows as a warning; other failures
    // show as errors.
    const bool warns = answer->Reach == PlatformReach::Refused || answer->Reach == PlatformReach::SignedOut;
    frame_->ShowNotice(Title(answer->Reach), answer->Detail,
                       warns ? tirsane::InfoBarSeverity::Warning : tirsane::InfoBarSeverity::Error);
    return;
  }
  // Clears the notice an earlier failed read may have left, before either of the two normal states
  // is drawn.
  frame_->ShowNotice(std::nullopt, std::nullopt, std::nullopt);
  if (auto* environment = EnvironmentOf(grid_->SelectedItem())) {
    const std::string type = EnvironmentsService::Label(environment->Type);
    frame_->ShowBlade(environment->Name.value_or(""), type, Url(*environment));
    const std::vector<markup::MainViewFrame::Fact> sections{
        {"Type", type},
        {environment->UrlIsDefault ? "URL · Azure default" : "URL", Url(*environment)},
        {"Created", CreatedText(*environment)}};
    frame_->ShowSections(&sections);
    return;
  }
  frame_->ShowEmpty("Nothing selected", std::nullopt,
                    std::string("Select an environment to see its type and URL."));
  frame_->ShowSections(&none);
}

AdminEnvironments EnvironmentsPage::Environments() const {
  AdminEnvironments environments;
  for (const auto& item : grid_->Items())
    if (auto* environment = EnvironmentOf(item)) environments.push_back(*environment);
  return environments;
}

// The result can be the platform's note instead of an address, so it is fit for display and not
// for opening as a link.
std::string EnvironmentsPage::Url(const AdminEnvironment& environment) {
  if (environment.Url) return *environment.Url;
  if (environment.UrlReason) return *environment.UrlReason;
  return "No URL recorded";
}

// The default also covers reach values that mean an answer came, so call this only after
// IsAnswered has returned false, as this page does.
std::string EnvironmentsPage::Title(PlatformReach reach) {
  switch (reach) {
    case PlatformReach::Unreachable:
      return "Can't reach the platform";
    case PlatformReach::Refused:
      return "Not allowed";
    case PlatformReach::SignedOut:
      return "Not signed in";
    case PlatformReach::NotServed:
      return "Not served";
    default:
      return "The platform refused";
  }
}

// Only 1 takes the singular, so an empty list gives "0 environments".
std::string EnvironmentsPage::Plural(int count) {
  if (count == 1) return "1 environment";
  return base::Format(static_cast<std::int32_t>(count), "N0") + " environments";
}

void EnvironmentsPage::Layout() {
  // A collapse width above zero wins over the page's own width: with 700 set, a page 1200 wide
  // uses the breakpoint for 700. Zero, the initial value, means none is set.
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  // The breakpoint is applied before the base layout, so the children are placed in the
  // arrangement that fits this width.
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  Grid::Layout();
}

}  // namespace modules::administration
