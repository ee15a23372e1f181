#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/billing/BillingOutcome.h"
#include "modules/haulvane/contracts/billing/BillingRow.h"
#include "modules/haulvane/contracts/dispatch/BoardRow.h"
#include "modules/haulvane/contracts/dispatch/DutyRow.h"
#include "modules/haulvane/contracts/dispatch/TripCompleted.h"
#include "modules/haulvane/contracts/dispatch/TripTaken.h"
#include "modules/haulvane/contracts/orders/Order.h"
#include "modules/haulvane/contracts/orders/OrderRow.h"
#include "modules/haulvane/contracts/orders/OrderSave.h"
#include "modules/haulvane/contracts/orders/OrderSaved.h"

namespace modules::haulvane {

void DeclareOrderTypes(base::wire::Context& context) {
  using base::wire::RecordList;
  // Orders with the editor's save, the billing list and its outcome.
  context.Declare<Order, OrderRow, OrderSave, OrderSaved, BillingRow, BillingOutcome>();
  context.Declare<RecordList<Order>, RecordList<OrderRow>, RecordList<BillingRow>>();
  // The dispatch board, the drivers on duty and the answers of taking and completing a trip. The board's
  // chip never travels.
  context.Declare<BoardRow, DutyRow, TripTaken, TripCompleted>();
  context.Declare<RecordList<BoardRow>, RecordList<DutyRow>>();
}

}  // namespace modules::haulvane
