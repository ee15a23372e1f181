/*
 * Edits one equipment unit in a form, and whether unit_ holds a value decides between changing a
 * stored unit and creating one. LoadAsync fetches the day and fills the controls; on a save,
 * SendAsync has Read turn the controls back into a unit and passes it to the commands port. The
 * status takes a separate path: MoveAsync sends it at once, outside a save, and keeps the outcome
 * in unit_ and status_, which the next Read uses. Controls belong to the draw thread, so LoadAsync
 * and MoveAsync switch back to it after awaiting a port.
 */
#include "modules/haulvane/screens/editors/EquipmentEditorPage.h"

#include <array>
#include <exception>
#include <utility>

#include "base/DateTimeOffset.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/equipment/EquipmentSaved.h"
#include "modules/haulvane/contracts/ports/IEquipmentCommands.h"
#include "modules/haulvane/contracts/ports/IEquipmentQueries.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// MoveAsync looks a badge label up among these, so the label of a status left out here would be
// ignored.
constexpr std::array<EquipmentStatus, 4> EquipmentStatuses = {
    EquipmentStatus::OnHire, EquipmentStatus::OffHireDue, EquipmentStatus::InShop, EquipmentStatus::Idle};

// Called while the base class is being initialised, so a missing commands port throws before the
// page has any members. A missing query port does not throw here; it is passed on as a flag.
EditorPage::Ports EquipmentPortsChecked(bool commands, bool service) {
  if (!commands) throw base::ArgumentNullException("commands", "writes go through IEquipmentCommands");
  return {true, "commands", "", service};
}

std::optional<base::DateOnly> EquipmentDayOf(const std::shared_ptr<tirsane::DatePicker>& picker) {
  if (!picker || !picker->SelectedDate()) return std::nullopt;
  return base::DateOnly::FromYearMonthDay(*picker->SelectedDate());
}

void EquipmentShowDay(const std::shared_ptr<tirsane::DatePicker>& picker,
                      const std::optional<base::DateOnly>& day) {
  picker->SetSelectedDate(day ? std::optional(day->ToYearMonthDay()) : std::nullopt);
}

}  // namespace

// The base is initialised before the members, so the null checks and !unit read the parameters
// before they are moved from. today_ starts from the clock and holds until LoadAsync replaces it
// with the day the query port gives.
EquipmentEditorPage::EquipmentEditorPage(std::shared_ptr<IEquipmentQueries> service,
                                         std::optional<EquipmentUnit> unit,
                                         std::shared_ptr<IEquipmentCommands> commands)
    : EditorPage(EquipmentPortsChecked(commands != nullptr, service != nullptr), "equipment.form.json",
                 "unit", !unit),
      service_(std::move(service)),
      commands_(std::move(commands)),
      unit_(std::move(unit)),
      today_(base::DateOnly::FromDateTime(base::DateTimeOffset::Now().DateTime())) {
  if (unit_) status_ = unit_->Status;
  auto number = Text("num");
  Text("days")->SetIsEnabled(false);
  Kind();
  Pool();
  // The returned pickers are dropped: these calls make a form without one of the date fields reach
  // Lacks during construction, not while a record is being filled.
  OnHireSince();
  ReturnBy();
  LastInspection();
  title_ = unit_ ? base::wire::TextOf(unit_->Num) : std::string("New unit");
  ShowHeader(title_, std::nullopt);
  ShowStatus();
  // The move is handed to Working as a task. Without a subscriber no task is created and the badge
  // choice has no effect.
  subscriptions_.push_back(Form()->TransitionRequested.SubscribeScoped([this](const std::string& label) {
    if (Working.HasSubscribers()) Working.Invoke(MoveAsync(label));
  }));
  if (unit_) {
    number->SetIsEnabled(false);
  } else {
    // A new unit needs a number, so the footer's save flag follows the trimmed text: three spaces
    // count as empty. A stored unit has its number field disabled and needs no such watch.
    subscriptions_.push_back(number->TextChanged.SubscribeScoped([this](const std::string& text) {
      if (const auto& rule = Form()->Contract().SaveRule())
        Form()->Frame()->ShowFooter(*rule, !base::Trim(text).empty());
    }));
  }
}

EquipmentEditorPage::~EquipmentEditorPage() = default;

std::shared_ptr<tirsane::DatePicker> EquipmentEditorPage::Day(const std::string& key) const {
  auto picker = Form()->Field<tirsane::DatePicker>(key);
  if (!picker) Lacks("date field '" + key + "'");
  return picker;
}

std::shared_ptr<tirsane::DatePicker> EquipmentEditorPage::OnHireSince() const {
  return Day("since");
}
std::shared_ptr<tirsane::DatePicker> EquipmentEditorPage::ReturnBy() const {
  return Day("returnBy");
}
std::shared_ptr<tirsane::DatePicker> EquipmentEditorPage::LastInspection() const {
  return Day("insp");
}

// Compares the wording that ShowStatus gets from EquipmentUnit::Label, so a label reworded there
// without a change here falls through to Neutral.
tirsane::StatusTone EquipmentEditorPage::Tone(const std::string& label) {
  if (label == "On hire") return tirsane::StatusTone::Pass;
  if (label == "Off-hire due") return tirsane::StatusTone::Warn;
  if (label == "In shop") return tirsane::StatusTone::Fail;
  return tirsane::StatusTone::Neutral;
}

void EquipmentEditorPage::ShowStatus() {
  Form()->ShowStatus(EquipmentUnit::Label(status_), Tone);
}

base::Task<> EquipmentEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto reading = service_->TodayAsync(cancellation);
  const base::DateOnly today = co_await std::move(reading);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  // Set before the form is filled, because Fill counts the days on hire from today_.
  today_ = today;
  Form()->Frame()->LoadRecord([this] {
    CheckDrawThread();
    Fill();
  });
  Form()->RefreshSave();
}

// Writes the same fields with or without a unit, so an absent unit, date or day count blanks its
// control and leaves no earlier value standing.
void EquipmentEditorPage::Fill() {
  CheckDrawThread();
  const auto& unit = unit_;
  Text("num")->SetText(unit ? base::wire::TextOf(unit->Num) : std::string());
  Text("where")->SetText(unit ? base::wire::TextOf(unit->LastKnown) : std::string());
  Text("rate")->SetText(unit ? base::Format(unit->Rate, "0.00") : std::string());
  SelectOption(*Kind(), unit ? base::wire::TextOf(unit->Kind) : std::string());
  SelectOption(*Pool(), unit ? base::wire::TextOf(unit->Pool) : std::string());
  EquipmentShowDay(OnHireSince(), unit ? unit->OnHireSince : std::nullopt);
  EquipmentShowDay(LastInspection(), unit ? unit->LastInspection : std::nullopt);
  EquipmentShowDay(ReturnBy(), unit ? unit->ReturnBy : std::nullopt);
  const auto days = unit ? unit->DaysOnHire(today_) : std::nullopt;
  Text("days")->SetText(days ? std::to_string(*days) : std::string());
}

// A blank rate counts as zero: "  " trims to nothing, becomes "0" and is accepted. "-5", or text
// that ChargesTab::Number cannot read, gives no unit, and SendAsync answers with RateRefusal.
std::optional<EquipmentUnit> EquipmentEditorPage::Read() const {
  std::string typed = base::Trim(Text("rate")->Text());
  if (typed.empty()) typed = "0";
  const auto rate = ChargesTab::Number(typed);
  if (!rate || *rate < base::Decimal(0)) return std::nullopt;
  EquipmentUnit unit;
  // The number of a stored unit comes from the record and not from its disabled field, so a save
  // keeps the identity it was opened with.
  unit.Num = unit_ ? unit_->Num : base::wire::NullableText(Text("num")->Text());
  unit.Kind = Kind()->SelectedItem().value_or(std::string());
  unit.Pool = Pool()->SelectedItem().value_or(std::string());
  unit.Status = status_;
  unit.OnHireSince = EquipmentDayOf(OnHireSince());
  unit.Rate = *rate;
  unit.LastInspection = EquipmentDayOf(LastInspection());
  unit.LastKnown = Text("where")->Text();
  // The form has no controls for these two values, so they are carried over from the unit held; a
  // unit built from the controls alone would send them empty.
  if (unit_) {
    unit.InShopSince = unit_->InShopSince;
    unit.ChangedAt = unit_->ChangedAt;
  }
  unit.ReturnBy = EquipmentDayOf(ReturnBy());
  return unit;
}

// The rate is checked before anything is sent. The second argument tells the port whether this is
// a new unit. Success means the answer carries a unit; otherwise its refusal, if there is one, is
// the reason passed back.
base::Task<EditorPage::SaveAnswer> EquipmentEditorPage::SendAsync(base::CancellationToken cancellation) {
  const auto unit = Read();
  if (!unit) co_return SaveAnswer{false, std::string(RateRefusal)};
  auto saving = commands_->SaveAsync(unit, !unit_, cancellation);
  const std::optional<EquipmentSaved> saved = co_await std::move(saving);
  if (saved && saved->Unit) co_return SaveAnswer{true, std::nullopt};
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

base::Task<> EquipmentEditorPage::MoveAsync(std::optional<std::string> label,
                                            base::CancellationToken cancellation) {
  CheckDrawThread();
  std::optional<EquipmentStatus> to;
  if (label)
    for (const EquipmentStatus status : EquipmentStatuses)
      if (EquipmentUnit::Label(status) == *label) {
        to = status;
        break;
      }
  // A unit not yet stored has nothing to move, an unknown label names no status, and moving_ keeps
  // a second click from starting another move while one is running.
  if (!unit_ || !to || moving_) co_return;
  moving_ = true;
  std::optional<EquipmentSaved> moved;
  std::exception_ptr failure;
  try {
    auto moving = commands_->TransitionAsync(unit_->Num, *to, cancellation);
    moved = co_await std::move(moving);
  } catch (...) {
    // C++ does not allow co_await inside a catch block, so the exception is kept, the thread is
    // switched and moving_ is cleared, and only then is it thrown again. Without that order a
    // failed move would block later ones.
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(Ui());
  moving_ = false;
  if (failure) std::rethrow_exception(failure);
  // A refused move leaves unit_, status_ and the badge as they were and only puts the reason in
  // the footer.
  if (moved && moved->Refusal) {
    hint_ = *moved->Refusal;
    Form()->Frame()->ShowFooter(hint_, true);
    co_return;
  }
  // The next save starts from the unit as the install now holds it: the opened one would clear the day
  // it went into the shop.
  if (moved && moved->Unit) unit_ = moved->Unit;
  // Read sends status_ while Edited() hands out unit_, so both take the new status to stay in
  // step.
  unit_->Status = *to;
  status_ = *to;
  SetChanged(true);
  ShowStatus();
}

}  // namespace modules::haulvane
