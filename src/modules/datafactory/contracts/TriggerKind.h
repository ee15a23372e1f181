#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// What starts a trigger's pipelines.
enum class TriggerKind : std::int32_t {
  Schedule = 0,
  Tumbling = 1,
  ChangeFeed = 2,
  Manual = 3,
  BlobCreated = 4,
  FileArrived = 5,
};

}  // namespace modules::datafactory

// Travels as its number; a number the install adds later passes through unchanged.
template <>
struct base::wire::EnumText<modules::datafactory::TriggerKind> {
  using E = modules::datafactory::TriggerKind;
  static constexpr std::string_view TypeName = "TriggerKind";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::Schedule, "Schedule"},       {E::Tumbling, "Tumbling"},
                                          {E::ChangeFeed, "ChangeFeed"},   {E::Manual, "Manual"},
                                          {E::BlobCreated, "BlobCreated"}, {E::FileArrived, "FileArrived"}};
};
