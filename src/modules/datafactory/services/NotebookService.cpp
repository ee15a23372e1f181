#include "modules/datafactory/services/NotebookService.h"

#include <algorithm>
#include <array>
#include <vector>

#include "base/Text.h"
#include "base/wire/Kinds.h"
#include "modules/datafactory/services/ListItems.h"
#include "modules/datafactory/services/TextMatch.h"

namespace modules::datafactory {

namespace {

template <class T, class Key>
std::vector<std::pair<Key, std::vector<T>>> GroupBy(const std::vector<T>& items, Key T::*key) {
  std::vector<std::pair<Key, std::vector<T>>> groups;
  for (const T& item : items) {
    auto group =
        std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == item.*key; });
    if (group == groups.end()) group = groups.insert(groups.end(), {item.*key, {}});
    group->second.push_back(item);
  }
  return groups;
}

bool BeforeIgnoringCase(const std::string& a, const std::string& b) {
  return base::CompareOrdinalIgnoreCase(a, b) < 0;
}

std::size_t PaletteRank(const std::string& group) {
  static constexpr std::array<std::string_view, 3> Leading{"Datasets", "Profiling", "Shaping"};
  return static_cast<std::size_t>(std::find(Leading.begin(), Leading.end(), group) - Leading.begin());
}

}  // namespace

NotebookService::NotebookService(std::shared_ptr<INotebookStore> store) : store_(std::move(store)) {}

base::Task<base::wire::List<NotebookTreeNode>> NotebookService::TreeAsync(
    std::optional<std::string> query, base::CancellationToken cancellation) {
  auto listing = store_->ListAsync(std::move(cancellation));
  const base::wire::List<NotebookSummary> notebooks = co_await listing;
  std::vector<NotebookSummary> kept;
  for (const NotebookSummary& notebook : ItemsOf(notebooks))
    if (Matches(notebook, query)) kept.push_back(notebook);
  auto folders = GroupBy(kept, &NotebookSummary::Folder);
  std::stable_sort(folders.begin(), folders.end(),
                   [](const auto& a, const auto& b) { return BeforeIgnoringCase(a.first, b.first); });
  std::vector<NotebookTreeNode> tree;
  for (auto& [folder, members] : folders) {
    std::stable_sort(members.begin(), members.end(), [](const NotebookSummary& a, const NotebookSummary& b) {
      return BeforeIgnoringCase(a.Title, b.Title);
    });
    tree.push_back({.Folder = folder, .Notebooks = base::wire::MakeList(std::move(members))});
  }
  co_return base::wire::MakeList(std::move(tree));
}

base::Task<base::wire::List<SnippetGroup>> NotebookService::SnippetGroupsAsync(
    base::CancellationToken cancellation) {
  auto listing = store_->SnippetsAsync(std::move(cancellation));
  const base::wire::List<NotebookSnippet> snippets = co_await listing;
  auto groups = GroupBy(ItemsOf(snippets), &NotebookSnippet::Group);
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return PaletteRank(a.first) < PaletteRank(b.first); });
  std::vector<SnippetGroup> palette;
  for (auto& [name, members] : groups) palette.emplace_back(name, base::wire::MakeList(std::move(members)));
  co_return base::wire::MakeList(std::move(palette));
}

base::Task<base::wire::List<std::string>> NotebookService::ConnectionsAsync(
    base::CancellationToken cancellation) {
  return store_->ConnectionsAsync(std::move(cancellation));
}

bool NotebookService::Matches(const NotebookSummary& notebook, const std::optional<std::string>& query) {
  if (IsBlankQuery(query)) return true;
  if (ContainsIgnoringCase(notebook.Title, *query)) return true;
  std::string owner;  // "Agent", "Mine", or the digits of an owner this build does not know
  base::wire::ValueKind<NotebookOwner>::Text(owner, notebook.Owner);
  if (ContainsIgnoringCase(owner, *query)) return true;
  for (const std::string& tag : ItemsOf(notebook.Tags))
    if (ContainsIgnoringCase(tag, *query)) return true;
  return false;
}

}  // namespace modules::datafactory
