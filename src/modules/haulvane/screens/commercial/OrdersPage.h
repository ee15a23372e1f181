#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"
#include "modules/haulvane/screens/commercial/LatestLoad.h"
#include "tirsane/layout/Grid.h"
#include "tirsane/scene/ICollapseAware.h"

namespace markup {
class MainView;
}
namespace tirsane {
class Dialog;
class FrameDispatcher;
}  // namespace tirsane

namespace modules::haulvane {

class BulkDelete;
class IOrderCommands;
class IOrderQueries;

// The container orders of the install with their current trip and driver; the editor on the order or
// on its trips, and deleting one or the ticked orders. New orders are raised from their booking.
class OrdersPage : public tirsane::Grid, public tirsane::ICollapseAware {
 public:
  // What the orders list's view asks of one OrderRow.
  class OrderRecords final : public markup::IMainViewRecords {
   public:
    std::optional<std::string> Cell(const Row& row, std::string_view key) const override;
    bool Matches(const Row& row, std::string_view query) const override;
    std::optional<std::string> Derived(std::string_view key, const Rows& rows) const override;
    std::optional<std::string> Pair(const Row& row, const markup::MainViewPair& pair) const override;
    std::optional<std::string> Summary(const Row& row) const override;
    std::optional<std::string> Status(const Row& row) const override;
    std::vector<std::vector<std::string>> SectionRows(const Row& row,
                                                      const markup::MainViewSection& section) const override;
    std::optional<std::string> Refusal(const Row& row, const markup::MainViewAction& action) const override;
    bool CanBulk(const Row& row, std::string_view action) const override;

    // The cell of an OrderRow; ViewKeyException for a key the orders list does not answer.
    static std::string CellOf(const OrderRow& row, std::string_view key);
  };

  OrdersPage(std::shared_ptr<IOrderQueries> queries, std::shared_ptr<IOrderCommands> commands);
  ~OrdersPage() override;

  void SetDispatcher(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
    dispatcher_ = std::move(dispatcher);
  }
  void SetCollapseWidth(float width) override;

  const std::shared_ptr<markup::MainView>& View() const { return view_; }
  const std::optional<std::string>& Problem() const { return problem_; }
  std::optional<OrderRow> Selected() const;

  base::Task<> RequeryAsync(base::CancellationToken cancellation = {});
  void Show(const base::wire::RecordList<OrderRow>& rows);
  void RequestEditor(std::optional<Order> order, std::optional<std::string> tab);
  std::shared_ptr<tirsane::Dialog> ConfirmDelete(const std::optional<OrderRow>& row);
  base::Task<> DeleteAsync(const std::optional<OrderRow>& row, std::shared_ptr<tirsane::Dialog> dialog,
                           base::CancellationToken cancellation = {});
  void ShowNotice();

  base::Event<base::Task<>> Working;
  base::Event<std::optional<Order>, std::optional<std::string>> EditorRequested;

  void Layout() override;

 private:
  void OnAction(const std::string& name);
  base::Task<> Deleting(OrderRow row, std::shared_ptr<tirsane::Dialog> dialog,
                        base::CancellationToken cancellation);

  std::shared_ptr<IOrderQueries> queries_;
  std::shared_ptr<IOrderCommands> commands_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::shared_ptr<markup::MainView> view_;
  std::shared_ptr<BulkDelete> bulk_;
  std::optional<std::string> problem_;
  LatestLoad loads_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::haulvane
