#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/datafactory/contracts/INotebookStore.h"
#include "modules/datafactory/contracts/NotebookTreeNode.h"

namespace modules::datafactory {

// One palette group: its name and its snippets in the store's order.
using SnippetGroup = std::pair<std::string, base::wire::List<NotebookSnippet>>;

// The notebook tree of a search and the snippet palette's groups.
class NotebookService {
 public:
  explicit NotebookService(std::shared_ptr<INotebookStore> store);

  // The notebooks page reads connection names through it.
  const std::shared_ptr<INotebookStore>& Store() const { return store_; }

  // The matching notebooks by folder: folders and titles ordered without regard to case, folders
  // differing only in case apart but side by side.
  base::Task<base::wire::List<NotebookTreeNode>> TreeAsync(std::optional<std::string> query,
                                                           base::CancellationToken cancellation = {});
  // Datasets, Profiling and Shaping first, then the other groups as they came.
  base::Task<base::wire::List<SnippetGroup>> SnippetGroupsAsync(base::CancellationToken cancellation = {});
  base::Task<base::wire::List<std::string>> ConnectionsAsync(base::CancellationToken cancellation = {});

  // Blank query: yes; otherwise the title, the owner's name or a tag contains it, letter case aside.
  static bool Matches(const NotebookSummary& notebook, const std::optional<std::string>& query);

 private:
  std::shared_ptr<INotebookStore> store_;
};

}  // namespace modules::datafactory
