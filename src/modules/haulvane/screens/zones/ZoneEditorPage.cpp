/*
 * Edits one zone through a form whose token list, postal-code picker and map show the same codes.
 * A change in a control runs a handler that redraws the map and offers a check to whoever listens
 * on Working. LoadAsync finishes its reads before it fills the controls, then runs one check for
 * the whole fill. While code fills the controls, syncing_ mutes the code handlers, and checks_
 * lets an overtaken check be recognised and dropped. Checks and saves both take their codes from
 * the token list.
 */
#include "modules/haulvane/screens/zones/ZoneEditorPage.h"

#include <exception>
#include <unordered_map>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/LocalToday.h"
#include "base/Text.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/exceptions/PostalCodeDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/ports/ICityQueries.h"
#include "modules/haulvane/contracts/ports/IMapQueries.h"
#include "modules/haulvane/contracts/ports/IZoneCommands.h"
#include "modules/haulvane/contracts/ports/IZoneQueries.h"
#include "modules/haulvane/contracts/zones/ZoneRules.h"
#include "modules/haulvane/screens/blocks/RecordDates.h"
#include "modules/haulvane/screens/map/CountyFeatures.h"
#include "modules/haulvane/screens/map/ZoneEditCells.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/maps/MapLayer.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PostalCodePicker.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// Tests the root before its children, so the first match from the top wins, and a class derived
// from T counts as a match. A null root gives null, so a caller can pass on an absent element.
template <class T>
std::shared_ptr<T> ZoneEditorFirstOf(const std::shared_ptr<tirsane::UiElement>& root) {
  if (!root) return nullptr;
  if (auto found = std::dynamic_pointer_cast<T>(root)) return found;
  for (const auto& child : ZoneEditorPage::Children(*root))
    if (auto found = ZoneEditorFirstOf<T>(child)) return found;
  return nullptr;
}

// Empty input gives an empty list, not a null one, so the service can tell "no codes" from "no
// list".
base::wire::List<base::wire::NullableText> ZoneEditorWireCodes(const std::vector<std::string>& codes) {
  auto list = std::make_shared<std::vector<base::wire::NullableText>>();
  for (const auto& code : codes) list->push_back(code);
  return list;
}

}  // namespace

// The base is initialised before the members, so its null tests on commands, service and zone read
// the arguments before the moves below empty them. today_ starts as the machine's local date and
// stands until LoadAsync puts the service's date in its place.
ZoneEditorPage::ZoneEditorPage(std::shared_ptr<IZoneQueries> service, std::optional<Zone> zone,
                               std::shared_ptr<ICityQueries> cities, std::shared_ptr<IMapQueries> map,
                               std::shared_ptr<IZoneCommands> commands)
    : EditorPage({commands != nullptr, "commands", "writes go through IZoneCommands", service != nullptr},
                 "zones.form.json", "zone", !zone),
      service_(std::move(service)),
      commands_(std::move(commands)),
      cities_(std::move(cities)),
      mapQueries_(std::move(map)),
      zone_(std::move(zone)),
      today_(base::DateOnly::FromYearMonthDay(base::LocalToday())) {
  // A form without these fails here, naming the file and the key, rather than at the first load.
  for (const char* key : {"name", "basis", "reason"}) Text(key);
  // Picker and Codes throw when the form draws no such control, so these two members are not null
  // once construction succeeds.
  picker_ = Picker();
  tokens_ = Codes();
  effFrom_ = EffectiveFrom();
  picker_->SetShowSelectedList(false);
  subscriptions_.push_back(picker_->CodesChanged.SubscribeScoped([this] { PickerChanged(); }));
  subscriptions_.push_back(tokens_->TokensChanged.SubscribeScoped([this] { TokensChanged(); }));
  // Holders depend on the date as well as on the codes, so a new effective date reads the picker's
  // rows again before it checks.
  subscriptions_.push_back(effFrom_->SelectedDateChanged.SubscribeScoped(
      [this](const tirsane::DatePicker::Date&) { StartWork(PickRowsThenCheckAsync()); }));

  if (mapQueries_) {
    // The cells hold the token list weakly: they don't keep the control alive, and they see no
    // codes once it is gone.
    std::weak_ptr<tirsane::TokenBox> tokens = tokens_;
    cells_ = std::make_shared<ZoneEditCells>(mapQueries_, [tokens] {
      auto list = tokens.lock();
      return list ? list->Tokens() : std::vector<std::string>{};
    });
    map_ = std::make_shared<tirsane::maps::MapView>();
    map_->SetBounds(tirsane::gfx::Rect::FromXYWH(0, 0, 600, 320));
    map_->SetZoom(10);
    map_->SetShowScaleBar(false);
    auto counties = std::make_shared<tirsane::maps::PolygonLayer>(
        "counties", std::make_shared<CountyFeatures>(mapQueries_));
    counties->Style = tirsane::maps::PolygonStyle::Default;
    // Counties are only a backdrop; a click is meant to reach the cells.
    counties->IsSelectable = false;
    counties->UsesBasemapOpacity = true;
    auto cells = std::make_shared<tirsane::maps::PolygonLayer>("zone_cells", cells_);
    cells->Style = tirsane::maps::PolygonStyle::Default;
    // At the opening zoom of 10 the cells are already drawn, being past 9, while their labels wait
    // for 11.
    cells->MinZoom = 9;
    cells->LabelMinZoom = 11;
    map_->Layers().push_back(counties);
    map_->Layers().push_back(cells);
    subscriptions_.push_back(map_->SelectionChanged.SubscribeScoped(
        [this](const std::optional<tirsane::maps::MapFeatureRef>& reference) { MapSelected(reference); }));
    Form()->ShowInSection("Postal codes", map_);
  }
}

ZoneEditorPage::~ZoneEditorPage() = default;

// A scroll view's content is appended after its listed children, so that a search also reaches
// controls placed inside it.
std::vector<std::shared_ptr<tirsane::UiElement>> ZoneEditorPage::Children(const tirsane::UiElement& element) {
  std::vector<std::shared_ptr<tirsane::UiElement>> children(element.Children().begin(),
                                                            element.Children().end());
  if (const auto* scroll = dynamic_cast<const tirsane::ScrollView*>(&element))
    if (scroll->Content()) children.push_back(scroll->Content());
  return children;
}

std::shared_ptr<tirsane::TokenBox> ZoneEditorPage::FindTokens(
    const std::shared_ptr<tirsane::UiElement>& root) {
  return ZoneEditorFirstOf<tirsane::TokenBox>(root);
}

std::shared_ptr<tirsane::maps::PostalCodePicker> ZoneEditorPage::Find(
    const std::shared_ptr<tirsane::UiElement>& root) {
  return ZoneEditorFirstOf<tirsane::maps::PostalCodePicker>(root);
}

std::shared_ptr<tirsane::DatePicker> ZoneEditorPage::EffectiveFrom() const {
  auto picker = Form()->Field<tirsane::DatePicker>("effFrom");
  if (!picker) Lacks("date field 'effFrom'");
  return picker;
}

// Codes and Picker ask for the same key, "codes", as different control types. When the form binds
// the key to one of them, the other is still found by the search through the first tab.
std::shared_ptr<tirsane::TokenBox> ZoneEditorPage::Codes() const {
  if (auto tokens = Form()->Field<tirsane::TokenBox>("codes")) return tokens;
  if (auto tokens = FindTokens(Form()->FirstTabBody())) return tokens;
  throw base::InvalidOperationException("zones.form.json draws no token list for its codes.");
}

std::shared_ptr<tirsane::maps::PostalCodePicker> ZoneEditorPage::Picker() const {
  if (auto picker = Form()->Field<tirsane::maps::PostalCodePicker>("codes")) return picker;
  if (auto picker = Find(Form()->FirstTabBody())) return picker;
  throw base::InvalidOperationException("zones.form.json draws no postal-code picker.");
}

// A cleared date field means today_, so the rows, the check and the save still get a date.
base::DateOnly ZoneEditorPage::EffectiveDate() const {
  const auto& chosen = effFrom_->SelectedDate();
  return chosen ? base::DateOnly::FromYearMonthDay(*chosen) : today_;
}

std::vector<std::string> ZoneEditorPage::CodeList() const {
  return tokens_->Tokens();
}

std::string ZoneEditorPage::Date(const base::DateOnly& date) {
  return RecordDates::Of(date);
}

// Built from the zone passed in, not from the text box, so typing a new name leaves the heading as
// it was.
std::string ZoneEditorPage::Title() const {
  if (!zone_) return "New zone";
  return base::wire::TextOf(zone_->Id) + " · " + base::wire::TextOf(zone_->Name);
}

// Offers the work to the listeners on Working without awaiting it; with no listener the task is
// dropped.
void ZoneEditorPage::StartWork(base::Task<> task) {
  if (Working.HasSubscribers()) Working.Invoke(std::move(task));
}

void ZoneEditorPage::Invalidate() {
  if (map_) map_->InvalidateFeatures();
}

// Returns at once while syncing_ is set, so codes pushed in by a load, a row refresh or
// TokensChanged start no check from here.
void ZoneEditorPage::PickerChanged() {
  if (syncing_) return;
  Invalidate();
  // Tested here although StartWork tests it too: the argument is evaluated first, so CheckAsync
  // would otherwise be called for a task nobody takes.
  if (Working.HasSubscribers()) StartWork(CheckAsync());
}

void ZoneEditorPage::TokensChanged() {
  if (syncing_) return;
  syncing_ = true;
  // Works from a copy, so the codes hold still while the picker is being set. The flag covers
  // SetCodes because the picker's own change event would otherwise start a second check for the
  // same edit.
  const std::vector<std::string> codes = tokens_->Tokens();
  picker_->SetCodes(codes);
  syncing_ = false;
  Invalidate();
  if (Working.HasSubscribers()) StartWork(CheckAsync());
}

// Only references of kind "zcta" toggle a code; a cleared selection arrives empty and is ignored.
// The code is the part of the id before '#': "12345#2" gives "12345", and an id without '#' is
// used whole.
void ZoneEditorPage::MapSelected(const std::optional<tirsane::maps::MapFeatureRef>& reference) {
  if (!reference || reference->Kind != "zcta") return;
  ToggleCode(reference->Id.substr(0, reference->Id.find('#')));
}

void ZoneEditorPage::ToggleCode(const std::string& code) {
  CheckDrawThread();
  if (IsFallback() || base::IsBlank(code)) return;
  // When the picker doesn't take the code, the token list is changed directly, and TokensChanged
  // then passes the new list to the picker.
  if (!picker_->Toggle(code)) {
    const auto& tokens = tokens_->Tokens();
    if (std::find(tokens.begin(), tokens.end(), code) != tokens.end())
      tokens_->RemoveToken(code);
    else
      tokens_->AddToken(code);
  }
  if (map_) {
    // The selection only served as a click, so it is cleared once the code is toggled; MapSelected
    // ignores an empty reference.
    map_->SetSelectedFeature(std::nullopt);
    map_->InvalidateFeatures();
  }
}

// Gives no rows, rather than an error, when there is no city port, the postal-code directory is
// unavailable or the relay can't be reached, so the page still loads. Other exceptions pass to the
// caller.
base::Task<std::vector<tirsane::maps::PostalCodeRow>> ZoneEditorPage::PickRowsAsync(
    base::DateOnly date, base::CancellationToken cancellation) {
  CheckDrawThread();
  std::vector<tirsane::maps::PostalCodeRow> rows;
  if (!cities_) co_return rows;
  base::wire::RecordList<ZonePickRow> picks;
  try {
    auto asking = cities_->PickRowsAsync(zone_ ? zone_->Id : base::wire::NullableText(), date, cancellation);
    picks = co_await std::move(asking);
  } catch (const PostalCodeDirectoryUnavailableException&) {
    co_return rows;
  } catch (const application::RelayUnreachableException&) {
    co_return rows;
  }
  if (!picks) co_return rows;
  for (const auto& pick : *picks) {
    if (!pick) continue;
    tirsane::maps::PostalCodeRow row;
    row.State = base::wire::TextOf(pick->State);
    row.City = base::wire::TextOf(pick->City);
    row.Code = base::wire::TextOf(pick->Code);
    row.County = pick->County;
    // Empty holder entries are skipped and a missing list becomes an empty one, so each row gets a
    // list.
    std::vector<std::string> holders;
    if (pick->OtherHolders)
      for (const auto& holder : *pick->OtherHolders)
        if (holder) holders.push_back(*holder);
    row.Holders = std::move(holders);
    rows.push_back(std::move(row));
  }
  co_return rows;
}

// The table is created up front, so the caller gets one even without a map port. The two reads
// fail differently: an error from the holdings read passes to the caller, while an unavailable
// city listing only costs the centre.
base::Task<std::pair<SharedZoneHoldings, std::optional<tirsane::maps::GeoPoint>>>
ZoneEditorPage::MapReadsAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto others = std::make_shared<ZoneHoldingsTable>();
  std::optional<tirsane::maps::GeoPoint> centre;
  if (!mapQueries_)
    co_return std::pair<SharedZoneHoldings, std::optional<tirsane::maps::GeoPoint>>{others, centre};
  auto holding = mapQueries_->ZoneHoldingsAsync(cancellation);
  auto holdings = co_await std::move(holding);
  const std::string self = zone_ ? base::wire::TextOf(zone_->Id) : std::string();
  if (holdings)
    for (const auto& [code, list] : *holdings) {
      // Leaves out the edited zone's own holdings: if zones A and B both hold a code and A is
      // open, only B is kept. A new zone has no id to exclude, so all non-empty entries stay. A
      // code left with no holders is still entered, with an empty list.
      std::vector<ZoneHolding> kept;
      if (list)
        for (const auto& holding : *list)
          if (holding && (!zone_ || base::wire::TextOf(holding->ZoneId) != self)) kept.push_back(*holding);
      others->insert_or_assign(code, std::move(kept));
    }
  if (cities_) {
    std::optional<CityListing> listing;
    // Only the map's centre depends on this listing, so these two failures end here and the
    // holdings are still returned.
    try {
      auto listingTask = cities_->ListAsync(cancellation);
      listing = co_await std::move(listingTask);
    } catch (const PostalCodeDirectoryUnavailableException&) {
    } catch (const application::RelayUnreachableException&) {
    }
    if (listing && listing->Rows) {
      // The centre is the plain mean of the cities that are not excluded: (40, -75) and (42, -73)
      // give (41, -74). With no such city it stays empty, which avoids a division by zero and
      // leaves the map where it is.
      double latitude = 0, longitude = 0;
      int count = 0;
      for (const auto& row : *listing->Rows)
        if (row && !row->Excluded && row->City) {
          latitude += row->City->Latitude;
          longitude += row->City->Longitude;
          ++count;
        }
      if (count > 0) centre = tirsane::maps::GeoPoint{latitude / count, longitude / count};
    }
  }
  co_return std::pair<SharedZoneHoldings, std::optional<tirsane::maps::GeoPoint>>{others, centre};
}

// The service's date is read first because the codes and the picker's rows are both asked for as
// of that day. No control changes until the reads are done, so a read that throws leaves the form
// as it was.
base::Task<> ZoneEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto todayTask = service_->TodayAsync(cancellation);
  const base::DateOnly today = co_await std::move(todayTask);
  std::vector<std::string> codes;
  if (zone_) {
    auto codesTask = service_->CodesOnAsync(zone_->Id, today, cancellation);
    auto held = co_await std::move(codesTask);
    if (held)
      for (const auto& code : *held)
        if (code) codes.push_back(*code);
  }
  auto picking = PickRowsAsync(today, cancellation);
  std::vector<tirsane::maps::PostalCodeRow> rows = co_await std::move(picking);
  auto reading = MapReadsAsync(cancellation);
  auto mapData = co_await std::move(reading);
  // From here on controls are written, which belongs on the dispatcher that Ui() gives.
  co_await tirsane::FrameSwitchAwaitable(Ui());

  // Set before the fill, which writes this date into the effective-from field.
  today_ = today;
  // cells_ is created together with map_, so one test covers both.
  if (map_) {
    cells_->SetHoldings(mapData.first);
    if (mapData.second) map_->SetCenter(*mapData.second);
    map_->InvalidateFeatures();
  }
  picker_->Rows() = std::move(rows);
  picker_->SetZone(zone_ ? zone_->Name : std::nullopt);
  // The fill pushes every code under the sync flag: the one check below answers for all of them, rather
  // than one check per code (a zone of 1,250 codes would send 1,250).
  syncing_ = true;
  picker_->SetCodes(codes);
  // The callback captures local variables by reference, so it must have run by the time LoadRecord
  // returns.
  Form()->Frame()->LoadRecord([&] {
    Name()->SetText(zone_ ? base::wire::TextOf(zone_->Name) : std::string());
    Basis()->SetText(zone_ ? base::wire::TextOf(zone_->Basis) : std::string());
    effFrom_->SetSelectedDate(today_.ToYearMonthDay());
    // The reason belongs to one edit, so it starts blank even for an existing zone.
    Reason()->SetText(std::string());
    tokens_->SetTokens(codes);
  });
  syncing_ = false;
  auto checking = CheckAsync(cancellation);
  co_await checking;
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // A check overtaken by a newer one returns before it writes the fallback footer, so the form is
  // locked and the sentence shown here in either case.
  if (IsFallback()) ShowFallback();
}

// The token list and the picker are handled on their own because they may have been found by
// searching the tab, in which case the loop over the form's keys doesn't reach them.
void ZoneEditorPage::ShowFallback() {
  for (const auto& key : Form()->ControlKeys())
    if (auto control = Form()->Field<tirsane::UiElement>(key)) control->SetIsEnabled(false);
  tokens_->SetIsEnabled(false);
  picker_->SetIsReadOnly(true);
  Form()->Frame()->ShowFooter(FallbackSentence, false);
}

base::Task<> ZoneEditorPage::PickRowsThenCheckAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto picking = PickRowsAsync(EffectiveDate(), cancellation);
  std::vector<tirsane::maps::PostalCodeRow> rows = co_await std::move(picking);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  picker_->Rows() = std::move(rows);
  // The codes are read back and set again so that the current choice is applied to the new rows.
  // The flag keeps this from counting as a user's change; the check below follows anyway.
  const std::vector<std::string> codes = picker_->Codes();
  syncing_ = true;
  picker_->SetCodes(codes);
  syncing_ = false;
  auto checking = CheckAsync(cancellation);
  co_await checking;
}

base::Task<> ZoneEditorPage::CheckAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // Taken before the first await, so tickets follow the order in which checks start. If check 4 is
  // still waiting when 5 starts, 4 finds checks_ at 5 and leaves, whichever answer lands first.
  const std::uint64_t ticket = ++checks_;
  auto asking = service_->OtherHoldersAsync(zone_ ? zone_->Id : base::wire::NullableText(),
                                            ZoneEditorWireCodes(CodeList()), EffectiveDate(), cancellation);
  auto held = co_await std::move(asking);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // Checks are not serialised: an answer to an older one that lands after a newer started is stale.
  if (ticket != checks_) co_return;
  headerState_ = ZoneRules::HeaderState(!zone_, static_cast<std::int32_t>(tokens_->Tokens().size()));
  // A list made up only of empty entries means that no other zone holds the codes, so the sentence
  // is built only when at least one entry has a value.
  bool any = false;
  if (held)
    for (const auto& entry : *held) any = any || entry.has_value();
  alsoHeld_ = any ? std::optional<std::string>(ZoneRules::AlsoHeld(held)) : std::nullopt;
  ShowHeader(Title(), headerState_);
  if (IsFallback()) {
    Form()->Frame()->ShowFooter(FallbackSentence, false);
    co_return;
  }
  const auto& footer = Form()->Contract().Footer();
  // The contract's footer is used only when the form can be saved; otherwise, or when there is no
  // such footer, RefreshSave takes over.
  if (Form()->CanSave() && footer) {
    std::string text = *footer;
    const std::string date = Date(EffectiveDate());
    // Replaces each "{effFrom}", which is 9 characters long. The search resumes behind the
    // inserted date: a hit at 10 with a 10-character date continues from 20, so inserted text is
    // not scanned again.
    for (std::size_t at = text.find("{effFrom}"); at != std::string::npos;
         at = text.find("{effFrom}", at + date.size()))
      text.replace(at, 9, date);
    // Put in front after the replacement, so the holders' sentence is not searched for the
    // placeholder.
    if (alsoHeld_) text = *alsoHeld_ + " " + text;
    Form()->Frame()->ShowFooter(text, true);
  } else {
    Form()->RefreshSave();
  }
}

// Refuses the fallback before anything is sent, so this rule doesn't depend on the controls being
// disabled.
base::Task<EditorPage::SaveAnswer> ZoneEditorPage::SendAsync(base::CancellationToken cancellation) {
  if (IsFallback()) co_return SaveAnswer{false, std::string(FallbackSentence)};
  // Starts from a copy of the zone, so fields the form doesn't edit go back as they came and zone_
  // stays unchanged if the save is refused. A new zone starts from defaults with an empty id, and
  // !zone_ tells the port which case it is.
  Zone sending = zone_.value_or(Zone{});
  if (!zone_) {
    sending.Id = std::string();
    sending.Kind = ZoneKind::Zone;
  }
  sending.Name = Name()->Text();
  sending.Basis = Basis()->Text();
  auto saving = commands_->SaveEditAsync(sending, !zone_, ZoneEditorWireCodes(CodeList()), EffectiveDate(),
                                         Reason()->Text(), cancellation);
  std::optional<ZoneSaved> saved = co_await std::move(saving);
  // Success needs an answer that carries a zone and no refusal. An answer with neither, or no
  // answer, fails without a reason text.
  if (!saved || !saved->Zone || saved->Refusal)
    co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
  co_return SaveAnswer{true, std::nullopt};
}

}  // namespace modules::haulvane
