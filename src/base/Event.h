#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "base/Exceptions.h"

namespace base {

// Names one subscription of one event; the default value names none.
struct EventToken {
  std::uint64_t Value = 0;
  bool operator==(const EventToken&) const = default;
};

// Unsubscribes when destroyed. Safe to outlive the event it came from.
class EventSubscription {
 public:
  EventSubscription() = default;
  explicit EventSubscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
  ~EventSubscription() { Reset(); }
  EventSubscription(EventSubscription&& other) noexcept
      : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
  EventSubscription& operator=(EventSubscription&& other) noexcept {
    if (this != &other) {
      Reset();
      unsubscribe_ = std::exchange(other.unsubscribe_, {});
    }
    return *this;
  }
  EventSubscription(const EventSubscription&) = delete;
  EventSubscription& operator=(const EventSubscription&) = delete;

  void Reset() {
    if (auto unsubscribe = std::exchange(unsubscribe_, {})) unsubscribe();
  }

 private:
  std::function<void()> unsubscribe_;
};

// A multicast event. Invoke calls the handlers in subscription order on the list as it was when the
// raise began: a handler may subscribe or unsubscribe (itself or others) meanwhile, which takes effect
// from the next raise. An exception from a handler propagates and skips the handlers after it.
// Subscribing, unsubscribing and raising are safe from any thread.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Subscribe(Handler handler) {
    if (!handler) throw ArgumentNullException("handler");
    std::lock_guard lock(state_->mutex);
    EventToken token{++state_->lastToken};
    auto handlers = std::make_shared<Handlers>(*state_->handlers);
    handlers->push_back({token, std::make_shared<const Handler>(std::move(handler))});
    state_->handlers = std::move(handlers);
    return token;
  }

  // False when `token` is not (or no longer) subscribed.
  bool Unsubscribe(EventToken token) { return state_->Remove(token); }

  // Subscribes for the lifetime of the returned object.
  [[nodiscard]] EventSubscription SubscribeScoped(Handler handler) {
    auto token = Subscribe(std::move(handler));
    return EventSubscription([weak = std::weak_ptr<State>(state_), token] {
      if (auto state = weak.lock()) state->Remove(token);
    });
  }

  void Invoke(const Args&... args) const {
    std::shared_ptr<const Handlers> handlers;
    {
      std::lock_guard lock(state_->mutex);
      handlers = state_->handlers;
    }
    for (const auto& entry : *handlers) (*entry.handler)(args...);
  }

  bool HasSubscribers() const {
    std::lock_guard lock(state_->mutex);
    return !state_->handlers->empty();
  }

 private:
  struct Entry {
    EventToken token;
    std::shared_ptr<const Handler> handler;
  };
  using Handlers = std::vector<Entry>;

  // Held apart from the event so that a scoped subscription can find out the event is gone.
  struct State {
    std::mutex mutex;
    std::uint64_t lastToken = 0;
    // Replaced on every change, never edited, so a raise can run on the list it took without the lock.
    std::shared_ptr<const Handlers> handlers = std::make_shared<const Handlers>();

    bool Remove(EventToken token) {
      auto matches = [&](const Entry& entry) { return entry.token == token; };
      std::lock_guard lock(mutex);
      if (std::none_of(handlers->begin(), handlers->end(), matches)) return false;
      auto remaining = std::make_shared<Handlers>(*handlers);
      std::erase_if(*remaining, matches);
      handlers = std::move(remaining);
      return true;
    }
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace base
