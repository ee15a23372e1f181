#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

// Small records covering every value kind and member option, for the mechanism's own tests.
namespace wire_fixture {

QX_ENUM_STYLED(Level, std::int32_t, base::EnumStyle<base::EnumWrittenAsNames>, Warning = 0, Error = 1,
               Critical = 5)

struct Leaf {
  QX_WIRE_RECORD(Leaf);
  QX_MEMBER(std::optional<std::string>, Name);
  QX_MEMBER(std::int32_t, Count) = 0;
};

struct Sample {
  QX_WIRE_RECORD(Sample);
  QX_MEMBER(std::optional<std::string>, Title);
  QX_MEMBER(std::string, Code);
  QX_MEMBER(bool, Flag) = false;
  QX_MEMBER(std::int32_t, Small) = 0;
  QX_COMPUTED(Doubled);
  QX_MEMBER(std::int64_t, Big) = 0;
  QX_MEMBER(std::optional<std::int32_t>, Maybe);
  QX_MEMBER(double, Ratio) = 0;
  QX_MEMBER(base::DateTime, At);
  QX_MEMBER(std::optional<Leaf>, Child);
  QX_MEMBER(base::wire::List<std::optional<Leaf>>, Leaves);
  QX_MEMBER(base::wire::List<std::optional<std::string>>, Tags);
  QX_MEMBER(base::wire::Map<std::optional<std::string>>, Files);
  QX_MEMBER(Level, Severity) = Level::Warning;
  QX_MEMBER(base::wire::RawJson, Extra);
  QX_MEMBER(std::optional<std::string>, Secret, NotInText());
  QX_MEMBER(std::optional<std::string>, Url, Named("URL"));
  // Never null: a missing or null list reads as a fresh empty one.
  QX_MEMBER(base::wire::List<std::optional<std::string>>, Renames,
            NullKeepsDefault()) = base::wire::MakeList<std::optional<std::string>>({});

  std::int32_t Doubled() const { return Small * 2; }
};

QX_ENUM(Grade, std::uint8_t, Low = 1, High = 2)

// Grades travel as numbers.
struct Alarm {
  QX_WIRE_RECORD(Alarm);
  QX_MEMBER(Grade, Severity) = Grade::Low;
  QX_MEMBER(std::optional<Grade>, Previous);
};

// Nests itself, for the depth limit.
struct Node {
  QX_WIRE_RECORD(Node);
  QX_MEMBER(std::optional<std::string>, Name);
  QX_MEMBER(base::wire::List<std::optional<Node>>, Children);
};

struct Empty {
  QX_WIRE_RECORD(Empty);
};

// The context the tests use unless they build their own: the platform's web options.
const base::wire::Context& WebContext();
base::wire::ContextOptions WebOptions();

}  // namespace wire_fixture
