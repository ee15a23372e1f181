#include "base/ThreadPool.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <queue>
#include <system_error>
#include <thread>
#include <vector>

namespace base {
namespace {

thread_local bool tIsPoolThread = false;
thread_local bool tIsTimerThread = false;
thread_local bool tIsWorker = false;

// Workers start as work comes, so a process uses as many as its work runs side by side: a process pinned
// to one core, which rarely runs more than a few things at once, keeps a few threads.
class Pool {
 public:
  Pool() : count_(ThreadPool::StartNowLimit()), ceiling_(ThreadPool::MaxThreadCount()) {
    std::thread([this] { Time(); }).detach();
  }

  void Queue(Action work) {
    bool start = false, watch = false;
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(work));
      // Past the way out's quiesce nothing is taken: no worker is started or woken for it.
      if (closed_) return;
      // Workers already woken for earlier work are still counted idle until they take it.
      if (static_cast<std::size_t>(idle_) < queue_.size()) {
        if (started_ < count_) {
          start = true;
          ++started_;
        } else if (!watching_) {
          watch = true;
          watching_ = true;
          watchTaken_ = taken_;
        }
      }
    }
    if (!start || !StartWorker()) ready_.notify_one();
    // The timer thread itself sees the flag on its next turn.
    if (watch && !tIsTimerThread) {
      std::lock_guard lock(timerMutex_);
      timerReady_.notify_one();
    }
  }

  void Schedule(std::chrono::steady_clock::time_point due, Action work) {
    {
      std::lock_guard lock(timerMutex_);
      timers_.push(Timer{due, sequence_++, std::move(work)});
    }
    timerReady_.notify_one();
  }

  int Count() {
    std::lock_guard lock(mutex_);
    return started_;
  }

  // A worker that blocks on a task waits for work that may be queued behind it (the lanes that read its
  // answer, the time-out that ends its request): it leaves room for one more worker at once, past the
  // ceiling if need be, rather than after the queue has stood still a while. However many block, what
  // they wait for still gets a worker.
  void Block() {
    bool start = false;
    {
      std::lock_guard lock(mutex_);
      ++blocked_;
      if (static_cast<std::size_t>(idle_) < queue_.size() && Room()) {
        start = true;
        ++started_;
      }
    }
    if (start) StartWorker();
  }

  void Unblock() {
    std::lock_guard lock(mutex_);
    --blocked_;
  }

  bool Quiesce(std::chrono::steady_clock::duration limit) {
    std::unique_lock lock(mutex_);
    // A worker calling would wait for itself.
    const int self = tIsWorker && running_ > 0 ? 1 : 0;
    const bool settled = settled_.wait_for(lock, limit, [&] { return queue_.empty() && running_ == self; });
    closed_ = true;
    return settled;
  }

 private:
  struct Timer {
    std::chrono::steady_clock::time_point due;
    std::uint64_t sequence;
    Action work;
    bool operator>(const Timer& other) const {
      return due != other.due ? due > other.due : sequence > other.sequence;
    }
  };

  // Whether one more worker may start for work that waits: the ceiling counts the workers that may be
  // running, not those blocked on a task. A bound on the blocked ones as well would let enough blocked
  // work hold every thread while the work that ends it (a time-out, the answer's reader) waits behind
  // it for good; their number stays that of the work blocked. Call under mutex_.
  bool Room() const { return started_ - blocked_ < ceiling_; }

  // Whether this worker is one too many now that the work that blocked others has ended: past count_,
  // with more than the ceiling not blocked. Such a worker ends rather than take work, so work blocked a
  // while ago does not leave more than the ceiling running. Call under mutex_.
  bool PastCeiling() const { return started_ > count_ && started_ - blocked_ > ceiling_; }

  // Ends this worker, handing the wake-up it may have had to the next one. Call under mutex_.
  void Leave() {
    --started_;
    if (!queue_.empty()) ready_.notify_one();
  }

  // Starts a worker counted in started_ beforehand. A system out of threads starts none: the count is
  // taken back and the work waits for a worker already running, or for the next look at the queue.
  bool StartWorker() {
    try {
      std::thread([this] { Work(); }).detach();
      return true;
    } catch (const std::system_error&) {
      std::lock_guard lock(mutex_);
      --started_;
      return false;
    }
  }

  void Work() {
    tIsPoolThread = true;
    tIsWorker = true;
    std::unique_lock lock(mutex_);
    for (;;) {
      if (PastCeiling()) return Leave();
      ++idle_;
      // Only the workers past count_ end when work stops coming: the first ones stay, so a process's
      // steady work never pays for starting threads again.
      const bool surplus = started_ > count_;
      const auto taking = [this] { return !queue_.empty() && !closed_; };
      const bool woken =
          surplus ? ready_.wait_for(lock, kIdleEnd, taking) : (ready_.wait(lock, taking), true);
      --idle_;
      if (!woken) {
        if (started_ > count_) {
          --started_;
          return;
        }
        continue;
      }
      if (PastCeiling()) return Leave();
      Action work = std::move(queue_.front());
      queue_.pop_front();
      ++taken_;
      ++running_;
      lock.unlock();
      work();
      work = nullptr;  // its captures are released outside the lock
      lock.lock();
      if (--running_ == 0 && queue_.empty()) settled_.notify_all();
    }
  }

  // A worker may block (an HTTP handler in use holds one to wait on its sockets, a caller waits for the
  // frame thread), so work that waits a whole interval while no worker takes anything gets one more
  // worker: blocked work cannot starve what it waits for. Work that merely runs long looks the same
  // from here, so the pool stops growing at ceiling_ (workers blocked on a task aside), and the workers
  // it added end once idle.
  // Returns whether to look again.
  bool CheckStarving() {
    bool start = false;
    {
      std::lock_guard lock(mutex_);
      if (static_cast<std::size_t>(idle_) >= queue_.size()) {
        watching_ = false;
        return false;
      }
      if (taken_ == watchTaken_ && Room()) {
        start = true;
        ++started_;
      }
      watchTaken_ = taken_;
    }
    if (start) StartWorker();
    return true;
  }

  void Time() {
    tIsPoolThread = true;
    tIsTimerThread = true;
    std::unique_lock lock(timerMutex_);
    auto nextLook = std::chrono::steady_clock::time_point::max();
    for (;;) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= nextLook) {
        lock.unlock();
        const bool again = CheckStarving();
        lock.lock();
        nextLook = again ? now + kStarvingLook : std::chrono::steady_clock::time_point::max();
      } else if (nextLook == std::chrono::steady_clock::time_point::max() && watching_) {
        nextLook = now + kStarvingLook;
      }
      if (timers_.empty() || timers_.top().due > now) {
        const auto due = timers_.empty() ? nextLook : std::min(nextLook, timers_.top().due);
        if (due == std::chrono::steady_clock::time_point::max())
          timerReady_.wait(lock);
        else
          timerReady_.wait_until(lock, due);
        continue;
      }
      Action work = std::move(const_cast<Timer&>(timers_.top()).work);
      timers_.pop();
      Queue(std::move(work));
    }
  }

  static constexpr auto kStarvingLook = std::chrono::milliseconds(50);
  static constexpr auto kIdleEnd = std::chrono::seconds(3);
  const int count_;
  const int ceiling_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Action> queue_;
  // The workers running now.
  int started_ = 0;
  int idle_ = 0;
  // Workers inside a blocking wait on a task.
  int blocked_ = 0;
  // Workers inside a piece of work, blocked or not.
  int running_ = 0;
  // Set by Quiesce: no worker takes work any more.
  bool closed_ = false;
  std::condition_variable settled_;
  std::uint64_t taken_ = 0;
  std::uint64_t watchTaken_ = 0;
  // Set under mutex_, read by the timer thread under timerMutex_ (set before it is notified).
  std::atomic<bool> watching_ = false;
  std::mutex timerMutex_;
  std::condition_variable timerReady_;
  std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers_;
  std::uint64_t sequence_ = 0;
};

// The pool once made, for a look that must not make it.
std::atomic<Pool*> gMade{nullptr};

// Never destroyed: workers may still be running when static destructors run at exit.
Pool& Instance() {
  static Pool* pool = [] {
    Pool* made = new Pool();
    gMade.store(made);
    return made;
  }();
  return *pool;
}

}  // namespace

void ThreadPool::QueueUserWorkItem(Action work) {
  Instance().Queue(std::move(work));
}

void ThreadPool::Schedule(std::chrono::steady_clock::duration delay, Action work) {
  Instance().Schedule(std::chrono::steady_clock::now() + delay, std::move(work));
}

bool ThreadPool::IsThreadPoolThread() {
  return tIsPoolThread;
}

int ThreadPool::ThreadCount() {
  return Instance().Count();
}

ThreadPool::Blocking::Blocking() : worker_(tIsWorker) {
  if (worker_) Instance().Block();
}

ThreadPool::Blocking::~Blocking() {
  if (worker_) Instance().Unblock();
}

bool ThreadPool::Quiesce(std::chrono::steady_clock::duration limit) {
  Pool* pool = gMade.load();
  return pool == nullptr || pool->Quiesce(limit);
}

int ThreadPool::StartNowLimit() {
  return 4 * ProcessorCount();
}

int ThreadPool::MaxThreadCount() {
  // Work blocked at once in this program holds a handful of threads (HTTP lanes one per busy group,
  // callers waiting on the frame thread): 64 more than the start-now workers leave room for far more,
  // and keep what long-running work adds, which the pool cannot tell from blocked work, to 64 threads
  // rather than one more every interval for as long as it runs.
  return StartNowLimit() + 64;
}

int ThreadPool::ProcessorCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void ThreadPool::RunSideBySide(int count, const std::function<void(int)>& work) {
  if (count <= 0) return;
  if (count == 1) {
    work(0);
    return;
  }
  // Shared with the workers, which may come after this call returned: they then claim nothing and touch
  // only the counter.
  struct Shared {
    std::atomic<int> Next{0};
    std::mutex Mutex;
    std::condition_variable Done;
    int Finished = 0;
    std::exception_ptr Error;
  };
  auto shared = std::make_shared<Shared>();
  auto run = [shared, &work, count] {
    for (int i; (i = shared->Next.fetch_add(1)) < count;) {
      std::exception_ptr error;
      try {
        work(i);
      } catch (...) {
        error = std::current_exception();
      }
      std::lock_guard lock(shared->Mutex);
      if (error && !shared->Error) shared->Error = error;
      if (++shared->Finished == count) shared->Done.notify_all();
    }
  };
  for (int i = 1; i < count; ++i) QueueUserWorkItem(run);
  run();
  std::unique_lock lock(shared->Mutex);
  shared->Done.wait(lock, [&] { return shared->Finished == count; });
  if (shared->Error) std::rethrow_exception(shared->Error);
}

}  // namespace base
