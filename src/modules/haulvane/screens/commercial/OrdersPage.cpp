/*
 * Ties the orders list to its words, its records and its two ports, and starts it with no rows.
 * The page adds little to its base: the Ref an order is known by, and one action.
 */
#include "modules/haulvane/screens/commercial/OrdersPage.h"

#include <utility>

#include "modules/haulvane/contracts/ports/IOrderCommands.h"
#include "modules/haulvane/contracts/ports/IOrderQueries.h"

namespace modules::haulvane {

OrdersPage::OrdersPage(std::shared_ptr<IOrderQueries> queries, std::shared_ptr<IOrderCommands> commands)
    : CommercialListPage(HaulvaneList::Words("orders.view.json", "order", "orders",
                                             "No order yet. Raise one from its booking."),
                         "Accounting is not composed in this host, so orders cannot show their customers.",
                         std::make_shared<OrderRecords>(), std::move(queries), std::move(commands)) {
  ShowRows({});
}

OrdersPage::~OrdersPage() = default;

base::wire::NullableText OrdersPage::ReferenceOf(const OrderRow& row) const {
  return row.Order ? row.Order->Ref : std::nullopt;
}

void OrdersPage::OnAction(const std::string& action, const Row& selected) {
  // Opens the same editor, but on the order's trips; other action names do nothing here.
  if (action == "action-1") RequestEditor(Of(selected).Order, "Trips");
}

}  // namespace modules::haulvane
