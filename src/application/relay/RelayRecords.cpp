/*
 * Describes the fault, call and reply records as tables pairing JSON names with fields. Each
 * record hands its table to the wire layer through Wire() and draws its own text from it, and
 * calls and replies are compared through it too. Call arguments bypass such a table: they are held
 * as JSON text.
 */
#include "application/relay/RelayRecords.h"

#include "base/JsonWriter.h"
#include "base/wire/Member.h"

namespace application {

using base::wire::Member;

RelayArguments::RelayArguments(const base::JsonValue& value) : Text(base::JsonWriter::Serialize(value)) {}

// Text members read absent or null as empty, as the install may leave them out.
const base::wire::RecordType<RelayFault>& RelayFault::Wire() {
  // Built once, on the first call, and kept for the rest of the program, so callers may hold the
  // reference. Type and Required are optionals and need no default: absence is a state of their
  // own.
  static const base::wire::RecordType<RelayFault> type(
      "RelayFault", {Member("Code", &RelayFault::Code).NullKeepsDefault(),
                     Member("Message", &RelayFault::Message).NullKeepsDefault(),
                     Member("Type", &RelayFault::Type), Member("Required", &RelayFault::Required)});
  return type;
}

std::string RelayFault::ToString() const {
  return Wire().Text(*this);
}

const base::wire::RecordType<RelayCall>& RelayCall::Wire() {
  static const base::wire::RecordType<RelayCall> type(
      "RelayCall",
      {Member("Module", &RelayCall::Module).NullKeepsDefault(),
       Member("Port", &RelayCall::Port).NullKeepsDefault(),
       Member("Method", &RelayCall::Method).NullKeepsDefault(),
       Member("Environment", &RelayCall::Environment).NullKeepsDefault(),
       Member("Args", &RelayCall::Args).NullKeepsDefault(), Member("Contract", &RelayCall::Contract)});
  return type;
}

bool RelayCall::operator==(const RelayCall& other) const {
  // Compares through the member table, so a field added to the struct must also be listed in
  // Wire() to count.
  return Wire().Equivalent(this, &other);
}

std::string RelayCall::ToString() const {
  return Wire().Text(*this);
}

const base::wire::RecordType<RelayReply>& RelayReply::Wire() {
  static const base::wire::RecordType<RelayReply> type(
      "RelayReply", {Member("Value", &RelayReply::Value), Member("Fault", &RelayReply::Fault)});
  return type;
}

bool RelayReply::operator==(const RelayReply& other) const {
  return Wire().Equivalent(this, &other);
}

std::string RelayReply::ToString() const {
  return Wire().Text(*this);
}

}  // namespace application

namespace base::wire {

void ValueKind<application::RelayArguments>::Read(ReadState&, const JsonValue& json,
                                                  application::RelayArguments& value) {
  // Serialises the parsed value afresh, so the spacing and escapes of the incoming text may differ
  // from what is stored, and equality compares these new texts.
  value.Text = JsonWriter::Serialize(json);
}

void ValueKind<application::RelayArguments>::Sample(application::RelayArguments& value, int& seed) {
  // Advances the caller's seed so that successive samples differ: a seed of 4 gives {"n":5} and
  // leaves 5.
  value.Text = R"({"n":)" + std::to_string(++seed) + "}";
}

}  // namespace base::wire
