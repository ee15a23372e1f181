#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/DateTime.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatSettingsData.h"
#include "modules/chat/screens/AttachmentPicker.h"
#include "modules/chat/screens/HomeRoutes.h"

namespace application {
class PendingWork;
}
namespace base {
class TimeProvider;
}
namespace tirsane {
class FrameDispatcher;
}

namespace modules::chat {

class ChatAppShell;
struct ChatAgentData;
class HomeService;
struct HomeColumnsRead;
class IChatStore;
class RunService;

// Connects the home page to the chat services and the rest of the module: feeds its columns, away
// runs, model caption and scope menus, and answers its events. A message typed there becomes a new
// chat in the workbench. Render thread; only a run's stop goes to the background.
class HomeWiring : public std::enable_shared_from_this<HomeWiring> {
 public:
  using SettingsSource = std::function<ChatSettingsData()>;

  HomeWiring(std::shared_ptr<ChatAppShell> shell, std::shared_ptr<HomeService> home,
             std::shared_ptr<RunService> runs, std::shared_ptr<IChatStore> store,
             std::shared_ptr<application::PendingWork> work,
             std::shared_ptr<tirsane::FrameDispatcher> dispatcher, SettingsSource settings, HomeRoutes routes,
             std::optional<base::DateTime> awaySince, std::shared_ptr<base::TimeProvider> clock = nullptr);

  // Subscribes to every event of the home page once.
  void Attach();
  // Once the module is gone: lets go of the shell, the services and the routes. The home page's handlers
  // hold the wiring, which holds the page through the shell, so until then the two keep each other.
  void Release();
  void Refresh();
  // Reads the columns off the frame thread; they change when the read lands, a newer refresh's winning.
  void RefreshColumns();
  // The window is closing: the reads under way stop, and their answers are dropped.
  void StopReading();
  // Reads the runs since the last visit off the frame thread, as the columns are read.
  void RefreshAway();
  void Send(const std::string& text);
  // Stops the run, then refreshes the columns (and the away runs when it was stopped) on the render
  // thread.
  base::Task<> StopAsync(std::string runId);

  const std::vector<AttachmentPicker::Picked>& PendingAttachments() const { return pendingAttachments_; }
  const std::optional<std::string>& SelectedAgentId() const { return selectedAgentId_; }
  const HomeRoutes& Routes() const { return routes_; }

 private:
  // The ids of the stored accounts; none when the settings list none.
  std::optional<std::vector<std::string>> AccountIds() const;
  // The model button names the model the first pane sends with.
  void ShowModel(const std::optional<std::vector<std::string>>& accounts);
  // Each frame Home shows: a model list that reached the pane shows on the model button.
  void FollowListedModels();
  void ShowColumns(const HomeColumnsRead& read);
  void ShowAgentLabel(const std::string& agentId);
  // The page's Add button and chips as the pending attachments now stand.
  void ShowAttachments();
  using Turn = std::shared_ptr<base::CancellationTokenSource>;
  // Runs `start` on the pool, the turn in `slot` cancelled by the next read of that slot, and hands the
  // finished read to `apply` on the frame, unless a newer read took its place or the wiring was released.
  template <class T, class Start, class Apply>
  void ReadThenShow(Turn HomeWiring::*slot, Start start, const char* what, Apply apply);
  // Send's second half, once the scoped project's context and the scoped agent's read have settled.
  using Scoped = base::Task<std::shared_ptr<const ChatAgentData>>;
  void SendWithContext(const std::string& text, const base::Task<>& context, const Scoped& agent);

  std::shared_ptr<ChatAppShell> shell_;
  std::shared_ptr<HomeService> home_;
  std::shared_ptr<RunService> runs_;
  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<application::PendingWork> work_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  SettingsSource settings_;
  HomeRoutes routes_;
  std::optional<base::DateTime> awaySince_;
  // Null: the system clock. The away runs' elapsed times are taken against it.
  std::shared_ptr<base::TimeProvider> clock_;
  std::vector<AttachmentPicker::Picked> pendingAttachments_;
  // The last file Add asked for: the next one lands after it.
  base::Task<> lastPick_ = base::Task<>::CompletedTask();
  std::optional<std::string> selectedAgentId_;
  // What the model button was last given from the pane, to tell it from a model picked on the page.
  std::string shownCaption_;
  Turn columnsTurn_;
  Turn awayTurn_;
  Turn labelTurn_;
};

}  // namespace modules::chat
