/*
 * Builds the form in the constructor, fills it in LoadAsync and sends it to the store in
 * SaveAsync. The two methods share links_: a save sends back those loaded links whose rows are
 * still on the tab, so for an existing person LoadAsync has to finish before the first save.
 * Button presses leave the page as Closed with false or as a save task through Working, and a
 * successful save raises Saved and then Closed with true. After a store call the code returns
 * through OnFrame before it touches controls or page state.
 */
#include "modules/accounting/screens/parties/ContactEditorPage.h"

#include <algorithm>
#include <exception>

#include "base/Exceptions.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/RecordFormContract.h"
#include "markup/frames/CollectionTab.h"
#include "markup/frames/RecordForm.h"
#include "markup/frames/RecordFormFrame.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IContactCommands.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/screens/AccountingContracts.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/TabControl.h"
#include "tirsane/controls/TextBox.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

constexpr const char* ContactForm = "contacts.form.json";
// Has to match the tab's name in the form contract; OrganizationsOf throws when it does not.
constexpr const char* OrganizationsTab = "Organizations";

std::string Or(const std::optional<std::string>& text) {
  return text.value_or(std::string());
}

// Gives a new person empty text instead of unset values in these four fields. Title and Mobile are
// left alone, since the form takes them as optional text.
Contact NewPerson() {
  Contact person;
  person.Id = "";
  person.Name = "";
  person.Email = "";
  person.Phone = "";
  return person;
}

}  // namespace

ContactEditorPage::ContactEditorPage(std::shared_ptr<IContactQueries> service,
                                     std::shared_ptr<IContactCommands> commands,
                                     std::shared_ptr<IAccountingHostServices> host,
                                     std::optional<Contact> contact, std::optional<std::string> tab)
    : service_(std::move(service)),
      commands_(std::move(commands)),
      host_(std::move(host)),
      contact_(std::move(contact)) {
  // The arguments have been moved from by now, so the checks read the members. They come before
  // the form is built, so a missing service is reported first.
  if (!service_) throw base::ArgumentNullException("service");
  if (!commands_) throw base::ArgumentNullException("commands");
  if (!host_) throw base::ArgumentNullException("host");
  auto contract = std::make_shared<const markup::RecordFormContract>(
      markup::RecordFormContract::Parse(AccountingContracts::Carried().Read(ContactForm)));
  // The second argument is true when no contact was passed, which marks the record as new.
  form_ = markup::RecordForm::Build(contract, !contact_);
  const auto& frame = form_->Frame();
  frame->SetNoun("contact");
  frame->ShowHeader(contact_ ? Or(contact_->Name) : std::string("New contact"), contract->Subline(),
                    contact_ ? "Active" : "New");

  auto organizations = Organizations();
  // Answers for the organizationName column only and returns no value for other columns. A line
  // without that key yields empty text, so a row {organizationId: "7"} shows a blank name.
  organizations->Derive = [](const markup::CollectionTab::Line& line, std::int32_t,
                             const markup::RecordFormCollectionColumn& column) -> std::optional<std::string> {
    if (column.Key != "organizationName") return std::nullopt;
    auto found = line.find("organizationName");
    return found == line.end() ? std::string() : Or(found->second);
  };
  // Rows are not text fields, so a removed row has to prompt the Save button's refresh explicitly.
  subscriptions_.push_back(organizations->Changed.SubscribeScoped([this] { form_->RefreshSave(); }));
  subscriptions_.push_back(organizations->ActRequested.SubscribeScoped([this](const std::string& act,
                                                                              std::int32_t) {
    if (act != "link") return;
    host_->Notify(
        "Linking an organization from here arrives. Link people from the organization's editor meanwhile.",
        0);
  }));
  subscriptions_.push_back(frame->CancelRequested.SubscribeScoped([this] { Closed.Invoke(false); }));
  subscriptions_.push_back(frame->BackRequested.SubscribeScoped([this] { Closed.Invoke(false); }));
  subscriptions_.push_back(frame->SaveRequested.SubscribeScoped([this] {
    // A second press while the store answers would store the person twice.
    if (saving_) return;
    // SaveAsync rethrows a store failure into this task, so whoever listens to Working is the one
    // who learns of it.
    Working.Invoke(SaveAsync());
  }));
  if (tab) {
    const std::vector<std::string> labels = frame->TabLabels();
    const auto found = std::find(labels.begin(), labels.end(), *tab);
    // An unknown label falls back to the first tab: with labels {"Details", "Organizations"},
    // "Organizations" selects 1 and "Notes" selects 0.
    frame->Tabs()->SetSelectedIndex(found == labels.end() ? 0 : static_cast<int>(found - labels.begin()));
  }

  // A single star row and column with no spacing let the form's root fill the page.
  SetRows({tirsane::GridLength::Star(1)});
  SetColumns({tirsane::GridLength::Star(1)});
  SetRowSpacing(0);
  SetColumnSpacing(0);
  Add(frame->Frame()->Root(), 0, 0);
}

ContactEditorPage::~ContactEditorPage() = default;

std::shared_ptr<tirsane::TextBox> ContactEditorPage::TextOf(const markup::RecordForm& form,
                                                            const std::string& key) {
  auto box = form.Field<tirsane::TextBox>(key);
  // Turning a null box into an exception that names the key lets callers use the result without a
  // check of their own.
  if (!box) throw base::InvalidOperationException("contacts.form.json has no text field '" + key + "'.");
  return box;
}

std::shared_ptr<markup::CollectionTab> ContactEditorPage::OrganizationsOf(const markup::RecordForm& form) {
  auto tab = form.Collection(OrganizationsTab);
  if (!tab) throw base::InvalidOperationException("contacts.form.json has no 'Organizations' tab.");
  return tab;
}

std::shared_ptr<tirsane::TextBox> ContactEditorPage::Text(const std::string& key) const {
  return TextOf(*form_, key);
}

std::shared_ptr<markup::CollectionTab> ContactEditorPage::Organizations() const {
  return OrganizationsOf(*form_);
}

// SaveAsync finds the link again by organizationId, and the Derive callback reads
// organizationName, so these keys must stay in step with both. A line holds text only, hence
// "true" and "false" for the flag.
ContactEditorPage::Line ContactEditorPage::Row(const ContactLink& link) {
  return {{"organizationId", Or(link.OrganizationId)},
          {"organizationName", Or(link.OrganizationName)},
          {"role", Or(link.Role)},
          {"isPrimary", link.IsPrimary ? "true" : "false"}};
}

base::Task<> ContactEditorPage::LoadAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // Gathered in a local and moved to links_ only once the read has succeeded and the frame thread
  // is reached. A failed read therefore leaves the page as it was.
  std::vector<ContactLink> links;
  if (contact_) {
    auto opening = service_->OpenAsync(contact_->Id, std::move(cancellation));
    const std::optional<ContactDetail> detail = co_await std::move(opening);
    // Only the links are taken from this read; the text fields are filled from the contact given
    // to the constructor. A null list counts as no links, and empty entries are dropped.
    if (detail && detail->Links)
      for (const auto& link : *detail->Links)
        if (link) links.push_back(*link);
  }
  co_await OnFrame(dispatcher_);
  links_ = std::move(links);
  // Filling inside LoadRecord keeps these SetText calls from counting as the user's edits.
  form_->Frame()->LoadRecord([this] {
    CheckDrawThread();
    const Contact person = contact_.value_or(NewPerson());
    Text("name")->SetText(Or(person.Name));
    Text("title")->SetText(person.Title);
    Text("email")->SetText(Or(person.Email));
    Text("phone")->SetText(Or(person.Phone));
    Text("mobile")->SetText(person.Mobile);
    std::vector<markup::CollectionTab::Line> rows;
    for (const ContactLink& link : links_) rows.push_back(Row(link));
    Organizations()->Show(&rows);
  });
}

base::Task<> ContactEditorPage::SaveAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // The button handler tests this too, but SaveAsync is public and can be called directly. The
  // flag is set before the first await, so a second call cannot slip in between.
  if (saving_) co_return;
  saving_ = true;
  // Only links loaded from the store go back: a row that matches none is left out, and a removed row
  // unlinks its organization.
  auto kept = std::make_shared<std::vector<std::optional<ContactLink>>>();
  // A row only tells which link to keep; the loaded link itself is sent. With links A, B and C
  // loaded and row B removed, kept holds A and C.
  for (const auto& row : Organizations()->Values()) {
    const auto id = row.find("organizationId");
    if (id == row.end() || !id->second) continue;
    const auto link = std::find_if(links_.begin(), links_.end(),
                                   [&](const ContactLink& l) { return l.OrganizationId == id->second; });
    if (link != links_.end()) kept->push_back(*link);
  }
  // Starting from the loaded contact carries along what the form does not show, such as its Id.
  Contact person = contact_.value_or(NewPerson());
  person.Name = Text("name")->Text();
  person.Title = Text("title")->Text();
  person.Email = Text("email")->Text();
  person.Phone = Text("phone")->Text();
  person.Mobile = Text("mobile")->Text();
  std::optional<ContactOutcome> outcome;
  // C++ does not allow co_await in a catch handler, so the exception is kept, the frame thread is
  // reached and saving_ is cleared before it is thrown again. Otherwise one failed save would
  // block later ones.
  std::exception_ptr failure;
  try {
    auto saving = commands_->SaveAsync(person, kept, std::move(cancellation));
    outcome = co_await std::move(saving);
  } catch (...) {
    failure = std::current_exception();
  }
  co_await OnFrame(dispatcher_);
  saving_ = false;
  if (failure) std::rethrow_exception(failure);
  // A refusal raises neither Saved nor Closed, so the typed text and rows stay for another try.
  if (outcome && outcome->Refusal) {
    lastRefusal_ = outcome->Refusal;
    form_->Frame()->ShowFooter(*outcome->Refusal, true);
    co_return;
  }
  lastRefusal_.reset();
  form_->Frame()->MarkSaved();
  // Prefers the contact the store returned, which can carry values the form never had, such as a
  // new Id. Without one, listeners get the person as it was sent.
  const bool stored = outcome && outcome->Saved && outcome->Saved->Contact;
  // Must precede Closed: the PartyEditor handle takes the Id from Saved and ignores a Closed that
  // carries true.
  Saved.Invoke(stored ? *outcome->Saved->Contact : person);
  Closed.Invoke(true);
}

void ContactEditorPage::Layout() {
  // The form adapts to the page's current width first, so the grid then arranges the adapted form.
  form_->Frame()->ApplyWidth(Bounds().Width());
  Grid::Layout();
}

}  // namespace modules::accounting
