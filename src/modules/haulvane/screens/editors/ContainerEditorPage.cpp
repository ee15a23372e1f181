/*
 * Builds the container form, fills it from the query port, reads it back for a save and sends
 * status moves to the transition port. LoadAsync gathers the choices first, then switches to the
 * draw thread, sets the lookup rows and has Fill write the record's values. Read combines the
 * typed fields with container_, which supplies what the form does not let a person edit, and
 * SendAsync passes the result on. MoveAsync changes the status apart from a save and updates
 * status_, prior_ and container_, so the next Read starts from the moved record.
 */
#include "modules/haulvane/screens/editors/ContainerEditorPage.h"

#include <exception>
#include <utility>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/containers/ContainerRules.h"
#include "modules/haulvane/contracts/containers/ContainerSaved.h"
#include "modules/haulvane/contracts/equipment/EquipmentUnit.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/ports/IContainerCommands.h"
#include "modules/haulvane/contracts/ports/IContainerQueries.h"
#include "modules/haulvane/contracts/ports/IContainerTransitions.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"
#include "modules/haulvane/screens/editors/ChargesTab.h"
#include "modules/haulvane/screens/editors/CommercialEditing.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/StatusBadge.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// Runs while the base class argument is being built, so a missing save or transition port throws
// before any member of the page exists. A missing query port does not throw; it is passed on as a
// flag in the result.
EditorPage::Ports ContainerPortsChecked(bool saves, bool transitions, bool service) {
  if (!saves) throw base::ArgumentNullException("saves");
  if (!transitions) throw base::ArgumentNullException("transitions");
  return {true, "saves", "", service};
}

// The same filter as CommercialEditing::Present, for any record type: null list to empty, null
// entries dropped, order kept.
template <class R>
std::vector<R> ContainerPresent(const base::wire::RecordList<R>& list) {
  std::vector<R> present;
  if (list)
    for (const auto& item : *list)
      if (item) present.push_back(*item);
  return present;
}

// The unit number serves as the row's id as well as its "unitId" and "num". The container's
// Chassis and Genset values are therefore looked up by unit number, and a save sends that number
// back.
std::vector<tirsane::LookupBox::Row> ContainerUnitRows(const std::vector<EquipmentUnit>& units) {
  std::vector<tirsane::LookupBox::Row> rows;
  for (const auto& unit : units) {
    const std::string& num = base::wire::TextOf(unit.Num);
    rows.push_back(
        EditorPage::Row(num, {{"unitId", num}, {"num", num}, {"pool", base::wire::TextOf(unit.Pool)}}));
  }
  return rows;
}

}  // namespace

// The base class is initialised before the members, so the null checks and the test for a new
// container still see the parameters before they are moved from. After that only the members may
// be used.
ContainerEditorPage::ContainerEditorPage(std::shared_ptr<IContainerQueries> service,
                                         std::optional<haulvane::Container> container,
                                         std::shared_ptr<IContainerTransitions> transitions,
                                         std::shared_ptr<IContainerCommands> saves)
    : EditorPage(ContainerPortsChecked(saves != nullptr, transitions != nullptr, service != nullptr),
                 "containers.form.json", "container", !container),
      service_(std::move(service)),
      transitions_(std::move(transitions)),
      saves_(std::move(saves)),
      container_(std::move(container)) {
  if (container_) {
    status_ = container_->Status;
    prior_ = container_->PriorStatus;
  }
  auto number = Text("num");
  title_ = container_ ? base::wire::TextOf(container_->Num) : std::string("New container");
  ShowHeader(title_, std::nullopt);
  ShowStatus();
  // The move is started only when something listens to Working, which receives the task; without a
  // listener the request does nothing. The handler captures this, so its subscription is kept with
  // the page.
  subscriptions_.push_back(Form()->TransitionRequested.SubscribeScoped([this](const std::string& label) {
    if (Working.HasSubscribers()) Working.Invoke(MoveAsync(label));
  }));
  if (container_) {
    // An existing container keeps its number: the box is disabled here, and Read takes the number
    // from container_ instead of the box.
    number->SetIsEnabled(false);
  } else {
    // For a new container the contract's save rule in the footer follows the number as it is
    // typed. Blanks do not count, so "   " is treated like an empty number.
    subscriptions_.push_back(number->TextChanged.SubscribeScoped([this](const std::string& text) {
      if (const auto& rule = Form()->Contract().SaveRule())
        Form()->Frame()->ShowFooter(*rule, !base::Trim(text).empty());
    }));
  }
}

ContainerEditorPage::~ContainerEditorPage() = default;

// Private, with its calls in this source file, so the template can be defined here instead of in
// the header. LoadAsync and Fill test the returned pointer before using it.
template <class T>
std::shared_ptr<T> ContainerEditorPage::FieldOf(const std::string& key) const {
  return Form()->Field<T>(key);
}

std::shared_ptr<tirsane::LookupBox> ContainerEditorPage::Size() const {
  return FieldOf<tirsane::LookupBox>("size");
}
std::shared_ptr<tirsane::LookupBox> ContainerEditorPage::Line() const {
  return FieldOf<tirsane::LookupBox>("ssl");
}
std::shared_ptr<tirsane::TextBlock> ContainerEditorPage::Consignee() const {
  return FieldOf<tirsane::TextBlock>("consigneeId");
}
std::shared_ptr<tirsane::LookupBox> ContainerEditorPage::Terminal() const {
  return FieldOf<tirsane::LookupBox>("terminal");
}
std::shared_ptr<tirsane::DatePicker> ContainerEditorPage::LastFreeDay() const {
  return FieldOf<tirsane::DatePicker>("lfd");
}
std::shared_ptr<tirsane::DatePicker> ContainerEditorPage::ReturnBy() const {
  return FieldOf<tirsane::DatePicker>("returnBy");
}
std::shared_ptr<tirsane::LookupBox> ContainerEditorPage::Chassis() const {
  return FieldOf<tirsane::LookupBox>("chassisUnitId");
}
std::shared_ptr<tirsane::LookupBox> ContainerEditorPage::Genset() const {
  return FieldOf<tirsane::LookupBox>("gensetUnitId");
}

tirsane::StatusTone ContainerEditorPage::Tone(const std::string& label) {
  return CommercialEditing::ContainerTone(label);
}

// A new container shows its status without any moves, because MoveAsync needs a stored container
// to act on. The badge itself may be absent, in which case only the form's status is set.
void ContainerEditorPage::ShowStatus() {
  CheckDrawThread();
  Form()->ShowStatus(Order::Label(status_), Tone);
  if (!container_) return;
  if (auto badge = Form()->StatusBadge()) CommercialEditing::OfferPersonMoves(*badge, status_, prior_);
}

// The reads run one after another, each awaited before the next starts. Apart from the customer
// list being unavailable without accounting, a failed read leaves through this task before any
// control has been changed.
base::Task<> ContainerEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto readingLines = service_->LineChoicesAsync(cancellation);
  const auto lines = ContainerPresent(co_await std::move(readingLines));
  std::vector<OrganizationSummary> customers;
  try {
    auto reading = service_->CustomerChoicesAsync(cancellation);
    customers = CommercialEditing::Present(co_await std::move(reading));
  } catch (const AccountingNotComposedException&) {
    // The consignee then reads as its id; everything else still loads.
  }
  std::string consigneeId;
  if (container_) {
    auto reading = service_->ConsigneeOfAsync(container_, cancellation);
    consigneeId = base::wire::TextOf(co_await std::move(reading));
  }
  auto readingChassis = service_->UnitChoicesAsync(false, cancellation);
  const auto chassis = ContainerPresent(co_await std::move(readingChassis));
  auto readingGensets = service_->UnitChoicesAsync(true, cancellation);
  const auto gensets = ContainerPresent(co_await std::move(readingGensets));
  auto readingTerminals = service_->TerminalChoicesAsync(cancellation);
  const auto terminals = ContainerPresent(co_await std::move(readingTerminals));
  // The awaits above may resume on another thread, so no control is touched until this switch back
  // to the draw thread.
  co_await tirsane::FrameSwitchAwaitable(Ui());

  if (auto size = Size()) {
    std::vector<tirsane::LookupBox::Row> rows;
    for (const auto& code : ContainerRules::Sizes())
      rows.push_back(Row(code, {{"code", code}, {"name", code}}));
    SetRows(*size, std::move(rows));
  }
  if (auto line = Line()) {
    std::vector<tirsane::LookupBox::Row> rows;
    for (const auto& choice : lines)
      rows.push_back(
          Row(base::wire::TextOf(choice.OrganizationId), {{"name", base::wire::TextOf(choice.Name)}}));
    SetRows(*line, std::move(rows));
  }
  if (auto box = Chassis()) SetRows(*box, ContainerUnitRows(chassis));
  if (auto box = Genset()) SetRows(*box, ContainerUnitRows(gensets));
  if (auto terminal = Terminal()) {
    std::vector<tirsane::LookupBox::Row> rows;
    for (const auto& choice : terminals)
      rows.push_back(Row(base::wire::TextOf(choice.Id), {{"name", base::wire::TextOf(choice.Name)}}));
    SetRows(*terminal, std::move(rows));
  }
  // The consignee text has three outcomes: a dash when the container has no consignee, the bare id
  // when no customer matches it, and the customer's name when one does. With id "C7" and an empty
  // customer list the field reads "C7".
  consignee_ = "\u2014";
  if (!consigneeId.empty()) {
    consignee_ = consigneeId;
    for (const auto& customer : customers)
      if (base::wire::TextOf(customer.Id) == consigneeId) {
        consignee_ = CommercialEditing::NameOf(customer);
        break;
      }
  }
  // Comes after the rows are set, because Fill selects lookup entries by id. It also relies on
  // consignee_ having been worked out just above.
  Form()->Frame()->LoadRecord([this] {
    CheckDrawThread();
    Fill();
  });
  Form()->RefreshSave();
}

// Writes container_ into the controls, or blanks for a new container. It overwrites whatever has
// been typed, which is why MoveAsync does not call it.
void ContainerEditorPage::Fill() {
  CheckDrawThread();
  const auto& box = container_;
  Text("num")->SetText(box ? base::wire::TextOf(box->Num) : std::string());
  Text("mbl")->SetText(box ? base::wire::TextOf(box->Mbl) : std::string());
  Text("perdiem")->SetText(box ? base::Format(box->PerDiem, "0.00") : std::string());
  const auto pick = [](const std::shared_ptr<tirsane::LookupBox>& lookup,
                       const base::wire::NullableText& id) {
    if (lookup) SetLookup(*lookup, base::wire::TextOf(id));
  };
  pick(Size(), box ? box->Size : base::wire::NullableText());
  pick(Line(), box ? box->SteamshipLineOrganizationId : base::wire::NullableText());
  pick(Terminal(), box ? box->TerminalId : base::wire::NullableText());
  pick(Chassis(), box ? box->Chassis : base::wire::NullableText());
  pick(Genset(), box ? box->Genset : base::wire::NullableText());
  if (auto consignee = Consignee()) consignee->SetText(consignee_);
  if (auto lfd = LastFreeDay())
    lfd->SetSelectedDate(box && box->LastFreeDay ? std::optional(box->LastFreeDay->ToYearMonthDay())
                                                 : std::nullopt);
  if (auto returnBy = ReturnBy())
    returnBy->SetSelectedDate(box && box->ReturnBy ? std::optional(box->ReturnBy->ToYearMonthDay())
                                                   : std::nullopt);
}

// Gives none only because of the per diem, so SendAsync can answer with that one refusal. A blank
// per diem counts as 0, "1,250.50" is read as 1250.50, and "abc", "-5" or "5-" give none.
std::optional<haulvane::Container> ContainerEditorPage::Read() const {
  std::string typed = base::Trim(Text("perdiem")->Text());
  if (typed.empty()) typed = "0";
  const auto perDiem = ChargesTab::Number(typed);
  if (!perDiem || *perDiem < base::Decimal(0)) return std::nullopt;
  haulvane::Container box;
  // Number and customer come from the stored container when there is one, since neither can be
  // edited on this form.
  box.Num = container_ ? container_->Num : base::wire::NullableText(Text("num")->Text());
  box.Size = SelectedIdOf(Size().get());
  box.SteamshipLineOrganizationId = SelectedIdOf(Line().get());
  box.Mbl = Text("mbl")->Text();
  box.CustomerOrganizationId = container_ ? container_->CustomerOrganizationId : base::wire::NullableText("");
  box.TerminalId = SelectedIdOf(Terminal().get());
  // Without a selected date the field stays unset, so clearing the picker clears the date in the
  // save.
  if (auto lfd = LastFreeDay(); lfd && lfd->SelectedDate())
    box.LastFreeDay = base::DateOnly::FromYearMonthDay(*lfd->SelectedDate());
  box.PerDiem = *perDiem;
  box.Chassis = SelectedIdOf(Chassis().get());
  box.Genset = SelectedIdOf(Genset().get());
  box.Status = status_;
  // These values have no field on the form. They are carried over from container_, which MoveAsync
  // replaces after a move, so a save following a move sends the newer ones.
  if (container_) {
    box.ChangedAt = container_->ChangedAt;
    box.PriorStatus = container_->PriorStatus;
    box.OutGatedOn = container_->OutGatedOn;
  }
  if (auto returnBy = ReturnBy(); returnBy && returnBy->SelectedDate())
    box.ReturnBy = base::DateOnly::FromYearMonthDay(*returnBy->SelectedDate());
  return box;
}

// The save counts as done only when the answer holds a container. Otherwise the port's refusal is
// passed on, or no text when there was no answer at all. The flag beside the record is true for a
// new container.
base::Task<EditorPage::SaveAnswer> ContainerEditorPage::SendAsync(base::CancellationToken cancellation) {
  const auto box = Read();
  if (!box) co_return SaveAnswer{false, std::string(PerDiemRefusal)};
  auto saving = saves_->SaveAsync(box, !container_, cancellation);
  const std::optional<ContainerSaved> saved = co_await std::move(saving);
  if (saved && saved->Container) co_return SaveAnswer{true, std::nullopt};
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

// Does nothing for a new container, for a label that names no status, or while another move is
// running. Edits typed into the other fields survive a move, because only the status, the badge
// and container_ are updated.
base::Task<> ContainerEditorPage::MoveAsync(std::optional<std::string> label,
                                            base::CancellationToken cancellation) {
  CheckDrawThread();
  const auto to = CommercialEditing::ContainerStatusLabelled(label);
  if (!container_ || !to || moving_) co_return;
  moving_ = true;
  std::optional<ContainerSaved> moved;
  // A handler cannot contain co_await, so the exception is held here until the switch to the draw
  // thread is done and moving_ is reset. It is then rethrown to whoever awaits the task, and a
  // later move can still start.
  std::exception_ptr failure;
  try {
    auto moving = transitions_->TransitionAsync(container_->Num, *to, cancellation);
    moved = co_await std::move(moving);
  } catch (...) {
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(Ui());
  moving_ = false;
  if (failure) std::rethrow_exception(failure);
  // A refusal is tested before the returned container, so it wins if both are present. The status
  // and container_ stay as they were, and the page is not marked as changed.
  if (moved && moved->Refusal) {
    hint_ = *moved->Refusal;
    Form()->Frame()->ShowFooter(hint_, true);
    co_return;
  }
  if (moved && moved->Container) {
    status_ = moved->Container->Status;
    prior_ = moved->Container->PriorStatus;
    // The next save starts from the container as the install now holds it: saving the opened one would
    // write back the prior status the hold needs to return to.
    container_ = moved->Container;
  } else {
    status_ = *to;
    container_->Status = *to;
  }
  SetChanged(true);
  ShowStatus();
}

}  // namespace modules::haulvane
