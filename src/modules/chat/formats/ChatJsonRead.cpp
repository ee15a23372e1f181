/*
 * Reads local chat files by parsing the text to a tree, filling in missing members and then
 * reading the tree into the value. All holds a table, keyed by the address of a kind, that says
 * how to complete it. Complete and CompleteRecord call each other to descend through records and
 * lists until they meet a kind the table does not have.
 */
#include "modules/chat/formats/ChatJsonRead.h"

#include <unordered_map>
#include <vector>

#include "base/wire/Kinds.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatScheduleData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/contracts/ChatTombstone.h"
#include "modules/chat/contracts/RunnerData.h"
#include "modules/chat/contracts/WorkflowData.h"
#include "modules/chat/formats/ChatJsonContext.h"

namespace modules::chat {
namespace {

using base::JsonMember;
using base::JsonValue;
using base::JsonValueKind;
using base::wire::Kind;
using base::wire::KindOf;
using base::wire::List;
using base::wire::RecordDescription;

// What completing a value of one kind means: a record's defaults and members, or a list's elements.
struct Completion {
  // Set for a record; null for a list or an optional, which have Element instead.
  const RecordDescription* Record = nullptr;
  std::vector<JsonMember> Defaults;
  const Kind* Element = nullptr;
};

using Completions = std::unordered_map<const Kind*, Completion>;

// The members a record sets while it is built, as a freshly built record writes them.
template <class R>
std::vector<JsonMember> DefaultsOf() {
  const base::wire::Context& context = ChatJsonContext::Default();
  // Writing a default-built record and parsing it back gives the defaults in their JSON form. This
  // uses the context directly: going through Deserialize would enter All while its static is still
  // being built.
  const JsonValue fresh = context.Parse(context.Serialize(R{}));
  std::vector<JsonMember> defaults;
  for (const auto& member : R::Wire().Members()) {
    if (!member.SetWhileBuilt || member.IsComputed()) continue;
    const std::string& name = member.WireName(context.Options().Naming);
    // A member the fresh record does not write gets no default.
    if (const JsonValue* value = fresh.Find(name)) defaults.push_back({name, *value});
  }
  return defaults;
}

template <class R>
void AddRecord(Completions& completions) {
  // Four kinds lead to the same record: itself, a list, an optional and a list of optionals. The
  // last three only point to the record's own kind, so a null list item reaches Complete as a
  // non-object and is left alone.
  completions[&KindOf<R>()] = Completion{&R::Wire(), DefaultsOf<R>(), nullptr};
  completions[&KindOf<List<R>>()] = Completion{nullptr, {}, &KindOf<R>()};
  completions[&KindOf<std::optional<R>>()] = Completion{nullptr, {}, &KindOf<R>()};
  completions[&KindOf<List<std::optional<R>>>()] = Completion{nullptr, {}, &KindOf<R>()};
}

template <class... R>
void AddRecords(Completions& completions) {
  (AddRecord<R>(completions), ...);
}

// Worked out once, on the first local read; shared read-only afterwards.
const Completions& All() {
  // A record type missing from these lists is not completed, even when it sits inside a listed
  // one, so a new one must be added here.
  static const Completions completions = [] {
    Completions built;
    AddRecords<ChatSessionData, ChatSettingsData, ProviderAccount, ChatProjectData, ChatAgentData, RunnerData,
               ChatScheduleData, WorkflowData, AgentRunData>(built);
    AddRecords<StoredMessage, StoredImage, LinkedFolder, ProjectDocument, AgentRunTask, ProviderCapabilities,
               ChatTombstone>(built);
    return built;
  }();
  return completions;
}

bool HasMember(const std::vector<JsonMember>& members, const std::string& name) {
  for (const JsonMember& member : members)
    if (member.Name == name) return true;
  return false;
}

void CompleteRecord(JsonValue& tree, const Completion& completion) {
  std::vector<JsonMember>& members = tree.Members();
  // Defaults are appended before the loop below takes references into the same vector, which must
  // not grow under them. Added members are then completed like the others.
  for (const JsonMember& fallback : completion.Defaults)
    if (!HasMember(members, fallback.Name)) members.push_back(fallback);
  const auto naming = ChatJsonContext::Default().Options().Naming;
  for (JsonMember& member : members) {
    if (member.Value.IsNull()) continue;
    for (const auto& info : completion.Record->Members())
      if (!info.IsComputed() && info.WireName(naming) == member.Name) {
        ChatJsonRead::Complete(member.Value, *info.Type);
        break;
      }
  }
}

}  // namespace

void ChatJsonRead::Complete(JsonValue& tree, const Kind& kind) {
  const auto& completions = All();
  const auto found = completions.find(&kind);
  // Plain text, numbers and other kinds outside the table end the descent here.
  if (found == completions.end()) return;
  const Completion& completion = found->second;
  if (completion.Record) {
    if (tree.Kind() == JsonValueKind::Object) CompleteRecord(tree, completion);
  } else if (tree.Kind() == JsonValueKind::Array) {
    for (JsonValue& item : tree.Items()) Complete(item, *completion.Element);
  } else if (tree.Kind() == JsonValueKind::Object) {
    Complete(tree, *completion.Element);  // an optional record
  }
}

bool ChatJsonRead::DeserializeInto(std::string_view text, const Kind& kind, void* value) {
  const base::wire::Context& context = ChatJsonContext::Default();
  JsonValue tree = context.Parse(text);
  // Tested before anything is filled in, so the caller's value stays untouched for a null
  // document.
  if (tree.IsNull()) return false;
  Complete(tree, kind);
  context.ReadOwned(tree, kind, value);
  return true;
}

}  // namespace modules::chat
