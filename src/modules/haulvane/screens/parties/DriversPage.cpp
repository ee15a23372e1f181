/*
 * Turns driver rows into the texts of a list and its detail blade, and carries out the page's
 * actions. A row's Driver, Organization and Contact can each be absent, so the cell code falls
 * back to a dash or an empty record instead of failing. DriverRecords answers what a cell, pair,
 * section or action shows and why an action is refused, while DriversPage talks to the queries and
 * commands. Refusal, ActionLabel and OnAction branch on the same action names and must stay in
 * step. A failed load shows a warning and blocks requests for the editor.
 */
#include "modules/haulvane/screens/parties/DriversPage.h"

#include <algorithm>
#include <utility>

#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Regex.h"
#include "base/Text.h"
#include "markup/contracts/MainViewAction.h"
#include "markup/contracts/MainViewSection.h"
#include "markup/frames/MainView.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/haulvane/contracts/drivers/DriverRules.h"
#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/ports/IDriverCommands.h"
#include "modules/haulvane/contracts/ports/IDriverQueries.h"
#include "modules/haulvane/screens/blocks/AddressLines.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

namespace {

constexpr const char* kDriverDash = "\u2014";

// Tests for empty and not for blank, so text made of spaces is shown as it stands.
std::string DriverDashed(const base::wire::NullableText& text) {
  const std::string& value = base::wire::TextOf(text);
  return value.empty() ? std::string(kDriverDash) : value;
}

// No organisation, no role list and an empty list all end as the dash, because names stays empty
// in each case.
std::string DriverRoles(const std::optional<OrganizationSummary>& organization) {
  std::vector<std::string> names;
  if (organization && organization->Roles)
    for (const OrganizationRole role : *organization->Roles) names.push_back(base::EnumToString(role));
  return names.empty() ? std::string(kDriverDash) : base::Join(" \u00b7 ", names);
}

// The first character of the name, whole: never half of a multi-byte sequence.
std::string DriverInitial(const std::string& name) {
  // The name must not be empty, which ColumnName checks before calling. The cast matters where
  // char is signed: a byte such as 0xC3 would be negative and pass for ASCII.
  const auto lead = static_cast<unsigned char>(name.front());
  // The UTF-8 lead byte tells the length: "Émile" starts with 0xC3, which is at least 0xC0 and
  // below 0xE0, so two bytes are taken. A stray continuation byte counts as one, and the min below
  // covers a sequence that is cut short.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return name.substr(0, std::min(length, name.size()));
}

// Built at the first call and shared afterwards, so the pattern is not compiled again for each
// rule.
const base::Regex& DriverPlaceholder() {
  // Word characters of every script, as the rule texts are written in any language.
  static const base::Regex placeholder(R"(\{(\w+)\})", base::RegexOptions::Ucp);
  return placeholder;
}

}  // namespace

std::string DriversPage::Date(const std::optional<base::DateOnly>& date) {
  return date ? date->ToString("d MMM yyyy") : std::string(kDriverDash);
}

// The expiry is added whether or not there is an insurer, so a date alone reads "—, expires 7 Mar
// 2026".
std::string DriversPage::Insurance(const HaulvaneDriver& driver) {
  std::string text = DriverDashed(driver.Insurer);
  if (driver.InsuranceExpiry) text += ", expires " + Date(driver.InsuranceExpiry);
  return text;
}

std::string DriversPage::DriverRecords::ColumnName(const DriverRow& row) {
  const std::string name = row.Name();
  // A local copy, which the two references below may point into; they must not outlive this
  // function.
  const HaulvaneDriver driver = row.Driver.value_or(HaulvaneDriver{});
  const std::string& first = base::wire::TextOf(driver.First);
  const std::string& last = base::wire::TextOf(driver.Last);
  // First "Jane" and last "Okafor" give "J. Okafor". A name that differs from the registered one
  // is returned whole, as is one with either part empty.
  if (name == row.RegisteredName() && !first.empty() && !last.empty()) {
    return DriverInitial(first) + ". " + last;
  }
  return name;
}

std::string DriversPage::DriverRecords::FillPlaceholders(const std::string& rule, const DriverRow& row) {
  const std::optional<base::DateOnly> expiry = row.Driver ? row.Driver->InsuranceExpiry : std::nullopt;
  // Group 1 is the name without braces, Value the whole match with them. "Lapsed on
  // {insuranceExpiry}" becomes "Lapsed on 7 Mar 2026", or ends in a dash without a date, while
  // "{other}" is put back unchanged.
  return DriverPlaceholder().Replace(rule, [&expiry](const base::RegexMatch& match) {
    if (match.Group(1) == "insuranceExpiry") return Date(expiry);
    return std::string(match.Value());
  });
}

// Maps a column key to its text. A new key needs a branch here, or it ends at NotAKey, which must
// not return since no value follows it.
std::optional<std::string> DriversPage::DriverRecords::CellOf(const DriverRow& row,
                                                              std::string_view key) const {
  // A row without a driver is read through a default record, so the branches below need no null
  // test of their own.
  const HaulvaneDriver driver = row.Driver.value_or(HaulvaneDriver{});
  if (key == "name") return ColumnName(row);
  if (key == "first") return DriverDashed(driver.First);
  if (key == "last") return DriverDashed(driver.Last);
  if (key == "registered" || key == "recordName") {
    const std::string name = row.RegisteredName();
    return name.empty() ? std::string(kDriverDash) : name;
  }
  if (key == "cdl") return DriverDashed(driver.Cdl);
  if (key == "twic") return DriverDashed(driver.Twic);
  if (key == "endorse") return DriverDashed(driver.Endorsements);
  if (key == "settle") return DriverDashed(driver.Settlement);
  // The test is for presence, so a stored zero is printed as a number and not as the dash.
  if (key == "cap") return driver.TripsPerDay ? base::Format(*driver.TripsPerDay) : std::string(kDriverDash);
  if (key == "hours") return DriverRules::HoursLeft(&row);
  if (key == "offDutyOn") return row.OffToday ? std::string("today") : std::string(kDriverDash);
  if (key == "domicile") return DriverDashed(row.Domicile);
  if (key == "subCell") return driver.Subcontracted ? std::string("Subcontractor \u00b7 Vendor") : "Payroll";
  if (key == "insurer" || key == "insurance") return Insurance(driver);
  if (key == "insuranceExpiry") return Date(driver.InsuranceExpiry);
  // Name "Ana" and phone "12 34" give "Ana · 12 34"; without a phone the name stands alone. The
  // dash appears when there is no contact or both texts are empty.
  if (key == "contactId") {
    if (!row.Contact) return std::string(kDriverDash);
    std::string text = base::wire::TextOf(row.Contact->Name);
    const std::string& phone = base::wire::TextOf(row.Contact->Phone);
    if (!phone.empty()) text += " \u00b7 " + phone;
    return text.empty() ? std::string(kDriverDash) : text;
  }
  if (key == "tax")
    return row.Organization ? DriverDashed(row.Organization->TaxId) : std::string(kDriverDash);
  if (key == "status")
    return row.Organization ? base::EnumToString(row.Organization->Status) : std::string(kDriverDash);
  NotAKey(key);
}

// A blank query matches, so the unfiltered list shows all rows. Otherwise the trimmed text has to
// occur, in any case, in the name, the registered name or the licence field: " okaf " finds "Jane
// Okafor".
bool DriversPage::DriverRecords::MatchesRow(const DriverRow& row, std::string_view query) const {
  const std::string text = base::Trim(query);
  if (text.empty()) return true;
  const std::string cdl = row.Driver ? base::wire::TextOf(row.Driver->Cdl) : std::string();
  // The full name is searched, not the shortened cell text, so "J. Ok" does not find a driver
  // named Jane Okafor even where the column shows "J. Okafor".
  for (const std::string& field : {row.Name(), row.RegisteredName(), cdl})
    if (base::Contains(field, text, base::StringComparison::OrdinalIgnoreCase)) return true;
  return false;
}

std::optional<std::string> DriversPage::DriverRecords::Derived(std::string_view key, const Rows& rows) const {
  if (key != "subcontracted" && key != "payroll") return std::string(kDriverDash);
  std::int64_t count = 0;
  for (const Row& item : rows) {
    const DriverRow& row = Of(item);
    const bool subcontracted = row.Driver && row.Driver->Subcontracted;
    // For "payroll" the right side is false, so rows that are not subcontracted are counted,
    // including rows without a driver. Of five rows with two subcontracted, the keys give 2 and 3.
    if (subcontracted == (key == "subcontracted")) ++count;
  }
  return ListPage::Count(count);
}

std::optional<std::string> DriversPage::DriverRecords::Pair(const Row& item,
                                                            const markup::MainViewPair& pair) const {
  const DriverRow& row = Of(item);
  // Tested before the key, so that this pair gets its own fallback: the driver's trading name,
  // then the organisation's, then the dash.
  if (pair.Label == "Trading name") {
    const std::string& own = row.Driver ? base::wire::TextOf(row.Driver->TradingName) : std::string();
    if (!own.empty()) return own;
    const std::string& organisation =
        row.Organization ? base::wire::TextOf(row.Organization->TradingName) : std::string();
    return organisation.empty() ? std::string(kDriverDash) : organisation;
  }
  // A key wins over the labels below, which therefore serve the pairs that have none. Those labels
  // are compared as exact text, and a pair that matches none of them shows its literal.
  if (pair.Key) return CellOf(row, *pair.Key);
  if (pair.Label == "Roles") return DriverRoles(row.Organization);
  if (pair.Label == "Full name") return row.RegisteredName();
  if (pair.Label == "Subcontracted") return row.Driver && row.Driver->Subcontracted ? "Yes" : "No";
  if (pair.Label == "Vendor role")
    return row.Organization && row.Organization->IsVendor() ? "On the base contract" : "Not added";
  return pair.Literal;
}

// Builds one sentence on the engagement, then domicile, endorsements and hours left. A payroll
// driver in Oakland without endorsements starts "On payroll. Oakland · — · ", followed by the
// hours and a full stop.
std::string DriversPage::DriverRecords::SummaryOf(const DriverRow& row) const {
  const bool subcontracted = row.Driver && row.Driver->Subcontracted;
  const std::string endorsements =
      row.Driver ? DriverDashed(row.Driver->Endorsements) : std::string(kDriverDash);
  return std::string(subcontracted ? "Subcontractor \u2014 a vendor you hire to do your moves."
                                   : "On payroll.") +
         " " + DriverDashed(row.Domicile) + " \u00b7 " + endorsements + " \u00b7 " +
         DriverRules::HoursLeft(&row) + ".";
}

std::string DriversPage::DriverRecords::StatusOf(const DriverRow& row) const {
  return row.Organization ? base::EnumToString(row.Organization->Status) : std::string();
}

// Without an organisation there is no status at all, which differs from the empty string of
// StatusOf and from the dash in the status cell.
std::optional<std::string> DriversPage::DriverRecords::Status(const Row& item) const {
  const DriverRow& row = Of(item);
  if (!row.Organization) return std::nullopt;
  return StatusOf(row);
}

std::optional<std::string> DriversPage::DriverRecords::ActionLabel(
    const Row& item, const markup::MainViewAction& action) const {
  const DriverRow& row = Of(item);
  if (action.Name == "action-1")
    return row.Driver && row.Driver->Subcontracted ? "Open vendor account" : "Enable as subcontractor";
  // The label names what pressing will do, not the present state: a driver already off today gets
  // "Back on duty".
  if (action.Name == "action-2") return row.OffToday ? "Back on duty" : "Off today";
  return action.Label;
}

std::vector<std::vector<std::string>> DriversPage::DriverRecords::SectionRows(
    const Row& item, const markup::MainViewSection& section) const {
  const DriverRow& row = Of(item);
  std::vector<std::vector<std::string>> rows;
  // Other sections, and a row without a trip list, get an empty table.
  if (section.Label != "Trips" || !row.Trips) return rows;
  for (const auto& trip : *row.Trips) {
    if (!trip) continue;
    std::string when = trip->Window();
    // The window comes first and the day is put before it when known, so an undated trip shows its
    // window alone.
    if (trip->Date) when = trip->Date->ToString("d MMM") + " " + when;
    // Three columns: order and trip, status, time. Order "H-102" with sequence 2 starts the row
    // with "H-102 · Trip 2".
    rows.push_back({base::wire::TextOf(trip->OrderRef) + " \u00b7 Trip " + base::Format(trip->Seq),
                    base::EnumToString(trip->Status), std::move(when)});
  }
  return rows;
}

std::vector<std::string> DriversPage::DriverRecords::SectionLines(
    const Row& item, const markup::MainViewSection& section) const {
  const DriverRow& row = Of(item);
  if (section.Label != "Address" || !row.Organization) return {};
  // An organisation without an address is passed on as an empty one, so AddressLines decides what
  // to show for it.
  return AddressLines::Of(row.Organization->Address.value_or(OrganizationAddress{}));
}

// No value means the action may go ahead; a text blocks it and gives the reason.
std::optional<std::string> DriversPage::DriverRecords::Refusal(const Row& item,
                                                               const markup::MainViewAction& action) const {
  const DriverRow& row = Of(item);
  if (action.Name == "delete") return DriverRules::DeleteRefusal(&row);
  if (action.Name != "action-1") return std::nullopt;
  // A driver not yet subcontracted may be enabled. For one who is, the same button means opening
  // the vendor account, and each path below refuses that.
  if (!row.Driver || !row.Driver->Subcontracted) return std::nullopt;
  // The list is tested before front(), which needs an entry. Lapsed insurance takes the first
  // rule's text when there is one; otherwise the general reason below is given.
  if (row.InsuranceLapsed && !action.Refusals.empty() && !action.Refusals.front().Rule.empty())
    return FillPlaceholders(action.Refusals.front().Rule, row);
  return std::string(NotLinked);
}

// The base arguments test the pointers before the member initialisers move them, as a base is
// initialised first.
DriversPage::DriversPage(std::shared_ptr<IDriverQueries> queries, std::shared_ptr<IDriverCommands> commands)
    : ListPageOf(HaulvaneList::Words("drivers.view.json", "driver", "drivers", std::nullopt),
                 std::make_shared<DriverRecords>(), queries != nullptr, commands != nullptr),
      queries_(std::move(queries)),
      commands_(std::move(commands)) {
  // The frame showed the empty list before this page's own parts were set.
  ShowRows({});
}

DriversPage::~DriversPage() = default;

base::Task<base::wire::RecordList<DriverRow>> DriversPage::ListAsync(base::CancellationToken cancellation) {
  return queries_->ListAsync(cancellation);
}

// Recognises a single kind of failure and gives it a readable text; no value means that this page
// has no wording for the error.
std::optional<std::string> DriversPage::CaughtLoadFailure(const std::exception& error) const {
  if (dynamic_cast<const AccountingNotComposedException*>(&error) != nullptr)
    return std::string(AccountingMissing);
  return std::nullopt;
}

base::Task<std::optional<std::string>> DriversPage::DeleteOneAsync(const DriverRow& row,
                                                                   base::CancellationToken cancellation) {
  // The install's refusal when it keeps the row.
  return commands_->DeleteAsync(row.Driver ? row.Driver->OrganizationId : base::wire::NullableText(),
                                cancellation);
}

std::string DriversPage::TitleOf(const DriverRow& row) const {
  return row.Name();
}

// Clearing matters as much as setting: without it the warning of an earlier failed load would stay
// above a list that has since loaded.
void DriversPage::OnShown() {
  if (LastFailure())
    PutNotice(Notice{"Accounting not composed", *LastFailure(), tirsane::InfoBarSeverity::Warning});
  else
    PutNotice(std::nullopt);
}

void DriversPage::RequestEditor(const std::optional<DriverRow>& row, bool subcontract) {
  CheckDrawThread();
  // A request is dropped silently when the query is not composed, the last load failed or nobody
  // listens.
  if (!QueryComposed() || LastFailure() || !EditorRequested.HasSubscribers()) return;
  EditorRequested.Invoke(row, subcontract);
}

// A null row asks for a new driver. The row is copied into the optional, and this route does not
// open the editor as a subcontractor.
void DriversPage::RequestEditor(const Row* row) {
  CheckDrawThread();
  RequestEditor(row ? std::optional<DriverRow>(Of(*row)) : std::nullopt, false);
}

void DriversPage::OnAction(const std::string& action, const Row& selected) {
  const DriverRow& row = Of(selected);
  if (action == "action-1") {
    // Opens the editor with the subcontract flag for a driver who is not one yet. For a
    // subcontractor nothing happens, matching the reason that Refusal gives.
    if (!row.Driver || !row.Driver->Subcontracted) RequestEditor(row, true);
    return;
  }
  if (action == "action-2" && Working.HasSubscribers()) Working.Invoke(ToggleOffTodayAsync(row));
}

base::Task<> DriversPage::DeleteAsync(const DriverRow& row, base::CancellationToken cancellation) {
  CheckDrawThread();
  return DeleteRowAsync(Row(row), nullptr, cancellation);
}

base::Task<> DriversPage::ToggleOffTodayAsync(const DriverRow& row, base::CancellationToken cancellation) {
  CheckDrawThread();
  // Without commands nothing is changed, so the list is not read again either.
  if (!commands_) co_return;
  // Copied before the first wait; row is a reference and is not touched after it, as the reload
  // may replace the rows it came from.
  const base::wire::NullableText id = row.Driver ? row.Driver->OrganizationId : base::wire::NullableText();
  auto toggling = commands_->ToggleOffTodayAsync(id, cancellation);
  co_await std::move(toggling);
  // Starts after the toggle has finished, so the new list reflects it; the mark is not turned over
  // locally. If the toggle throws, no reload takes place.
  auto reloading = RequeryAsync(cancellation);
  co_await std::move(reloading);
}

}  // namespace modules::haulvane
