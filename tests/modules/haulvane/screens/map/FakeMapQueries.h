/*
 * Stands in for the map port in screen tests: a test fills the public fields, hands the object to
 * the code under test, then reads back what was asked. Each operation first logs its call, may
 * wait at a gate, throws if a fault is set, and otherwise answers from its field. The free
 * functions build the rows and the GeoJSON texts that go into those fields. The mutex covers the
 * call log and the held gates but not the answer fields, so those are to be set while no operation
 * is running.
 */
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "application/relay/RelayException.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/ports/IMapQueries.h"

namespace haulvane_map_test {

using application::GeometryFeature;
using modules::haulvane::RoadFeature;

// Wraps every row in an optional because that is the list's element type; no entry is ever null.
// Empty input gives an empty list, not a null one.
template <class T>
base::wire::RecordList<T> Records(const std::vector<T>& rows) {
  auto list = std::make_shared<std::vector<std::optional<T>>>();
  for (const auto& row : rows) list->push_back(row);
  return list;
}

// A square ring of `size` degrees with its south-west corner at the point, as GeoJSON.
inline std::string SquareRing(double south, double west, double size) {
  // GeoJSON puts longitude before latitude, so the arguments are swapped here. std::to_string
  // writes six decimals, so degrees finer than 0.000001 are lost.
  auto pos = [](double lat, double lon) {
    return "[" + std::to_string(lon) + "," + std::to_string(lat) + "]";
  };
  // The ring runs south-west, south-east, north-east, north-west and repeats the first corner,
  // since a GeoJSON ring must be closed. For (32, -97, 1) the corners are [-97,32], [-96,32],
  // [-96,33], [-97,33] and [-97,32] again.
  return "[" + pos(south, west) + "," + pos(south, west + size) + "," + pos(south + size, west + size) + "," +
         pos(south + size, west) + "," + pos(south, west) + "]";
}
inline std::string SquareJson(double south, double west, double size) {
  // The ring gets one more pair of brackets because a polygon's coordinates are a list of rings;
  // this one has an outer ring and no holes.
  return R"({"type":"Polygon","coordinates":[)" + SquareRing(south, west, size) + "]}";
}
// Omitted properties and name stay unset, which is a different input from "{}" or an empty name.
inline GeometryFeature Geometry(std::string id, std::string geometry, std::optional<std::string> props = {},
                                std::optional<std::string> name = {}) {
  GeometryFeature feature;
  feature.Id = std::move(id);
  feature.Name = std::move(name);
  feature.GeometryJson = std::move(geometry);
  feature.PropertiesJson = std::move(props);
  return feature;
}

// The map port as a test sets it up: fixed answers per operation, every call recorded with its zoom and
// viewport, and optionally answers held back until the test releases them (they then complete on the
// thread pool, as a relay answer would).
class FakeMapQueries : public modules::haulvane::IMapQueries {
 public:
  // Operations that take no zoom or viewport are logged with zoom 0 and no viewport.
  struct Call {
    std::string Method;
    std::string Argument;
    std::int32_t Zoom = 0;
    std::optional<application::GeoBounds> Viewport;
  };

  std::vector<GeometryFeature> States, Counties, Zctas, Water, Buildings;
  // Keyed by road class; a null class looks under the empty string.
  std::map<std::string, std::vector<GeometryFeature>> Roads;
  std::map<std::string, std::vector<RoadFeature>> RoadLayers;
  // A vector of pairs rather than a map, so the answer keeps the order in which the test listed
  // the codes.
  std::vector<std::pair<std::string, std::vector<modules::haulvane::ZoneHolding>>> Holdings;
  std::optional<modules::haulvane::MapPins> PinsAnswer;
  std::optional<modules::haulvane::MapReach> ReachAnswer;
  // Keyed by id alone. The kind is logged but plays no part in the lookup.
  std::map<std::string, modules::haulvane::MapSelection> Descriptions;
  // Set: the operation fails with the relay's unreachable fault and this message.
  std::optional<std::string> Unreachable;
  // Set: describe, pins and building answers wait for Release().
  bool Hold = false;

  // Returns a copy made under the lock, so a test can walk through it while other threads go on
  // logging calls.
  std::vector<Call> Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  // Counts on the snapshot from Calls(), which has let go of the lock by then. The comparison adds
  // 1 for a match and 0 otherwise.
  int CallsOf(const std::string& method) const {
    int n = 0;
    for (const auto& call : Calls()) n += call.Method == method;
    return n;
  }
  // Completes every gate held so far. Hold stays as it was, so later calls wait again, and a
  // second Release() with nothing new held does nothing.
  void Release() {
    std::vector<std::shared_ptr<base::TaskCompletionSource<>>> held;
    {
      std::lock_guard lock(mutex_);
      // The gates are taken out under the lock but completed after it is dropped. A resumed caller
      // may call back into this object, and the mutex is not recursive.
      held.swap(held_);
    }
    for (auto& gate : held) gate->TrySetResult();
  }
  // Lets a test wait until a call has reached its gate; a Release() that comes earlier would miss
  // that call.
  std::size_t HeldCount() const {
    std::lock_guard lock(mutex_);
    return held_.size();
  }

  base::Task<std::optional<modules::haulvane::MapReach>> ReachAsync(base::CancellationToken) override {
    Record("Reach");
    Fail();
    co_return ReachAnswer;
  }
  base::Task<std::optional<modules::haulvane::MapPins>> PinsAsync(base::CancellationToken) override {
    Record("Pins");
    // The call is logged before the wait, so a test sees it while the answer is still held. The
    // fault and the answer are read after the wait, so a test can still change both until it
    // releases the gate.
    auto gate = Gate();
    co_await gate;
    Fail();
    co_return PinsAnswer;
  }
  base::Task<std::optional<modules::haulvane::MapSelection>> DescribeAsync(base::wire::NullableText kind,
                                                                           base::wire::NullableText id,
                                                                           base::CancellationToken) override {
    // Logged as "kind:id" with nulls as empty text, so a null kind with id "7" becomes ":7".
    Record("Describe", kind.value_or("") + ":" + id.value_or(""));
    auto gate = Gate();
    co_await gate;
    Fail();
    auto found = Descriptions.find(id.value_or(""));
    // An unknown id is an empty answer, not a fault.
    if (found == Descriptions.end()) co_return std::nullopt;
    co_return found->second;
  }
  base::Task<base::wire::RecordList<GeometryFeature>> StatesAsync(std::optional<application::GeoBounds> v,
                                                                  std::int32_t zoom,
                                                                  base::CancellationToken) override {
    // Answer() has no gate, so Hold does not delay this operation.
    return Answer("States", "", zoom, v, States);
  }
  base::Task<base::wire::RecordList<GeometryFeature>> CountiesAsync(std::optional<application::GeoBounds> v,
                                                                    std::int32_t zoom,
                                                                    base::CancellationToken) override {
    return Answer("Counties", "", zoom, v, Counties);
  }
  base::Task<base::wire::RecordList<GeometryFeature>> BuildingsAsync(std::optional<application::GeoBounds> v,
                                                                     std::int32_t zoom,
                                                                     base::CancellationToken) override {
    Record("Buildings", "", zoom, v);
    auto gate = Gate();
    co_await gate;
    Fail();
    co_return Records(Buildings);
  }
  base::Task<base::wire::RecordList<GeometryFeature>> RoadsAsync(base::wire::NullableText roadClass,
                                                                 std::optional<application::GeoBounds> v,
                                                                 std::int32_t zoom,
                                                                 base::CancellationToken) override {
    // operator[] adds an empty entry for a class the test never set, so such a class answers with
    // an empty list. References into a std::map survive later insertions, which keeps the row
    // reference handed to Answer() valid.
    return Answer("Roads", roadClass.value_or(""), zoom, v, Roads[roadClass.value_or("")]);
  }
  base::Task<base::wire::RecordList<GeometryFeature>> WaterAsync(std::optional<application::GeoBounds> v,
                                                                 std::int32_t zoom,
                                                                 base::CancellationToken) override {
    return Answer("Water", "", zoom, v, Water);
  }
  base::Task<base::wire::RecordList<GeometryFeature>> ZctasAsync(std::optional<application::GeoBounds> v,
                                                                 std::int32_t zoom,
                                                                 base::CancellationToken) override {
    return Answer("Zctas", "", zoom, v, Zctas);
  }
  base::Task<base::wire::Map<base::wire::RecordList<modules::haulvane::ZoneHolding>>> ZoneHoldingsAsync(
      base::CancellationToken) override {
    Record("ZoneHoldings");
    Fail();
    auto map = std::make_shared<
        std::vector<std::pair<std::string, base::wire::RecordList<modules::haulvane::ZoneHolding>>>>();
    for (const auto& [code, holdings] : Holdings) map->emplace_back(code, Records(holdings));
    co_return map;
  }
  base::Task<base::wire::RecordList<RoadFeature>> RoadLayerAsync(base::wire::NullableText kind,
                                                                 std::optional<application::GeoBounds> v,
                                                                 std::int32_t zoom,
                                                                 base::CancellationToken) override {
    Record("RoadLayer", kind.value_or(""), zoom, v);
    Fail();
    co_return Records(RoadLayers[kind.value_or("")]);
  }

 private:
  void Record(std::string method, std::string argument = "", std::int32_t zoom = 0,
              std::optional<application::GeoBounds> viewport = std::nullopt) {
    std::lock_guard lock(mutex_);
    calls_.push_back({std::move(method), std::move(argument), zoom, viewport});
  }
  // Tests whether a message is set, not its text, so an empty message also makes the operation
  // fail.
  void Fail() const {
    if (Unreachable) throw application::RelayUnreachableException({"unreachable", *Unreachable, {}, {}});
  }
  // A plain function rather than a coroutine: the gate is already in held_ when the caller starts
  // to wait, so HeldCount() includes it. Without Hold the caller gets a finished task and goes
  // straight on.
  base::Task<> Gate() {
    if (!Hold) return base::Task<>::CompletedTask();
    auto gate = std::make_shared<base::TaskCompletionSource<>>();
    std::lock_guard lock(mutex_);
    held_.push_back(gate);
    return gate->GetTask();
  }
  // Rows come by reference into a coroutine, so they must outlive the task. The callers pass
  // members of this object; a temporary could be gone before the body reads it.
  base::Task<base::wire::RecordList<GeometryFeature>> Answer(std::string method, std::string argument,
                                                             std::int32_t zoom,
                                                             std::optional<application::GeoBounds> viewport,
                                                             const std::vector<GeometryFeature>& rows) {
    Record(std::move(method), std::move(argument), zoom, viewport);
    Fail();
    co_return Records(rows);
  }

  // Mutable so that the const readers Calls() and HeldCount() can lock it.
  mutable std::mutex mutex_;
  std::vector<Call> calls_;
  std::vector<std::shared_ptr<base::TaskCompletionSource<>>> held_;
};

}  // namespace haulvane_map_test
