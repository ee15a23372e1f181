#include "base/wire/RecordType.h"

#include <cstdint>
#include <vector>

#include "base/RecordText.h"
#include "base/wire/Kinds.h"

namespace base::wire {
namespace {

bool IsUpper(char c) {
  return c >= 'A' && c <= 'Z';
}

char Lower(char c) {
  return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

const char* At(const void* record, std::size_t offset) {
  return static_cast<const char*>(record) + offset;
}

char* At(void* record, std::size_t offset) {
  return static_cast<char*>(record) + offset;
}

}  // namespace

std::string CamelCaseName(std::string_view name) {
  std::string result(name);
  if (result.empty() || !IsUpper(result[0])) return result;
  for (std::size_t i = 0; i < result.size(); ++i) {
    if (i == 1 && !IsUpper(result[i])) break;
    const bool hasNext = i + 1 < result.size();
    if (i > 0 && hasNext && !IsUpper(result[i + 1])) {
      if (result[i + 1] == ' ') result[i] = Lower(result[i]);
      break;
    }
    result[i] = Lower(result[i]);
  }
  return result;
}

RecordDescription::RecordDescription(std::string name, std::vector<MemberInfo> members,
                                     void (*afterRead)(void*))
    : name_(std::move(name)), members_(std::move(members)), afterRead_(afterRead) {}

void RecordDescription::SetMissing(const MemberInfo& member, void* field) {
  if (member.Missing)
    member.Missing(field);
  else
    member.Type->Zero(field);
}

void RecordDescription::Write(WriteState& state, const void* record) const {
  JsonWriter& writer = state.Writer;
  writer.WriteStartObject();
  for (const MemberInfo& member : members_) {
    if (member.IsComputed()) {
      writer.WritePropertyName(member.WireName(state.Options.Naming));
      member.WriteComputed(state, record);
      continue;
    }
    const void* value = At(record, member.Offset);
    if ((!state.Options.WriteNulls || member.OmitWhenNull) && member.Type->IsNull(value)) continue;
    writer.WritePropertyName(member.WireName(state.Options.Naming));
    member.Type->Write(state, value);
  }
  writer.WriteEndObject();
}

// Members usually arrive in member order, so the one after the last match is tried first.
const MemberInfo* RecordDescription::Match(std::string_view jsonName, const ContextOptions& options,
                                           std::size_t& next) const {
  auto matches = [&](const MemberInfo& member) {
    if (member.IsComputed()) return false;
    const std::string& wireName = member.WireName(options.Naming);
    return options.CaseInsensitive ? detail::SameIgnoringCase(wireName, jsonName) : wireName == jsonName;
  };
  const std::size_t count = members_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t index = (next + i) % count;
    if (matches(members_[index])) {
      next = index + 1;
      return &members_[index];
    }
  }
  return nullptr;
}

void RecordDescription::Read(ReadState& state, const JsonValue& json, void* record) const {
  if (json.Kind() != JsonValueKind::Object) state.Fail(json, name_);
  state.Enter();
  // Which members the object gave: a bit each, or a vector for the rare record of more than 64.
  std::uint64_t seenBits = 0;
  std::vector<bool> seenMany(members_.size() > 64 ? members_.size() : 0);
  auto mark = [&](std::size_t i) {
    if (seenMany.empty())
      seenBits |= std::uint64_t{1} << i;
    else
      seenMany[i] = true;
  };
  auto seen = [&](std::size_t i) { return seenMany.empty() ? ((seenBits >> i) & 1) != 0 : seenMany[i]; };
  std::size_t next = 0;
  for (const JsonMember& jsonMember : json.Members()) {
    const MemberInfo* member = members_.empty() ? nullptr : Match(jsonMember.Name, state.Options(), next);
    if (!member) continue;
    const std::size_t index = static_cast<std::size_t>(member - members_.data());
    mark(index);
    void* field = At(record, member->Offset);
    if (member->NullKeepsDefault && jsonMember.Value.IsNull()) {
      SetMissing(*member, field);
      continue;
    }
    state.PushMember(jsonMember.Name);
    member->Type->Read(state, jsonMember.Value, field);
    state.Pop();
  }
  state.Leave();
  for (std::size_t i = 0; i < members_.size(); ++i)
    if (!members_[i].IsComputed() && !seen(i)) SetMissing(members_[i], At(record, members_[i].Offset));
  if (afterRead_) afterRead_(record);
}

void RecordDescription::Zero(void* record) const {
  for (const MemberInfo& member : members_)
    if (!member.IsComputed()) SetMissing(member, At(record, member.Offset));
  if (afterRead_) afterRead_(record);
}

std::string RecordDescription::Text(const void* record) const {
  RecordText text(name_);
  std::string value;
  for (const MemberInfo& member : members_) {
    if (!member.InText) continue;
    value.clear();
    if (member.IsComputed())
      member.TextComputed(value, record);
    else
      member.Type->Text(value, At(record, member.Offset));
    text.Add(member.Name, value);
  }
  return text.Build();
}

bool RecordDescription::Equivalent(const void* a, const void* b) const {
  for (const MemberInfo& member : members_)
    if (!member.IsComputed() && !member.Type->Equivalent(At(a, member.Offset), At(b, member.Offset)))
      return false;
  return true;
}

void RecordDescription::Sample(void* record, int& seed) const {
  for (const MemberInfo& member : members_)
    if (!member.IsComputed()) member.Type->Sample(At(record, member.Offset), seed);
}

}  // namespace base::wire
