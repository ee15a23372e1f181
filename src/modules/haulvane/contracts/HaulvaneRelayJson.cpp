/*
 * Builds the one serialiser context of the haulage contracts and hands out a const reference to
 * it. Default constructs the context with its options, then DeclareHaulvaneTypes fills it: shared
 * scalars and geometry first, the area functions in turn, and the date, time and integer kinds
 * last. The context is changed only during that first call.
 */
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

void DeclareHaulvaneTypes(base::wire::Context& context) {
  context.Declare<SlotKey>();
  context.Declare<bool, std::optional<bool>, base::Decimal, std::optional<base::Decimal>, double,
                  std::optional<double>>();
  context.Declare<application::GeoBounds, application::GeometryFeature>();
  // An area function takes effect only by being called here; a type that no declaration names
  // stays unknown to the context.
  DeclareDirectoryTypes(context);
  DeclareMapTypes(context);
  DeclareOperationsTypes(context);
  DeclareChargeTypes(context);
  DeclareRatingTypes(context);
  DeclareLineTypes(context);
  DeclareCommerceTypes(context);
  DeclareOrderTypes(context);
  DeclareRowTypes(context);
  context.Declare<base::wire::RecordList<application::GeometryFeature>>();
  context.Declare<base::DateOnly, std::optional<base::DateOnly>, base::DateTimeOffset,
                  std::optional<base::DateTimeOffset>, base::TimeOnly, std::optional<base::TimeOnly>,
                  std::int32_t, std::optional<std::int32_t>, std::int64_t, base::wire::NullableText>();
}

const base::wire::Context& HaulvaneRelayJson::Default() {
  // The lambda runs once, when this reference is initialised, and the language makes concurrent
  // first callers wait for it, so none sees a context with only part of its types. Being static
  // itself, built outlives the lambda that returns it.
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("HaulvaneRelayJson", {.Naming = base::wire::NamingPolicy::CamelCase,
                                                           .CaseInsensitive = false,
                                                           .NumbersFromStrings = false,
                                                           .WriteNulls = true,
                                                           .Escaping = base::JsonEscaping::Default,
                                                           .PlainOffsetSign = true,
                                                           .MaxDepth = 64,
                                                           .LenientTimeOfDay = true,
                                                           .OffsetHoursAlone = true,
                                                           .FailurePosition = true});
    DeclareHaulvaneTypes(built);
    return built;
  }();
  return context;
}

}  // namespace modules::haulvane
