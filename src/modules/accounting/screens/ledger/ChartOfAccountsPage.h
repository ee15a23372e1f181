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
#include "modules/accounting/contracts/ledger/Account.h"
#include "modules/accounting/contracts/ledger/AccountFilter.h"
#include "modules/accounting/contracts/ledger/AccountTreeNode.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/LoadTicket.h"

namespace markup {
class MainViewFrame;
}
namespace tirsane {
class FilterStrip;
class FootStrip;
class FrameDispatcher;
class TreeNode;
class TreeView;
}  // namespace tirsane

namespace modules::accounting {

class IAccountCommands;
class IAccountQueries;
class IAccountingHostServices;

// The ledger's accounts as the install nests them, filtered by Active, All or Archived and searched
// while the user types; the blade deletes an account nothing posts to, or archives one.
class ChartOfAccountsPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  ChartOfAccountsPage(std::shared_ptr<IAccountQueries> queries, std::shared_ptr<IAccountCommands> commands,
                      std::shared_ptr<IAccountingHostServices> host);
  ~ChartOfAccountsPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
  }
  void SetCollapseWidth(float width) override { collapseWidth_ = width; }

  // The segment, clamped to the three filters.
  AccountFilter Filter() const;
  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::List<std::shared_ptr<AccountTreeNode>>& roots);
  // The tree node of one account and, recursively, of its children; expanded.
  static std::shared_ptr<tirsane::TreeNode> Build(const AccountTreeNode& node);
  void BindDetail();
  std::optional<Account> Selected() const;
  base::Task<> DeleteAsync(Account account);
  base::Task<> ArchiveAsync(Account account);

  // Every node of the forest, every level included.
  static std::int64_t Count(const std::vector<std::shared_ptr<AccountTreeNode>>& nodes);
  // "1 account", "0 accounts", "2,000 accounts".
  static std::string Plural(std::int64_t count);

  const std::shared_ptr<markup::MainViewFrame>& Frame() const { return frame_; }
  const std::shared_ptr<tirsane::TreeView>& Tree() const { return tree_; }
  const std::shared_ptr<tirsane::FilterStrip>& Filters() const { return filter_; }
  const std::shared_ptr<tirsane::FootStrip>& Foot() const { return foot_; }
  const std::string& CountText() const { return countText_; }
  const std::optional<std::string>& DeleteRule() const { return deleteRule_; }

  base::Event<> FilterChanged;
  base::Event<base::Task<>> Working;
  // The header's "New account"; nothing in the module answers it yet.
  base::Event<> CreateRequested;

  void Layout() override;

 private:
  void OnAction(const std::string& name);

  std::shared_ptr<IAccountQueries> queries_;
  std::shared_ptr<IAccountCommands> commands_;
  std::shared_ptr<IAccountingHostServices> host_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<tirsane::FilterStrip> filter_;
  std::shared_ptr<tirsane::TreeView> tree_;
  std::shared_ptr<tirsane::FootStrip> foot_;
  std::shared_ptr<markup::MainViewFrame> frame_;
  std::string countText_;
  std::optional<std::string> deleteRule_;
  float collapseWidth_ = 0;
  tirsane::LoadTicket requery_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::accounting
