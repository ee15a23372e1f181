#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/wire/Kind.h"
#include "base/wire/Kinds.h"
#include "modules/accounting/contracts/ledger/Account.h"

namespace modules::accounting {

class AccountTreeNode;

// A node's children: a list of its own that stays open to additions.
using AccountTreeNodes = std::vector<std::shared_ptr<AccountTreeNode>>;

// One account of the chart with the accounts under it; the chart arrives as its root nodes, and a
// node's children follow from Children, not from the accounts' parent codes. Not a record: it has no
// value equality and no text form, and it is filled while a reply is read and only read afterwards.
class AccountTreeNode {
 public:
  // Without a list of children the node makes a new empty one of its own.
  explicit AccountTreeNode(std::optional<accounting::Account> account,
                           std::shared_ptr<AccountTreeNodes> children = nullptr);

  const std::optional<accounting::Account>& Account() const { return account_; }
  // Never null; the same list for the node's life.
  const std::shared_ptr<AccountTreeNodes>& Children() const { return children_; }
  // In the tree only as context for its children, not in its own right.
  bool IsContextOnly() const { return isContextOnly_; }
  void SetIsContextOnly(bool value) { isContextOnly_ = value; }

 private:
  std::optional<accounting::Account> account_;
  std::shared_ptr<AccountTreeNodes> children_;
  bool isContextOnly_ = false;
};

}  // namespace modules::accounting

// A node travels as {"account", "children", "isContextOnly"}: a missing or null "children" reads as a
// new empty list, and "isContextOnly" is assigned only when present, wherever it stands. Each tree
// level takes two of the context's nesting levels (the node and its children), and writing a tree
// deeper than the context's limit fails as reading one does.
template <>
struct base::wire::ValueKind<std::shared_ptr<modules::accounting::AccountTreeNode>> {
  using Node = std::shared_ptr<modules::accounting::AccountTreeNode>;
  static std::string Name() { return "AccountTreeNode"; }
  static void Write(WriteState& state, const Node& value);
  static void Read(ReadState& state, const JsonValue& json, Node& value);
  static bool IsNull(const Node& value) { return !value; }
  static void Text(std::string& out, const Node& value) {
    if (value) out += Name();
  }
  // The same accounts, flags and children all the way down.
  static bool Equivalent(const Node& a, const Node& b);
  static void Sample(Node& value, int& seed);
};

// The growable list of a node's children: a JSON array or null, elements as nodes.
template <>
struct base::wire::ValueKind<std::shared_ptr<modules::accounting::AccountTreeNodes>> {
  using Nodes = std::shared_ptr<modules::accounting::AccountTreeNodes>;
  static std::string Name() { return "List<AccountTreeNode>"; }
  static void Write(WriteState& state, const Nodes& value);
  static void Read(ReadState& state, const JsonValue& json, Nodes& value);
  static bool IsNull(const Nodes& value) { return !value; }
  static void Text(std::string& out, const Nodes& value) {
    if (value) out += Name();
  }
  static bool Equivalent(const Nodes& a, const Nodes& b);
  static void Sample(Nodes& value, int& seed);
};
