#include "application/relay/RelayTypeSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayOperation.h"
#include "application/relay/RelayPort.h"
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "support/AnsweringTransport.h"

namespace relay_type_set_test {
namespace {

struct Berth {
  QX_WIRE_RECORD(Berth);
  QX_MEMBER(std::optional<std::string>, Place);
  QX_MEMBER(std::int32_t, Slots) = 0;
};

// A serialiser whose record tables are built on first use, as every module's is.
const base::wire::Context& BerthJson() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("BerthRelayJson", {.Naming = base::wire::NamingPolicy::CamelCase});
    built.Declare<Berth, base::wire::RecordList<Berth>, std::string>();
    return built;
  }();
  return context;
}

using BerthTypes = application::RelayTypeSet<&BerthJson, base::wire::RecordList<Berth>>;

constexpr application::RelayOperation kBerthsList{
    "quay", "IBerthQueries", "ListAsync", "0123456789abcdef", {}};

// A client class as the modules write them: the class's types resolved at its first call, once for
// every thread.
class BerthQueriesClient {
 public:
  explicit BerthQueriesClient(std::shared_ptr<application::RelayClient> relay) : port_(std::move(relay)) {}

  base::Task<base::wire::RecordList<Berth>> ListAsync() {
    static const BerthTypes types;
    return port_.Invoke(kBerthsList, types.Of<base::wire::RecordList<Berth>>(), {});
  }

 private:
  application::RelayPort port_;
};

// Eight threads make the first calls of one client class at once over a serialiser nobody has used
// yet: the types are resolved and the record tables built once, and every call reads its reply.
TEST(RelayTypeSet, FirstCallsFromManyThreadsResolveTheTypesOnce) {
  auto transport =
      std::make_shared<test_support::AnsweringTransport>(R"([{"place":"North quay","slots":4}])");
  auto relay = std::make_shared<application::RelayClient>(transport, "prod");
  std::vector<std::thread> threads;
  std::vector<std::string> read(8);
  for (std::size_t i = 0; i < read.size(); ++i) {
    threads.emplace_back([&, i] {
      BerthQueriesClient client(relay);
      auto rows = client.ListAsync().Result();
      read[i] = rows->at(0)->Place.value_or("none") + " " + std::to_string(rows->at(0)->Slots);
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (const std::string& row : read) EXPECT_EQ(row, "North quay 4");
  EXPECT_EQ(transport->Calls(), 8);
}

}  // namespace
}  // namespace relay_type_set_test
