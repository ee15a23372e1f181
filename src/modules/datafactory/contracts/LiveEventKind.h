#pragma once

#include <cstdint>

#include "base/wire/Kinds.h"

namespace modules::datafactory {

// What a line of the live feed reports; the numbers order events at one instant.
enum class LiveEventKind : std::int32_t {
  RunStarted = 0,
  RunSucceeded = 1,
  RunFailed = 2,
  RunCancelled = 3,
  AlertRaised = 4,
};

}  // namespace modules::datafactory

// Never sent; named for the text form of the records holding it.
template <>
struct base::wire::EnumText<modules::datafactory::LiveEventKind> {
  using E = modules::datafactory::LiveEventKind;
  static constexpr std::string_view TypeName = "LiveEventKind";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<E> Names[] = {{E::RunStarted, "RunStarted"},
                                          {E::RunSucceeded, "RunSucceeded"},
                                          {E::RunFailed, "RunFailed"},
                                          {E::RunCancelled, "RunCancelled"},
                                          {E::AlertRaised, "AlertRaised"}};
};
