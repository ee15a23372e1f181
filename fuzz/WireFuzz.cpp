// Reads arbitrary bytes as every type the platform client declares, and as a record of the shapes the
// business modules add: money, text that may be null, a map keyed by an enumeration, a list of records
// with null elements and a pair that travels as {}.
#include <cstdint>

#include "WireFuzzCheck.h"
#include "base/Decimal.h"
#include "base/TimeOnly.h"
#include "base/wire/EnumMap.h"
#include "base/wire/OpaquePair.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "platform-client/PlatformClientJson.h"

namespace wire_fuzz_shapes {

enum class Block : std::int32_t { A = 0, B = 1, C = 2, D = 3 };

struct Line {
  QX_WIRE_RECORD(Line);
  QX_MEMBER(base::wire::NullableText, Note);
  QX_MEMBER(base::Decimal, Amount);
};

struct Sheet {
  QX_WIRE_RECORD(Sheet);
  QX_MEMBER(base::wire::NullableText, Name, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::Decimal, Total);
  QX_MEMBER(std::optional<base::Decimal>, Discount);
  using Occupancy = base::wire::EnumMap<Block, std::int32_t>;
  QX_MEMBER(Occupancy, OccupiedBy);
  QX_MEMBER(base::wire::RecordList<Line>, Lines);
  using Key = base::wire::OpaquePair<base::wire::NullableText, base::TimeOnly>;
  QX_MEMBER(Key, Slot);
};

}  // namespace wire_fuzz_shapes

QX_ENUM_TEXT_STYLED(wire_fuzz_shapes::Block, base::EnumStyle<base::EnumOpen>, A, B, C, D)

namespace {

const base::wire::Context& ShapesJson() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("Shapes", {.LenientTimeOfDay = true, .FailurePosition = true});
    built.Declare<wire_fuzz_shapes::Sheet, wire_fuzz_shapes::Sheet::Occupancy, base::Decimal>();
    return built;
  }();
  return context;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  wire_fuzz::CheckEveryType(platform_client::PlatformClientJson::Default(), data, size);
  wire_fuzz::CheckEveryType(ShapesJson(), data, size);
  // From text, so a failure is found again in the text to name its line and position.
  try {
    ShapesJson().Deserialize<wire_fuzz_shapes::Sheet>(
        std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const base::JsonException&) {
  }
  return 0;
}
