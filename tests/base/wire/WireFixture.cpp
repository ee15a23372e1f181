#include "base/wire/WireFixture.h"

namespace wire_fixture {

base::wire::ContextOptions WebOptions() {
  return {.Naming = base::wire::NamingPolicy::CamelCase, .CaseInsensitive = true, .NumbersFromStrings = true};
}

const base::wire::Context& WebContext() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    static base::wire::Context built("FixtureJson", WebOptions());
    built.Declare<Sample>().Declare<std::optional<Sample>>().Declare<Leaf>().Declare<Empty>().Declare<Node>();
    built.Declare<base::wire::List<std::optional<Leaf>>>().Declare<std::int32_t>();
    return built;
  }();
  return context;
}

}  // namespace wire_fixture
