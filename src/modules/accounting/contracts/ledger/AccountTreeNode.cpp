/*
 * Builds the nodes of the account tree and lets the wire layer write, read, compare and sample
 * them. The two kinds work in turns: a node hands its children to ChildrenKind, which passes them
 * to the general list kind, and that returns to NodeKind for the elements, so the calls go as deep
 * as the tree. Writing checks the depth before a node, its account or its child list opens;
 * reading gathers a node's members first and builds the node last.
 */
#include "modules/accounting/contracts/ledger/AccountTreeNode.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/JsonWriter.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// A given list is kept, not copied, so anyone else holding the pointer sees the same children.
AccountTreeNode::AccountTreeNode(std::optional<accounting::Account> account,
                                 std::shared_ptr<AccountTreeNodes> children)
    : account_(std::move(account)),
      children_(children ? std::move(children) : std::make_shared<AccountTreeNodes>()) {}

}  // namespace modules::accounting

namespace base::wire {
namespace {

using modules::accounting::Account;
using modules::accounting::AccountTreeNode;
using modules::accounting::AccountTreeNodes;
using NodeKind = ValueKind<std::shared_ptr<AccountTreeNode>>;
using ChildrenKind = ValueKind<std::shared_ptr<AccountTreeNodes>>;
using NodeList = List<std::shared_ptr<AccountTreeNode>>;
using NodeListKind = ValueKind<NodeList>;

// The writer allows deeper nesting than the context reads; a chart is the one shape here that nests
// without end, so it is held to the context's limit before each object or array it opens.
void RoomForOneMoreLevel(const WriteState& state) {
  // With a limit of 4 and a root written at depth 0, the root opens at 0, its list at 1, a child
  // at 2 and that child's list at 3; a grandchild would open at 4 and throws.
  const int depth = state.Writer.CurrentDepth();
  if (depth >= state.Options.MaxDepth)
    throw InvalidOperationException("CurrentDepth (" + std::to_string(depth) +
                                    ") is equal to or larger than the maximum allowed depth of " +
                                    std::to_string(state.Options.MaxDepth) +
                                    ". Cannot write the next JSON object or array.");
}

// The member number indexes both tables, so they must keep the same order, and callers pass only 0
// to 2.
const std::string& NodeMemberName(const ContextOptions& options, int member) {
  static const std::string camel[] = {"account", "children", "isContextOnly"};
  static const std::string declared[] = {"Account", "Children", "IsContextOnly"};
  return (options.Naming == NamingPolicy::CamelCase ? camel : declared)[member];
}

bool NodeMemberIs(const ContextOptions& options, std::string_view jsonName, int member) {
  const std::string& name = NodeMemberName(options, member);
  return options.CaseInsensitive ? detail::SameIgnoringCase(name, jsonName) : name == jsonName;
}

}  // namespace

void NodeKind::Write(WriteState& state, const Node& value) {
  if (!value) return state.Writer.WriteNull();
  RoomForOneMoreLevel(state);
  state.Writer.WriteStartObject();
  state.Writer.WritePropertyName(NodeMemberName(state.Options, 0));
  // An absent account is written as null, which opens no level and needs no room.
  if (value->Account()) RoomForOneMoreLevel(state);
  ValueKind<std::optional<Account>>::Write(state, value->Account());
  state.Writer.WritePropertyName(NodeMemberName(state.Options, 1));
  ChildrenKind::Write(state, value->Children());
  state.Writer.WritePropertyName(NodeMemberName(state.Options, 2));
  state.Writer.WriteBoolean(value->IsContextOnly());
  state.Writer.WriteEndObject();
}

void NodeKind::Read(ReadState& state, const JsonValue& json, Node& value) {
  if (json.IsNull()) {
    value.reset();
    return;
  }
  if (json.Kind() != JsonValueKind::Object) state.Fail(json, Name());
  state.Enter();
  // The members are held aside until the loop ends because the constructor takes the account and
  // children together; their order in the JSON therefore does not matter.
  std::optional<Account> account;
  std::shared_ptr<AccountTreeNodes> children;
  std::optional<bool> contextOnly;
  for (const JsonMember& member : json.Members()) {
    const ContextOptions& options = state.Options();
    state.PushMember(member.Name);
    if (NodeMemberIs(options, member.Name, 0)) {
      // Cleared first so that a repeated member is read into an empty value instead of onto the
      // earlier one.
      account.reset();
      ValueKind<std::optional<Account>>::Read(state, member.Value, account);
    } else if (NodeMemberIs(options, member.Name, 1)) {
      children.reset();
      ChildrenKind::Read(state, member.Value, children);
    } else if (NodeMemberIs(options, member.Name, 2)) {
      ValueKind<bool>::Read(state, member.Value, contextOnly.emplace());
    }
    // Runs for unknown members too, which are otherwise skipped, so that every PushMember is
    // matched.
    state.Pop();
  }
  state.Leave();
  // Children still null here, whether missing or sent as null, become a new empty list in the
  // constructor.
  value = std::make_shared<AccountTreeNode>(std::move(account), std::move(children));
  if (contextOnly) value->SetIsContextOnly(*contextOnly);
}

bool NodeKind::Equivalent(const Node& a, const Node& b) {
  // Two null nodes are equal; a null and a real node are not.
  if (!a || !b) return !a && !b;
  return a->IsContextOnly() == b->IsContextOnly() &&
         ValueKind<std::optional<Account>>::Equivalent(a->Account(), b->Account()) &&
         ChildrenKind::Equivalent(a->Children(), b->Children());
}

void NodeKind::Sample(Node& value, int& seed) {
  std::optional<Account> account;
  ValueKind<std::optional<Account>>::Sample(account, seed);
  std::shared_ptr<AccountTreeNodes> children;
  ChildrenKind::Sample(children, seed);
  value = std::make_shared<AccountTreeNode>(std::move(account), std::move(children));
  // Set to the opposite of the default, so a copy that lost the flag would fail Equivalent.
  value->SetIsContextOnly(true);
}

// The children travel as any list of nodes does; only the writer's depth is checked first, and a list
// read is kept open to additions (it was made growable, so taking its constness away is sound).
void ChildrenKind::Write(WriteState& state, const Nodes& value) {
  // A null list is written as null and opens no level; an empty one still opens an array and is
  // checked.
  if (value) RoomForOneMoreLevel(state);
  NodeListKind::Write(state, value);
}

void ChildrenKind::Read(ReadState& state, const JsonValue& json, Nodes& value) {
  NodeList nodes;
  NodeListKind::Read(state, json, nodes);
  value = std::const_pointer_cast<AccountTreeNodes>(nodes);
}

bool ChildrenKind::Equivalent(const Nodes& a, const Nodes& b) {
  return NodeListKind::Equivalent(a, b);
}

void ChildrenKind::Sample(Nodes& value, int& seed) {
  NodeList nodes;
  NodeListKind::Sample(nodes, seed);
  value = std::const_pointer_cast<AccountTreeNodes>(nodes);
}

}  // namespace base::wire
