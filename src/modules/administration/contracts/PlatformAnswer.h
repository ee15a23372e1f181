#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "base/RecordText.h"
#include "base/wire/Kinds.h"
#include "modules/administration/contracts/Done.h"
#include "modules/administration/contracts/PlatformReach.h"

namespace modules::administration {

namespace detail {

// An unanswered request leaves the value at its default: the first member of an enumeration, the
// empty Done, and nothing for a record or a list.
template <class T>
using AnswerValue = std::conditional_t<std::is_enum_v<T> || std::is_same_v<T, Done>, T, std::optional<T>>;

}  // namespace detail

// The result of every platform operation. A request that failed is not an exception: its Reach says how
// far it got and Detail is the sentence the pages show.
template <class T>
struct PlatformAnswer {
  using ValueType = detail::AnswerValue<T>;

  PlatformReach Reach = PlatformReach::Answered;
  // Meaningful only when answered.
  ValueType Value{};
  // Null when answered.
  std::optional<std::string> Detail;

  bool IsAnswered() const { return Reach == PlatformReach::Answered; }

  static PlatformAnswer Answered(ValueType value) { return {PlatformReach::Answered, std::move(value), {}}; }
  static PlatformAnswer Unreachable(std::string detail) {
    return Unanswered(PlatformReach::Unreachable, detail);
  }
  static PlatformAnswer Refused(std::string detail) { return Unanswered(PlatformReach::Refused, detail); }
  static PlatformAnswer SignedOut(std::string detail) { return Unanswered(PlatformReach::SignedOut, detail); }
  static PlatformAnswer Failed(std::string detail) { return Unanswered(PlatformReach::Failed, detail); }
  static PlatformAnswer Unanswered(PlatformReach reach, std::string detail) {
    return {reach, ValueType{}, std::move(detail)};
  }

  // IsAnswered follows from Reach, so it takes no part.
  bool operator==(const PlatformAnswer&) const = default;

  // "PlatformAnswer { Reach = Answered, Value = Done { }, Detail = , IsAnswered = True }": the type's
  // argument is not named.
  std::string ToString() const {
    std::string reach, value, detail;
    base::wire::ValueKind<PlatformReach>::Text(reach, Reach);
    base::wire::ValueKind<ValueType>::Text(value, Value);
    base::wire::ValueKind<std::optional<std::string>>::Text(detail, Detail);
    return base::RecordText("PlatformAnswer")
        .Add("Reach", reach)
        .Add("Value", value)
        .Add("Detail", detail)
        .Add("IsAnswered", IsAnswered())
        .Build();
  }
};

}  // namespace modules::administration
