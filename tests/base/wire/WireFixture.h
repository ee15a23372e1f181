#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/DateTime.h"
#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/RecordType.h"
#include "base/wire/Types.h"

// Small records covering every value kind and member option, for the mechanism's own tests.
namespace wire_fixture {

enum class Level : std::int32_t { Warning = 0, Error = 1, Critical = 5 };

struct Leaf {
  std::optional<std::string> Name;
  std::int32_t Count = 0;
  QX_WIRE_RECORD(Leaf)
};

struct Sample {
  std::optional<std::string> Title;
  std::string Code;
  bool Flag = false;
  std::int32_t Small = 0;
  std::int64_t Big = 0;
  std::optional<std::int32_t> Maybe;
  double Ratio = 0;
  base::DateTime At;
  std::optional<Leaf> Child;
  base::wire::List<std::optional<Leaf>> Leaves;
  base::wire::List<std::optional<std::string>> Tags;
  base::wire::Map<std::optional<std::string>> Files;
  Level Severity = Level::Warning;
  base::wire::RawJson Extra;
  std::optional<std::string> Secret;
  std::optional<std::string> Url;
  // Never null: a missing or null list reads as a fresh empty one.
  base::wire::List<std::optional<std::string>> Renames = base::wire::MakeList<std::optional<std::string>>({});

  std::int32_t Doubled() const { return Small * 2; }
  QX_WIRE_RECORD(Sample)
};

enum class Grade : std::uint8_t { Low = 1, High = 2 };

// Grades travel as numbers.
struct Alarm {
  Grade Severity = Grade::Low;
  std::optional<Grade> Previous;
  QX_WIRE_RECORD(Alarm)
};

// Nests itself, for the depth limit.
struct Node {
  std::optional<std::string> Name;
  base::wire::List<std::optional<Node>> Children;
  QX_WIRE_RECORD(Node)
};

struct Empty {
  QX_WIRE_RECORD(Empty)
};

// The context the tests use unless they build their own: the platform's web options.
const base::wire::Context& WebContext();
base::wire::ContextOptions WebOptions();

}  // namespace wire_fixture

template <>
struct base::wire::EnumText<wire_fixture::Level> {
  static constexpr std::string_view TypeName = "Level";
  static constexpr bool WrittenAsNames = true;
  static constexpr EnumName<wire_fixture::Level> Names[] = {{wire_fixture::Level::Warning, "Warning"},
                                                            {wire_fixture::Level::Error, "Error"},
                                                            {wire_fixture::Level::Critical, "Critical"}};
};

template <>
struct base::wire::EnumText<wire_fixture::Grade> {
  static constexpr std::string_view TypeName = "Grade";
  static constexpr bool WrittenAsNames = false;
  static constexpr EnumName<wire_fixture::Grade> Names[] = {{wire_fixture::Grade::Low, "Low"},
                                                            {wire_fixture::Grade::High, "High"}};
};
