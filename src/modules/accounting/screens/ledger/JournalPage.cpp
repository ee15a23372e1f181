/*
 * Lists the journal entries of one month and shows the selected one in a blade with its postings
 * and its balance state. SetMonths fills the month list, a choice there raises FilterChanged,
 * RequeryAsync reads the selected month and Show replaces the rows. BindDetail redraws the blade
 * when the selection or the permissions change. The page changes no entry itself: reversing and
 * opening the source leave it as events.
 */
#include "modules/accounting/screens/ledger/JournalPage.h"

#include <algorithm>

#include "base/Decimal.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/frames/GridRows.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/hosting/AccountingPermissions.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/hosting/IAccountingPermissions.h"
#include "modules/accounting/contracts/ports/IJournalQueries.h"
#include "modules/accounting/screens/shared/ModuleText.h"
#include "modules/accounting/screens/shared/PeriodChoices.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

using EntryRows = markup::GridRows<JournalEntry>;

// BindDetail uses this one name both to ask for the permission and to word the refusal, so the two
// cannot drift apart.
constexpr const char* PostAction = "journal.post";

// An entry without a source module counts as "Manual"; the same absence keeps "Open source" off
// the blade.
std::string SourceOf(const JournalEntry& entry) {
  return entry.SourceModule.value_or("Manual");
}

}  // namespace

JournalPage::JournalPage(std::shared_ptr<IJournalQueries> queries,
                         std::shared_ptr<IAccountingHostServices> host)
    : queries_(std::move(queries)),
      host_(std::move(host)),
      grid_(std::make_shared<tirsane::DataGrid>()),
      body_(std::make_shared<tirsane::Grid>()) {
  filter_->SetShowSearch(false);
  // Refilling the month list can move its selection. The flag, handed to Refill by SetMonths,
  // keeps such a move from being taken for the user's choice and raising FilterChanged.
  subscriptions_.push_back(filter_->List()->SelectionChanged.SubscribeScoped([this](int) {
    if (!refilling_) FilterChanged.Invoke();
  }));
  BuildColumns();
  FillSlot(*grid_);
  subscriptions_.push_back(
      grid_->SelectionChanged.SubscribeScoped([this](const tirsane::Item&) { BindDetail(); }));
  // The empty auto row above the list keeps the body's shape of the other ledger lists.
  body_->SetColumns({tirsane::GridLength::Star(1)});
  body_->SetRows({tirsane::GridLength{0, tirsane::GridUnitType::Auto}, tirsane::GridLength::Star(1)});
  body_->SetRowSpacing(8);
  body_->Add(grid_, 1, 0);
  BuildFrame(body_, grid_);
  // The last two texts are empty because this list offers no "new" button, which is also why Route
  // gets no handler for one.
  markup::ListHeader::Draw(frame_.get(), "Journal", "Nothing posted is ever edited.", "", "");
  Route(nullptr, [this](const std::string& name) { OnAction(name); });
  BindDetail();
}

JournalPage::~JournalPage() = default;

// Rebinds at once, since the Reverse button on the blade was drawn under the previous permissions.
// Null is accepted and means that nothing is refused.
void JournalPage::SetPermissions(std::shared_ptr<IAccountingPermissions> permissions) {
  CheckDrawThread();
  permissions_ = std::move(permissions);
  BindDetail();
}

// The fixed columns take 110 + 96 + 120 + 110 = 436 pixels, and Description gets the width that
// remains.
void JournalPage::BuildColumns() {
  using tirsane::GridLength;
  using tirsane::GridUnitType;
  const auto px = [](float width) { return GridLength{width, GridUnitType::Pixel}; };
  EntryRows::Add(*grid_, "id", "Entry", px(110),
                 [](const JournalEntry& e) { return base::wire::TextOf(e.Id); });
  // The year is left out because the rows belong to one month; the blade shows the full date.
  EntryRows::Add(*grid_, "date", "Date", px(96),
                 [](const JournalEntry& e) { return e.Date.ToString("d MMM"); });
  EntryRows::Add(*grid_, "description", "Description", GridLength::Star(1),
                 [](const JournalEntry& e) { return base::wire::TextOf(e.Description); });
  EntryRows::Add(*grid_, "source", "Source", px(120), [](const JournalEntry& e) { return SourceOf(e); });
  EntryRows::Add(*grid_, "amount", "Amount", px(110),
                 [](const JournalEntry& e) { return base::Format(e.Amount(), "N2"); });
}

// Null throws before the list is touched. Filling the list does not read entries; that takes a
// call to RequeryAsync.
void JournalPage::SetMonths(const base::wire::RecordList<AccountingPeriod>& periods) {
  CheckDrawThread();
  if (!periods) throw base::ArgumentNullException("periods");
  PeriodChoices::Refill(*filter_->List(), periods, refilling_);
}

std::optional<std::string> JournalPage::SelectedMonth() const {
  return filter_->List()->SelectedItem();
}

base::Task<> JournalPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  const std::optional<std::string> month = SelectedMonth();
  // With no month selected, as before the list is filled, there is nothing to ask for: the task is
  // already complete and the rows stay as they are.
  if (!month) return base::Task<>::CompletedTask();
  // The month is captured by value, so a choice made while the read runs does not alter it.
  return Requery(
      queries_,
      [this, month, cancellation] {
        CheckDrawThread();
        return queries_->MonthAsync(month, cancellation);
      },
      [this](base::wire::RecordList<JournalEntry> entries) {
        CheckDrawThread();
        Show(entries);
      });
}

// Null throws before anything changes, while an empty list is a valid answer and shows the empty
// message.
void JournalPage::Show(const base::wire::RecordList<JournalEntry>& entries) {
  CheckDrawThread();
  if (!entries) throw base::ArgumentNullException("entries");
  const auto count = static_cast<std::int64_t>(entries->size());
  countText_ = Plural(count);
  // Rows are keyed by entry id, so an entry can be recognised when the rows are replaced.
  EntryRows::Replace(*grid_, entries, [](const JournalEntry& e) { return e.Id; });
  // The two messages tell apart a month without entries and a month whose entries are all hidden
  // by the column filters.
  grid_->SetEmptyMessage("Nothing was posted in this month.");
  grid_->SetFilteredEmptyMessage("No entry matches the column filters.");
  foot_->SetText(markup::ListFoot::Count(count, "entry", "entries"));
  ShowRead("Journal");
}

std::optional<JournalEntry> JournalPage::Selected() const {
  return EntryRows::Selected(*grid_);
}

// Runs from the constructor, on each selection change and on new permissions, so each path has to
// overwrite what the previous entry left on the blade.
void JournalPage::BindDetail() {
  CheckDrawThread();
  const std::vector<markup::MainViewFrame::Link> noLinks;
  frame_->ShowLinks(&noLinks);
  const std::optional<JournalEntry> selected = Selected();
  if (!selected) {
    ShowNoSelection("Journal", "entry");
    frame_->ShowNotice(std::nullopt, std::nullopt);
    return;
  }
  const JournalEntry& entry = *selected;
  const bool balanced = entry.IsBalanced();
  const std::string date = entry.Date.ToString("d MMM yyyy");
  frame_->ShowBlade(base::wire::TextOf(entry.Id),
                    balanced ? std::nullopt : std::optional<std::string>("Out of balance"),
                    date + " \u00B7 " + SourceOf(entry));
  // Three fixed facts come first, then the reversed entry if there is one, then one fact for each
  // posting that is not null. A reversal with two postings gives 3 + 1 + 2 = 6 facts.
  std::vector<markup::MainViewFrame::Fact> facts = {
      {"Date", date}, {"Description", base::wire::TextOf(entry.Description)}, {"Source", SourceOf(entry)}};
  if (entry.ReversalOf) facts.emplace_back("Reverses", *entry.ReversalOf);
  if (entry.Postings)
    for (const auto& posting : *entry.Postings)
      if (posting)
        facts.emplace_back(base::wire::TextOf(posting->AccountName), base::Format(posting->Amount, "N2"));
  frame_->ShowSections(&facts);
  // The balanced case must clear the notice too, or the error of the entry shown before would
  // remain.
  if (balanced)
    frame_->ShowNotice(std::nullopt, std::nullopt);
  else
    frame_->ShowNotice("Out of balance",
                       "This entry is " + base::Format(base::Abs(entry.OutBy()), "N2") + " out of balance.",
                       tirsane::InfoBarSeverity::Error);
  // Without a permissions object, posting is allowed.
  const bool mayPost = !permissions_ || permissions_->Allows(PostAction);
  std::vector<markup::BladeAction> actions;
  // This button is left out when there is no source module, whereas Reverse is always listed and,
  // if not permitted, is disabled with the refusal as its reason.
  if (entry.SourceModule)
    actions.push_back({"openSource", "Open source", true, std::nullopt, tirsane::IconGlyph::Document});
  actions.push_back(
      {"reverse", "Reverse", mayPost,
       mayPost ? std::nullopt : std::optional<std::string>(AccountingPermissions::Refusal(PostAction)),
       tirsane::IconGlyph::Undo});
  frame_->ShowActions(&actions);
}

// Reads the selection afresh when the button is pressed. Names other than these two do nothing.
void JournalPage::OnAction(const std::string& name) {
  const std::optional<JournalEntry> selected = Selected();
  if (!selected) return;
  if (name == "reverse")
    ReverseRequested.Invoke(*selected);
  else if (name == "openSource")
    OpenSource(*selected);
}

// A module name that parses becomes a navigation request carrying the entry's source key as the
// id. One that does not parse has no destination, so the user is told by a notice if there is a
// host.
void JournalPage::OpenSource(const JournalEntry& entry) {
  CheckDrawThread();
  if (!entry.SourceModule) return;
  if (const auto module = ModuleText::Parse(*entry.SourceModule)) {
    NavigationRequested.Invoke(AccountingDestination{.Module = *module, .Id = entry.SourceKey});
    return;
  }
  if (host_) host_->Notify("No screen shows " + *entry.SourceModule + ".", 2);
}

// The singular is for exactly one: "1 entry", but "0 entries".
std::string JournalPage::Plural(std::int64_t count) {
  return markup::ListFoot::Count(count, "entry", "entries");
}

}  // namespace modules::accounting
