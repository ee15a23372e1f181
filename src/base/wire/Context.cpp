/*
 * Runs the untyped reads and writes behind Context's templates: a Kind knows the type, and the
 * object travels as a void pointer. Reading text first tries to bind values straight from it into
 * a spare object; if that fails, the text is parsed into a document and read again, which produces
 * the error the caller sees. With FailurePosition set, a third pass finds where the failing value
 * stands.
 */
#include "base/wire/Context.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "base/JsonException.h"
#include "base/JsonPull.h"
#include "base/JsonReader.h"
#include "base/JsonSourceMap.h"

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

// `value` must point at an object of the type `kind` describes; the void pointer leaves nothing
// for the compiler to check.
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

bool Context::TryPull(std::string_view json, const Kind& kind, void* value) const {
  // The attempt fills an object of its own, freed on every way out, so a failure halfway leaves
  // the caller's `value` as it was.
  const std::unique_ptr<void, void (*)(void*)> fresh(kind.Make(), kind.Free);
  try {
    JsonPull reader(json, options_.MaxDepth, options_.MaxValues);
    const JsonValue none;
    ReadState read(options_, none);
    PullState state{reader, read};
    kind.Pull(state, fresh.get());
    reader.End();
  } catch (const JsonException& failure) {
    if (failure.ErrorKind() == JsonException::Kind::TooLarge) throw;  // the document would be no smaller
    return false;
  } catch (const std::bad_alloc&) {
    // Lack of memory says nothing about the text, so it is passed on instead of starting a second
    // read that builds a whole document.
    throw;
  } catch (...) {
    return false;
  }
  // Reached only after the whole read has succeeded.
  kind.Move(value, fresh.get());
  return true;
}

void Context::ReadText(std::string_view json, const Kind& kind, void* value) const {
#ifndef NDEBUG
  CheckPull(json, kind);
#endif
  if (TryPull(json, kind, value)) return;
  // Parsed outside the try, so the exception for malformed text reaches the caller unchanged. The
  // state is also declared there because the handler needs its route.
  JsonValue document = Parse(json);
  ReadState state(options_, document);
  try {
    kind.Read(state, document, value);
  } catch (const JsonException& failure) {
    // A failure that already carries a line keeps it.
    if (!options_.FailurePosition || failure.LineNumber()) throw;
    // The same text again, now keeping where each value stands, walked down the failing route.
    const JsonSourceMap source =
        JsonSourceMap::Parse(json, {.MaxDepth = options_.MaxDepth, .MaxValues = options_.MaxValues});
    const JsonValue* at = &source.Root();
    // The route holds one index per nesting level, counting items in an array and members in an
    // object.
    for (std::size_t index : state.Route())
      at = at->Kind() == JsonValueKind::Array ? &at->Items()[index] : &at->Members()[index].Value;
    const auto slice = source.SliceOf(*at);
    if (!slice) throw;
    // Counted after a byte-order mark, as the reader counts.
    const std::size_t bom = json.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // Line and position count from zero, the position in bytes. If a value stands at offset 9 and
    // the only line break before it is at offset 1, the line is 1 and the position 9 - 1 - 1 = 7.
    // With a byte-order mark the offset would be 12, and taking off 3 gives the same answer.
    const std::string_view before = json.substr(bom, slice->Offset - bom);
    const std::size_t lineStart = before.rfind('\n');
    const auto line = static_cast<std::int64_t>(std::count(before.begin(), before.end(), '\n'));
    const auto position = static_cast<std::int64_t>(
        lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1);
    throw JsonException(failure.Message(), line, position);
  }
}

#ifndef NDEBUG
// Builds with assertions hold every read from text to the document read: both fail, or both read
// values that are equivalent.
void Context::CheckPull(std::string_view json, const Kind& kind) const {
  // Both reads fill objects of their own, so the check never touches the caller's value. An
  // exception that TryPull lets through leaves this method before any comparison.
  const std::unique_ptr<void, void (*)(void*)> pulled(kind.Make(), kind.Free);
  const std::unique_ptr<void, void (*)(void*)> read(kind.Make(), kind.Free);
  const bool pulledAll = TryPull(json, kind, pulled.get());
  bool readAll = true;
  try {
    const JsonValue document = Parse(json);
    ReadState state(options_, document);
    kind.Read(state, document, read.get());
  } catch (...) {
    readAll = false;
  }
  // When both fail there is nothing to compare; the objects matter only if both succeeded.
  if (pulledAll == readAll && (!readAll || kind.Equivalent(pulled.get(), read.get()))) return;
  std::fprintf(stderr, "%s: reading %s straight from the text %s the read from its document.\n",
               name_.c_str(), kind.Name().c_str(), pulledAll == readAll ? "differs from" : "fails unlike");
  std::abort();
}
#endif

// The functions in a declared type's JsonTypeInfo lead here, and the call goes back to the context
// with the kind this form was built for.
void Context::KindForm::WriteValue(JsonWriter& writer, const void* value) const {
  context_.WriteTo(writer, kind_, value);
}

void Context::KindForm::ReadValue(const JsonValue& json, void* value) const {
  context_.ReadInto(json, kind_, value);
}

JsonValue Context::Parse(std::string_view json) const {
  return JsonReader::Parse(json, {.MaxDepth = options_.MaxDepth, .MaxValues = options_.MaxValues});
}

// __cxa_demangle returns a malloc'ed buffer, so the name is copied before free. On failure the raw
// type name is used, and freeing null does nothing.
std::string Context::CppName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}

}  // namespace base::wire
