/*
 * Declares shipping lines and lanes on a wire context, records first and then one call for the
 * lists of both.
 */
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/lanes/Lane.h"
#include "modules/haulvane/contracts/lanes/LaneRow.h"
#include "modules/haulvane/contracts/lanes/LaneSaved.h"
#include "modules/haulvane/contracts/lines/LineTerminal.h"
#include "modules/haulvane/contracts/lines/LinkedTerminal.h"
#include "modules/haulvane/contracts/lines/ShippingLineDraft.h"
#include "modules/haulvane/contracts/lines/ShippingLineRow.h"
#include "modules/haulvane/contracts/lines/ShippingLineSaved.h"

namespace modules::haulvane {

void DeclareLineTypes(base::wire::Context& context) {
  using base::wire::RecordList;
  // Shipping lines with their per-diem terms and terminals.
  context.Declare<ShippingLine, PerDiemSchedule, PerDiemTier, LineTerminal, LinkedTerminal, ShippingLineDraft,
                  ShippingLineSaved, ShippingLineRow>();
  // Lanes.
  context.Declare<Lane, LaneSaved, LaneRow, LaneDestinationKind>();
  // PerDiemTier has a list but PerDiemSchedule does not. ShippingLineDraft, ShippingLineSaved and
  // LaneSaved are likewise declared only singly, as is LaneDestinationKind, which shares the lane
  // call instead of having one for kinds.
  context.Declare<RecordList<Lane>, RecordList<LaneRow>, RecordList<LineTerminal>, RecordList<LinkedTerminal>,
                  RecordList<PerDiemTier>, RecordList<ShippingLine>, RecordList<ShippingLineRow>>();
}

}  // namespace modules::haulvane
