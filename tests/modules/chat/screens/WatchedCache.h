#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Task.h"
#include "modules/chat/contracts/AgentRunData.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/formats/LocalChatCache.h"

namespace modules::chat {

// The local cache, noting the thread of every list and load the screens read through it.
class WatchedCache final : public LocalChatCache {
 public:
  using LocalChatCache::LocalChatCache;

  base::Task<List<ChatSessionHeader>> ListSessionsAsync(Token cancellation) override {
    Note("ListSessions");
    return LocalChatCache::ListSessionsAsync(cancellation);
  }
  base::Task<std::optional<ChatSessionData>> LoadSessionAsync(std::string id, Token cancellation) override {
    Note("LoadSession");
    return LocalChatCache::LoadSessionAsync(std::move(id), cancellation);
  }
  base::Task<List<ChatProjectData>> ListProjectsAsync(Token cancellation) override {
    Note("ListProjects");
    return LocalChatCache::ListProjectsAsync(cancellation);
  }
  base::Task<std::optional<ChatProjectData>> LoadProjectAsync(std::string id, Token cancellation) override {
    Note("LoadProject");
    return LocalChatCache::LoadProjectAsync(std::move(id), cancellation);
  }
  base::Task<List<ChatAgentData>> ListAgentsAsync(Token cancellation) override {
    Note("ListAgents");
    return LocalChatCache::ListAgentsAsync(cancellation);
  }
  base::Task<List<AgentRunData>> ListRunsAsync(Token cancellation) override {
    Note("ListRuns");
    return LocalChatCache::ListRunsAsync(cancellation);
  }
  // Until cleared, a chat's, an agent's or a project's deletion fails with that reason, as one does when
  // another program keeps the deletion markers' lock past its patience; while held, it waits as a read does.
  void RefuseDeletions(std::optional<std::string> reason) {
    std::lock_guard lock(mutex_);
    refusal_ = std::move(reason);
  }
  base::Task<> DeleteAgentAsync(std::string id, Token cancellation) override {
    if (auto refusal = Refusal()) return Refused(*refusal);
    return LocalChatCache::DeleteAgentAsync(std::move(id), cancellation);
  }
  base::Task<> DeleteProjectAsync(std::string id, Token cancellation) override {
    if (auto refusal = Refusal()) return Refused(*refusal);
    return LocalChatCache::DeleteProjectAsync(std::move(id), cancellation);
  }
  base::Task<> DeleteSessionAsync(std::string id, Token cancellation) override {
    if (auto refusal = Refusal()) return Refused(*refusal);
    return LocalChatCache::DeleteSessionAsync(std::move(id), cancellation);
  }
  // The threads that read, oldest first: all of them, or only those of one read ("LoadProject").
  std::vector<std::thread::id> TakeReaders(const std::string& only = {}) {
    std::lock_guard lock(mutex_);
    std::vector<std::thread::id> threads;
    for (const auto& [read, thread] : std::exchange(readers_, {}))
      if (only.empty() || read == only) threads.push_back(thread);
    return threads;
  }
  // While held, a read on another thread than the holder's waits (a bounded while), so the test can look
  // at the frame that asked before any answer can land, however fast the pool is.
  void Hold() {
    std::lock_guard lock(mutex_);
    holder_ = std::this_thread::get_id();
  }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      holder_ = {};
    }
    released_.notify_all();
  }
  // Until cleared, every read fails with that reason, as a disk that went away does.
  void FailWith(std::optional<std::string> reason) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(reason);
  }

 private:
  std::optional<std::string> Refusal() {
    std::lock_guard lock(mutex_);
    return refusal_;
  }
  base::Task<> Refused(std::string reason) {
    return base::Run([this, reason] {
      Note("Delete");
      throw base::IOException(reason);
    });
  }
  void Note(const char* read) {
    std::unique_lock lock(mutex_);
    readers_.emplace_back(read, std::this_thread::get_id());
    if (failure_) throw base::IOException(*failure_);
    if (holder_ == std::thread::id() || holder_ == std::this_thread::get_id()) return;
    released_.wait_for(lock, std::chrono::seconds(10), [this] { return holder_ == std::thread::id(); });
  }
  std::mutex mutex_;
  std::condition_variable released_;
  std::thread::id holder_;
  std::optional<std::string> failure_;
  std::optional<std::string> refusal_;
  std::vector<std::pair<std::string, std::thread::id>> readers_;
};

}  // namespace modules::chat
