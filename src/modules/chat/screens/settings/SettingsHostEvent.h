#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "base/Event.h"

namespace modules::chat {

// An event of the settings page that its host subscribes to. The host refills the page by dropping
// every handler it attached before and attaching new ones, so the event remembers what it handed out.
template <class... Args>
class SettingsHostEvent {
 public:
  void Subscribe(std::function<void(Args...)> handler) {
    tokens_.push_back(event_.Subscribe(std::move(handler)));
  }
  void Invoke(const Args&... args) const { event_.Invoke(args...); }
  bool HasSubscribers() const { return event_.HasSubscribers(); }
  void Clear() {
    for (const base::EventToken& token : tokens_) event_.Unsubscribe(token);
    tokens_.clear();
  }

 private:
  base::Event<Args...> event_;
  std::vector<base::EventToken> tokens_;
};

}  // namespace modules::chat
