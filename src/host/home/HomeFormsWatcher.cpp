/*
 * Turns raw file events from the forms folder into one callback per quiet file. An event reaches
 * Touch(), which arms a delayed pool task; Fire() lets the latest arming through and posts the
 * callback to the frame dispatcher. The public object only forwards to a shared State, which the
 * event handlers, pool tasks and posted calls reach through weak pointers, so none of them keeps
 * it alive. StartAsync claims the single start before the folder is opened in the background, and
 * disposal may come at any point of that.
 */
#include "host/home/HomeFormsWatcher.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "base/Exceptions.h"
#include "base/FileSystemWatcher.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/ThreadPool.h"
#include "host/home/HomeForms.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace host {

namespace {

// Long enough to fold an editor's save (truncate, write, rename, set times) into one notification.
constexpr auto kQuietPeriod = std::chrono::milliseconds(120);

}  // namespace

class HomeFormsWatcher::State : public std::enable_shared_from_this<State> {
 public:
  State(std::string folder, TouchedCallback onTouched)
      : folder_(std::move(folder)), onTouched_(std::move(onTouched)) {}

  // Marks the start taken; refuses a disposed watcher or a second start.
  void Claim() {
    // The claim is taken on the caller's thread, before the background work, so a second
    // StartAsync fails at once even while the first is still running. Nothing gives the claim
    // back, not even a failed start.
    std::lock_guard lock(mutex_);
    if (disposed_) throw base::ObjectDisposedException("HomeFormsWatcher");
    if (claimed_) throw base::InvalidOperationException("HomeFormsWatcher is already started.");
    claimed_ = true;
  }

  void Start(const std::shared_ptr<tirsane::FrameDispatcher>& dispatcher) {
    if (!dispatcher) throw base::ArgumentNullException("dispatcher");
    {
      std::lock_guard lock(mutex_);
      if (disposed_) throw base::ObjectDisposedException("HomeFormsWatcher");
      if (watcher_) throw base::InvalidOperationException("HomeFormsWatcher is already started.");
    }
    base::Files::CreateFolder(folder_, "forms folder");
    {
      // The dispatcher is stored before events are enabled, since Fire() drops a notification that
      // finds none.
      std::lock_guard lock(mutex_);
      dispatcher_ = dispatcher;
    }

    auto watcher = std::make_unique<base::FileSystemWatcher>(folder_, "*.json");
    watcher->SetNotifyFilter(base::NotifyFilters::FileName | base::NotifyFilters::LastWrite |
                             base::NotifyFilters::Size);
    std::weak_ptr<State> weak = weak_from_this();
    auto touch = [weak](const base::FileSystemEventArgs& e) {
      if (auto self = weak.lock()) self->Touch(e.FullPath);
    };
    watcher->Created.Subscribe(touch);
    watcher->Changed.Subscribe(touch);
    watcher->Deleted.Subscribe(touch);
    // A rename touches both names: an editor that writes "a.tmp" and renames it to
    // "quote.form.json" is noticed through the new name, and a form renamed away through the old
    // one.
    watcher->Renamed.Subscribe([weak](const base::FileSystemEventArgs& e) {
      if (auto self = weak.lock()) {
        self->Touch(e.OldFullPath);
        self->Touch(e.FullPath);
      }
    });
    // Raised last, when the handlers are attached, so that no event finds the watcher half set up.
    watcher->SetEnableRaisingEvents(true);
    {
      // Dispose() may have run since the first check and found no watcher to stop. In that case
      // this method still owns the new one and stops it below, outside the lock.
      std::lock_guard lock(mutex_);
      if (!disposed_) {
        watcher_ = std::move(watcher);
        return;
      }
    }
    watcher->Dispose();
    throw base::ObjectDisposedException("HomeFormsWatcher");
  }

  bool IsDisposed() {
    std::lock_guard lock(mutex_);
    return disposed_;
  }

  void Dispose() {
    std::unique_ptr<base::FileSystemWatcher> watcher;
    {
      std::lock_guard lock(mutex_);
      if (disposed_) return;
      disposed_ = true;
      timers_.clear();
      watcher = std::move(watcher_);
    }
    // Outside the lock: stopping waits for a running event handler, which takes the lock.
    if (watcher) watcher->Dispose();
  }

 private:
  // (Re)arms the path's one-shot timer: only the last arming of a burst fires.
  void Touch(const std::string& path) {
    // The "*.json" filter also lets other JSON files through; they stop here.
    if (!HomeForms::IsForm(path) && !HomeForms::IsAsset(path)) return;
    std::uint64_t arming;
    {
      std::lock_guard lock(mutex_);
      if (disposed_) return;
      // The count acts as a ticket for the task scheduled below. Three events within 120 ms
      // schedule tickets 1, 2 and 3; when the first two run, the count is already 3 and Fire()
      // ignores them.
      arming = ++timers_[path];
    }
    std::weak_ptr<State> weak = weak_from_this();
    base::ThreadPool::Schedule(kQuietPeriod, [weak, path, arming] {
      if (auto self = weak.lock()) self->Fire(path, arming);
    });
  }

  void Fire(const std::string& path, std::uint64_t arming) {
    std::shared_ptr<tirsane::FrameDispatcher> dispatcher;
    {
      std::lock_guard lock(mutex_);
      if (disposed_) return;
      auto timer = timers_.find(path);
      if (timer == timers_.end() || timer->second != arming) return;
      dispatcher = dispatcher_;
    }
    if (!dispatcher) return;
    std::weak_ptr<State> weak = weak_from_this();
    dispatcher->Post([weak, path] {
      auto self = weak.lock();
      // Disposal can happen between the post and the frame, so it is checked again. The callback
      // then runs without the mutex held.
      if (!self || self->IsDisposed()) return;
      self->onTouched_(path);
    });
  }

  // Guards the fields that change after construction; folder_ and onTouched_ are set once and read
  // without it.
  std::mutex mutex_;
  // Path → how many times its timer was armed; the entry stays for the next burst.
  std::unordered_map<std::string, std::uint64_t> timers_;
  std::string folder_;
  TouchedCallback onTouched_;
  std::shared_ptr<tirsane::FrameDispatcher> dispatcher_;
  std::unique_ptr<base::FileSystemWatcher> watcher_;
  bool claimed_ = false;
  bool disposed_ = false;
};

HomeFormsWatcher::HomeFormsWatcher(std::string folder, TouchedCallback onTouched) {
  if (base::IsBlank(folder))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "folder");
  if (!onTouched) throw base::ArgumentNullException("onTouched");
  state_ = std::make_shared<State>(std::move(folder), std::move(onTouched));
}

HomeFormsWatcher::~HomeFormsWatcher() {
  state_->Dispose();
}

base::Task<> HomeFormsWatcher::StartAsync(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) {
  if (!dispatcher) throw base::ArgumentNullException("dispatcher");
  state_->Claim();
  // The task holds the state itself, so it can finish after the HomeFormsWatcher is gone.
  return base::Run([state = state_, dispatcher = std::move(dispatcher)] {
    try {
      state->Start(dispatcher);
    } catch (const base::ObjectDisposedException&) {
      // Being disposed during the start is a normal end, not a failure of the task.
      if (state->IsDisposed()) return;
      throw;
    }
  });
}

void HomeFormsWatcher::Dispose() {
  state_->Dispose();
}

}  // namespace host
