/*
 * Gives the caller's wire context the types of charging and rating: the records first, then the
 * kinds and states they go with, then a list form of each record. No state is kept between calls.
 */
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/charges/Charge.h"
#include "modules/haulvane/contracts/charges/ChargeCodeSummary.h"
#include "modules/haulvane/contracts/charges/ChargeLineInput.h"
#include "modules/haulvane/contracts/charges/RatedLine.h"
#include "modules/haulvane/contracts/charges/RatingInput.h"

namespace modules::haulvane {

void DeclareChargeTypes(base::wire::Context& context) {
  using base::wire::RecordList;
  // The stored charge lines, the lines an editor saves, the codes offered, and the rating exchange.
  context.Declare<Charge, ChargeCodeSummary, ChargeLineInput, RatingInput, RatedLine>();
  // No include is named after these four, so their definitions arrive through another header here;
  // dropping an include that looks unused can stop this call compiling.
  context.Declare<ChargeOwnerKind, ChargeScope, ChargeDirection, ChargeState>();
  context.Declare<RecordList<Charge>, RecordList<ChargeCodeSummary>, RecordList<ChargeLineInput>,
                  RecordList<RatedLine>, RecordList<RatingInput>>();
}

}  // namespace modules::haulvane
