/*
 * Runs a paged, searchable picker whose picks outlive the page they were made on. Control handlers
 * create tasks and pass them through Start to Working; ShowPageAsync reads a page, returns to the
 * draw thread and stores the answer in fields, which Bind then copies into the grid, pager and
 * text lines. Ticks flow the other way: Ticked folds the visible rows into picks_, which
 * CommitAsync sends as one list. Bind holds binding_ raised while it rewrites the controls, so the
 * handlers do not take its changes for a person's.
 */
#include "modules/haulvane/screens/terminals/TerminalCatalogueDialog.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <utility>

#include "application/relay/RelayException.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/exceptions/TerminalCatalogueUnavailableException.h"
#include "modules/haulvane/contracts/ports/ITerminalCommands.h"
#include "modules/haulvane/contracts/ports/ITerminalQueries.h"
#include "modules/haulvane/contracts/terminals/TerminalFacts.h"
#include "modules/haulvane/screens/blocks/CatalogueBody.h"
#include "modules/haulvane/screens/blocks/Unreachable.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/ComboBox.h"
#include "tirsane/controls/Pagination.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/TextBlock.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/icons/IconGlyphNames.h"
#include "tirsane/scene/FrameDispatcher.h"
#include "tirsane/scene/UiScene.h"

namespace modules::haulvane {

namespace {

constexpr const char* kCatalogueNote =
    "Adding a terminal stores what the catalogue knows \u2014 name, SMDG code, port, address, coordinates. A "
    "port "
    "not yet in your list joins it. Complete the operator, gate hours and time zone from the Terminals list.";

// An unknown name yields None, so the control goes without a glyph instead of the dialog failing
// to open. None is assigned again after a failed parse, so the result does not depend on what
// TryParse left behind.
tirsane::IconGlyph CatalogueGlyph(const char* name) {
  tirsane::IconGlyph glyph = tirsane::IconGlyph::None;
  if (!tirsane::IconGlyphNames::TryParse(name, glyph)) glyph = tirsane::IconGlyph::None;
  return glyph;
}

// Raised for a scope and lowered however it ends.
class CatalogueBinding {
 public:
  // Scopes must not nest on one flag: the destructor writes false rather than the earlier value,
  // so an inner scope would lower the flag while the outer one still needs it.
  explicit CatalogueBinding(bool& flag) : flag_(flag) { flag_ = true; }
  ~CatalogueBinding() { flag_ = false; }
  // A copy's destructor would lower the flag while the first guard is still in force.
  CatalogueBinding(const CatalogueBinding&) = delete;
  CatalogueBinding& operator=(const CatalogueBinding&) = delete;

 private:
  bool& flag_;
};

// The tick rule for people: rows already in the list are refused, and so is an item that is not a
// catalogue row. Bind lifts this rule for a moment to tick the listed rows itself.
bool CatalogueMayTick(const tirsane::Item& item) {
  const auto* row = item.As<CatalogueTerminalRow>();
  return row != nullptr && !row->InList;
}

// The key of picks_. Ticked stores under it and Bind looks up by it, so both have to go through
// this function for a pick to be found again.
std::string CatalogueEntryId(const CatalogueTerminalRow& row) {
  return row.Entry ? base::wire::TextOf(row.Entry->Id) : std::string();
}

}  // namespace

TerminalCatalogueDialog::TerminalCatalogueDialog(std::shared_ptr<ITerminalQueries> service,
                                                 std::shared_ptr<ITerminalCommands> commands)
    : scope_(std::make_shared<tirsane::ComboBox>()) {
  // Both checks come before the pointers are moved into the fields. With both null, the exception
  // names "commands".
  if (!commands) throw base::ArgumentNullException("commands", "writes go through ITerminalCommands");
  if (!service) throw base::ArgumentNullException("service");
  service_ = std::move(service);
  commands_ = std::move(commands);
  SetTitle("Add terminals from the catalogue");
  SetTitleGlyph(CatalogueGlyph("search"));
  SetWidth(760);

  cancel_ = std::make_shared<tirsane::Button>();
  cancel_->SetText("Cancel");
  cancel_->SetVariant(tirsane::ButtonVariant::Secondary);
  // The handlers capture this. subscriptions_ is the last member declared, so it is destroyed
  // first, while the controls and fields the handlers use still exist.
  subscriptions_.push_back(cancel_->Clicked.SubscribeScoped([this] { Cancel(); }));
  add_ = std::make_shared<tirsane::Button>();
  add_->SetText("Add");
  add_->SetVariant(tirsane::ButtonVariant::Primary);
  add_->SetGlyph(CatalogueGlyph("add"));
  subscriptions_.push_back(add_->Clicked.SubscribeScoped([this] {
    // One commit at a time: a second press while the first is out would add the terminals twice.
    if (!committing_) Start(CommitAsync());
  }));

  body_ = std::make_shared<CatalogueBody>(std::vector<CatalogueBody::Filter>{{scope_, 180.0f}},
                                          kCatalogueNote, cancel_, add_);
  SetContent(body_);
  SyncChildren();

  // The first option is selected before SelectionChanged is subscribed, so this initial choice
  // starts no read.
  scope_->Items() = {YourPorts, AllPorts};
  scope_->SetSelectedIndex(0);
  // A new scope is a different list, so it begins at page 1 again; query_ stays in force across
  // the change.
  subscriptions_.push_back(scope_->SelectionChanged.SubscribeScoped([this](int) {
    if (!binding_) Start(ShowPageAsync(1));
  }));
  body_->Search()->SetPlaceholder("Search name, operator or SMDG code\u2026");
  subscriptions_.push_back(body_->Search()->SearchRequested.SubscribeScoped([this](const std::string& text) {
    CheckDrawThread();
    if (!binding_) Start(SearchAsync(text));
  }));

  const auto& grid = body_->Grid();
  // The keys must be ones Cell knows: it throws on any other when the column asks for its text.
  grid->Columns() = {Column("smdg", "SMDG", {80, tirsane::GridUnitType::Pixel}, true, 0),
                     Column("terminal", "Terminal \u00b7 operator", tirsane::GridLength::Star(1), false, 0),
                     Column("kind", "Kind", {80, tirsane::GridUnitType::Pixel}, false, 0),
                     Column("port", "Port \u00b7 FIRMS", {110, tirsane::GridUnitType::Pixel}, true, 0),
                     Column("tag", "In list", {90, tirsane::GridUnitType::Pixel}, false, 2)};
  grid->SetCanTickItem(CatalogueMayTick);
  subscriptions_.push_back(grid->TicksChanged.SubscribeScoped([this] {
    CheckDrawThread();
    Ticked();
  }));
  // Activating a row flips its tick. The picks are not touched here; they follow through
  // TicksChanged and Ticked.
  subscriptions_.push_back(grid->RowActivated.SubscribeScoped([this](const tirsane::Item& item) {
    CheckDrawThread();
    if (binding_) return;
    body_->Grid()->SetTicked(item, !body_->Grid()->IsTicked(item));
  }));
  body_->Pager()->SetPageSize(PageSize);
  subscriptions_.push_back(body_->Pager()->PageChanged.SubscribeScoped([this](std::int32_t page) {
    CheckDrawThread();
    if (!binding_) Start(ShowPageAsync(page));
  }));
  // Puts the controls in their empty state: no rows, total 0 and a disabled Add button. The
  // constructor reads nothing, so the first page appears once ShowPageAsync is run.
  Bind();
}

TerminalCatalogueDialog::~TerminalCatalogueDialog() = default;

// The dialog does not await what its own controls start. The subscriber to Working receives the
// task, and with it a failure such as the one CommitAsync rethrows.
void TerminalCatalogueDialog::Start(base::Task<> task) {
  if (Working.HasSubscribers()) Working.Invoke(std::move(task));
}

// Compares the option's text, not its position, so reordering the options does not change the
// meaning. An index of -1, nothing selected, counts as the narrower scope.
bool TerminalCatalogueDialog::AllPortsShown() const {
  const auto& items = scope_->Items();
  const int index = scope_->SelectedIndex();
  return index >= 0 && index < static_cast<int>(items.size()) &&
         items[static_cast<std::size_t>(index)] == AllPorts;
}

std::string TerminalCatalogueDialog::Cell(const CatalogueTerminalRow& row, const std::string& column) {
  // A row without an entry is shown through a default one instead of being dereferenced.
  const CatalogueTerminal entry = row.Entry.value_or(CatalogueTerminal{});
  if (column == "smdg") return base::wire::TextOf(entry.Code);
  if (column == "terminal") {
    const std::string& operatorName = base::wire::TextOf(entry.Operator);
    // The separator belongs to the operator: name "A" with operator "B" reads "A · B", and without
    // an operator just "A".
    return base::wire::TextOf(entry.Name) +
           (operatorName.empty() ? std::string() : " \u00b7 " + operatorName);
  }
  // The catalogue lists marine terminals only.
  if (column == "kind") return TerminalFacts::KindLabel(TerminalKind::Marine);
  if (column == "port") return base::wire::TextOf(entry.Locode);
  // InList wins when both flags are set, since a listed terminal has nothing left to add.
  if (column == "tag") return row.InList ? "IN LIST" : row.AddsPort ? "adds port" : "";
  throw base::ArgumentOutOfRangeException("column", "Not a column of the terminal catalogue.");
}

std::shared_ptr<tirsane::DataGridColumn> TerminalCatalogueDialog::Column(const std::string& key,
                                                                         const std::string& header,
                                                                         tirsane::GridLength width,
                                                                         bool fixedWidth, int alignment) {
  // The key is captured by value because the lambda is kept by the column and runs long after this
  // call has returned.
  return CatalogueBody::Column(
      key, header, width,
      [key](const tirsane::Item& item) {
        const auto* row = item.As<CatalogueTerminalRow>();
        return row ? Cell(*row, key) : std::string();
      },
      fixedWidth, alignment);
}

base::Task<> TerminalCatalogueDialog::SearchAsync(const std::string& text,
                                                  base::CancellationToken cancellation) {
  CheckDrawThread();
  // Stored before the read, so later page and scope changes keep the same search. Text of blanks
  // alone becomes empty, which Bind treats as no search.
  query_ = base::Trim(text);
  auto showing = ShowPageAsync(1, cancellation);
  co_await std::move(showing);
}

base::Task<> TerminalCatalogueDialog::ShowPageAsync(std::int32_t page, base::CancellationToken cancellation) {
  CheckDrawThread();
  // Numbers this request so a late answer can be recognised. If page 2 takes ticket 5 and page 3
  // takes ticket 6, the answer for page 2 finds 5 != 6 below and is dropped, whichever arrives
  // first.
  const std::uint32_t ticket = ++requests_;
  // Zero and negative pages become 1, which keeps the offset below from going negative. Page 3
  // starts at (3 - 1) * 50 = 100.
  if (page < 2) page = 1;
  const CataloguePorts ports = AllPortsShown() ? CataloguePorts::All : CataloguePorts::InYourList;
  std::optional<TerminalCataloguePage> answer;
  std::optional<std::string> unreachable;
  // Two kinds of failure turn into a sentence for the foot line. Other exceptions leave the
  // coroutine, and the page shown before stays as it was.
  try {
    auto reading = service_->CatalogueAsync(query_, ports, (page - 1) * PageSize, PageSize, cancellation);
    answer = co_await std::move(reading);
  } catch (const TerminalCatalogueUnavailableException& error) {
    unreachable = Unreachable::Sentence(error);
  } catch (const application::RelayUnreachableException& error) {
    unreachable = Unreachable::Sentence(error);
  }
  // The read may resume on another thread, while the fields and controls belong to the draw
  // thread. The ticket is compared after the switch, where requests_ is also raised, so the two
  // cannot race.
  co_await tirsane::FrameSwitchAwaitable(ui_);
  if (ticket != requests_) co_return;
  // After an unreachable read the rows and totals are emptied too, so old rows do not stand above
  // the failure sentence. picks_ is left alone.
  rows_.clear();
  if (answer && answer->Rows)
    for (const auto& row : *answer->Rows)
      if (row) rows_.push_back(*row);
  total_ = answer ? answer->Total : 0;
  inYourList_ = answer ? answer->InYourList : 0;
  page_ = page;
  unreachable_ = std::move(unreachable);
  Bind();
}

void TerminalCatalogueDialog::Bind() {
  CheckDrawThread();
  {
    // Clearing and setting ticks would otherwise reach Ticked, which would read the cleared ticks
    // as withdrawn picks and erase them.
    CatalogueBinding binding(binding_);
    const auto& grid = body_->Grid();
    // Rows already in the list must stand ticked, yet CatalogueMayTick refuses them, so the rule
    // is off until the ticks are set.
    grid->SetCanTickItem(nullptr);
    grid->ClearTicks();
    auto& items = grid->Items();
    items.clear();
    items.reserve(rows_.size());
    for (const CatalogueTerminalRow& row : rows_) items.emplace_back(row);
    for (const tirsane::Item& item : items) {
      const auto& row = *item.As<CatalogueTerminalRow>();
      // Restores the ticks of picks made earlier, which is how a pick survives paging away and
      // back.
      if (row.InList || picks_.count(CatalogueEntryId(row)) > 0) grid->SetTicked(item, true);
    }
    grid->SetCanTickItem(CatalogueMayTick);
    if (query_.empty())
      grid->SetEmptyMessage(AllPortsShown() ? "This install has no terminal catalogue loaded."
                                            : "No catalogue terminal at a port in your list. Try All ports.");
    else
      grid->SetEmptyMessage("No catalogue terminal starts with \u201c" + query_ + "\u201d.");
    grid->Refresh();
    const auto& pager = body_->Pager();
    // The pager counts in 32 bits. Without the cap a total of 3,000,000,000 would turn into
    // -1,294,967,296.
    pager->SetTotalItems(
        static_cast<std::int32_t>(std::min<std::int64_t>(total_, std::numeric_limits<std::int32_t>::max())));
    pager->SetCurrentPage(page_);
  }
  BindLines();
}

void TerminalCatalogueDialog::BindLines() {
  CheckDrawThread();
  std::string lead = "Reference data, held in the background \u2014 ";
  lead += total_ <= 0 ? std::string("the SMDG terminal list")
                      : base::Format(total_, "N0") + " terminals on the SMDG list";
  if (!AllPortsShown()) lead += " at your ports";
  lead += ". Tick the ones you work; the rest stay out of your list.";
  body_->Heading()->SetText(std::move(lead));
  // Counts picks from all pages and searches, so it can exceed the ticks in view; rows already in
  // the list are ticked but not counted.
  const auto picked = static_cast<std::int64_t>(picks_.size());
  // A failure sentence takes the place of the counts, which would all describe an empty page.
  body_->Foot()->SetText(unreachable_ ? *unreachable_
                                      : CatalogueBody::FootText(static_cast<std::int64_t>(rows_.size()),
                                                                picked, inYourList_, "your list"));
  add_->SetText(CatalogueBody::AddLabel(picked, "terminal", "terminals"));
  add_->SetIsEnabled(picked > 0);
}

void TerminalCatalogueDialog::Ticked() {
  if (binding_) return;
  const auto& grid = body_->Grid();
  // Reconciles the visible rows alone. With two picks from page 1 and one tick on page 2, the loop
  // touches page 2's ids and picks_ ends with three.
  for (const tirsane::Item& item : grid->Items()) {
    const auto* row = item.As<CatalogueTerminalRow>();
    if (row == nullptr || row->InList) continue;
    const std::string id = CatalogueEntryId(*row);
    if (grid->IsTicked(item))
      picks_.insert_or_assign(id, row->Entry.value_or(CatalogueTerminal{}));
    else
      picks_.erase(id);
  }
  BindLines();
}

base::Task<> TerminalCatalogueDialog::CommitAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  // The Add handler tests committing_ as well, but CommitAsync is public and can be called without
  // it.
  if (picks_.empty() || committing_) co_return;
  committing_ = true;
  // The request gets its own copy of the picks, in id order because picks_ is a sorted map.
  auto picked = std::make_shared<std::vector<std::optional<CatalogueTerminal>>>();
  for (const auto& [id, entry] : picks_) picked->push_back(entry);
  base::wire::RecordList<Terminal> added;
  std::exception_ptr failure;
  try {
    auto adding = commands_->AddFromCatalogueAsync(picked, cancellation);
    added = co_await std::move(adding);
  } catch (...) {
    failure = std::current_exception();
  }
  co_await tirsane::FrameSwitchAwaitable(ui_);
  // Lowered before the rethrow, so a failed commit can be tried again. The picks are cleared
  // further down, after success, and therefore survive a failure.
  committing_ = false;
  if (failure) std::rethrow_exception(failure);
  picks_.clear();
  // Without a scene there is nothing to close, and Committed is still raised.
  if (auto* scene = Scene()) scene->CloseDialog(this);
  Committed.Invoke(added);
}

// Committed is not raised here, so its subscribers hear of finished commits alone.
void TerminalCatalogueDialog::Cancel() {
  CheckDrawThread();
  picks_.clear();
  if (auto* scene = Scene()) scene->CloseDialog(this);
}

}  // namespace modules::haulvane
