/*
 * Registers the records behind pickers, pages and combined list rows with the context it is
 * handed, followed by the collections of them that travel. It is the last of the area functions
 * DeclareHaulvaneTypes calls, and it keeps no state of its own.
 */
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/rows/ContactChoice.h"
#include "modules/haulvane/contracts/rows/ContactReach.h"
#include "modules/haulvane/contracts/rows/ContainerRow.h"
#include "modules/haulvane/contracts/rows/LineChoice.h"
#include "modules/haulvane/contracts/rows/MapReach.h"
#include "modules/haulvane/contracts/rows/OperationsStatus.h"
#include "modules/haulvane/contracts/rows/OrganizationRow.h"
#include "modules/haulvane/contracts/rows/PayeeChoice.h"
#include "modules/haulvane/contracts/rows/QuoteCharges.h"
#include "modules/haulvane/contracts/rows/RateChoices.h"
#include "modules/haulvane/contracts/rows/RateEndpointNames.h"
#include "modules/haulvane/contracts/rows/ServiceAreaReach.h"
#include "modules/haulvane/contracts/rows/ShippingLineSave.h"
#include "modules/haulvane/contracts/rows/TerminalCataloguePage.h"
#include "modules/haulvane/contracts/rows/YardSaved.h"

namespace modules::haulvane {

void DeclareRowTypes(base::wire::Context& context) {
  using base::wire::RecordList;
  // Choices of the pickers, what the install can reach, pages, the cross-area list rows and two saves.
  context.Declare<ContactChoice, ContactReach, ContainerRow, LineChoice, MapReach, OperationsStatus,
                  OrganizationRow, PayeeChoice, QuoteCharges, RateChoices, RateEndpointNames,
                  ServiceAreaReach, ShippingLineSave, TerminalCataloguePage, YardSaved>();
  // Only five of the records above also have a list declared; the others, such as QuoteCharges and
  // YardSaved, are declared singly. Using one of those in a RecordList needs a further entry here,
  // as the element's own declaration does not cover it. EndpointNameMap is the one map in this
  // group.
  context.Declare<RecordList<ContactChoice>, RecordList<ContainerRow>, RecordList<LineChoice>,
                  RecordList<OrganizationRow>, RecordList<PayeeChoice>, EndpointNameMap>();
}

}  // namespace modules::haulvane
