#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "markup/frames/IMainViewRecords.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"
#include "modules/haulvane/screens/commercial/CommercialListPage.h"

namespace modules::haulvane {

class IOrderCommands;
class IOrderQueries;

// The container orders of the install with their current trip and driver; the editor on the order or
// on its trips, and deleting one or the ticked orders. New orders are raised from their booking.
class OrdersPage : public CommercialListPage<OrderRow, Order, IOrderQueries, IOrderCommands> {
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

 protected:
  base::wire::NullableText ReferenceOf(const OrderRow& row) const override;
  std::optional<Order> RecordOf(const OrderRow& row) const override { return row.Order; }
  // Unlike quotes and bookings, a load problem does not hold the editor back: after a failed load the
  // list is empty, so no blade action has a row to act on.
  bool EditsAfterProblem() const override { return true; }
  void OnAction(const std::string& action, const Row& selected) override;
};

}  // namespace modules::haulvane
