/*
 * Lists organizations in a searchable grid and shows the selected one in a blade beside it.
 * RequeryAsync reads the roster for the current search text and segment and passes the rows to
 * Show, which refills the grid, the empty message and the footer. A selection leads to BindDetail,
 * which builds the blade from the listed record without another read, and the blade's actions come
 * back by name to OnAction. Editing and navigation leave as events, and archiving is handed out as
 * a task through Working.
 */
#include "modules/accounting/screens/parties/OrganizationsPage.h"

#include <algorithm>

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IOrganizationCommands.h"
#include "modules/accounting/contracts/ports/IOrganizationQueries.h"
#include "modules/accounting/screens/parties/OrganizationEditor.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

using OrganizationRows = markup::GridRows<Organization>;

// Stands in a cell that has nothing to show, which keeps it apart from a balance of zero.
constexpr const char* NoValue = "\u2014";
constexpr const char* Dot = " \u00B7 ";

// Copies the roles that are present, in list order, and gives an empty vector when the list is
// absent. The callers can then loop without null checks, and TermsCell relies on the order being
// kept.
std::vector<PartyRole> RolesOf(const Organization& organization) {
  std::vector<PartyRole> roles;
  if (organization.Roles)
    for (const auto& role : *organization.Roles)
      if (role) roles.push_back(*role);
  return roles;
}

// The separator goes in only before a second or later kind, so two enabled roles give one dot and
// a single role gives none. The result is empty when roles exist but none is enabled.
std::string EnabledKinds(const Organization& organization) {
  std::string kinds;
  for (const PartyRole& role : RolesOf(organization)) {
    if (!role.IsEnabled) continue;
    if (!kinds.empty()) kinds += Dot;
    kinds += base::EnumToString(role.Kind);
  }
  return kinds;
}

// Asks only whether the role exists; IsEnabled plays no part, unlike in Money and EnabledKinds.
bool HasRoleOfKind(const Organization& organization, PartyRoleKind kind) {
  for (const PartyRole& role : RolesOf(organization))
    if (role.Kind == kind) return true;
  return false;
}

}  // namespace

OrganizationsPage::OrganizationsPage(std::shared_ptr<IOrganizationQueries> queries,
                                     std::shared_ptr<IOrganizationCommands> commands,
                                     std::shared_ptr<IAccountingHostServices> host)
    : SearchGridOf({"All", "Active", "Inactive"}, "Search organizations\u2026"),
      queries_(std::move(queries)),
      commands_(std::move(commands)),
      host_(std::move(host)) {
  // ArchiveAsync uses commands_ without a check, so a page lacking it is refused at once. host_
  // may be null and is tested before each use.
  if (!commands_) throw base::ArgumentNullException("commands");
  BuildColumns();
  OnSelection([this] { BindDetail(); });
  markup::ListHeader::Draw(frame_.get(), "Organizations",
                           "Roles carry the money, the organization carries the name.", "New organization",
                           "add");
  // The flag sent with EditorRequested tells the listener whether the record is new: true here
  // with a blank one, false from the edit action with the selected one.
  Route([this] { EditorRequested.Invoke(OrganizationEditor::Blank(), true); },
        [this](const std::string& name) { OnAction(name); });
  // The value of an invoked link is taken as the id of a contact.
  subscriptions_.push_back(frame_->LinkInvoked.SubscribeScoped([this](const std::string& value) {
    NavigationRequested.Invoke(AccountingDestination{.Module = AccountingModuleId::Contacts, .Id = value});
  }));

  // Nothing has been selected yet, so this puts the blade in its no-selection state from the
  // start. Inside a constructor the virtual call resolves to this class's own version.
  BindDetail();
}

OrganizationsPage::~OrganizationsPage() = default;

// Each column pairs a key and a width with a function that makes the cell text from one record, so
// these functions must cope with absent names, roles and terms.
void OrganizationsPage::BuildColumns() {
  using tirsane::GridLength;
  using tirsane::GridUnitType;
  const auto pixels = [](float width) { return GridLength{width, GridUnitType::Pixel}; };
  OrganizationRows::Add(*grid_, "name", "Name", OrganizationRows::KeyWidth(),
                        [](const Organization& o) { return o.Name.value_or(std::string()); });
  OrganizationRows::Add(*grid_, "roles", "Roles", pixels(150), RolesCell);
  OrganizationRows::Add(*grid_, "customer", "Customer", pixels(110),
                        [](const Organization& o) { return Money(o, PartyRoleKind::Customer); });
  OrganizationRows::Add(*grid_, "vendor", "Vendor", pixels(110),
                        [](const Organization& o) { return Money(o, PartyRoleKind::Vendor); });
  OrganizationRows::Add(*grid_, "terms", "Terms", pixels(110), TermsCell);
  OrganizationRows::Add(*grid_, "status", "Status", pixels(90),
                        [](const Organization& o) { return base::EnumToString(o.Status); });
}

// The dash means no role at all; an organization whose roles are all disabled shows an empty cell
// instead.
std::string OrganizationsPage::RolesCell(const Organization& organization) {
  if (RolesOf(organization).empty()) return NoValue;
  return EnabledKinds(organization);
}

// Looks at the first role only, whatever its kind and whether or not it is enabled.
std::string OrganizationsPage::TermsCell(const Organization& organization) {
  const std::vector<PartyRole> roles = RolesOf(organization);
  if (roles.empty() || !roles.front().Terms) return NoValue;
  return *roles.front().Terms;
}

// The role list decides whether a balance is shown, while the amount comes from BalanceFor. An
// enabled role with nothing owing therefore shows a formatted zero, not the dash.
std::string OrganizationsPage::Money(const Organization& organization, PartyRoleKind kind) {
  for (const PartyRole& role : RolesOf(organization))
    if (role.Kind == kind && role.IsEnabled) return base::Format(organization.BalanceFor(kind), "N2");
  return NoValue;
}

std::string OrganizationsPage::Plural(std::int64_t count) {
  return markup::ListFoot::Count(count, "organization", "organizations");
}

// The segment's position stands for the enum value, so the labels given in the constructor must
// keep the order of PartyShown.
PartyShown OrganizationsPage::Shown() const {
  return SegmentAs<PartyShown>(2);
}

base::Task<> OrganizationsPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // The search text and segment are captured by value when the call is made, so later typing does
  // not alter a request already under way. Both callbacks check that they run on the draw thread,
  // since the second one refills the controls.
  return Requery(
      queries_,
      [this, query = Query(), shown = Shown(), cancellation] {
        CheckDrawThread();
        return queries_->RosterAsync(query, shown, cancellation);
      },
      [this](base::wire::RecordList<Organization> rows) {
        CheckDrawThread();
        Show(rows);
      });
}

void OrganizationsPage::Show(const base::wire::RecordList<Organization>& rows) {
  CheckDrawThread();
  // By name: an organization renamed elsewhere is a different row to the person reading the list.
  Refill(rows, Plural, [](const Organization& o) { return o.Name; });
  const auto count = static_cast<std::int64_t>(rows->size());
  // Stays unset under All, where no segment narrows the list.
  std::optional<std::string> filterSentence;
  if (Shown() == PartyShown::Active) filterSentence = "No active organizations.";
  if (Shown() == PartyShown::Archived) filterSentence = "No inactive organizations.";
  SayEmpty("organizations", filterSentence,
           "No organizations yet. New organization adds one, as a customer, a vendor or both.",
           "No organization matches the column filters.");
  // An organization with both roles is counted in both totals, so they need not add up to the
  // number of organizations: three rows, one of them both customer and vendor and the others
  // customers, give 3 customers and 1 vendor. Null rows are passed over here but are part of
  // count.
  std::int64_t customers = 0;
  std::int64_t vendors = 0;
  for (const auto& row : *rows) {
    if (!row) continue;
    if (HasRoleOfKind(*row, PartyRoleKind::Customer)) ++customers;
    if (HasRoleOfKind(*row, PartyRoleKind::Vendor)) ++vendors;
  }
  foot_->SetText(markup::ListFoot::Join({markup::ListFoot::Count(count, "organization", "organizations"),
                                         markup::ListFoot::Count(customers, "customer", "customers"),
                                         markup::ListFoot::Count(vendors, "vendor", "vendors")}));
  ShowRead("Organizations");
}

// Rebuilds the whole blade from the selected record. The notice and links are cleared before the
// selection is tested, so nothing from the previous organization remains on either path.
void OrganizationsPage::BindDetail() {
  CheckDrawThread();
  const std::optional<Organization> selected = Selected();
  const std::vector<markup::MainViewFrame::Link> noLinks;
  frame_->ShowNotice(std::nullopt, std::nullopt);
  frame_->ShowLinks(&noLinks);
  if (!selected) {
    archiveRule_.reset();
    ShowNoSelection("Organizations", "organization");
    return;
  }
  const Organization& organization = *selected;
  // Holds the reason why this organization cannot be archived, or nothing when it can. It both
  // disables the Archive action and travels with it as text.
  archiveRule_ = organization.ArchiveRule();
  const std::vector<PartyRole> roles = RolesOf(organization);
  const std::string status = base::EnumToString(organization.Status);
  frame_->ShowBlade(organization.Name.value_or(std::string()), status,
                    roles.empty() ? std::string("no roles yet") : EnabledKinds(organization));
  // Status comes first, then two facts for each enabled role, so two enabled roles give five
  // facts. Disabled roles are left out, and the "none yet" line appears only when there are no
  // roles whatever.
  std::vector<markup::MainViewFrame::Fact> facts = {{"Status", status}};
  for (const PartyRole& role : roles) {
    if (!role.IsEnabled) continue;
    const std::string kind = base::EnumToString(role.Kind);
    facts.emplace_back(kind, base::EnumToString(role.Status) + Dot + role.Terms.value_or(std::string()));
    facts.emplace_back(kind + " balance", base::Format(role.Balance, "N2"));
  }
  if (roles.empty()) facts.emplace_back("Roles", "none yet");
  frame_->ShowSections(&facts);
  const std::vector<markup::BladeAction> actions = {
      {"edit", "Edit", true, std::nullopt, tirsane::IconGlyph::Edit},
      {"archive", "Archive", !archiveRule_, archiveRule_, tirsane::IconGlyph::Archive},
      {"merge", "Merge\u2026", true, std::nullopt, tirsane::IconGlyph::CallMerge}};
  frame_->ShowActions(&actions);
}

// The names compared here must match those given to the actions in BindDetail; an unknown name
// does nothing. The selection is read again because it may be gone by the time the action arrives.
void OrganizationsPage::OnAction(const std::string& name) {
  const std::optional<Organization> selected = Selected();
  if (!selected) return;
  if (name == "edit") {
    EditorRequested.Invoke(*selected, false);
  } else if (name == "archive") {
    // The rule is asked of the record again rather than trusting the button's state. Subscribers
    // are checked first so that ArchiveAsync is not called when nobody would take its task.
    if (!selected->ArchiveRule() && Working.HasSubscribers()) Working.Invoke(ArchiveAsync(*selected));
  } else if (name == "merge") {
    if (host_) host_->Notify("Merge posts a trail on both records \u2014 not drawn yet.", 0);
  }
}

// Takes the organization by value because the coroutine needs its name after the wait, when the
// caller's copy may no longer exist. The store answers with a refusal text, or null when the
// archiving went through. An exception is not caught here and leaves through the task.
base::Task<> OrganizationsPage::ArchiveAsync(Organization organization) {
  CheckDrawThread();
  auto archiving = commands_->ArchiveAsync(organization.Id);
  const base::wire::NullableText refusal = co_await std::move(archiving);
  // The host shows notices on the frame thread only.
  co_await OnFrame(dispatcher_);
  if (!host_) co_return;
  if (refusal)
    host_->Notify(*refusal, 2);
  else
    host_->Notify(organization.Name.value_or(std::string()) + " archived.", 1);
}

}  // namespace modules::accounting
