#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "base/JsonTypeInfo.h"
#include "base/wire/Kind.h"

namespace base::wire {

// A module's serialiser: its options and the types it declares. Declared once, while the context is
// built; read-only afterwards and shared by every thread. Relay clients look types up through Find,
// Name and TypeNameOf. Declaring a type needs its value kind visible (include base/wire/Kinds.h).
class Context {
 public:
  struct DeclaredType {
    std::string Name;
    const Kind* Type;
  };

  Context(std::string name, ContextOptions options);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  std::string_view Name() const { return name_; }
  const ContextOptions& Options() const { return options_; }

  // Declares each of the types, in order; a type declared twice keeps its first place.
  template <class... T>
  Context& Declare() {
    (DeclareOne<T>(), ...);
    return *this;
  }

  // The type information of a declared type; nullptr for any other.
  template <class T>
  const JsonTypeInfo<T>* Find() const {
    const auto it = types_.find(std::type_index(typeid(T)));
    return it == types_.end() ? nullptr : static_cast<const JsonTypeInfo<T>*>(it->second.Info.get());
  }

  // The declared name of T ("MeView", "List<String>"), or its C++ name when T is not declared.
  template <class T>
  std::string TypeNameOf() const {
    const auto it = types_.find(std::type_index(typeid(T)));
    return it == types_.end() ? CppName(typeid(T)) : it->second.Name;
  }

  // The declared types in declaration order, for code that walks all of them (tests, fuzzing).
  const std::vector<DeclaredType>& Declared() const { return declared_; }

  // Compact JSON with the context's escaping.
  template <class T>
  std::string Serialize(const T& value) const {
    return Serialize(KindOf<T>(), &value);
  }
  // Throws JsonException for malformed JSON, too deep a document, or a value that does not map.
  template <class T>
  T Deserialize(std::string_view json) const {
    T value{};
    ReadText(json, KindOf<T>(), &value);
    return value;
  }

  std::string Serialize(const Kind& kind, const void* value) const;
  void WriteTo(JsonWriter& writer, const Kind& kind, const void* value) const;
  // `value` holds a default value of the kind's type. Values kept as JSON share `json`'s document.
  void ReadInto(const JsonValue& json, const Kind& kind, void* value) const;
  // The same, for a document parsed for this read.
  void ReadOwned(JsonValue& document, const Kind& kind, void* value) const;
  // Parses `json` and reads it into `value`; a failure names the failing value's line and position when
  // the options ask for it. Binds the values as it reaches them in the text, without building the
  // document first; a text that fails that way is read again from its document, whose read then fails
  // as it always has, `value` untouched by the first attempt.
  void ReadText(std::string_view json, const Kind& kind, void* value) const;
  // Strict JSON, nested no deeper than the options allow.
  JsonValue Parse(std::string_view json) const;

 private:
  friend class ContextTestAccess;

  // The read from the text alone, without the second attempt: true once `json` is read into `value`,
  // false (and `value` untouched) when the text or its values fail.
  bool TryPull(std::string_view json, const Kind& kind, void* value) const;

  // A declared type's JSON form: this context's options over the type's value kind. Being untyped, it
  // costs no code per type; only the small JsonTypeInfo around it is made per type.
  class KindForm final : public UntypedJsonForm {
   public:
    KindForm(const Context& context, const Kind& kind) : context_(context), kind_(kind) {}
    void WriteValue(JsonWriter& writer, const void* value) const override;
    void ReadValue(const JsonValue& json, void* value) const override;

   private:
    const Context& context_;
    const Kind& kind_;
  };

  struct Entry {
    Entry(const Context& context, const Kind& kind) : Form(context, kind) {}
    std::string Name;
    KindForm Form;
    std::unique_ptr<const void, void (*)(const void*)> Info{nullptr, nullptr};
  };

  template <class T>
  void DeclareOne() {
    const std::type_index key(typeid(T));
    if (types_.contains(key)) return;
    const Kind& kind = KindOf<T>();
    // Map nodes stay where they are, so the form the information points at does too.
    Entry& entry = types_.try_emplace(key, *this, kind).first->second;
    entry.Name = kind.Name();
    entry.Info = {
        new JsonTypeInfo<T>{entry.Name, JsonWriteFunction<T>(entry.Form), JsonReadFunction<T>(entry.Form)},
        [](const void* info) { delete static_cast<const JsonTypeInfo<T>*>(info); }};
    declared_.push_back({entry.Name, &kind});
  }

  static std::string CppName(const std::type_info& type);
#ifndef NDEBUG
  void CheckPull(std::string_view json, const Kind& kind) const;
#endif

  std::string name_;
  ContextOptions options_;
  std::unordered_map<std::type_index, Entry> types_;
  std::vector<DeclaredType> declared_;
};

}  // namespace base::wire
