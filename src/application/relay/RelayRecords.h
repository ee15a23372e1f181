#pragma once

#include <optional>
#include <string>
#include <utility>

#include "application/relay/InstallRole.h"
#include "base/JsonValue.h"
#include "base/wire/Kinds.h"
#include "base/wire/RecordType.h"

namespace application {

// Why a relay call failed: a code the client maps to an exception, and a sentence for the user.
struct RelayFault {
  std::string Code;
  std::string Message;
  // With code "refused": the full name of the exception type the port declares.
  std::optional<std::string> Type;
  std::optional<InstallRole> Required;

  bool operator==(const RelayFault&) const = default;
  std::string ToString() const;
  static const base::wire::RecordType<RelayFault>& Wire();
};

// A call's arguments object as the ports' serialisers wrote it, sent as it stands: each wire decides how
// its values are written (one keeps a date-time's "+" plain, another escapes it), which the parsed
// value would no longer say. Equal when the texts are.
struct RelayArguments {
  RelayArguments() = default;
  // A value written with the writer's defaults.
  RelayArguments(const base::JsonValue& value);  // NOLINT(google-explicit-constructor)
  explicit RelayArguments(std::string text) : Text(std::move(text)) {}

  std::string Text = "{}";
  bool operator==(const RelayArguments&) const = default;
};

// One call document: which module, port and method, for which environment, with which arguments.
struct RelayCall {
  std::string Module;
  std::string Port;
  std::string Method;
  std::string Environment;
  // Always an object; one member per declared parameter, in declaration order.
  RelayArguments Args;
  // 16 lower-case hexadecimal digits, or nothing for ports that send none.
  std::optional<std::string> Contract;

  bool operator==(const RelayCall& other) const;
  std::string ToString() const;
  static const base::wire::RecordType<RelayCall>& Wire();
};

// The answer to a call: a value, or a fault. A reply with a fault is a failure whatever else it holds.
struct RelayReply {
  std::optional<base::JsonValue> Value;
  std::optional<RelayFault> Fault;

  static RelayReply Failed(RelayFault fault) { return RelayReply{std::nullopt, std::move(fault)}; }
  bool IsFailure() const { return Fault.has_value(); }
  bool operator==(const RelayReply& other) const;
  std::string ToString() const;
  static const base::wire::RecordType<RelayReply>& Wire();
};

}  // namespace application

namespace base::wire {

template <>
struct ValueKind<application::RelayArguments> : KindDefaults<application::RelayArguments> {
  static std::string Name() { return "JsonElement"; }
  static void Write(WriteState& state, const application::RelayArguments& value) {
    state.Writer.WriteRawValue(value.Text);
  }
  static void Read(ReadState& state, const JsonValue& json, application::RelayArguments& value);
  static void Text(std::string& out, const application::RelayArguments& value) { out += value.Text; }
  static void Sample(application::RelayArguments& value, int& seed);
};

}  // namespace base::wire
