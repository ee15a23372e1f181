/*
 * Registers the record, enumeration and list types of rates and tariffs with the serialiser
 * context it is handed, and does nothing else. DeclareHaulvaneTypes calls it while the shared
 * context is being built.
 */
#include <optional>

#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/rates/Rate.h"
#include "modules/haulvane/contracts/rates/RateResolution.h"
#include "modules/haulvane/contracts/rates/RateRow.h"
#include "modules/haulvane/contracts/rates/RateSaved.h"
#include "modules/haulvane/contracts/rates/Tariff.h"
#include "modules/haulvane/contracts/rates/TariffDraft.h"
#include "modules/haulvane/contracts/rates/TariffRow.h"
#include "modules/haulvane/contracts/rates/TariffSaved.h"

namespace modules::haulvane {

void DeclareRatingTypes(base::wire::Context& context) {
  using base::wire::RecordList;
  // Rates with their ends, prices and returns; tariffs; the candidates of the rating port; the lists.
  context.Declare<RateEndpoint, RateReturn, ScalePrice, RatePrice, Rate, Tariff, TariffDraft, RateSaved,
                  TariffSaved, RateResolution, RateRow, TariffRateLine, TariffRow>();
  // A nullable enumeration is a type of its own here: TariffDirection is listed both plain and
  // optional, the other enumerations plain only.
  context.Declare<RateEndpointType, RateReturnType, PriceBasis, TariffDirection,
                  std::optional<TariffDirection>, TariffStatus>();
  // Lists are declared apart from their elements, so a record declared above, such as RateSaved,
  // does not bring its RecordList with it.
  context.Declare<RecordList<Rate>, RecordList<RateResolution>, RecordList<RateRow>, RecordList<ScalePrice>,
                  RecordList<Tariff>, RecordList<TariffRateLine>, RecordList<TariffRow>>();
}

}  // namespace modules::haulvane
