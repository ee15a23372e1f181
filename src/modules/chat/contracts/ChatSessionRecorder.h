#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/ChatSessionData.h"

namespace modules::chat {

class IChatStore;

// Stores one conversation pane's transcript after every reply; the pane drives it from the main thread,
// one recording at a time.
class ChatSessionRecorder {
 public:
  // `clock` gives the current UTC time; the system clock when null.
  explicit ChatSessionRecorder(std::shared_ptr<IChatStore> store,
                               std::shared_ptr<base::TimeProvider> clock = nullptr);

  // The session being recorded; the pane sets it when it opens a stored session.
  const std::optional<ChatSessionData>& Current() const { return current_; }
  void SetCurrent(std::optional<ChatSessionData> session) { current_ = std::move(session); }
  // The project a session the recorder creates belongs to.
  const NullableText& ProjectId() const { return projectId_; }
  void SetProjectId(NullableText id) { projectId_ = std::move(id); }
  // The agent whose replies are being recorded.
  const NullableText& AgentId() const { return agentId_; }
  void SetAgentId(NullableText id) { agentId_ = std::move(id); }

  // Replaces the session's transcript with the whole of `transcript` and saves it, creating the session
  // on the first reply; an empty transcript records nothing.
  base::Task<> RecordAsync(std::string model, std::vector<ChatMessage> transcript,
                           base::CancellationToken cancellation = {});
  // The most recently updated session; nothing in an empty store.
  static base::Task<std::optional<ChatSessionData>> LoadLatestAsync(
      std::shared_ptr<IChatStore> store, base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<base::TimeProvider> clock_;
  std::optional<ChatSessionData> current_;
  NullableText projectId_;
  NullableText agentId_;
};

}  // namespace modules::chat
