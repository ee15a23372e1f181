#include "base/wire/WireFixture.h"

#include "base/wire/Member.h"

namespace wire_fixture {

using base::wire::Computed;
using base::wire::Member;
using base::wire::RecordType;

const RecordType<Leaf>& Leaf::Wire() {
  static const RecordType<Leaf> type("Leaf", {Member("Name", &Leaf::Name), Member("Count", &Leaf::Count)});
  return type;
}

const RecordType<Sample>& Sample::Wire() {
  static const RecordType<Sample> type("Sample", {
                                                     Member("Title", &Sample::Title),
                                                     Member("Code", &Sample::Code),
                                                     Member("Flag", &Sample::Flag),
                                                     Member("Small", &Sample::Small),
                                                     Computed("Doubled", &Sample::Doubled),
                                                     Member("Big", &Sample::Big),
                                                     Member("Maybe", &Sample::Maybe),
                                                     Member("Ratio", &Sample::Ratio),
                                                     Member("At", &Sample::At),
                                                     Member("Child", &Sample::Child),
                                                     Member("Leaves", &Sample::Leaves),
                                                     Member("Tags", &Sample::Tags),
                                                     Member("Files", &Sample::Files),
                                                     Member("Severity", &Sample::Severity),
                                                     Member("Extra", &Sample::Extra),
                                                     Member("Secret", &Sample::Secret).NotInText(),
                                                     Member("Url", &Sample::Url).Named("URL"),
                                                     Member("Renames", &Sample::Renames).NullKeepsDefault(),
                                                 });
  return type;
}

const RecordType<Alarm>& Alarm::Wire() {
  static const RecordType<Alarm> type(
      "Alarm", {Member("Severity", &Alarm::Severity), Member("Previous", &Alarm::Previous)});
  return type;
}

const RecordType<Node>& Node::Wire() {
  static const RecordType<Node> type("Node",
                                     {Member("Name", &Node::Name), Member("Children", &Node::Children)});
  return type;
}

const RecordType<Empty>& Empty::Wire() {
  static const RecordType<Empty> type("Empty", {});
  return type;
}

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
