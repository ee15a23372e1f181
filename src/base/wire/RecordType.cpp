#include "base/wire/RecordType.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

// Member names are short: compared in words, without a call.
[[gnu::always_inline]] inline bool SameBytes(std::string_view a, std::string_view b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  const char* x = a.data();
  const char* y = b.data();
  const auto word = [](const char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
  };
  if (size >= 8) {
    for (std::size_t i = 0; i + 8 <= size; i += 8)
      if (word(x + i) != word(y + i)) return false;
    return word(x + size - 8) == word(y + size - 8);
  }
  if (size >= 4) {
    std::uint32_t x1, x2, y1, y2;
    std::memcpy(&x1, x, 4);
    std::memcpy(&x2, x + size - 4, 4);
    std::memcpy(&y1, y, 4);
    std::memcpy(&y2, y + size - 4, 4);
    return x1 == y1 && x2 == y2;
  }
  for (std::size_t i = 0; i < size; ++i)
    if (x[i] != y[i]) return false;
  return true;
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
    : name_(std::move(name)), members_(std::move(members)), afterRead_(afterRead) {
  names_.reserve(members_.size());
  for (std::size_t i = 0; i < members_.size(); ++i) {
    const MemberInfo& member = members_[i];
    NameEntry entry{{member.WireName(NamingPolicy::CamelCase), member.WireName(NamingPolicy::AsDeclared)},
                    member.IsComputed(),
                    0,
                    member.NullKeepsDefault,
                    member.Offset,
                    member.Type};
    if (!entry.Computed && members_.size() <= 64) stored_ |= std::uint64_t{1} << i;
    // A record's own computed members come back in what it wrote. Where no stored member can take such
    // a name, meeting it ends the search at once rather than after trying every member.
    if (entry.Computed)
      for (const NamingPolicy naming : {NamingPolicy::CamelCase, NamingPolicy::AsDeclared})
        for (const bool caseInsensitive : {false, true}) {
          const std::string& computed = member.WireName(naming);
          bool shared = false;
          for (const MemberInfo& stored : members_)
            if (!stored.IsComputed()) {
              const std::string& other = stored.WireName(naming);
              shared =
                  shared || (caseInsensitive ? detail::SameIgnoringCase(other, computed) : other == computed);
            }
          if (!shared) entry.Alone |= AloneBit(naming, caseInsensitive);
        }
    names_.push_back(entry);
  }
  for (const NamingPolicy naming : {NamingPolicy::CamelCase, NamingPolicy::AsDeclared}) {
    std::vector<JsonPull::Key>& keys = keys_[static_cast<std::size_t>(naming)];
    keys.reserve(members_.size());
    for (const MemberInfo& member : members_) {
      const std::string& name = member.WireName(naming);
      const auto same = [&](const MemberInfo& other) { return other.WireName(naming) == name; };
      keys.push_back(std::count_if(members_.begin(), members_.end(), same) == 1 ? JsonPull::Key(name)
                                                                                : JsonPull::Key());
    }
  }
}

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
  const std::size_t count = names_.size();
  std::size_t index = next < count ? next : 0;
  const auto naming = static_cast<std::size_t>(options.Naming);
  if (!options.CaseInsensitive) {
    const NameEntry& expected = names_[index];
    if (!expected.Computed && SameBytes(expected.Names[naming], jsonName)) {
      next = index + 1;
      return &members_[index];
    }
  }
  const std::uint8_t alone = AloneBit(options.Naming, options.CaseInsensitive);
  for (std::size_t i = 0; i < count; ++i) {
    const NameEntry& entry = names_[index];
    // Letter case folded may change a character's UTF-8 length, so only the exact comparison may go by
    // the lengths first.
    const bool same = options.CaseInsensitive ? detail::SameIgnoringCase(entry.Names[naming], jsonName)
                                              : SameBytes(entry.Names[naming], jsonName);
    if (same) {
      if (!entry.Computed) {
        next = index + 1;
        return &members_[index];
      }
      if (entry.Alone & alone) return nullptr;
    }
    if (++index == count) index = 0;
  }
  return nullptr;
}

// Which members an object gave: a bit each, or a vector for the rare record of more than 64.
class RecordDescription::SeenMembers {
 public:
  explicit SeenMembers(std::size_t count) : few_(count <= 64), many_(few_ ? 0 : count) {}
  void Mark(std::size_t i) {
    if (few_)
      bits_ |= std::uint64_t{1} << i;
    else
      many_[i] = true;
  }
  bool Seen(std::size_t i) const { return few_ ? ((bits_ >> i) & 1) != 0 : many_[i]; }
  // Every member of `members` (bits, as Mark sets them) was seen.
  bool All(std::uint64_t members) const { return few_ && (bits_ & members) == members; }

 private:
  std::uint64_t bits_ = 0;
  bool few_;
  std::vector<bool> many_;
};

void RecordDescription::Read(ReadState& state, const JsonValue& json, void* record) const {
  if (json.Kind() != JsonValueKind::Object) state.Fail(json, name_);
  state.Enter();
  SeenMembers seen(members_.size());
  std::size_t next = 0;
  for (const JsonMember& jsonMember : json.Members()) {
    const MemberInfo* member = members_.empty() ? nullptr : Match(jsonMember.Name, state.Options(), next);
    if (!member) continue;
    seen.Mark(static_cast<std::size_t>(member - members_.data()));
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
  Complete(seen, record);
}

// As Read does with the object's members, member by member from the text.
void RecordDescription::Pull(PullState& state, void* record) const {
  JsonPull& reader = state.Reader;
  if (reader.Peek() != JsonValueKind::Object) state.Fail(name_);
  state.State.Enter();
  SeenMembers seen(members_.size());
  const ContextOptions& options = state.State.Options();
  // A name no other member has, found written as it is, is the member Match would find wherever it
  // started looking; a computed member's name so found is skipped, as Match answers none for it.
  const JsonPull::Key* keys =
      options.CaseInsensitive ? nullptr : keys_[static_cast<std::size_t>(options.Naming)].data();
  const std::size_t count = names_.size();
  const Kind* const text = &KindOf<NullableText>();
  std::size_t next = 0;
  // The member the text most likely names next: objects usually arrive in member order, computed
  // members in their places among the stored ones.
  std::size_t expected = 0;
  std::string_view name;
  reader.EnterObject();
  for (;;) {
    std::size_t index;
    if (keys && expected < count && reader.NextMemberIs(keys[expected])) {
      index = expected++;
      if (names_[index].Computed) {
        reader.Skip();
        continue;
      }
      next = expected;
    } else {
      if (!reader.NextMember(name)) break;
      const MemberInfo* member = count == 0 ? nullptr : Match(name, options, next);
      if (!member) {
        reader.Skip();
        continue;
      }
      index = static_cast<std::size_t>(member - members_.data());
      expected = next;
    }
    const NameEntry& entry = names_[index];
    seen.Mark(index);
    void* field = At(record, entry.Offset);
    if (entry.NullKeepsDefault && reader.SkipNull()) {
      SetMissing(members_[index], field);
      continue;
    }
    // Text, the commonest member, is read here rather than through its kind's function.
    if (entry.Type == text)
      detail::PullText(state, *static_cast<NullableText*>(field));
    else
      entry.Type->Pull(state, field);
  }
  state.State.Leave();
  Complete(seen, record);
}

// Every member the object lacked takes its default; then the record checks itself.
void RecordDescription::Complete(const SeenMembers& seen, void* record) const {
  if (!seen.All(stored_))
    for (std::size_t i = 0; i < members_.size(); ++i)
      if (!members_[i].IsComputed() && !seen.Seen(i)) SetMissing(members_[i], At(record, members_[i].Offset));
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
