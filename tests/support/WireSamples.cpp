/*
 * Fills one sample per declared type through its kind's type-erased functions, then serialises it,
 * either to hand out the text or to compare what comes back.
 */
#include "support/WireSamples.h"

#include <memory>

namespace test_support {
namespace {

using Value = std::unique_ptr<void, void (*)(void*)>;

Value SampleOf(const base::wire::Kind& kind) {
  Value value(kind.Make(), kind.Free);
  // Starts at 0 for every type, so no count carries over from the type sampled before.
  int seed = 0;
  kind.Sample(value.get(), seed);
  return value;
}

}  // namespace

std::vector<WrittenSample> WireSamples::Written(const base::wire::Context& json) {
  std::vector<WrittenSample> samples;
  // The temporary sample lives until the whole push_back expression ends, so the raw pointer stays
  // valid while it is serialised.
  for (const auto& declared : json.Declared())
    samples.push_back({declared.Name, json.Serialize(*declared.Type, SampleOf(*declared.Type).get())});
  return samples;
}

std::vector<std::string> WireSamples::RoundTripFaults(const base::wire::Context& json) {
  std::vector<std::string> faults;
  for (const auto& declared : json.Declared()) {
    const base::wire::Kind& kind = *declared.Type;
    const Value original = SampleOf(kind);
    const std::string text = json.Serialize(kind, original.get());
    Value back(kind.Make(), kind.Free);
    json.ReadInto(json.Parse(text), kind, back.get());
    // The texts are compared only when the values are equal, so a type adds at most one fault.
    if (!kind.Equivalent(original.get(), back.get()))
      faults.push_back(declared.Name + " reads back as another value: " + text);
    else if (const std::string again = json.Serialize(kind, back.get()); again != text)
      faults.push_back(declared.Name + " writes " + again + " after " + text);
  }
  return faults;
}

}  // namespace test_support
