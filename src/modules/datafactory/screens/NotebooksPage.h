#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"
#include "base/wire/Types.h"
#include "modules/datafactory/contracts/NotebookSnippet.h"
#include "modules/datafactory/contracts/NotebookSummary.h"
#include "modules/datafactory/contracts/NotebookTreeNode.h"
#include "tirsane/data/NotebookCellKind.h"
#include "tirsane/scene/ICollapseAware.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class ComboBox;
class FactsGrid;
class MenuItem;
class Notebook;
class SearchBox;
class TabControl;
class TextBlock;
}  // namespace tirsane

namespace modules::datafactory {

class NotebookService;

// The module's scratch workspace: the install's notebooks by folder and its snippets on the left, a
// notebook of cells in the middle, the session, cell and notebook facts on the right. Cells only move
// through the toolkit's run queue: a notebook run never writes to a sink or shows in Monitoring.
class NotebooksPage : public tirsane::Panel, public tirsane::ICollapseAware {
 public:
  static constexpr float LeftColumn = 248;
  static constexpr float TreeArea = 300;
  static constexpr float InspectorWidth = 312;
  static constexpr float MinLeftColumn = 180;
  static constexpr float MinInspectorWidth = 220;
  static constexpr float RowHeight = 26;
  // The tree rows that fit the tree's area below the search box; the tree keeps no more.
  static constexpr std::size_t TreeRowsShown = static_cast<std::size_t>((TreeArea - 46) / RowHeight);

  explicit NotebooksPage(std::shared_ptr<NotebookService> notebooks);
  ~NotebooksPage() override;

  // Reads the tree for the search text, the snippets and the connections, one after the other, then
  // rebinds. A failed read ends the task; what was built before it stays.
  base::Task<> RefreshAsync(base::CancellationToken cancellation = {});

  // Title and message of a feature that is not wired.
  base::Event<std::string, std::string>& NotBuiltRequested() { return notBuiltRequested_; }
  // A search was submitted; the composition refreshes the tree.
  base::Event<std::string>& SearchRequested() { return searchRequested_; }

  void SetCollapseWidth(float width) override { Assign(collapseWidth_, width); }
  float CollapseWidth() const { return collapseWidth_ > 0 ? collapseWidth_ : Bounds().Width(); }

  // Enqueues every cell; with none to run it says why (the install's refusal of the last refresh, when
  // there was one) through NotBuiltRequested's one-sentence dialog rather than doing nothing.
  void RunAll();
  void RunSelected();
  void RunAbove();
  void RunBelow();
  void Stop();
  void Resume();
  void CancelQueued();
  void RestartKernel();
  void ClearAllOutputs();
  void AddCell(tirsane::NotebookCellKind kind);
  void Rebind();

  // The search text changed since the last refresh.
  bool SearchChanged() const { return searchChanged_; }
  const base::wire::List<NotebookTreeNode>& Tree() const { return tree_; }
  // The tree's rows that show, in order: at most TreeRowsShown.
  const std::vector<std::shared_ptr<tirsane::TextBlock>>& TreeRows() const { return treeRows_; }
  const std::vector<std::pair<std::shared_ptr<tirsane::TextBlock>, NotebookSnippet>>& SnippetRows() const {
    return snippetRows_;
  }
  const std::shared_ptr<tirsane::SearchBox>& Search() const { return search_; }
  const std::shared_ptr<tirsane::TextBlock>& TreeMessage() const { return treeMessage_; }
  const std::shared_ptr<tirsane::TextBlock>& SnippetsHeading() const { return snippetsHeading_; }
  const std::shared_ptr<tirsane::Notebook>& Notes() const { return notebook_; }
  const std::shared_ptr<tirsane::Button>& RunAllButton() const { return runAll_; }
  const std::shared_ptr<tirsane::Button>& StopButton() const { return stop_; }
  const std::shared_ptr<tirsane::Button>& Overflow() const { return overflow_; }
  const std::shared_ptr<tirsane::ComboBox>& Connection() const { return connection_; }
  const std::shared_ptr<tirsane::Button>& ResumeButton() const { return resume_; }
  const std::shared_ptr<tirsane::Button>& CancelButton() const { return cancel_; }
  const std::shared_ptr<tirsane::TabControl>& Inspector() const { return inspector_; }
  const std::shared_ptr<tirsane::FactsGrid>& SessionFacts() const { return sessionFacts_; }
  const std::shared_ptr<tirsane::FactsGrid>& CellFacts() const { return cellFacts_; }
  const std::shared_ptr<tirsane::TextBlock>& CellNote() const { return cellNote_; }
  const std::shared_ptr<tirsane::FactsGrid>& NotebookFacts() const { return notebookFacts_; }
  const std::vector<std::shared_ptr<tirsane::MenuItem>>& OverflowItems() const { return overflowItems_; }

  // An empty tree says why it is empty (an offline profile, an install that refused the read); a tree
  // already shown stays.
  void ShowUnread(const std::exception_ptr& failure);

  void Layout() override;

 private:
  void BuildOverflow();
  // The index of the selected cell in the notebook, or none.
  std::optional<std::size_t> SelectedIndex() const;
  void Drop(std::vector<std::shared_ptr<tirsane::TextBlock>>& rows);

  std::shared_ptr<NotebookService> notebooks_;
  std::shared_ptr<tirsane::SearchBox> search_;
  std::shared_ptr<tirsane::TextBlock> treeMessage_;
  // The install's sentence when it refused the last refresh.
  std::optional<std::string> refusal_;
  std::shared_ptr<tirsane::TextBlock> snippetsHeading_;
  std::shared_ptr<tirsane::Notebook> notebook_;
  std::shared_ptr<tirsane::Button> runAll_;
  std::shared_ptr<tirsane::Button> stop_;
  std::shared_ptr<tirsane::Button> overflow_;
  std::shared_ptr<tirsane::ComboBox> connection_;
  std::shared_ptr<tirsane::Button> resume_;
  std::shared_ptr<tirsane::Button> cancel_;
  std::shared_ptr<tirsane::TabControl> inspector_;
  std::shared_ptr<tirsane::FactsGrid> sessionFacts_;
  std::shared_ptr<tirsane::FactsGrid> cellFacts_;
  std::shared_ptr<tirsane::TextBlock> cellNote_;
  std::shared_ptr<tirsane::FactsGrid> notebookFacts_;
  std::vector<std::shared_ptr<tirsane::MenuItem>> overflowItems_;
  std::vector<std::shared_ptr<tirsane::TextBlock>> treeRows_;
  std::vector<std::pair<std::shared_ptr<tirsane::TextBlock>, NotebookSnippet>> snippetRows_;
  base::wire::List<NotebookTreeNode> tree_ = base::wire::EmptyList<NotebookTreeNode>();
  // No operation of this edition opens a notebook, so it stays absent.
  std::optional<NotebookSummary> current_;
  bool searchChanged_ = false;
  float collapseWidth_ = 0;
  base::Event<std::string, std::string> notBuiltRequested_;
  base::Event<std::string> searchRequested_;
  std::vector<base::EventSubscription> subscriptions_;
};

}  // namespace modules::datafactory
