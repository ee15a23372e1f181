#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "markup/frames/SearchListFrame.h"
#include "modules/accounting/contracts/ledger/Account.h"
#include "modules/accounting/contracts/ledger/AccountFilter.h"
#include "modules/accounting/contracts/ledger/AccountTreeNode.h"

namespace tirsane {
class TreeNode;
class TreeView;
}  // namespace tirsane

namespace modules::accounting {

class IAccountCommands;
class IAccountQueries;
class IAccountingHostServices;

// The ledger's accounts as the install nests them, filtered by Active, All or Archived and searched
// while the user types; the blade deletes an account nothing posts to, or archives one.
class ChartOfAccountsPage : public markup::SearchListFrame {
 public:
  ChartOfAccountsPage(std::shared_ptr<IAccountQueries> queries, std::shared_ptr<IAccountCommands> commands,
                      std::shared_ptr<IAccountingHostServices> host);
  ~ChartOfAccountsPage() override;

  // The segment, clamped to the three filters.
  AccountFilter Filter() const;
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::List<std::shared_ptr<AccountTreeNode>>& roots);
  // The tree node of one account and, recursively, of its children; expanded.
  static std::shared_ptr<tirsane::TreeNode> Build(const AccountTreeNode& node);
  void BindDetail() override;
  std::optional<Account> Selected() const;
  base::Task<> DeleteAsync(Account account);
  base::Task<> ArchiveAsync(Account account);

  // Every node of the forest, every level included.
  static std::int64_t Count(const std::vector<std::shared_ptr<AccountTreeNode>>& nodes);
  // "1 account", "0 accounts", "2,000 accounts".
  static std::string Plural(std::int64_t count);

  const std::shared_ptr<tirsane::TreeView>& Tree() const { return tree_; }
  const std::optional<std::string>& DeleteRule() const { return deleteRule_; }

  base::Event<base::Task<>> Working;
  // The header's "New account"; nothing in the module answers it yet.
  base::Event<> CreateRequested;

 private:
  void OnAction(const std::string& name);

  std::shared_ptr<IAccountQueries> queries_;
  std::shared_ptr<IAccountCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::TreeView> tree_;
  std::optional<std::string> deleteRule_;
};

}  // namespace modules::accounting
