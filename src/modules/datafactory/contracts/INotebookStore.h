#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTimeOffset.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/NotebookSnippet.h"
#include "modules/datafactory/contracts/NotebookSummary.h"

namespace modules::datafactory {

// Reads the install's notebooks, snippets and connection names.
class INotebookStore {
 public:
  virtual ~INotebookStore() = default;
  virtual base::Task<base::wire::List<NotebookSummary>> ListAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::List<NotebookSnippet>> SnippetsAsync(
      base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<base::wire::List<std::string>> ConnectionsAsync(
      base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
