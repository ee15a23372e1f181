/*
 * Puts one lane into a form, keeps the dependent fields in step while it is edited, and turns the
 * form back into a lane for saving. LoadAsync reads the terminals and ports, moves to the draw
 * thread, caches them and fills the form. After that the selection events drive OriginChanged and
 * KindChanged, which rebuild what depends on the choice and end in GateRoute. Those handlers share
 * terminals_, portNames_ and portLocode_, so a load has to come before any editing. SendAsync
 * sends what Read collects from the controls.
 */
#include "modules/haulvane/screens/network/LaneEditorPage.h"

#include <utility>

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/lanes/LaneRules.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/ports/ILaneCommands.h"
#include "modules/haulvane/contracts/ports/ILaneQueries.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

constexpr const char* kLaneDashText = "\u2014";

}  // namespace

// The base is built before the members, so the null checks and !lane in its arguments still see
// the values that the later initializers move away.
LaneEditorPage::LaneEditorPage(std::shared_ptr<ILaneQueries> service, std::optional<Lane> lane,
                               std::shared_ptr<ILaneCommands> commands)
    : EditorPage({commands != nullptr, "commands", "writes go through ILaneCommands", service != nullptr},
                 "lanes.form.json", "lane", !lane),
      service_(std::move(service)),
      commands_(std::move(commands)),
      lane_(std::move(lane)) {
  // Every control the page reads, so a contract without one fails here rather than mid-edit.
  for (const char* key : {"id", "name", "miles"}) Text(key);
  Port();
  ReadOnlyField("Service type");
  auto origin = Origin();
  auto kind = Kind();
  auto destination = Destination();
  if (lane_)
    ShowHeader(Title(*lane_), "Unpriced");
  else
    ShowHeader("New lane", "New");
  // The handlers capture this, so their scoped handles are kept on the page.
  subscriptions_.push_back(origin->SelectionChanged.SubscribeScoped([this](int) { OriginChanged(); }));
  subscriptions_.push_back(kind->SelectionChanged.SubscribeScoped([this](int) { KindChanged(); }));
  // The destination is not an input of the route rule; running GateRoute on its change puts a
  // standing refusal back in the footer.
  subscriptions_.push_back(destination->SelectionChanged.SubscribeScoped([this](int) { GateRoute(); }));
}

LaneEditorPage::~LaneEditorPage() = default;

std::string LaneEditorPage::Title(const Lane& lane) {
  const std::string& code = base::wire::TextOf(lane.Code);
  const std::string& name = base::wire::TextOf(lane.Name);
  return name.empty() ? code : code + " \u00b7 " + name;
}

tirsane::LookupBox::Row LaneEditorPage::TerminalRow(const Terminal& terminal) {
  return Row(base::wire::TextOf(terminal.Id), {{"name", base::wire::TextOf(terminal.Name)}});
}

// The option texts must match the ones Fill selects; any other text, or no selection, reads as no
// kind.
std::optional<LaneDestinationKind> LaneEditorPage::SelectedKind() const {
  const auto selected = Kind()->SelectedItem();
  if (selected == "Facility") return LaneDestinationKind::Facility;
  if (selected == "Zone") return LaneDestinationKind::Zone;
  return std::nullopt;
}

// Looks the selected id up in terminals_, so an id that is not among the loaded terminals gives
// nothing, just like no selection.
std::optional<Terminal> LaneEditorPage::OriginTerminal() const {
  const auto id = Origin()->SelectedId();
  if (!id) return std::nullopt;
  for (const Terminal& terminal : terminals_)
    if (base::wire::TextOf(terminal.Id) == *id) return terminal;
  return std::nullopt;
}

void LaneEditorPage::OriginChanged() {
  CheckDrawThread();
  if (loading_) return;
  // The destinations come first because the new origin can rule out the chosen one. GateRoute
  // comes last because it reads portLocode_, which FollowOrigin may just have changed.
  ShowDestinations();
  FollowOrigin();
  Form()->RefreshSave();
  GateRoute();
}

void LaneEditorPage::KindChanged() {
  CheckDrawThread();
  ShowDestinations();
  const auto kind = SelectedKind();
  ReadOnlyField("Service type")
      ->SetText(!kind                                    ? kLaneDashText
                : *kind == LaneDestinationKind::Facility ? "CY"
                                                         : "SD");
  Form()->RefreshSave();
  GateRoute();
}

void LaneEditorPage::FollowOrigin() {
  CheckDrawThread();
  const auto origin = OriginTerminal();
  // The port is overwritten only by a terminal that has one. A stored lane whose terminal is no
  // longer offered therefore keeps the port it was saved with.
  if (origin && !base::wire::TextOf(origin->PortLocode).empty())
    portLocode_ = base::wire::TextOf(origin->PortLocode);
  std::string shown = portLocode_;
  if (portLocode_.empty()) {
    shown = kLaneDashText;
  } else if (auto name = portNames_.find(portLocode_); name != portNames_.end() && !name->second.empty()) {
    shown = portLocode_ + " \u00b7 " + name->second;
  }
  Port()->SetText(shown);
}

void LaneEditorPage::ShowDestinations() {
  CheckDrawThread();
  auto destination = Destination();
  const auto kind = SelectedKind();
  if (!kind) {
    SetRows(*destination, {});
    return;
  }
  // Taken before SetRows replaces the rows, to be compared with the new choices below.
  const auto selected = destination->SelectedId();
  auto terminals =
      std::make_shared<std::vector<std::optional<Terminal>>>(terminals_.begin(), terminals_.end());
  const auto choices = LaneRules::DestinationChoices(terminals, *kind, Origin()->SelectedId());
  std::vector<tirsane::LookupBox::Row> rows;
  bool stillThere = false;
  for (const Terminal& terminal : choices) {
    rows.push_back(TerminalRow(terminal));
    stillThere = stillThere || (selected && base::wire::TextOf(terminal.Id) == *selected);
  }
  SetRows(*destination, std::move(rows));
  // Example: origin A with destination B, then the origin becomes B. B is no longer offered as its
  // own destination, so stillThere stays false and the selection is cleared. During a load the
  // check is skipped, because the destination is filled after its rows.
  if (!loading_ && selected && !stillThere) {
    destination->SetSelectedId(std::nullopt);
    destination->Sync();
    destination->SetSelectedIndex(-1);
  }
}

void LaneEditorPage::GateRoute() {
  CheckDrawThread();
  const auto origin = OriginTerminal();
  // The kind is passed as an optional, so the rule can tell no kind from a facility, which the
  // draft from Read cannot.
  routeRefusal_ = LaneRules::RouteRefusal(origin ? &*origin : nullptr, portLocode_, SelectedKind());
  if (routeRefusal_) Form()->Frame()->ShowFooter(*routeRefusal_, false);
}

base::Task<> LaneEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto readingTerminals = service_->TerminalChoicesAsync(cancellation);
  const base::wire::RecordList<Terminal> terminals = co_await std::move(readingTerminals);
  auto readingPorts = service_->PortChoicesAsync(cancellation);
  const base::wire::RecordList<haulvane::Place> ports = co_await std::move(readingPorts);
  // The reads may resume on another thread; the members and controls below belong to the draw
  // thread.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  terminals_.clear();
  if (terminals)
    for (const auto& terminal : *terminals)
      if (terminal) terminals_.push_back(*terminal);
  // Cleared before refilling so a second load drops old names. With emplace, the first name wins
  // when a locode comes twice.
  portNames_.clear();
  if (ports)
    for (const auto& place : *ports)
      if (place) portNames_.emplace(base::wire::TextOf(place->Locode), base::wire::TextOf(place->Name));
  loading_ = true;
  // The flag is lowered on failure too; left raised, it would make OriginChanged ignore every
  // later change.
  try {
    std::vector<tirsane::LookupBox::Row> rows;
    for (const Terminal& terminal : terminals_) rows.push_back(TerminalRow(terminal));
    SetRows(*Origin(), std::move(rows));
    Form()->Frame()->LoadRecord([this] {
      CheckDrawThread();
      Fill(lane_);
    });
  } catch (...) {
    loading_ = false;
    throw;
  }
  loading_ = false;
  GateRoute();
}

void LaneEditorPage::Fill(const std::optional<Lane>& lane) {
  CheckDrawThread();
  Text("id")->SetText(lane ? base::wire::TextOf(lane->Code) : std::string());
  Text("name")->SetText(lane ? base::wire::TextOf(lane->Name) : std::string());
  Text("miles")->SetText(lane && lane->Miles ? base::Format(*lane->Miles) : std::string());
  SetLookup(*Origin(), lane ? lane->OriginTerminalId : base::wire::NullableText());
  // Set before FollowOrigin and the kind selection, since both work from portLocode_.
  portLocode_ = lane ? base::wire::TextOf(lane->PortLocode) : std::string();
  FollowOrigin();
  // Selecting the kind runs KindChanged through the choice's own event.
  SelectOption(*Kind(), !lane                                                ? std::string()
                        : lane->DestinationKind == LaneDestinationKind::Zone ? "Zone"
                                                                             : "Facility");
  // Run directly as well, so the rows stand before the destination is selected even when selecting
  // the kind raised no event.
  ShowDestinations();
  SetLookup(*Destination(), lane ? lane->DestinationRef : base::wire::NullableText());
  // Set last, because KindChanged may have written its own text while the kind was being selected.
  ReadOnlyField("Service type")->SetText(lane ? lane->ServiceType() : std::string(kLaneDashText));
}

Lane LaneEditorPage::Read() const {
  Lane draft;
  const std::string& code = lane_ ? base::wire::TextOf(lane_->Code) : std::string();
  // An existing lane keeps its own code whatever the text box says; the box counts for a new lane
  // or one stored without a code.
  draft.Code = !code.empty() ? code : Text("id")->Text();
  draft.Name = Text("name")->Text();
  draft.PortLocode = portLocode_;
  draft.OriginTerminalId = SelectedIdOf(Origin().get());
  // The draft has no way to say that no kind is chosen, so it reads as a facility.
  draft.DestinationKind = SelectedKind().value_or(LaneDestinationKind::Facility);
  draft.DestinationRef = SelectedIdOf(Destination().get());
  // Trimmed first, so a box holding only spaces leaves the miles unset instead of sending -1.
  const std::string miles = base::Trim(Text("miles")->Text());
  // Miles that do not read as a whole number go as -1, for the install to refuse.
  if (!miles.empty()) draft.Miles = WholeNumber(miles).value_or(-1);
  return draft;
}

base::Task<EditorPage::SaveAnswer> LaneEditorPage::SendAsync(base::CancellationToken cancellation) {
  auto saving = commands_->SaveAsync(Read(), !lane_, cancellation);
  const std::optional<LaneSaved> saved = co_await std::move(saving);
  // A returned lane is what counts as success; an answer without one carries its refusal, and no
  // answer at all is a failure without a text.
  if (saved && saved->Lane) co_return SaveAnswer{true, std::nullopt};
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

}  // namespace modules::haulvane
