#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"

namespace modules::monitor {

// Where a fault came from: the application, the module inside it and, for captured faults, the full
// logging category.
struct FaultOrigin {
  QX_WIRE_RECORD(FaultOrigin);
  QX_MEMBER(std::string, App, NullKeepsDefault());
  QX_MEMBER(std::string, Module, NullKeepsDefault());
  QX_MEMBER(std::optional<std::string>, Surface);

  // Its own text, also inside the text of the records holding it: "app · module", and " · surface"
  // after it when there is one (even an empty one).
  std::string ToString() const;
};

}  // namespace modules::monitor

// Travels as any record does; only its text form differs.
template <>
struct base::wire::ValueKind<modules::monitor::FaultOrigin>
    : base::wire::KindDefaults<modules::monitor::FaultOrigin> {
  using R = modules::monitor::FaultOrigin;
  static std::string Name() { return R::Wire().Name(); }
  static void Write(WriteState& state, const R& value) { R::Wire().Write(state, &value); }
  static void Read(ReadState& state, const JsonValue& json, R& value) {
    value = R{};
    R::Wire().Read(state, json, &value);
  }
  static void Text(std::string& out, const R& value) { out += value.ToString(); }
  static bool Equivalent(const R& a, const R& b) { return R::Wire().Equivalent(&a, &b); }
  static void Sample(R& value, int& seed) { R::Wire().Sample(&value, seed); }
  static void Zero(R& value) {
    value = R{};
    R::Wire().Zero(&value);
  }
};

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::monitor::FaultOrigin);
