/*
 * Lists people in a grid, narrowed by a search text and a segment, and shows the selected person
 * in the blade. RequeryAsync reads the roster and hands it to Show, while a change of selection
 * runs BindDetailAsync, which reads the detail and ends in ShowDetail. Detail reads and archiving
 * are handed to Working as tasks and do not start without a subscriber. Creating, editing, linking
 * and navigating leave as events for the owner to carry out. Archiving does not refill the list,
 * so the owner has to requery to see the change.
 */
#include "modules/accounting/screens/parties/ContactsPage.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "markup/contracts/CarriedContracts.h"
#include "markup/contracts/MainViewContract.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IContactCommands.h"
#include "modules/accounting/contracts/ports/IContactQueries.h"
#include "modules/accounting/screens/AccountingContracts.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

using ContactRows = markup::GridRows<Contact>;

constexpr const char* ContactsEmpty =
    "No contacts yet. New contact adds a person; linking them to an organization makes them one of its "
    "contacts.";

std::string TextOr(const base::wire::NullableText& text) {
  return text.value_or(std::string());
}

}  // namespace

ContactsPage::ContactsPage(std::shared_ptr<IContactQueries> queries,
                           std::shared_ptr<IContactCommands> commands,
                           std::shared_ptr<IAccountingHostServices> host)
    : SearchGridOf({"All", "Active", "Archived"}, "Search people\u2026"),
      queries_(std::move(queries)),
      commands_(std::move(commands)),
      host_(std::move(host)) {
  // ArchiveAsync uses commands_ without a test, so it is required here. BindDetailAsync and
  // ArchiveAsync check queries_ and host_ for themselves.
  if (!commands_) throw base::ArgumentNullException("commands");
  BuildColumns();
  OnSelection([this] {
    // The argument is evaluated before Invoke runs, so without this test a read would start whose
    // task nobody holds.
    if (Working.HasSubscribers()) Working.Invoke(BindDetailAsync());
  });
  markup::ListHeader::Draw(frame_.get(), &View(), {});
  Route([this] { CreateRequested.Invoke(); }, [this](const std::string& name) { OnAction(name); });
  // The text that arrives is the one ShowDetail put into the link as its second part, the
  // organization's id.
  subscriptions_.push_back(frame_->LinkInvoked.SubscribeScoped([this](const std::string& organizationId) {
    NavigationRequested.Invoke(
        AccountingDestination{.Module = AccountingModuleId::Organizations, .Id = organizationId});
  }));

  // Puts the blade into its no-selection state before the first row is chosen.
  ShowDetail(std::nullopt);
}

ContactsPage::~ContactsPage() = default;

const markup::MainViewContract& ContactsPage::View() {
  // Parsed on the first call and then shared by all pages of this class. C++ makes this
  // initialization thread-safe, and if parsing throws, the next call tries again.
  static const markup::MainViewContract view =
      markup::MainViewContract::Parse(AccountingContracts::Carried().Read("contacts.view.json"));
  return view;
}

void ContactsPage::BuildColumns() {
  using tirsane::GridLength;
  using tirsane::GridUnitType;
  // Name and Email take their widths from the view contract, so it has to know these two keys. The
  // other two columns have fixed pixel widths.
  ContactRows::Add(*grid_, "name", "Name", ContactRows::WidthIn(View(), "name"),
                   [](const Contact& c) { return TextOr(c.Name); });
  ContactRows::Add(*grid_, "email", "Email", ContactRows::WidthIn(View(), "email"),
                   [](const Contact& c) { return TextOr(c.Email); });
  ContactRows::Add(*grid_, "phone", "Phone", GridLength{130, GridUnitType::Pixel},
                   [](const Contact& c) { return TextOr(c.Phone); });
  // This count comes with the roster row, whereas the blade counts the links of the detail it has
  // read, so the two can differ between reads.
  ContactRows::Add(*grid_, "actsFor", "Acts for", GridLength{90, GridUnitType::Pixel},
                   [](const Contact& c) { return std::to_string(c.ActsForCount); });
}

PartyShown ContactsPage::Shown() const {
  // The chosen segment decides both what RequeryAsync asks for and which sentence Show uses for an
  // empty list.
  return SegmentAs<PartyShown>(2);
}

base::Task<> ContactsPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // The search text and segment are captured when the call is made, so typing during the read does
  // not alter it. The first callback starts the read and the second receives its rows; both check
  // that they run on the drawing thread.
  return Requery(
      queries_,
      [this, query = Query(), shown = Shown(), cancellation] {
        CheckDrawThread();
        return queries_->RosterAsync(query, shown, cancellation);
      },
      [this](base::wire::RecordList<Contact> rows) {
        CheckDrawThread();
        Show(rows);
      });
}

void ContactsPage::Show(const base::wire::RecordList<Contact>& rows) {
  CheckDrawThread();
  Refill(rows, Plural, [](const Contact& c) { return c.Id; });
  // Stays unset for "All", which has no filter to blame for an empty list.
  std::optional<std::string> filterSentence;
  if (Shown() == PartyShown::Active) filterSentence = "No active contacts.";
  if (Shown() == PartyShown::Archived) filterSentence = "No archived contacts.";
  SayEmpty("contacts", filterSentence, ContactsEmpty, "No contact matches the column filters.");
  // The list itself must not be null here, though single rows may be empty and are skipped. For
  // three people with counts 2, 0 and 0, unlinked is 2 and the foot ends with "2 act for no
  // organization".
  std::int64_t unlinked = 0;
  for (const auto& row : *rows)
    if (row && row->ActsForCount == 0) ++unlinked;
  foot_->SetText(markup::ListFoot::Join(
      {markup::ListFoot::Count(static_cast<std::int64_t>(rows->size()), "person", "people"),
       "nothing on this page is money", std::to_string(unlinked) + " act for no organization"}));
  ShowRead(View().Plural());
}

base::Task<> ContactsPage::BindDetailAsync() {
  CheckDrawThread();
  // A copy taken before the read, so the answer can be compared with the selection at that later
  // moment.
  const std::optional<Contact> selected = Selected();
  if (!selected) {
    ShowDetail(std::nullopt);
    co_return;
  }
  // Without queries_ a finished task with no detail stands in, so the code below needs no second
  // path and the blade ends up empty.
  auto opening =
      queries_ ? queries_->OpenAsync(selected->Id) : base::FromResult(std::optional<ContactDetail>());
  const std::optional<ContactDetail> detail = co_await std::move(opening);
  co_await OnFrame(dispatcher_);
  // A detail that arrives after the person moved on would put one person's links under another's
  // selection: only the person still selected is shown.
  const std::optional<Contact> now = Selected();
  // If A is chosen, then B, and A's answer comes last, now is B and A's detail is dropped. A
  // cleared selection drops it too, as that change has already started its own call to empty the
  // blade.
  if (!now || now->Id != selected->Id) co_return;
  ShowDetail(detail);
}

void ContactsPage::ShowDetail(const std::optional<ContactDetail>& detail) {
  CheckDrawThread();
  // Stored even when empty, so the page does not keep the previous person's detail.
  detail_ = detail;
  if (!detail || !detail->Contact) {
    // The frame keeps what it was last given, so the former person's notice and links have to be
    // cleared explicitly.
    const std::vector<markup::MainViewFrame::Link> noLinks;
    ShowNoSelection(View());
    frame_->ShowNotice(std::nullopt, std::nullopt);
    frame_->ShowLinks(&noLinks);
    return;
  }
  const Contact& contact = *detail->Contact;
  const bool archived = contact.IsArchived;
  const std::size_t linkCount = detail->Links ? detail->Links->size() : 0;
  frame_->ShowBlade(TextOr(contact.Name), archived ? std::optional<std::string>("Archived") : std::nullopt,
                    TextOr(contact.Email) + " \u00B7 " + TextOr(contact.Phone));
  const std::vector<markup::MainViewFrame::Fact> facts = {{"Email", TextOr(contact.Email)},
                                                          {"Phone", TextOr(contact.Phone)},
                                                          {"Acts for", std::to_string(linkCount)},
                                                          {"Status", archived ? "Archived" : "Active"}};
  frame_->ShowSections(&facts);
  std::vector<markup::MainViewFrame::Link> links;
  // The second part is the id that comes back through LinkInvoked when the link is pressed.
  if (detail->Links)
    for (const auto& link : *detail->Links)
      if (link) links.emplace_back(Label(*link), TextOr(link->OrganizationId));
  frame_->ShowLinks(&links);
  // Both branches call ShowNotice, because moving from an archived person to an active one would
  // otherwise leave the old notice standing.
  if (archived)
    frame_->ShowNotice("Archived", "This person is archived. Their links stay as history.",
                       tirsane::InfoBarSeverity::Info);
  else
    frame_->ShowNotice(std::nullopt, std::nullopt);
  // Gives a reason only for an archived person, so a disabled action explains itself and an
  // enabled one carries no text.
  const auto rule = [archived](const char* why) {
    return archived ? std::optional<std::string>(why) : std::nullopt;
  };
  // The first text of each entry is the name OnAction compares against; rename both together or
  // the button does nothing.
  const std::vector<markup::BladeAction> actions = {
      {"edit", "Edit", !archived, rule("An archived person is history; it is not edited."),
       tirsane::IconGlyph::Edit},
      {"link", "Link to organization", !archived, rule("An archived person is history; it is not linked."),
       tirsane::IconGlyph::Plus},
      {"archive", "Archive", !archived, rule("Already archived."), tirsane::IconGlyph::Archive}};
  frame_->ShowActions(&actions);
}

void ContactsPage::OnAction(const std::string& name) {
  // Acts on the row selected at this moment, not on detail_, which may still belong to an earlier
  // selection while a read is under way.
  const std::optional<Contact> selected = Selected();
  if (!selected) return;
  if (name == "edit")
    EditRequested.Invoke(*selected);
  else if (name == "link")
    LinkRequested.Invoke(*selected);
  else if (name == "archive" && !selected->IsArchived && Working.HasSubscribers())
    Working.Invoke(ArchiveAsync(*selected));
}

// Takes the contact by value, so the coroutine owns a copy that outlives OnAction's local variable
// across the awaits.
base::Task<> ContactsPage::ArchiveAsync(Contact contact) {
  CheckDrawThread();
  // Without a host nobody can be asked, so nothing is archived.
  if (!host_) co_return;
  const std::string name = TextOr(contact.Name);
  auto asking = host_->ConfirmAsync("Archive this person?", name + "'s links stay as history.", "Archive");
  const bool confirmed = co_await std::move(asking);
  if (!confirmed) co_return;
  // If this fails, the exception ends the task handed to Working and the success notice below is
  // never shown.
  auto archiving = commands_->ArchiveAsync(contact.Id);
  co_await std::move(archiving);
  // The host shows notices on the frame thread only.
  co_await OnFrame(dispatcher_);
  host_->Notify(name + " archived \u2014 links kept.", 1);
}

std::string ContactsPage::Label(const ContactLink& link) {
  // Gives, for example, "North Club · Treasurer · primary", or "North Club · Treasurer" for a link
  // that is not primary. A missing name or role becomes empty text and its separator stays.
  return TextOr(link.OrganizationName) + " \u00B7 " + TextOr(link.Role) +
         (link.IsPrimary ? " \u00B7 primary" : "");
}

std::string ContactsPage::Plural(std::int64_t count) {
  // Show's foot strip uses the same pair of words, so change them together.
  return markup::ListFoot::Count(count, "person", "people");
}

}  // namespace modules::accounting
