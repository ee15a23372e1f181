#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/JsonPull.h"
#include "base/wire/Kind.h"

namespace base::wire {

// One member of a record as it travels: its names, where it lives in the record and its value kind.
struct MemberInfo {
  std::string Name;       // as declared: "TenantId"; the text form and AsDeclared naming use it
  std::string CamelName;  // "tenantId"; a JSON name of its own replaces both on the wire
  std::string OwnName;    // the member's own JSON name, or empty
  std::size_t Offset = 0;
  const Kind* Type = nullptr;
  bool InText = true;
  // A JSON null reads as if the member were missing.
  bool NullKeepsDefault = false;
  // Not written at all while it is null, whatever the context writes for other null members.
  bool OmitWhenNull = false;
  // Set while the record is built rather than passed to its constructor: readers that complete a
  // document first give such a member the value a freshly built record holds (its C++ initialiser).
  bool SetWhileBuilt = false;
  // Sets the member to its declared wire default when the object lacks it; empty for the zero value of
  // its kind. Separate from the field's C++ initialiser, which is what code gets from R{}.
  std::function<void(void*)> Missing;
  // Set for a computed member: written and shown, never read.
  std::function<void(WriteState&, const void*)> WriteComputed;
  std::function<void(std::string&, const void*)> TextComputed;

  const std::string& WireName(NamingPolicy policy) const {
    if (!OwnName.empty()) return OwnName;
    return policy == NamingPolicy::CamelCase ? CamelName : Name;
  }
  bool IsComputed() const { return static_cast<bool>(WriteComputed); }
};

// "TenantId" → "tenantId", "URLValue" → "urlValue", "IO" → "io": a leading run of capitals is lowered
// up to the one that starts the next word.
std::string CamelCaseName(std::string_view name);

// The members of one record type in member order, and the reading, writing, text form and
// comparison every record of that type shares. Not a template, so records cost one table each.
class RecordDescription {
 public:
  // Its lookup views the member names it holds.
  RecordDescription(const RecordDescription&) = delete;
  RecordDescription& operator=(const RecordDescription&) = delete;

  const std::string& Name() const { return name_; }
  const std::vector<MemberInfo>& Members() const { return members_; }

  // A JSON object with the members in order.
  void Write(WriteState& state, const void* record) const;
  // Every member the object lacks takes its wire default or its kind's zero value; then the record's
  // after-read hook runs.
  void Read(ReadState& state, const JsonValue& json, void* record) const;
  // The same from the object the reader stands at.
  void Pull(PullState& state, void* record) const;
  // What an empty object reads as.
  void Zero(void* record) const;
  // "Name { A = 1, B = x }".
  std::string Text(const void* record) const;
  bool Equivalent(const void* a, const void* b) const;
  void Sample(void* record, int& seed) const;

 protected:
  RecordDescription(std::string name, std::vector<MemberInfo> members, void (*afterRead)(void*) = nullptr);

 private:
  const MemberInfo* Match(std::string_view jsonName, const ContextOptions& options, std::size_t& next) const;
  class SeenMembers;
  static void SetMissing(const MemberInfo& member, void* field);
  void Complete(const SeenMembers& seen, void* record) const;

  static constexpr std::uint8_t AloneBit(NamingPolicy naming, bool caseInsensitive) {
    return static_cast<std::uint8_t>(1u << (static_cast<unsigned>(naming) * 2 + (caseInsensitive ? 1 : 0)));
  }

  // What reading looks up for each member, kept together.
  struct NameEntry {
    std::string_view Names[2];  // by NamingPolicy
    bool Computed;
    // Under each naming policy and letter-case rule (AloneBit): a computed member whose name no stored
    // member takes.
    std::uint8_t Alone;
    bool NullKeepsDefault;
    std::size_t Offset;
    const Kind* Type;
  };

  std::string name_;
  std::vector<MemberInfo> members_;
  void (*afterRead_)(void*);
  std::vector<NameEntry> names_;
  // By NamingPolicy, a key per member, in member order, for reading names straight from the text
  // where letter case counts; a name that another member shares has a key that matches nothing, so
  // that Match decides between them.
  std::vector<JsonPull::Key> keys_[2];
  // A bit per stored member, as an object's members are marked when read; none past 64 members.
  std::uint64_t stored_ = 0;
};

// One member as a record's declaration states it (see Member.h for the factories).
template <class R>
class MemberSpec {
 public:
  explicit MemberSpec(MemberInfo info) : info_(std::move(info)) {}

  // Travels under this JSON name whatever the context's naming policy.
  MemberSpec&& Named(std::string jsonName) && {
    info_.OwnName = std::move(jsonName);
    return std::move(*this);
  }
  // Left out of the text form (secrets).
  MemberSpec&& NotInText() && {
    info_.InText = false;
    return std::move(*this);
  }
  MemberSpec&& NullKeepsDefault() && {
    info_.NullKeepsDefault = true;
    return std::move(*this);
  }
  MemberSpec&& OmitWhenNull() && {
    info_.OmitWhenNull = true;
    return std::move(*this);
  }

  const MemberInfo& Info() const { return info_; }

 protected:
  MemberInfo info_;
};

template <class R>
class RecordType : public RecordDescription {
 public:
  RecordType(std::string name, std::initializer_list<MemberSpec<R>> members)
      : RecordDescription(std::move(name), Infos(members), AfterRead()) {}

  std::string Text(const R& record) const { return RecordDescription::Text(&record); }

 private:
  // A record checks or normalises itself once read, as its constructor would, through a member
  // `void AfterWireRead()`; what it throws ends the read as it stands.
  static void (*AfterRead())(void*) {
    if constexpr (requires(R & r) { r.AfterWireRead(); })
      return [](void* record) { static_cast<R*>(record)->AfterWireRead(); };
    else
      return nullptr;
  }
  static std::vector<MemberInfo> Infos(std::initializer_list<MemberSpec<R>> members) {
    std::vector<MemberInfo> infos;
    infos.reserve(members.size());
    for (const auto& member : members) infos.push_back(member.Info());
    return infos;
  }
};

}  // namespace base::wire
