// Reads arbitrary text as an instant, a calendar date, a duration and a time of day (strict and
// lenient). Each read either fails with a JSON format error or gives a value whose written text reads
// back to the same value and the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/JsonException.h"
#include "base/wire/Context.h"
#include "base/wire/TimeKinds.h"

namespace {

const base::wire::Context& Strict() {
  static const base::wire::Context context("Strict", {});
  return context;
}

const base::wire::Context& Lenient() {
  static const base::wire::Context context("Lenient", {.LenientTimeOfDay = true});
  return context;
}

template <class T>
void Check(const base::wire::Context& json, const base::JsonValue& text) {
  T value{};
  try {
    json.ReadInto(text, base::wire::KindOf<T>(), &value);
  } catch (const base::JsonException&) {
    return;
  }
  const std::string written = json.Serialize(value);
  T again{};
  json.ReadInto(json.Parse(written), base::wire::KindOf<T>(), &again);
  if (!base::wire::ValueKind<T>::Equivalent(value, again) || json.Serialize(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const base::JsonValue text =
      base::JsonValue::String(std::string(reinterpret_cast<const char*>(data), size));
  Check<base::DateTimeOffset>(Strict(), text);
  Check<base::DateOnly>(Strict(), text);
  Check<base::TimeSpan>(Strict(), text);
  Check<base::TimeOnly>(Strict(), text);
  Check<base::TimeOnly>(Lenient(), text);
  return 0;
}
