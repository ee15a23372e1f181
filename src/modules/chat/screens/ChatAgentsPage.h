#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Event.h"
#include "modules/chat/contracts/ChatToolGrant.h"
#include "tirsane/scene/Panel.h"

namespace tirsane {
class Button;
class Label;
class ScrollView;
class StackPanel;
class TextBlock;
class WindowedStack;
}  // namespace tirsane

namespace modules::chat {

// One agent card as the agents page shows it; the composition fills it from the stored agent.
struct ChatAgentRow {
  std::string Id;
  std::string Name;
  std::string Summary;
  std::string Meta;
  std::string Scope;
  bool Enabled = true;
  // Said on the card in place of its summary: why the agent's deletion did not happen.
  std::string Note;

  bool operator==(const ChatAgentRow&) const = default;
  std::string ToString() const;
};

// One project in an agent's scope: ticked when the agent serves it.
struct ChatAgentProjectTick {
  std::string Id;
  std::string Name;
  std::int32_t ChatCount = 0;
  bool Ticked = false;

  bool operator==(const ChatAgentProjectTick&) const = default;
  std::string ToString() const;
};

enum class ChatAgentAction : std::int32_t { Edit = 0, Duplicate = 1, Delete = 2, ToggleEnabled = 3 };

// The short texts of an agent card, shared with the agent editor's header chip.
class AgentCardText {
 public:
  // One line of at most 110 characters, cut at a word where it can be.
  static std::string Summary(const std::optional<std::string>& instructions);
  // "global", "1 project", "3 projects".
  static std::string Scope(std::int64_t projects);
  // Model, grant count, read-only and the tool families, joined with " · ".
  static std::string Meta(const std::optional<std::string>& model,
                          const std::optional<std::vector<std::string>>& grants, bool solutionTools,
                          bool folderTools, const std::vector<ChatToolGrant>& contributed);
};

// The "Agents" page: agent cards on the left and, for the selected agent, the projects it serves on the
// right (under the list when the page is narrow). It stores nothing: the composition hands it rows and
// ticks and answers its events.
class ChatAgentsPage : public tirsane::Panel {
 public:
  ChatAgentsPage();

  const std::vector<ChatAgentRow>& Rows() const { return rows_; }
  // Keeps the selection while its row is still there, else selects the first row; raises nothing.
  void SetRows(std::vector<ChatAgentRow> rows);
  const std::vector<ChatAgentProjectTick>& ProjectTicks() const { return *ticks_; }
  void SetProjectTicks(std::vector<ChatAgentProjectTick> ticks) {
    CheckDrawThread();
    SetProjectTicks(std::make_shared<const std::vector<ChatAgentProjectTick>>(std::move(ticks)));
  }
  // Shared, not copied: a read of every project lands its ticks without the frame copying them.
  void SetProjectTicks(std::shared_ptr<const std::vector<ChatAgentProjectTick>> ticks);
  const std::optional<std::string>& SelectedAgentId() const { return selectedAgentId_; }
  void SetSelectedAgentId(std::optional<std::string> id);
  // The panel does not scroll: of the ticks, rows are made only for those the page's height can show
  // (at least this many).
  static constexpr std::size_t MinTickRows = 64;
  void RebuildTicks();
  // A sentence in the scope panel, in place of its note, when the panel's read failed; none clears it.
  void ShowScopeProblem(std::optional<std::string> sentence);
  const std::optional<std::string>& ScopeProblem() const { return scopeProblem_; }
  bool ScopeFolded() const;
  bool ScopeMounted() const { return scopeMounted_; }

  void Layout() override;

  base::Event<> NewAgentRequested;
  base::Event<std::string> AgentSelected;
  base::Event<std::string, ChatAgentAction> AgentActionRequested;
  base::Event<std::string, std::string, bool> ProjectAssignmentChanged;

  const std::shared_ptr<tirsane::Label>& Count() const { return count_; }
  const std::shared_ptr<tirsane::Button>& NewAgentButton() const { return newAgent_; }
  const std::shared_ptr<tirsane::ScrollView>& List() const { return scroll_; }
  // The cards around the list's view: an agent scrolled far from it has none built.
  const std::shared_ptr<tirsane::WindowedStack>& Cards() const { return cards_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyText() const { return emptyText_; }
  const std::shared_ptr<tirsane::TextBlock>& EmptyCaption() const { return emptyCaption_; }
  const std::shared_ptr<tirsane::Label>& ScopeHeading() const { return scopeHeading_; }
  const std::shared_ptr<tirsane::StackPanel>& TickList() const { return tickList_; }
  const std::shared_ptr<tirsane::UiElement>& TickSurface() const { return tickSurface_; }

  // One card of the list: icon, name, chips, summary, meta line and an overflow menu.
  class AgentCard;
  // A small outlined or filled pill with a text.
  class ScopeChip;
  // One project with its check box and chat count.
  class ProjectTickRow;

 private:
  void RebuildCards();
  void MountScopePanel(bool mount);
  std::size_t TickRowsMade() const;
  void LayoutScope(float left, float top, float width);

  std::vector<ChatAgentRow> rows_;
  // Never null.
  std::shared_ptr<const std::vector<ChatAgentProjectTick>> ticks_ =
      std::make_shared<const std::vector<ChatAgentProjectTick>>();
  std::optional<std::string> selectedAgentId_;
  std::optional<std::string> scopeProblem_;
  bool scopeMounted_ = false;

  std::shared_ptr<tirsane::Label> title_;
  std::shared_ptr<tirsane::Label> count_;
  std::shared_ptr<tirsane::Button> newAgent_;
  std::shared_ptr<tirsane::WindowedStack> cards_;
  std::shared_ptr<tirsane::ScrollView> scroll_;
  std::shared_ptr<tirsane::TextBlock> emptyText_;
  std::shared_ptr<tirsane::TextBlock> emptyCaption_;
  std::shared_ptr<tirsane::Label> scopeHeading_;
  std::shared_ptr<tirsane::TextBlock> noProjects_;
  std::shared_ptr<tirsane::StackPanel> tickList_;
  std::shared_ptr<tirsane::UiElement> tickSurface_;
  std::shared_ptr<tirsane::TextBlock> manyNote_;
  std::shared_ptr<tirsane::TextBlock> problemNote_;
  std::shared_ptr<tirsane::UiElement> globalSurface_;
  std::shared_ptr<tirsane::UiElement> globalIcon_;
  std::shared_ptr<tirsane::TextBlock> globalText_;
};

}  // namespace modules::chat
