/*
 * Shows the chart of accounts as a tree under a filter strip, with a blade for the selected
 * account. RequeryAsync reads the account forest, Show turns it into tree nodes and counts, and
 * BindDetail redraws the blade from the tree's selection. Each node built from an account carries
 * it as its tag, and the page keeps no separate selection. Blade buttons arrive by name in
 * OnAction, which hands the delete or archive task to the subscribers of Working.
 */
#include "modules/accounting/screens/ledger/ChartOfAccountsPage.h"

#include <algorithm>

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/NumberFormat.h"
#include "markup/frames/ListHeader.h"
#include "markup/frames/ListWords.h"
#include "markup/frames/MainViewFrame.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/ports/IAccountCommands.h"
#include "modules/accounting/contracts/ports/IAccountQueries.h"
#include "modules/accounting/screens/shared/OnFrame.h"
#include "tirsane/controls/SearchBox.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/data/FilterStrip.h"
#include "tirsane/data/FootStrip.h"
#include "tirsane/data/TreeNode.h"
#include "tirsane/data/TreeView.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

namespace {

constexpr const char* AccountsEmpty =
    "No accounts yet. New account adds one to the chart, or start from a sample ledger on the Dashboard.";

}  // namespace

ChartOfAccountsPage::ChartOfAccountsPage(std::shared_ptr<IAccountQueries> queries,
                                         std::shared_ptr<IAccountCommands> commands,
                                         std::shared_ptr<IAccountingHostServices> host)
    : queries_(std::move(queries)),
      commands_(std::move(commands)),
      host_(std::move(host)),
      tree_(std::make_shared<tirsane::TreeView>()) {
  // Tests the member because the parameter has already been moved from. The host may be null: it
  // is tested before each Notify.
  if (!commands_) throw base::ArgumentNullException("commands");
  // The order of the labels matters: Filter() turns the segment into an AccountFilter.
  FillStrip({"Active", "All", "Archived"}, "Search accounts\u2026");
  // The tree is read again while the user types, not only on Enter.
  subscriptions_.push_back(
      filter_->Search()->TextChanged.SubscribeScoped([this](const std::string&) { FilterChanged.Invoke(); }));

  tree_->SetRowHeight(30);
  // Show makes new node objects on each read, so a node is identified by its account code. A node
  // without an account has no id.
  tree_->SetNodeId([](const tirsane::TreeNode& node) -> std::optional<std::string> {
    if (const Account* account = node.Tag().As<Account>()) return account->Code;
    return std::nullopt;
  });
  FillSlot(*tree_);
  subscriptions_.push_back(tree_->SelectedNodeChanged.SubscribeScoped(
      [this](const std::shared_ptr<tirsane::TreeNode>&) { BindDetail(); }));
  BuildFrame(tree_, nullptr);
  markup::ListHeader::Draw(frame_.get(), "Chart of accounts", "", "New account", "add");
  Route([this] { CreateRequested.Invoke(); }, [this](const std::string& name) { OnAction(name); });
  // The tree has no nodes yet, so this first call draws the blade's "no selection" state.
  BindDetail();
}

ChartOfAccountsPage::~ChartOfAccountsPage() = default;

// The 2 is the last index of the three segments (0, 1, 2), so another segment would need a higher
// bound.
AccountFilter ChartOfAccountsPage::Filter() const {
  return SegmentAs<AccountFilter>(2);
}

// Query and filter are captured by value at the call, so typing during the read does not change
// what was asked for.
base::Task<> ChartOfAccountsPage::RequeryAsync(base::CancellationToken cancellation) {
  CheckDrawThread();
  return Requery(
      queries_,
      [this, query = Query(), filter = Filter(), cancellation] {
        CheckDrawThread();
        return queries_->TreeAsync(filter, query, cancellation);
      },
      [this](base::wire::List<std::shared_ptr<AccountTreeNode>> roots) {
        CheckDrawThread();
        Show(roots);
      });
}

// Counts depth first and skips null nodes. A root with two children, one of which has a child of
// its own, gives 1 + (1 + 1) + 1 = 4. Children() is dereferenced unchecked, so a leaf needs an
// empty list and not a null one.
std::int64_t ChartOfAccountsPage::Count(const std::vector<std::shared_ptr<AccountTreeNode>>& nodes) {
  std::int64_t count = 0;
  for (const auto& node : nodes)
    if (node) count += 1 + Count(*node->Children());
  return count;
}

std::string ChartOfAccountsPage::Plural(std::int64_t count) {
  return markup::ListFoot::Count(count, "account", "accounts");
}

// Recursion keeps the nesting as it was read. A node without an account still appears, with its
// children but without text, badge or tag; Selected() then returns nothing for it.
std::shared_ptr<tirsane::TreeNode> ChartOfAccountsPage::Build(const AccountTreeNode& node) {
  auto built = std::make_shared<tirsane::TreeNode>();
  if (const auto& account = node.Account()) {
    built->SetText(account->Name.value_or(std::string()));
    // A zero balance gets no badge, so only accounts that carry an amount show one.
    if (!account->Balance.IsZero()) built->SetBadge(base::Format(account->Balance, "N2"));
    built->SetTag(*account);
  }
  built->SetIsExpanded(true);
  for (const auto& child : *node.Children())
    if (child) built->Children().push_back(Build(*child));
  return built;
}

// A null forest throws before the tree is cleared, so the previous nodes stay. An empty forest is
// valid and leads to the empty message.
void ChartOfAccountsPage::Show(const base::wire::List<std::shared_ptr<AccountTreeNode>>& roots) {
  CheckDrawThread();
  if (!roots) throw base::ArgumentNullException("roots");
  const std::int64_t count = Count(*roots);
  countText_ = Plural(count);
  tree_->Nodes().clear();
  for (const auto& root : *roots)
    if (root) tree_->Nodes().push_back(Build(*root));
  // Stays empty under All, where no filter can explain an empty tree.
  std::optional<std::string> filterSentence;
  if (Filter() == AccountFilter::Active) filterSentence = "No active accounts.";
  if (Filter() == AccountFilter::Archived) filterSentence = "No archived accounts.";
  tree_->SetEmptyMessage(
      markup::ListEmptyState::Sentence("accounts", Query(), filterSentence, AccountsEmpty));
  foot_->SetText(markup::ListFoot::Count(count, "account", "accounts"));
  ShowRead("Chart of accounts");
}

// Returns a copy, which stays valid when Show clears the nodes.
std::optional<Account> ChartOfAccountsPage::Selected() const {
  if (const auto& node = tree_->SelectedNode())
    if (const Account* account = node->Tag().As<Account>()) return *account;
  return std::nullopt;
}

void ChartOfAccountsPage::BindDetail() {
  CheckDrawThread();
  const std::vector<markup::MainViewFrame::Link> noLinks;
  // Notice and links are cleared before the selection is tested, so both paths below start without
  // those of the previous account.
  frame_->ShowNotice(std::nullopt, std::nullopt);
  frame_->ShowLinks(&noLinks);
  const std::optional<Account> selected = Selected();
  if (!selected) {
    // Without this, DeleteRule() would keep answering for the account selected before.
    deleteRule_.reset();
    ShowNoSelection("Chart of accounts", "account");
    return;
  }
  const Account& account = *selected;
  deleteRule_ = account.DeleteRule();
  const std::string name = account.Name.value_or(std::string());
  const std::string kind = base::EnumToString(account.Kind);
  frame_->ShowBlade(base::wire::TextOf(account.Code),
                    account.IsArchived ? std::optional<std::string>("Archived") : std::nullopt,
                    name + " \u00B7 " + kind);
  const std::vector<markup::MainViewFrame::Fact> facts = {
      {"Name", name},
      {"Kind", kind},
      {"Parent", account.ParentCode.value_or("\u2014")},
      {"Balance", base::Format(account.Balance, "N2")},
      {"Entries", std::to_string(account.EntryCount)},
      {"Status", account.IsArchived ? "Archived" : "Active"}};
  frame_->ShowSections(&facts);
  // Delete stays visible but disabled once the account has entries, with the account's own rule as
  // the reason; with EntryCount 3 it cannot be pressed.
  const std::vector<markup::BladeAction> actions = {
      {"delete", "Delete", account.EntryCount == 0, deleteRule_, tirsane::IconGlyph::Trash},
      {"archive", "Archive", true, std::nullopt, tirsane::IconGlyph::Archive}};
  frame_->ShowActions(&actions);
}

void ChartOfAccountsPage::OnAction(const std::string& name) {
  const std::optional<Account> selected = Selected();
  // Tested before a command is called, so no delete or archive begins whose task nobody would
  // receive.
  if (!selected || !Working.HasSubscribers()) return;
  // The entry count is tested here as well as on the button, because the action arrives only as a
  // name.
  if (name == "delete" && selected->EntryCount == 0)
    Working.Invoke(DeleteAsync(*selected));
  else if (name == "archive")
    Working.Invoke(ArchiveAsync(*selected));
}

// The command answers with a refusal text, or null when there is none, and only a refusal is
// notified. OnFrame comes before the host is used because the awaited command may resume
// elsewhere. The account is taken by value so that it outlives the selection across the awaits.
base::Task<> ChartOfAccountsPage::DeleteAsync(Account account) {
  CheckDrawThread();
  auto deleting = commands_->DeleteAsync(account.Code);
  const base::wire::NullableText refusal = co_await std::move(deleting);
  co_await OnFrame(dispatcher_);
  if (refusal && host_) host_->Notify(*refusal, 2);
}

// Archiving returns no refusal. If the command throws, the exception travels through the task and
// the "archived" notice is not sent.
base::Task<> ChartOfAccountsPage::ArchiveAsync(Account account) {
  CheckDrawThread();
  auto archiving = commands_->ArchiveAsync(account.Code);
  co_await std::move(archiving);
  co_await OnFrame(dispatcher_);
  if (host_) host_->Notify(base::wire::TextOf(account.Code) + " archived.", 1);
}

}  // namespace modules::accounting
