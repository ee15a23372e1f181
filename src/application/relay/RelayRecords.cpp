#include "application/relay/RelayRecords.h"

#include "base/JsonWriter.h"
#include "base/RecordText.h"

namespace application {

static bool SameJson(const base::JsonValue& a, const base::JsonValue& b) {
  return base::JsonWriter::Serialize(a) == base::JsonWriter::Serialize(b);
}

std::string RelayFault::ToString() const {
  return base::RecordText("RelayFault")
      .Add("Code", Code)
      .Add("Message", Message)
      .Add("Type", Type.value_or(""))
      .Add("Required", Required ? application::ToString(*Required) : "")
      .Build();
}

bool RelayCall::operator==(const RelayCall& other) const {
  return Module == other.Module && Port == other.Port && Method == other.Method &&
         Environment == other.Environment && Contract == other.Contract && SameJson(Args, other.Args);
}

std::string RelayCall::ToString() const {
  return base::RecordText("RelayCall")
      .Add("Module", Module)
      .Add("Port", Port)
      .Add("Method", Method)
      .Add("Environment", Environment)
      .Add("Args", base::JsonWriter::Serialize(Args))
      .Add("Contract", Contract.value_or(""))
      .Build();
}

bool RelayReply::operator==(const RelayReply& other) const {
  if (Fault != other.Fault || Value.has_value() != other.Value.has_value()) return false;
  return !Value || SameJson(*Value, *other.Value);
}

std::string RelayReply::ToString() const {
  return base::RecordText("RelayReply")
      .Add("Value", Value ? base::JsonWriter::Serialize(*Value) : "")
      .Add("Fault", Fault ? Fault->ToString() : "")
      .Build();
}

}  // namespace application
