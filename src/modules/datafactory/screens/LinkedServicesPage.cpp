/*
 * Lists linked services in a grid, shows the facts of the selected one in a blade, and passes
 * selection changes and test commands on as events. The constructor defines the columns, connects
 * grid and frame to those events and starts with an empty blade. RefreshAsync replaces the rows
 * and then awaits BindDetailAsync, which reads the selected service's detail and hands it to
 * ShowSelection. Each of the two checks after its own await whether the result still applies,
 * since the user or a later refresh may have moved on.
 */
#include "modules/datafactory/screens/LinkedServicesPage.h"

#include "base/Text.h"
#include "base/wire/Kinds.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/datafactory/contracts/LinkedServiceRules.h"
#include "modules/datafactory/screens/RowColumns.h"
#include "modules/datafactory/services/LinkedServiceService.h"
#include "modules/datafactory/services/ListItems.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"

namespace modules::datafactory {

LinkedServicesPage::LinkedServicesPage(std::shared_ptr<LinkedServiceService> services)
    : services_(std::move(services)),
      filter_(std::make_shared<tirsane::FilterStrip>()),
      grid_(std::make_shared<tirsane::DataGrid>()),
      foot_(std::make_shared<tirsane::FootStrip>()) {
  filter_->SetShowSearch(false);
  grid_->SetWidthUnit(tirsane::SizeUnit::Percent);
  grid_->SetHeightUnit(tirsane::SizeUnit::Percent);
  // Read in the percent units set above, so 100 by 100 means the full width and height, not
  // pixels.
  grid_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 100, 100));
  foot_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 0, 34));

  using tirsane::GridLength;
  using tirsane::GridUnitType;
  using Columns = RowColumns<LinkedServiceSummary>;
  auto& grid = *grid_;
  Columns::Add(grid, "id", "Service", GridLength::Star(1.2f), 140,
               [](const LinkedServiceSummary& s) { return s.Id; });
  Columns::Add(grid, "kind", "Kind", GridLength{110, GridUnitType::Pixel}, 60,
               [](const LinkedServiceSummary& s) { return s.Kind; });
  Columns::Add(grid, "endpoint", "Endpoint", GridLength::Star(1.4f), 160,
               [](const LinkedServiceSummary& s) { return ShownEndpoint(s.Endpoint); });
  Columns::Add(grid, "auth", "Auth", GridLength{140, GridUnitType::Pixel}, 60,
               [](const LinkedServiceSummary& s) { return s.AuthMethod; });
  Columns::Add(grid, "health", "Health", GridLength{110, GridUnitType::Pixel}, 60,
               [](const LinkedServiceSummary& s) { return HealthName(s.Health); });
  // The change is only passed on: the blade keeps its content until BindDetailAsync is called.
  subscriptions_.push_back(
      grid_->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { selectionChanged_.Invoke(); }));

  frame_ = markup::MainViewFrame::Build(grid_, foot_, filter_);
  // Titled before the install answers (or when it never does); the count and command come with the list.
  frame_->ShowHeader("Linked services", "", "");
  foot_->SetGrid(grid_);
  foot_->SetSelectedNoun("selected");
  subscriptions_.push_back(frame_->PrimaryInvoked.SubscribeScoped([this] { testAllRequested_.Invoke(); }));
  subscriptions_.push_back(frame_->ActionInvoked.SubscribeScoped([this](const std::string& key) {
    // Matches the action name that ShowSelection gives the blade, so the two must change together.
    // The selection is read at the moment of the press; with none, no event is raised.
    if (key != "test") return;
    if (const std::optional<LinkedServiceSummary> selected = Selected())
      testOneRequested_.Invoke(selected->Id);
  }));

  SetRows({GridLength::Star(1)});
  SetColumns({GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);
  Add(frame_->Frame()->Root(), 0, 0);
  ShowSelection(std::nullopt, std::nullopt);
}

LinkedServicesPage::~LinkedServicesPage() = default;

// Both the grid column and the blade take the endpoint through here, so they hide the same ones. A
// match replaces the whole text, not just a part of it.
std::string LinkedServicesPage::ShownEndpoint(const std::string& endpoint) {
  return LinkedServiceRules::LooksLikeASecret(endpoint) ? HiddenEndpoint : endpoint;
}

std::string LinkedServicesPage::HealthName(ServiceHealth health) {
  std::string text;
  base::wire::ValueKind<ServiceHealth>::Text(text, health);
  return text;
}

std::optional<LinkedServiceSummary> LinkedServicesPage::Selected() const {
  return RowColumns<LinkedServiceSummary>::Selected(*grid_);
}

bool LinkedServicesPage::SelectById(const std::string& id) {
  CheckDrawThread();
  return RowColumns<LinkedServiceSummary>::SelectById(*grid_, id);
}

base::Task<> LinkedServicesPage::RefreshAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const tirsane::LoadTicket::Ticket ticket = refreshes_.Take();
  auto listing = services_->Store()->ListAsync(cancellation);
  const base::wire::List<LinkedServiceSummary> listed = co_await listing;
  // An overtaken refresh stops before it touches the rows, the counts or the header.
  if (!refreshes_.IsLatest(ticket)) co_return;
  // Selected() is evaluated as an argument, before Replace changes the rows, so it still names the
  // earlier selection.
  RowColumns<LinkedServiceSummary>::Replace(*grid_, ItemsOf(listed), Selected());
  // Set only now, so that the grid does not claim there are no services before the first list has
  // arrived.
  grid_->SetEmptyMessage("No linked services yet");
  grid_->SetFilteredEmptyMessage("No service matches the column filters.");
  counts_ = ListTexts::Counted(ItemsOf(listed).size(), "service");
  frame_->ShowHeader("Linked services", counts_, "Test all");
  auto binding = BindDetailAsync(std::move(cancellation));
  // If reading the detail fails, the exception leaves from here with the new rows and header
  // already in place.
  co_await binding;
  Layout();
}

base::Task<> LinkedServicesPage::BindDetailAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const std::optional<LinkedServiceSummary> selected = Selected();
  // Without a selection there is nothing to read, and the blade goes back to its prompt.
  if (!selected) {
    ShowSelection(std::nullopt, std::nullopt);
    co_return;
  }
  auto reading = services_->Store()->DetailAsync(selected->Id, std::move(cancellation));
  const std::optional<LinkedServiceDetail> detail = co_await reading;
  // A selection that moved on while the detail was read keeps its own blade.
  const std::optional<LinkedServiceSummary> now = Selected();
  if (!now || now->Id != selected->Id) co_return;
  ShowSelection(selected, detail);
}

// Where a detail was read its values win over the summary's; without one the blade still fills
// from the summary, so a missing detail does not empty it.
void LinkedServicesPage::ShowSelection(const std::optional<LinkedServiceSummary>& summary,
                                       const std::optional<LinkedServiceDetail>& detail) {
  if (!summary) {
    blade_ = BladeView::Empty("Select a service to see its facts.");
    blade_.ShowIn(*frame_);
    return;
  }
  const std::string& kind = detail ? detail->Kind : summary->Kind;
  const std::string endpoint = ShownEndpoint(detail ? detail->Endpoint : summary->Endpoint);
  const ServiceHealth health = detail ? detail->Health : summary->Health;
  // A detail that has no test time falls back to the summary's, and with neither the fact reads
  // "never".
  const std::optional<base::DateTimeOffset>& tested =
      detail && detail->LastTested ? detail->LastTested : summary->LastTested;
  const std::vector<std::string> usedBy = detail ? ItemsOf(detail->UsedBy) : std::vector<std::string>();
  // The whole blade is replaced, so a notice set for an unreachable service does not carry over to
  // the next one.
  blade_ = BladeView{.Title = summary->Id,
                     .Badge = HealthName(health),
                     .Meta = kind + " \u00B7 " + endpoint,
                     .Facts = {{"Kind", kind},
                               {"Endpoint", endpoint},
                               {"Auth", detail ? detail->AuthMethod : summary->AuthMethod},
                               {"Health", HealthName(health)},
                               {"Last tested", tested ? ListTexts::When(tested) : "never"},
                               {"Used by", usedBy.empty() ? "nothing" : base::Join(", ", usedBy)}},
                     .Actions = {{.Name = "test", .Label = "Test connection"}}};
  if (health == ServiceHealth::Unreachable) {
    blade_.NoticeTitle = "Unreachable";
    // A blank reason counts as none, so the notice always has a sentence to show.
    blade_.NoticeText = detail && detail->UnreachableReason && !base::IsBlank(*detail->UnreachableReason)
                            ? *detail->UnreachableReason
                            : "The last connection test did not reach this service.";
    blade_.NoticeLevel = tirsane::InfoBarSeverity::Error;
  }
  blade_.ShowIn(*frame_);
}

void LinkedServicesPage::Layout() {
  // A collapse width above 0 takes precedence over the page's own width. The breakpoint is applied
  // before Grid::Layout so that the frame is laid out in the arrangement it selects.
  const float width = collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width();
  frame_->Frame()->ApplyBreakpoint(markup::PatternFrameV2::BreakpointFor(width));
  Grid::Layout();
}

}  // namespace modules::datafactory
