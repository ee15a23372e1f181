/*
 * Edits one rate: loads the choices, the other rates and the endpoint names, fills the form, and
 * keeps the header and the read-only rows in step with what is selected. LoadAsync must store
 * choices_, all_ and names_ before it fills the controls, because each watched selection runs
 * ShowDerived, which reads them. ShowDerived does not track single changes; it takes a whole draft
 * from Read and derives everything again. SendAsync saves the same kind of draft, so what is shown
 * and what is sent come from one reading of the form.
 */
#include "modules/haulvane/screens/network/RateEditorPage.h"

#include <utility>

#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "markup/frames/ScaleTable.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/ports/IRateCommands.h"
#include "modules/haulvane/contracts/ports/IRateQueries.h"
#include "modules/haulvane/contracts/rates/RateRules.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/contracts/zones/Zone.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"
#include "modules/haulvane/screens/network/RatesPage.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

constexpr const char* kRateEditorDash = "\u2014";

// Completes a lookup key, so "origin" with a terminal becomes "origin.facility". A type without a
// lookup, such as a city, gives null.
const char* RateLookupSuffix(RateEndpointType type) {
  switch (type) {
    case RateEndpointType::Port:
      return ".port";
    case RateEndpointType::Terminal:
      return ".facility";
    case RateEndpointType::Zone:
      return ".zone";
    case RateEndpointType::Site:
      return ".site";
    default:
      return nullptr;
  }
}

std::string RateAmountText(const std::optional<base::Decimal>& amount) {
  return amount ? base::Format(*amount, "0.00") : std::string();
}

// The option read as a member name (exact case) or its number.
template <class E>
std::optional<E> RateOptionOf(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  if (const auto named = base::ParseEnumName<E>(*text, false)) return named;
  if (const auto number = EditorPage::WholeNumber(*text)) {
    const auto value = static_cast<E>(*number);
    // The cast alone would accept any number; the name check keeps only values the enum defines.
    if (base::EnumMemberName(value)) return value;
  }
  return std::nullopt;
}

std::vector<tirsane::LookupBox::Row> RatePortRows(const base::wire::RecordList<haulvane::Place>& places) {
  std::vector<tirsane::LookupBox::Row> rows;
  if (places)
    for (const auto& place : *places)
      if (place)
        rows.push_back(EditorPage::Record(
            {{"locode", base::wire::TextOf(place->Locode)}, {"name", base::wire::TextOf(place->Name)}}));
  return rows;
}

std::vector<tirsane::LookupBox::Row> RateTerminalRows(const base::wire::RecordList<Terminal>& terminals) {
  std::vector<tirsane::LookupBox::Row> rows;
  if (terminals)
    for (const auto& terminal : *terminals)
      if (terminal)
        rows.push_back(EditorPage::Record({{"_id", base::wire::TextOf(terminal->Id)},
                                           {"name", base::wire::TextOf(terminal->Name)},
                                           {"port", base::wire::TextOf(terminal->PortLocode)}}));
  return rows;
}

// Endpoint lookups are optional in the form contract, so a missing one is skipped rather than
// treated as an error.
void RateFillLookup(tirsane::LookupBox* lookup, std::vector<tirsane::LookupBox::Row> rows) {
  if (lookup != nullptr) EditorPage::SetRows(*lookup, std::move(rows));
}

}  // namespace

// The null checks and !rate are evaluated for the base before the members take the arguments over.
RateEditorPage::RateEditorPage(std::shared_ptr<IRateQueries> service, std::optional<Rate> rate,
                               std::optional<std::string> presetTariff, std::shared_ptr<IRateCommands> saves)
    : EditorPage({saves != nullptr, "saves", "", service != nullptr}, FormFileName, "rate", !rate),
      service_(std::move(service)),
      saves_(std::move(saves)),
      rate_(std::move(rate)) {
  // The preset matters only for a new rate; an existing one keeps its own tariff.
  if (!rate_) presetTariff_ = std::move(presetTariff);
  // The fields the page reads and writes without a check of its own: a contract without one fails here.
  for (const char* key : {"id", "price.flat", "price.perMile", "price.minimum"}) Text(key);
  for (const char* key : {"tariff", "charge"}) Lookup(key);
  for (const char* key : {"origin.type", "dest.type", "return.type", "price.basis"}) Choice(key);
  Day("from");
  Day("to");
  Scale();
  // These are the selections ShowDerived depends on. A contract may leave some out, so each is
  // subscribed only if found, unlike the required fields above.
  for (const char* key :
       {"tariff", "origin.type", "dest.type", "return.type", "origin.port", "origin.facility", "origin.zone",
        "dest.port", "dest.facility", "dest.zone", "return.facility", "return.port"})
    if (auto choice = Form()->Field<tirsane::ComboBox>(key))
      subscriptions_.push_back(choice->SelectionChanged.SubscribeScoped([this](int) { ShowDerived(); }));
}

RateEditorPage::~RateEditorPage() = default;

std::shared_ptr<tirsane::DatePicker> RateEditorPage::Day(const std::string& key) const {
  auto picker = Form()->Field<tirsane::DatePicker>(key);
  if (!picker) Lacks("date field '" + key + "'");
  return picker;
}

std::shared_ptr<markup::ScaleTable> RateEditorPage::Scale() const {
  auto scale = Form()->Field<markup::ScaleTable>("price.scale");
  if (!scale) Lacks("scale table 'price.scale'");
  return scale;
}

// Returns null for a type without a lookup and for a lookup the contract leaves out; callers have
// to check.
std::shared_ptr<tirsane::LookupBox> RateEditorPage::EndLookup(const std::string& prefix,
                                                              RateEndpointType type) const {
  const char* suffix = RateLookupSuffix(type);
  if (suffix == nullptr) return nullptr;
  return Form()->Field<tirsane::LookupBox>(prefix + suffix);
}

// Reads an amount as a person types it: "1,250.50" gives 1250.50, "75-" gives -75, and blank or
// unreadable text gives nothing.
std::optional<base::Decimal> RateEditorPage::Amount(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::string bare;
  // Commas are dropped wherever they stand, without checking that they group thousands.
  for (char c : text)
    if (c != ',') bare += c;
  bare = base::Trim(bare);
  bool negative = false;
  // One sign is taken, in front or behind. A second one stays in the text and fails the digit
  // check, so "--5" and "-5-" are both refused, and so is a sign alone.
  if (!bare.empty() && (bare.front() == '-' || bare.front() == '+')) {
    negative = bare.front() == '-';
    bare = base::Trim(bare.substr(1));
  } else if (!bare.empty() && (bare.back() == '-' || bare.back() == '+')) {
    negative = bare.back() == '-';
    bare = base::Trim(bare.substr(0, bare.size() - 1));
  }
  // Digits and one decimal point only: the decimal reader also takes exponents, a person does not.
  if (bare.empty() || bare.find_first_not_of("0123456789.") != std::string::npos) return std::nullopt;
  // Brings ".5" to "0.5" and "12." to "12" before the decimal reader sees them.
  if (bare.front() == '.') bare = "0" + bare;
  if (bare.back() == '.') bare.pop_back();
  auto value = base::Decimal::TryParse(bare);
  if (value && negative) value = -*value;
  return value;
}

// The three reads run one after another, and nothing on the page changes until all have succeeded,
// so a failed or cancelled read leaves the earlier contents in place.
base::Task<> RateEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto readingChoices = service_->ChoicesAsync(cancellation);
  const std::optional<RateChoices> choices = co_await std::move(readingChoices);
  auto readingAll = service_->AllAsync(cancellation);
  const base::wire::RecordList<Rate> all = co_await std::move(readingAll);
  auto readingNames = service_->NamesAsync(cancellation);
  const std::optional<RateEndpointNames> names = co_await std::move(readingNames);
  // Back to the draw thread before any member or control is touched.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // A missing answer becomes an empty one, so later code checks the lists inside and not the
  // answer itself.
  choices_ = choices.value_or(RateChoices{});
  all_ = all;
  names_ = names.value_or(RateEndpointNames{});

  std::vector<tirsane::LookupBox::Row> tariffs;
  if (choices_.Tariffs)
    for (const auto& tariff : *choices_.Tariffs)
      if (tariff)
        tariffs.push_back(Record({{"id", base::wire::TextOf(tariff->Id)},
                                  {"party", base::wire::TextOf(tariff->PartyOrganizationId)},
                                  {"dir", base::EnumToString(tariff->Direction)}}));
  SetRows(*Lookup("tariff"), std::move(tariffs));
  std::vector<tirsane::LookupBox::Row> charges;
  if (choices_.Charges)
    for (const auto& charge : *choices_.Charges)
      if (charge)
        charges.push_back(
            Record({{"code", base::wire::TextOf(charge->Code)}, {"name", base::wire::TextOf(charge->Name)}}));
  SetRows(*Lookup("charge"), std::move(charges));
  // Both ends offer the same records. The rows are built anew for each lookup because they are
  // moved into it.
  for (const std::string prefix : {"origin", "dest"}) {
    RateFillLookup(EndLookup(prefix, RateEndpointType::Port).get(), RatePortRows(choices_.Ports));
    RateFillLookup(EndLookup(prefix, RateEndpointType::Terminal).get(), RateTerminalRows(choices_.Terminals));
    std::vector<tirsane::LookupBox::Row> zones;
    if (choices_.Zones)
      for (const auto& zone : *choices_.Zones)
        if (zone)
          zones.push_back(
              Record({{"id", base::wire::TextOf(zone->Id)}, {"name", base::wire::TextOf(zone->Name)}}));
    RateFillLookup(EndLookup(prefix, RateEndpointType::Zone).get(), std::move(zones));
  }
  RateFillLookup(Form()->Field<tirsane::LookupBox>("return.facility").get(),
                 RateTerminalRows(choices_.Terminals));
  RateFillLookup(Form()->Field<tirsane::LookupBox>("return.port").get(), RatePortRows(choices_.Ports));
  // Filled after the rows are set, so the stored ids have records to select.
  Form()->Frame()->LoadRecord([this] {
    CheckDrawThread();
    Fill(rate_);
  });
  // Selections made during the fill may have derived the rows from a half-filled form; this pass
  // works from the finished one.
  ShowDerived();
  Form()->RefreshSave();
}

// The type decides which lookup receives the reference. Without an end the type is cleared and the
// lookups are left as they are, since ReadEnd ignores them when no type is chosen.
void RateEditorPage::FillEnd(const std::string& prefix, const std::optional<RateEndpoint>& end) {
  auto type = Choice(prefix + ".type");
  SelectOption(*type, end ? base::EnumToString(end->Type) : std::string());
  if (!end) return;
  if (auto lookup = EndLookup(prefix, end->Type)) SetLookup(*lookup, end->Ref);
}

void RateEditorPage::Fill(const std::optional<Rate>& rate) {
  CheckDrawThread();
  auto id = Text("id");
  id->SetText(rate ? base::wire::TextOf(rate->Id) : std::string());
  // The id can be typed only for a new rate; an existing one is saved under the id it has.
  id->SetIsEnabled(!rate);
  // A new rate starts from the preset tariff, or from none if it was not opened from a tariff.
  SetLookup(*Lookup("tariff"), rate ? rate->TariffId : base::wire::NullableText(presetTariff_));
  SetLookup(*Lookup("charge"), rate ? rate->ChargeCode : base::wire::NullableText());
  Day("from")->SetSelectedDate(rate && rate->From ? std::optional(rate->From->ToYearMonthDay())
                                                  : std::nullopt);
  Day("to")->SetSelectedDate(rate && rate->To ? std::optional(rate->To->ToYearMonthDay()) : std::nullopt);
  FillEnd("origin", rate ? rate->Origin : std::nullopt);
  FillEnd("dest", rate ? rate->Destination : std::nullopt);

  const std::optional<RateReturn> back = rate ? rate->Return : std::nullopt;
  // A rate without a return, which includes a new one, opens as "Same as origin".
  const RateReturnType backType = back ? back->Type : RateReturnType::SameAsOrigin;
  // Read compares the selected option with these texts, so a changed wording has to be changed
  // there too.
  const char* backText = backType == RateReturnType::Terminal ? "Terminal"
                         : backType == RateReturnType::Port   ? "Port"
                         : backType == RateReturnType::None   ? "None"
                                                              : "Same as origin";
  SelectOption(*Choice("return.type"), backText);
  if (back && back->Type == RateReturnType::Terminal)
    if (auto lookup = Form()->Field<tirsane::LookupBox>("return.facility")) SetLookup(*lookup, back->Ref);
  if (back && back->Type == RateReturnType::Port)
    if (auto lookup = Form()->Field<tirsane::LookupBox>("return.port")) SetLookup(*lookup, back->Ref);

  const RatePrice price = rate && rate->Price ? *rate->Price : RatePrice{};
  // Basis must give the texts that Read tests for; any text it does not know is read back as flat.
  SelectOption(*Choice("price.basis"), RatesPage::Basis(price.Basis));
  // Every price box is written, so a value the rate lacks shows as blank instead of leaving an
  // earlier one behind.
  Text("price.flat")->SetText(RateAmountText(price.Flat));
  Text("price.perMile")->SetText(RateAmountText(price.PerMile));
  Text("price.minimum")->SetText(RateAmountText(price.Minimum));
  std::vector<markup::ScaleEntry> entries;
  if (price.Scale)
    for (const auto& entry : *price.Scale)
      if (entry)
        entries.push_back({base::wire::TextOf(entry->Equipment), base::Format(entry->Amount, "0.00")});
  Scale()->SetValue(entries);
}

// No recognised type means no end at all, which the rules can tell from an end whose place is not
// chosen yet.
std::optional<RateEndpoint> RateEditorPage::ReadEnd(const std::string& prefix) const {
  const auto type = RateOptionOf<RateEndpointType>(Choice(prefix + ".type")->SelectedItem());
  if (!type) return std::nullopt;
  RateEndpoint end;
  end.Type = *type;
  // A city has no lookup, so its reference goes as empty text.
  end.Ref = *type == RateEndpointType::City ? std::string() : SelectedIdOf(EndLookup(prefix, *type).get());
  end.State = std::string();
  return end;
}

// Builds a new rate from the controls without changing the page. ShowDerived calls it on
// half-filled forms, so missing choices must give empty values and not fail.
Rate RateEditorPage::Read() const {
  Rate rate;
  rate.Id = base::Trim(Text("id")->Text());
  rate.TariffId = SelectedIdOf(Lookup("tariff").get());
  rate.ChargeCode = SelectedIdOf(Lookup("charge").get());
  rate.Origin = ReadEnd("origin");
  rate.Destination = ReadEnd("dest");

  RatePrice price;
  const auto basis = Choice("price.basis")->SelectedItem();
  price.Basis = basis == "Container scale" ? PriceBasis::ContainerScale
                : basis == "Per mile"      ? PriceBasis::PerMile
                                           : PriceBasis::Flat;
  // Only the fields of the chosen basis are read. With 250 in the flat box and "Per mile"
  // selected, the draft carries no flat amount, though the box still holds it.
  if (price.Basis == PriceBasis::Flat) {
    price.Flat = Amount(Text("price.flat")->Text());
  } else if (price.Basis == PriceBasis::ContainerScale) {
    std::vector<std::optional<ScalePrice>> scale;
    for (const markup::ScaleEntry& entry : Scale()->Value()) {
      // Blank and unreadable amounts count as zero, and lines of zero or less are left out: rows
      // of 300, blank and 0 give a single line.
      const base::Decimal amount = Amount(entry.Amount).value_or(base::Decimal(0));
      if (amount <= base::Decimal(0)) continue;
      ScalePrice line;
      line.Equipment = entry.Row;
      line.Amount = amount;
      scale.push_back(line);
    }
    // With no priced row this is an empty list, not a missing one.
    price.Scale = std::make_shared<const std::vector<std::optional<ScalePrice>>>(std::move(scale));
  } else {
    price.PerMile = Amount(Text("price.perMile")->Text());
    price.Minimum = Amount(Text("price.minimum")->Text());
  }
  rate.Price = price;

  const auto& from = Day("from")->SelectedDate();
  const auto& to = Day("to")->SelectedDate();
  if (from) rate.From = base::DateOnly::FromYearMonthDay(*from);
  if (to) rate.To = base::DateOnly::FromYearMonthDay(*to);

  const auto back = Choice("return.type")->SelectedItem();
  RateReturn returned;
  // No selection reads as None, although Fill starts from "Same as origin".
  returned.Type = back == "Same as origin" ? RateReturnType::SameAsOrigin
                  : back == "Terminal"     ? RateReturnType::Terminal
                  : back == "Port"         ? RateReturnType::Port
                                           : RateReturnType::None;
  // The reference comes from the lookup of the chosen type; a selection left in the other one is
  // ignored.
  if (returned.Type == RateReturnType::Terminal)
    returned.Ref = SelectedIdOf(Form()->Field<tirsane::LookupBox>("return.facility").get());
  else if (returned.Type == RateReturnType::Port)
    returned.Ref = SelectedIdOf(Form()->Field<tirsane::LookupBox>("return.port").get());
  else
    returned.Ref = std::string();
  rate.Return = returned;
  // The stamp has no control, so it is carried over from the rate that was opened.
  if (rate_) rate.ChangedAt = rate_->ChangedAt;
  return rate;
}

// Before a load there are no names, so the bare reference is shown.
std::string RateEditorPage::LabelOf(const RateEndpoint& end) const {
  if (!names_) return base::wire::TextOf(end.Ref);
  return names_->Label(end);
}

// Only a terminal has a port to look up. Other types, an unknown terminal and choices without
// terminals show a dash.
std::string RateEditorPage::EndPort(const std::optional<RateEndpoint>& end) const {
  if (!end || end->Type != RateEndpointType::Terminal || !choices_.Terminals) return kRateEditorDash;
  for (const auto& terminal : *choices_.Terminals)
    if (terminal && terminal->Id == end->Ref) return base::wire::TextOf(terminal->PortLocode);
  return kRateEditorDash;
}

// The section is part of the key because one label can occur twice: "Port" stands under both
// Origin and Destination.
std::shared_ptr<tirsane::TextBlock> RateEditorPage::CachedRow(const std::string& section,
                                                              const std::string& label) const {
  const auto key = std::make_pair(section, label);
  auto found = rows_.find(key);
  // A row that is not found is stored as null too, so the search runs once per key, and SetRow and
  // RowText then treat the row as absent.
  if (found == rows_.end()) found = rows_.emplace(key, FindRow(section, label)).first;
  return found->second;
}

void RateEditorPage::SetRow(const std::string& section, const std::string& label, const std::string& text) {
  if (auto row = CachedRow(section, label)) row->SetText(text);
}

std::optional<std::string> RateEditorPage::RowText(const std::string& section,
                                                   const std::string& label) const {
  if (auto row = CachedRow(section, label)) return row->Text();
  return std::nullopt;
}

// Derives the status, header and read-only rows from the current form. It writes nothing that Read
// takes in, so it can run after any change and as often as needed.
void RateEditorPage::ShowDerived() {
  CheckDrawThread();
  const Rate rate = Read();
  // The rate being edited is never its own duplicate: the rules pass over a rate of the same id.
  status_ = RateRules::Status(&rate, all_ ? all_ : base::wire::EmptyList<std::optional<Rate>>());
  // Points into choices_, so it holds only until the next load replaces them; it is not kept
  // beyond this method.
  const Tariff* tariff = nullptr;
  if (choices_.Tariffs)
    for (const auto& candidate : *choices_.Tariffs)
      if (candidate && candidate->Id == rate.TariffId) {
        tariff = &*candidate;
        break;
      }

  // An existing rate is titled by its stored id, a new one by the typed id or "New rate". Once
  // both ends have a reference the places follow, as in "R1 · A → B". A city's reference is empty,
  // so a rate with a city end keeps the id alone.
  if (rate_)
    title_ = base::wire::TextOf(rate_->Id);
  else
    title_ = base::wire::TextOf(rate.Id).empty() ? std::string("New rate") : base::wire::TextOf(rate.Id);
  if (rate.Origin && rate.Destination && !base::wire::TextOf(rate.Origin->Ref).empty() &&
      !base::wire::TextOf(rate.Destination->Ref).empty())
    title_ += " \u00b7 " + LabelOf(*rate.Origin) + " \u2192 " + LabelOf(*rate.Destination);
  // The text is looked up in the form contract by the tariff's direction; no tariff or no such
  // entry gives an empty subline.
  subline_ = tariff ? HaulvaneContracts::Carried()
                          .Keyed(FormFileName, "subline", base::EnumToString(tariff->Direction))
                          .value_or(std::string())
                    : std::string();
  Form()->Frame()->ShowHeader(title_, subline_, status_);

  std::string kind = kRateEditorDash;
  if (tariff) {
    kind = RatesPage::Kind(*tariff);
    if (tariff->IsStandard()) kind += " \u2014 the fallback";
  }
  SetRow("Charge", "Rate kind", kind);
  // The rules give a short code, which is spelled out for the two known ones; any other answer is
  // shown as it comes.
  const auto endKind = [](const std::optional<RateEndpoint>& end) {
    const std::string kind = RateRules::EndKind(end ? &*end : nullptr);
    if (kind == "CY")
      return kind + " \u00b7 container yard \u2014 the box is picked up or dropped at a terminal or port";
    if (kind == "SD") return kind + " \u00b7 store door \u2014 the box travels to or from a door";
    return kind;
  };
  SetRow("Origin", "Receipt type", endKind(rate.Origin));
  SetRow("Destination", "Delivery type", endKind(rate.Destination));
  SetRow("Origin", "Port", EndPort(rate.Origin));
  SetRow("Destination", "Port", EndPort(rate.Destination));

  // The dash stands for a return that cannot be named yet; the cases below replace it only when
  // they have something to say.
  std::string goes = kRateEditorDash;
  if (rate.Return) switch (rate.Return->Type) {
      case RateReturnType::SameAsOrigin:
        // A round trip needs a chosen origin to name, so without one the dash stays.
        if (rate.Origin && !base::wire::TextOf(rate.Origin->Ref).empty())
          goes = "back to " + LabelOf(*rate.Origin) + " \u00b7 round trip";
        break;
      case RateReturnType::None:
        goes = "\u2014 its own leg";
        break;
      case RateReturnType::Terminal:
      case RateReturnType::Port: {
        // The rules choose the label and call back for the place's name, so it reads as in the
        // title. An empty label leaves the dash.
        const std::string label = RateRules::ReturnLabel(rate, [this](const RateEndpoint& end) {
          CheckDrawThread();
          return LabelOf(end);
        });
        if (!label.empty()) goes = label + " \u00b7 repositioned";
        break;
      }
    }
  SetRow("Return", "Empty goes", goes);
}

base::Task<EditorPage::SaveAnswer> RateEditorPage::SendAsync(base::CancellationToken cancellation) {
  // The draft is read before the wait, so edits made during the save do not reach it. The second
  // argument is true for a new rate.
  auto saving = saves_->SaveAsync(Read(), !rate_, cancellation);
  const std::optional<RateSaved> saved = co_await std::move(saving);
  // Success is judged by the rate coming back. Otherwise the refusal is passed on, or no text if
  // there was no answer.
  if (saved && saved->Rate) co_return SaveAnswer{true, std::nullopt};
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

}  // namespace modules::haulvane
