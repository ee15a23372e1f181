/*
 * Loads, shows, reads back and saves the form for one driver. LoadAsync fetches the choices and
 * the contact first, then moves to the draw thread and writes lookups and fields with filling_
 * raised, so that the selection handlers stay quiet. Later picks go through Working into
 * OrganizationChangedAsync or ShowContactAsync. A typed organisation name waits in pendingName_
 * while the lookup holds the placeholder id NewOrganization::Id, and Read turns that pair into the
 * draft. When a save is refused but created the organisation, SendAsync keeps its id in createdId_
 * and OnRefused puts it in place of the placeholder.
 */
#include "modules/haulvane/screens/parties/DriverEditorPage.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "markup/contracts/RecordFormOptions.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/haulvane/contracts/drivers/DriverRules.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/ports/IDriverCommands.h"
#include "modules/haulvane/contracts/ports/IDriverQueries.h"
#include "modules/haulvane/screens/parties/NewOrganization.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/Dialog.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

constexpr const char* kDriverEditorDash = "\u2014";

// Sets the flag for a scope and clears it however the scope ends.
class DriverFilling {
 public:
  // The destructor writes false, not the earlier value, so these scopes must not be nested: the
  // inner one would lower the flag for the rest of the outer one.
  explicit DriverFilling(bool& flag) : flag_(flag) { flag_ = true; }
  ~DriverFilling() { flag_ = false; }
  DriverFilling(const DriverFilling&) = delete;
  DriverFilling& operator=(const DriverFilling&) = delete;

 private:
  bool& flag_;
};

// Text of spaces only counts as no value and gives the dash; other text is returned untrimmed.
std::string DriverReachText(const base::wire::NullableText& value) {
  const std::string& text = base::wire::TextOf(value);
  return base::IsBlank(text) ? std::string(kDriverEditorDash) : text;
}

// An absent list gives no rows and null entries are skipped. The contact's id becomes the row's
// id, which is what SelectedId is later compared with.
std::vector<tirsane::LookupBox::Row> DriverContactRows(const base::wire::RecordList<ContactChoice>& choices) {
  std::vector<tirsane::LookupBox::Row> rows;
  if (choices)
    for (const auto& choice : *choices)
      if (choice)
        rows.push_back(EditorPage::Row(
            base::wire::TextOf(choice->Id),
            {{"name", base::wire::TextOf(choice->Name)}, {"title", base::wire::TextOf(choice->Title)}}));
  return rows;
}

}  // namespace

// The base is initialised before the members, so both null tests and !row look at the parameters
// before the moves take their contents. The body has to use row_ for the same reason.
DriverEditorPage::DriverEditorPage(std::shared_ptr<IDriverQueries> service, std::optional<DriverRow> row,
                                   bool subcontract, std::shared_ptr<IDriverCommands> commands)
    : EditorPage({commands != nullptr, "commands", "writes go through IDriverCommands", service != nullptr},
                 "drivers.form.json", "driver", !row),
      service_(std::move(service)),
      commands_(std::move(commands)),
      row_(std::move(row)),
      subcontract_(subcontract) {
  if (row_)
    ShowHeader(row_->RegisteredName(),
               row_->Organization ? base::EnumToString(row_->Organization->Status) : "Not in Accounting");
  else
    ShowHeader("New driver", "New");
  subscriptions_.push_back(
      Form()->AddRequested.SubscribeScoped([this](const std::string& key, const markup::RecordFormAdd& add) {
        if (key == "organizationId") AskNewOrganization(&add);
      }));
  // The filling_ test keeps the page's own writes from starting a reload. The task is made just
  // when Working has a subscriber to take it over.
  subscriptions_.push_back(Organization()->SelectionChanged.SubscribeScoped([this](int) {
    if (!filling_ && Working.HasSubscribers()) Working.Invoke(OrganizationChangedAsync());
  }));
  subscriptions_.push_back(Contact()->SelectionChanged.SubscribeScoped([this](int) {
    if (!filling_ && Working.HasSubscribers()) Working.Invoke(ShowContactAsync());
  }));
}

DriverEditorPage::~DriverEditorPage() = default;

std::shared_ptr<tirsane::DatePicker> DriverEditorPage::InsuranceExpiry() const {
  return Form()->Field<tirsane::DatePicker>("insuranceExpiry");
}

base::Task<> DriverEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // A row can exist without a driver record. The id is then null, the contact choices are not
  // asked for and that lookup gets no rows.
  const base::wire::NullableText editing = row_ && row_->Driver ? row_->Driver->OrganizationId : std::nullopt;
  auto readingOrganizations = service_->OrganizationChoicesAsync(editing, cancellation);
  const base::wire::RecordList<OrganizationSummary> organizations = co_await std::move(readingOrganizations);
  base::wire::RecordList<ContactChoice> contacts;
  if (editing) {
    auto readingContacts = service_->ContactChoicesAsync(editing, cancellation);
    contacts = co_await std::move(readingContacts);
  }
  auto readingPlaces = service_->PlaceChoicesAsync(cancellation);
  const base::wire::RecordList<haulvane::Place> places = co_await std::move(readingPlaces);
  std::optional<ContactSummary> contact;
  // For a new driver nothing is read, so contact stays empty and ShowReach puts dashes in the
  // reach fields.
  if (row_) {
    auto readingContact = service_->ContactAsync(
        row_->Driver ? row_->Driver->ContactId : base::wire::NullableText(), cancellation);
    contact = co_await std::move(readingContact);
  }
  // The reads may resume on another thread, so no control is touched until this switch; Fill
  // checks the thread again.
  co_await tirsane::FrameSwitchAwaitable(Ui());
  {
    // The flag covers the writes below, none of which waits. Held across a co_await it would also
    // swallow picks made by the user in the meantime.
    DriverFilling filling(filling_);
    std::vector<tirsane::LookupBox::Row> rows;
    if (organizations)
      for (const auto& organization : *organizations)
        if (organization)
          rows.push_back(Row(base::wire::TextOf(organization->Id),
                             {{"registeredName", base::wire::TextOf(organization->Name)}}));
    SetRows(*Organization(), std::move(rows));
    SetRows(*Contact(), DriverContactRows(contacts));
    // The vector was moved from, which leaves its content unspecified; clearing it gives a known
    // empty start for the places.
    rows.clear();
    if (places)
      for (const auto& place : *places)
        if (place) {
          // The locode is both the row's id and a visible column, as Fill selects the domicile by
          // the driver's DomicileLocode.
          const std::string& locode = base::wire::TextOf(place->Locode);
          rows.push_back(Row(locode, {{"locode", locode}, {"name", base::wire::TextOf(place->Name)}}));
        }
    SetRows(*Domicile(), std::move(rows));
    // The rows are already in place here, since Fill selects among them by id. The callback holds
    // contact by reference, so it must not be kept beyond this function.
    Form()->Frame()->LoadRecord([this, &contact] {
      CheckDrawThread();
      Fill(contact);
    });
  }
  if (subcontract_) {
    // After the load marked the form clean, so the change counts as the one edit to save.
    SelectOption(*Subcontracted(), Subcontractor);
    // The tab is found by its label, so a form with other wording simply stays on the tab it
    // opened with.
    const auto labels = Form()->Frame()->TabLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (labels[i] == "Subcontractor") Form()->Frame()->Tabs()->SetSelectedIndex(static_cast<int>(i));
  }
  Form()->RefreshSave();
}

// Writes its fields even without a driver: text becomes empty, the engagement becomes Payroll and
// the expiry is cleared, so nothing from an earlier fill remains.
void DriverEditorPage::Fill(const std::optional<ContactSummary>& contact) {
  CheckDrawThread();
  const std::optional<HaulvaneDriver> driver = row_ ? row_->Driver : std::nullopt;
  // Takes a pointer to a member so that the text fields share one rule: without a driver the
  // result is an empty string, else the member's text.
  const auto text = [&driver](base::wire::NullableText HaulvaneDriver::*member) {
    return driver ? base::wire::TextOf((*driver).*member) : std::string();
  };
  SetLookup(*Organization(), driver ? driver->OrganizationId : base::wire::NullableText());
  Text("first")->SetText(text(&HaulvaneDriver::First));
  Text("last")->SetText(text(&HaulvaneDriver::Last));
  Text("name")->SetText(text(&HaulvaneDriver::TradingName));
  Text("cdl")->SetText(text(&HaulvaneDriver::Cdl));
  Text("twic")->SetText(text(&HaulvaneDriver::Twic));
  SelectOption(*Endorsements(), text(&HaulvaneDriver::Endorsements));
  SetLookup(*Domicile(), text(&HaulvaneDriver::DomicileLocode));
  Text("cap")->SetText(driver && driver->TripsPerDay ? base::Format(*driver->TripsPerDay) : std::string());
  SetLookup(*Contact(), text(&HaulvaneDriver::ContactId));
  ShowReach(contact);
  // Read compares the selected item with the same Subcontractor constant, so the form's option
  // texts and these constants have to change together.
  SelectOption(*Subcontracted(), driver && driver->Subcontracted ? Subcontractor : Payroll);
  // The tax id belongs to the organisation and is for display; Read does not send it.
  ReadOnlyField("Tax ID")->SetText(row_ && row_->Organization ? DriverReachText(row_->Organization->TaxId)
                                                              : std::string(kDriverEditorDash));
  Text("settle")->SetText(text(&HaulvaneDriver::Settlement));
  Text("insurer")->SetText(text(&HaulvaneDriver::Insurer));
  if (auto expiry = InsuranceExpiry())
    expiry->SetSelectedDate(driver && driver->InsuranceExpiry
                                ? std::optional(driver->InsuranceExpiry->ToYearMonthDay())
                                : std::nullopt);
}

// A contact with a blank phone or email shows the same dash as no contact at all.
void DriverEditorPage::ShowReach(const std::optional<ContactSummary>& contact) {
  CheckDrawThread();
  ReadOnlyField("Phone")->SetText(contact ? DriverReachText(contact->Phone) : std::string(kDriverEditorDash));
  ReadOnlyField("Email")->SetText(contact ? DriverReachText(contact->Email) : std::string(kDriverEditorDash));
  // Accounting keeps no mobile number for a contact yet.
  ReadOnlyField("Mobile")->SetText(kDriverEditorDash);
}

std::shared_ptr<tirsane::Dialog> DriverEditorPage::AskNewOrganization(const markup::RecordFormAdd* add) {
  CheckDrawThread();
  if (add == nullptr) throw base::ArgumentNullException("add");
  // Uses the names as they stand in the boxes now, including edits not saved yet.
  const std::string prefill = DriverRules::PrefillName(Text("first")->Text(), Text("last")->Text());
  dialog_ = NewOrganization::Ask(*add, "Full name", prefill, [this](const std::string& name) {
    CheckDrawThread();
    PickNewOrganization(name);
  });
  // The closing callback compares against this pointer, so a dialog that closes after another was
  // opened does not clear the newer one from dialog_. Without a scene the dialog is still kept and
  // returned, but not shown.
  tirsane::Dialog* shown = dialog_.get();
  if (auto* scene = Scene())
    scene->ShowDialog(dialog_, [this, shown] {
      CheckDrawThread();
      if (dialog_.get() == shown) dialog_.reset();
    });
  return dialog_;
}

void DriverEditorPage::PickNewOrganization(const std::string& name) {
  CheckDrawThread();
  const std::string trimmed = base::Trim(name);
  // A name of spaces only ends here and leaves the current selection and any earlier pending name
  // untouched.
  if (trimmed.empty()) return;
  // The name is kept apart from the lookup because the selected id is just the placeholder; Read
  // needs both to send a new organisation.
  pendingName_ = trimmed;
  // The selection change that follows reloads the contacts, as for any organisation picked.
  NewOrganization::Put(*Organization(), trimmed);
  Form()->RefreshSave();
}

base::Task<> DriverEditorPage::OrganizationChangedAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const std::optional<std::string> selected = Organization()->SelectedId();
  std::string id = selected.value_or(std::string());
  // The placeholder is no real id, so the service is asked with an empty one, the same as when
  // nothing is selected.
  if (id == NewOrganization::Id) id.clear();
  // An empty selection also differs from the placeholder, so clearing the lookup drops the typed
  // name just as picking an existing organisation does.
  if (selected != NewOrganization::Id) pendingName_.reset();
  auto readingContacts = service_->ContactChoicesAsync(id, cancellation);
  const base::wire::RecordList<ContactChoice> contacts = co_await std::move(readingContacts);
  auto readingOrganization = service_->OrganizationAsync(id, cancellation);
  const std::optional<OrganizationSummary> organization = co_await std::move(readingOrganization);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  auto contact = Contact();
  // Read after the waits, so a contact picked while the reads were running is the one that is
  // checked against the new list.
  const std::optional<std::string> chosen = contact->SelectedId();
  bool kept = false;
  // With contact "c2" chosen, a new list of "c1" and "c2" keeps it; a list of "c1" alone, or no
  // list, leaves kept false and the contact is dropped below.
  if (contacts && chosen)
    for (const auto& choice : *contacts) kept = kept || (choice && base::wire::TextOf(choice->Id) == *chosen);
  {
    DriverFilling filling(filling_);
    SetRows(*contact, DriverContactRows(contacts));
    if (chosen && !kept) {
      contact->SetSelectedId(std::nullopt);
      contact->Sync();
      contact->SetSelectedIndex(-1);
    }
  }
  // The raised flag kept the contact's handler silent, so the dropped contact's phone and email
  // must be blanked by hand. A kept contact keeps its reach on screen.
  if (chosen && !kept) ShowReach(std::nullopt);
  ReadOnlyField("Tax ID")->SetText(organization ? DriverReachText(organization->TaxId)
                                                : std::string(kDriverEditorDash));
}

base::Task<> DriverEditorPage::ShowContactAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // The selection is read on the draw thread before the first wait, and the answer is shown after
  // switching back to it.
  auto reading = service_->ContactAsync(SelectedIdOf(Contact().get()), cancellation);
  const std::optional<ContactSummary> contact = co_await std::move(reading);
  co_await tirsane::FrameSwitchAwaitable(Ui());
  ShowReach(contact);
}

DriverDraft DriverEditorPage::Read() {
  CheckDrawThread();
  DriverDraft draft;
  const std::optional<std::string> organization = Organization()->SelectedId();
  // The draft carries an id or a new name, not both: the placeholder gives a null id with
  // pendingName_, a real pick gives its id with no name.
  const bool isNewOrganization = organization == NewOrganization::Id;
  draft.OrganizationId = isNewOrganization ? std::nullopt : organization;
  draft.NewOrganizationName = isNewOrganization ? pendingName_ : std::nullopt;
  draft.First = Text("first")->Text();
  draft.Last = Text("last")->Text();
  draft.TradingName = Text("name")->Text();
  draft.Cdl = Text("cdl")->Text();
  draft.Twic = Text("twic")->Text();
  draft.Endorsements = Endorsements()->SelectedItem().value_or(std::string());
  draft.DomicileLocode = SelectedIdOf(Domicile().get());
  // Passed on as typed, without parsing, so text that is no number reaches the command unchanged.
  draft.TripsPerDay = Text("cap")->Text();
  // No selection compares unequal to the constant and so reads as not subcontracted.
  draft.Subcontracted = Subcontracted()->SelectedItem() == std::optional<std::string>(Subcontractor);
  draft.Settlement = Text("settle")->Text();
  draft.Insurer = Text("insurer")->Text();
  if (auto expiry = InsuranceExpiry(); expiry && expiry->SelectedDate())
    draft.InsuranceExpiry = base::DateOnly::FromYearMonthDay(*expiry->SelectedDate());
  auto contact = Contact();
  // A disabled contact box sends an empty id, even if a selection is still in it.
  draft.ContactId = contact->IsEnabled() ? SelectedIdOf(contact.get()) : std::string();
  // Depends on the row alone: a row without a driver record is still not new.
  draft.IsNew = !row_;
  return draft;
}

base::Task<EditorPage::SaveAnswer> DriverEditorPage::SendAsync(base::CancellationToken cancellation) {
  // Cleared before the save, so that OnRefused acts on what this attempt created and not on an
  // earlier one.
  createdId_.reset();
  auto saving = commands_->SaveAsync(Read(), cancellation);
  const std::optional<DriverSaved> saved = co_await std::move(saving);
  // No answer at all falls through to the last return and counts as not stored, with no refusal
  // text.
  if (saved && saved->Stored()) co_return SaveAnswer{true, std::nullopt};
  if (saved && !base::wire::TextOf(saved->CreatedOrganizationId).empty())
    createdId_ = saved->CreatedOrganizationId;
  co_return SaveAnswer{false, saved ? saved->Refusal : std::nullopt};
}

void DriverEditorPage::OnRefused() {
  // The swap needs the new id as well as the name to show for it; with either absent the form
  // stays as the user left it.
  if (!createdId_ || !pendingName_) return;
  {
    // The swap changes the lookup, and without the flag that change would start a reload of
    // contacts and tax id.
    DriverFilling filling(filling_);
    NewOrganization::Swap(*Organization(), *createdId_, *pendingName_);
  }
  // Cleared after the swap, which still reads both values. From here on the organisation is an
  // ordinary one with an id, no longer a name to create.
  pendingName_.reset();
  createdId_.reset();
}

}  // namespace modules::haulvane
