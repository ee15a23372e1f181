#include "base/wire/Context.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/JsonReader.h"

namespace base::wire {

Context::Context(std::string name, ContextOptions options) : name_(std::move(name)), options_(options) {}

std::string Context::Serialize(const Kind& kind, const void* value) const {
  std::string out;
  JsonWriter writer(out, {.Indented = options_.WriteIndented,
                          .NewLine = options_.CrLfLineEnds ? "\r\n" : "\n",
                          .Escaping = options_.Escaping});
  WriteTo(writer, kind, value);
  return out;
}

void Context::WriteTo(JsonWriter& writer, const Kind& kind, const void* value) const {
  WriteState state{writer, options_};
  kind.Write(state, value);
}

void Context::ReadInto(const JsonValue& json, const Kind& kind, void* value) const {
  ReadState state(options_, json);
  kind.Read(state, json, value);
}

void Context::ReadOwned(JsonValue& document, const Kind& kind, void* value) const {
  ReadState state(options_, document);
  kind.Read(state, document, value);
}

void Context::KindForm::WriteValue(JsonWriter& writer, const void* value) const {
  context_.WriteTo(writer, kind_, value);
}

void Context::KindForm::ReadValue(const JsonValue& json, void* value) const {
  context_.ReadInto(json, kind_, value);
}

JsonValue Context::Parse(std::string_view json) const {
  return JsonReader::Parse(json, {.MaxDepth = options_.MaxDepth});
}

std::string Context::CppName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

}  // namespace base::wire
