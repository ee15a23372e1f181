#pragma once

#include <string>

#include "base/wire/Kinds.h"

namespace base::wire {

// A pair of values that travels without them: written as an empty object, and any JSON object reads as
// the empty pair (each item its default). JSON null fails: the pair is a value. Used where a pair is
// only a key in memory and the record carries its parts some other way.
template <class A, class B>
struct OpaquePair {
  A Item1{};
  B Item2{};
  bool operator==(const OpaquePair&) const = default;
};

template <class A, class B>
struct ValueKind<OpaquePair<A, B>> : KindDefaults<OpaquePair<A, B>> {
  using P = OpaquePair<A, B>;
  static std::string Name() {
    return "ValueTuple<" + ValueKind<A>::Name() + ", " + ValueKind<B>::Name() + ">";
  }
  static void Write(WriteState& state, const P&) {
    state.Writer.WriteStartObject();
    state.Writer.WriteEndObject();
  }
  static void Read(ReadState& state, const JsonValue& json, P& value) {
    if (json.Kind() != JsonValueKind::Object) state.Fail(json, Name());
    value = P{};
  }
  // "(text, 08:30:00)", as a tuple shows itself.
  static void Text(std::string& out, const P& value) {
    out += '(';
    ValueKind<A>::Text(out, value.Item1);
    out += ", ";
    ValueKind<B>::Text(out, value.Item2);
    out += ')';
  }
  // Only the empty pair survives a round trip.
  static void Sample(P& value, int& seed) {
    ++seed;
    value = P{};
  }
};

}  // namespace base::wire
