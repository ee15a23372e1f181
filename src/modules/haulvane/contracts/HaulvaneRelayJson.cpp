#include "modules/haulvane/contracts/HaulvaneRelayJson.h"

#include <cstdint>
#include <optional>

#include "application/relay/GeometryRecords.h"
#include "base/Decimal.h"
#include "base/wire/Kinds.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneWireAreas.h"
#include "modules/haulvane/contracts/SlotKey.h"

namespace modules::haulvane {

const base::wire::Context& HaulvaneRelayJson::Default() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("HaulvaneRelayJson", {.Naming = base::wire::NamingPolicy::CamelCase,
                                                           .CaseInsensitive = false,
                                                           .NumbersFromStrings = false,
                                                           .WriteNulls = true,
                                                           .Escaping = base::JsonEscaping::Default,
                                                           .MaxDepth = 64,
                                                           .LenientTimeOfDay = true,
                                                           .OffsetHoursAlone = true,
                                                           .FailurePosition = true});
    built.Declare<SlotKey>();
    built.Declare<bool, std::optional<bool>, base::Decimal, std::optional<base::Decimal>, double,
                  std::optional<double>>();
    built.Declare<application::GeoBounds, application::GeometryFeature>();
    DeclareDirectoryTypes(built);
    DeclareMapTypes(built);
    DeclareOperationsTypes(built);
    DeclareChargeTypes(built);
    DeclareRatingTypes(built);
    DeclareLineTypes(built);
    DeclareCommerceTypes(built);
    DeclareOrderTypes(built);
    DeclareRowTypes(built);
    built.Declare<base::wire::RecordList<application::GeometryFeature>>();
    built.Declare<base::DateOnly, std::optional<base::DateOnly>, base::DateTimeOffset,
                  std::optional<base::DateTimeOffset>, base::TimeOnly, std::optional<base::TimeOnly>,
                  std::int32_t, std::optional<std::int32_t>, std::int64_t, base::wire::NullableText>();
    return built;
  }();
  return context;
}

}  // namespace modules::haulvane
