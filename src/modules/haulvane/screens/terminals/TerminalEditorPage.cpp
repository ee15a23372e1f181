/*
 * Edits one terminal through a form. The constructor finds the controls and wires the dependent
 * ones; LoadAsync reads the choices and hands the record to Fill, Read collects the controls back
 * into a Terminal, and SendAsync passes that to the commands. terminal_ keeps the record as it was
 * opened, and Read takes from it what the form does not edit. filling_ is raised while code rather
 * than a person changes selections, which keeps the operator, port and contact handlers from
 * reacting.
 */
#include "modules/haulvane/screens/terminals/TerminalEditorPage.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/ports/ITerminalCommands.h"
#include "modules/haulvane/contracts/ports/ITerminalQueries.h"
#include "modules/haulvane/contracts/terminals/TerminalFacts.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

// Keeps a flag raised for one scope, also when that scope ends by an exception. The destructor
// writes false rather than the earlier value, so two of these must not nest on the same flag.
class TerminalFilling {
 public:
  explicit TerminalFilling(bool& flag) : flag_(flag) { flag_ = true; }
  ~TerminalFilling() { flag_ = false; }
  TerminalFilling(const TerminalFilling&) = delete;
  TerminalFilling& operator=(const TerminalFilling&) = delete;

 private:
  bool& flag_;
};

// A missing list gives no rows and missing entries are skipped. The keys "name" and "title" are
// the ones the gate contact's display template refers to.
std::vector<tirsane::LookupBox::Row> TerminalContactRows(
    const base::wire::RecordList<ContactChoice>& choices) {
  std::vector<tirsane::LookupBox::Row> rows;
  if (choices)
    for (const auto& choice : *choices)
      if (choice)
        rows.push_back(EditorPage::Row(
            base::wire::TextOf(choice->Id),
            {{"name", base::wire::TextOf(choice->Name)}, {"title", base::wire::TextOf(choice->Title)}}));
  return rows;
}

// A stored value the contract's options lack joins them, so opening and saving the terminal keeps it.
void TerminalKeepOption(tirsane::ComboBox& choice, const std::string& value) {
  // Runs before the matching Pick, which can select nothing but an existing option. An empty value
  // adds no blank option, and a value already listed is not doubled.
  auto& items = choice.Items();
  if (!value.empty() && std::find(items.begin(), items.end(), value) == items.end()) items.push_back(value);
}

}  // namespace

// The base class is built first, so it gets the results of the null tests and reads the terminal
// parameter before the moves below empty them. isNew_ reads terminal_ instead, which works because
// terminal_ is declared ahead of it. A terminal with an empty id counts as new, just like none at
// all.
TerminalEditorPage::TerminalEditorPage(std::shared_ptr<ITerminalQueries> service,
                                       std::optional<Terminal> terminal,
                                       std::shared_ptr<ITerminalCommands> commands)
    : EditorPage({commands != nullptr, "commands", "writes go through ITerminalCommands", service != nullptr},
                 "terminals.form.json", "terminal", !terminal || base::wire::TextOf(terminal->Id).empty()),
      service_(std::move(service)),
      commands_(std::move(commands)),
      terminal_(std::move(terminal)),
      isNew_(!terminal_ || base::wire::TextOf(terminal_->Id).empty()) {
  // Every control the page fills and reads: a contract without one fails here, naming it, rather than
  // half way through a load or a save.
  for (const char* key : {"name", "firms", "gate"}) Text(key);
  for (const char* key : {"kind", "appt", "pool", "dual", "timeZone"}) Choice(key);
  Smdg();
  ReadOnlyField("Phone");
  auto port = Port();
  auto gateContact = GateContact();
  auto operatorBox = Operator();
  // The names in braces are the keys of the rows that LoadAsync gives to the lookup boxes.
  port->SetDisplayTemplate("{locode} \u00b7 {name}");
  gateContact->SetDisplayTemplate("{name} \u00b7 {title}");
  if (isNew_)
    ShowHeader("New terminal", "New");
  else
    ShowHeader(base::wire::TextOf(terminal_->Name), std::nullopt);
  // The operator and contact handlers need a read, so they hand a task to Working and do nothing
  // without a subscriber. The port handler works from time zones already loaded and acts at once.
  subscriptions_.push_back(operatorBox->SelectionChanged.SubscribeScoped([this](int) {
    if (!filling_ && Working.HasSubscribers()) Working.Invoke(OperatorChangedAsync());
  }));
  subscriptions_.push_back(port->SelectionChanged.SubscribeScoped([this](int) {
    if (!filling_) FollowPort();
  }));
  subscriptions_.push_back(gateContact->SelectionChanged.SubscribeScoped([this](int) {
    if (!filling_ && Working.HasSubscribers()) Working.Invoke(ShowPhoneAsync());
  }));
}

TerminalEditorPage::~TerminalEditorPage() = default;

std::string TerminalEditorPage::ChoiceText(const std::string& key) const {
  auto choice = Form()->Field<tirsane::ComboBox>(key);
  if (!choice) return {};
  return choice->SelectedItem().value_or(std::string());
}

void TerminalEditorPage::Pick(const std::string& key, const std::string& text) {
  CheckDrawThread();
  auto choice = Form()->Field<tirsane::ComboBox>(key);
  if (!choice) return;
  // A lookup box keeps a selected id beside its visible option. When the text matches no option,
  // the id is cleared first, so it does not go on naming a row that is no longer picked.
  if (auto* lookup = dynamic_cast<tirsane::LookupBox*>(choice.get())) {
    const auto& items = lookup->Items();
    if (std::find(items.begin(), items.end(), text) == items.end()) lookup->SetSelectedId(std::nullopt);
    lookup->Sync();
  }
  SelectOption(*choice, text);
}

void TerminalEditorPage::FollowPort() {
  // A time zone already chosen is the person's: only an empty one follows the port.
  if (!ChoiceText("timeZone").empty()) return;
  const auto id = Port()->SelectedId();
  if (!id) return;
  // A port without an entry in timeZones_ leaves the zone empty.
  if (auto zone = timeZones_.find(*id); zone != timeZones_.end()) Pick("timeZone", zone->second);
}

// Finishes the reads before it touches a control, so a read that throws leaves the form as it was.
// Contacts are read if the terminal has an operator, and the phone if it has a gate contact.
base::Task<> TerminalEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto readingOperators = service_->OperatorChoicesAsync(cancellation);
  const base::wire::RecordList<OrganizationSummary> operators = co_await std::move(readingOperators);
  auto readingPorts = service_->PortChoicesAsync(cancellation);
  const base::wire::RecordList<haulvane::Place> ports = co_await std::move(readingPorts);
  base::wire::RecordList<ContactChoice> contacts;
  if (terminal_ && !base::wire::TextOf(terminal_->OperatorOrganizationId).empty()) {
    auto readingContacts = service_->GateContactChoicesAsync(terminal_->OperatorOrganizationId, cancellation);
    contacts = co_await std::move(readingContacts);
  }
  std::string phone;
  if (terminal_ && !base::wire::TextOf(terminal_->GateContactId).empty()) {
    auto readingPhone = service_->GatePhoneAsync(terminal_->GateContactId, cancellation);
    const base::wire::NullableText answer = co_await std::move(readingPhone);
    phone = base::wire::TextOf(answer);
  }
  // The reads may resume on another thread; from here on controls and fields are changed, which
  // belongs on the draw thread.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  std::optional<OrganizationSummary> operatorFound;
  {
    // Setting rows and selections below would otherwise start the follow-up reads and let the port
    // choose a time zone for a stored terminal.
    TerminalFilling filling(filling_);
    std::vector<tirsane::LookupBox::Row> rows;
    const std::string& operatorId =
        terminal_ ? base::wire::TextOf(terminal_->OperatorOrganizationId) : std::string();
    if (operators)
      for (const auto& organization : *operators) {
        if (!organization) continue;
        const std::string& id = base::wire::TextOf(organization->Id);
        // Remembers the terminal's own operator, whose status goes into the header at the end. The
        // first match is kept.
        if (!operatorFound && !operatorId.empty() && id == operatorId) operatorFound = organization;
        rows.push_back(Row(id, {{"name", base::wire::TextOf(organization->Name)}}));
      }
    SetRows(*Operator(), std::move(rows));
    // The vector was just moved from and its content is unspecified, so it is cleared before it
    // collects the ports.
    rows.clear();
    // emplace does not overwrite, so without this a second load would keep the time zones of the
    // first.
    timeZones_.clear();
    if (ports)
      for (const auto& place : *ports) {
        if (!place) continue;
        const std::string& locode = base::wire::TextOf(place->Locode);
        rows.push_back(Row(locode, {{"locode", locode}, {"name", base::wire::TextOf(place->Name)}}));
        // A locode listed twice keeps the time zone of its first port, so the editor still opens.
        timeZones_.emplace(locode, base::wire::TextOf(place->TimeZone));
      }
    SetRows(*Port(), std::move(rows));
    SetRows(*GateContact(), TerminalContactRows(contacts));
    // Comes after the three SetRows calls, because Fill selects port, operator and contact by ids
    // that must already be among the rows. The callback holds phone by reference, so it has to run
    // while this coroutine is alive.
    Form()->Frame()->LoadRecord([this, &phone] {
      CheckDrawThread();
      Fill(terminal_, phone);
    });
  }
  // A new terminal keeps its "New" header. Without a match for the operator, the header from the
  // constructor stays.
  if (!isNew_ && operatorFound)
    ShowHeader(base::wire::TextOf(terminal_->Name), base::EnumToString(operatorFound->Status));
}

// Does not raise filling_ itself; LoadAsync holds it around the call. Without that, the selections
// made here would set off the handlers.
void TerminalEditorPage::Fill(const std::optional<Terminal>& terminal, const std::string& phone) {
  CheckDrawThread();
  const Terminal shown = terminal.value_or(Terminal{});
  Text("name")->SetText(base::wire::TextOf(shown.Name));
  Text("firms")->SetText(base::wire::TextOf(shown.Firms));
  Text("gate")->SetText(base::wire::TextOf(shown.Gate));
  auto kind = Choice("kind");
  // Added whatever the terminal's kind, since Read recognises this text as a kind of its own.
  TerminalKeepOption(*kind, "CFS");
  Pick("kind", terminal ? TerminalFacts::KindLabel(shown.Kind) : std::string("Marine"));
  // The stored values join the options before they are picked. Otherwise an unlisted value would
  // select nothing, and Read would send it back empty.
  TerminalKeepOption(*Choice("appt"), base::wire::TextOf(shown.AppointmentSystem));
  TerminalKeepOption(*Choice("pool"), base::wire::TextOf(shown.ChassisPool));
  TerminalKeepOption(*Choice("timeZone"), base::wire::TextOf(shown.TimeZone));
  Pick("appt", base::wire::TextOf(shown.AppointmentSystem));
  Pick("pool", base::wire::TextOf(shown.ChassisPool));
  // Three states: unset selects nothing, true "Yes" and false "No". Read turns them back the same
  // way, so an unset value is not saved as false.
  Pick("dual", !shown.DualTransactions ? std::string() : *shown.DualTransactions ? "Yes" : "No");
  Pick("timeZone", base::wire::TextOf(shown.TimeZone));
  SetLookup(*Port(), shown.PortLocode);
  const std::string& smdg = base::wire::TextOf(shown.Smdg);
  // The hand-entered wording is for display. Read takes the code from terminal_, so this text does
  // not end up in the record.
  Smdg()->SetText(smdg.empty() ? std::string("\u2014 (entered by hand)") : smdg);
  const bool fromCatalogue = !base::wire::TextOf(shown.CatalogueId).empty();
  // Set for both cases rather than just disabled, so filling in a hand-entered terminal after a
  // catalogue one opens the fields again.
  Text("name")->SetIsEnabled(!fromCatalogue);
  Port()->SetIsEnabled(!fromCatalogue);
  SetLookup(*Operator(), shown.OperatorOrganizationId);
  SetLookup(*GateContact(), shown.GateContactId);
  // Written from the argument, because the contact handler that would fetch the phone is held off
  // while LoadAsync fills the form.
  ReadOnlyField("Phone")->SetText(phone);
}

Terminal TerminalEditorPage::Read() {
  CheckDrawThread();
  Terminal read;
  read.Id = terminal_ ? base::wire::TextOf(terminal_->Id) : std::string();
  read.Name = Text("name")->Text();
  read.Firms = Text("firms")->Text();
  read.Gate = Text("gate")->Text();
  read.OperatorOrganizationId = SelectedIdOf(Operator().get());
  read.PortLocode = SelectedIdOf(Port().get());
  const std::string kind = ChoiceText("kind");
  // Text that matches none of the three, including no selection, becomes Marine, the same kind
  // Fill picks when there is no terminal.
  read.Kind = kind == "Rail ramp" ? TerminalKind::RailRamp
              : kind == "Depot"   ? TerminalKind::Depot
              : kind == "CFS"     ? TerminalKind::Cfs
                                  : TerminalKind::Marine;
  read.AppointmentSystem = ChoiceText("appt");
  read.ChassisPool = ChoiceText("pool");
  read.TimeZone = ChoiceText("timeZone");
  const std::string dual = ChoiceText("dual");
  // With neither option selected the field keeps its unset default.
  if (dual == "Yes") read.DualTransactions = true;
  if (dual == "No") read.DualTransactions = false;
  auto contact = GateContact();
  // A disabled contact box counts as no contact, even if it still holds an id.
  read.GateContactId = contact->IsEnabled() ? SelectedIdOf(contact.get()) : std::string();
  if (terminal_) {
    // What the catalogue gave travels back as it came.
    read.CatalogueId = terminal_->CatalogueId;
    read.Smdg = terminal_->Smdg;
    read.Address = terminal_->Address;
    read.Latitude = terminal_->Latitude;
    read.Longitude = terminal_->Longitude;
  }
  return read;
}

base::Task<> TerminalEditorPage::OperatorChangedAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto reading = service_->GateContactChoicesAsync(SelectedIdOf(Operator().get()), cancellation);
  const base::wire::RecordList<ContactChoice> contacts = co_await std::move(reading);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  auto contact = GateContact();
  // Taken after the read, so it is the contact selected now and not the one from when the operator
  // changed.
  const std::optional<std::string> chosen = contact->SelectedId();
  bool kept = false;
  // The contact stays if the new operator's list has it too: with "c7" chosen and a list of "c1"
  // and "c7", kept becomes true. A missing list keeps nothing.
  if (contacts && chosen)
    for (const auto& choice : *contacts) kept = kept || (choice && base::wire::TextOf(choice->Id) == *chosen);
  {
    TerminalFilling filling(filling_);
    SetRows(*contact, TerminalContactRows(contacts));
    if (chosen && !kept) {
      // Clears the id and the visible index, so that Read does not send a contact of the former
      // operator.
      contact->SetSelectedId(std::nullopt);
      contact->Sync();
      contact->SetSelectedIndex(-1);
    }
  }
  // The guard above kept the contact handler from running, so the phone of the dropped contact has
  // to be emptied here.
  if (chosen && !kept) ReadOnlyField("Phone")->SetText(std::string());
}

base::Task<> TerminalEditorPage::ShowPhoneAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  auto reading = service_->GatePhoneAsync(SelectedIdOf(GateContact().get()), cancellation);
  const base::wire::NullableText phone = co_await std::move(reading);
  // Back to the draw thread before the text is written, since the read may resume elsewhere.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  ReadOnlyField("Phone")->SetText(base::wire::TextOf(phone));
}

base::Task<EditorPage::SaveAnswer> TerminalEditorPage::SendAsync(base::CancellationToken cancellation) {
  // Read runs before the first wait, so the record sent is the form as it stood when saving began.
  auto saving = commands_->SaveAsync(Read(), cancellation);
  const std::optional<TerminalSaved> saved = co_await std::move(saving);
  // Three outcomes: stored gives true, an answer that was not stored gives false with its refusal,
  // and no answer gives false without a reason. An exception from the command passes through to
  // the caller.
  if (saved && saved->Stored()) co_return SaveAnswer{true, std::nullopt};
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

}  // namespace modules::haulvane
