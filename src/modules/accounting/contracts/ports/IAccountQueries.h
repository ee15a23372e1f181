/*
 * One asynchronous read takes a filter and a nullable query text and answers with a list of nodes,
 * so more than one node can stand at the top.
 */
#pragma once

#include <memory>
#include <optional>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/ledger/AccountFilter.h"
#include "modules/accounting/contracts/ledger/AccountTreeNode.h"

namespace modules::accounting {

// The chart of accounts as a tree.
class IAccountQueries {
 public:
  virtual ~IAccountQueries() = default;
  // Nodes are held by shared pointer, so test an entry before using it.
  virtual base::Task<base::wire::List<std::shared_ptr<AccountTreeNode>>> TreeAsync(
      AccountFilter filter, base::wire::NullableText query, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::accounting
