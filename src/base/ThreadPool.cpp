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
#include <thread>
#include <vector>

namespace base {
namespace {

thread_local bool tIsPoolThread = false;

class Pool {
 public:
  Pool() {
    // Generous: callers sometimes block a worker (a Send to the frame thread, a synchronous wait in a
    // test), and a pool that never grows must not run out because of it.
    count_ = static_cast<int>(std::max(16u, 4 * std::thread::hardware_concurrency()));
    // Starting them all costs the first caller, often the frame thread composing the application, some
    // milliseconds: it starts one, which starts the others and then works like them. Work queued
    // meanwhile waits in the queue for whichever is up first.
    std::thread([this] {
      for (int i = 1; i < count_; ++i) std::thread([this] { Work(); }).detach();
      std::thread([this] { Time(); }).detach();
      Work();
    }).detach();
  }

  void Queue(Action work) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(work));
    }
    ready_.notify_one();
  }

  void Schedule(std::chrono::steady_clock::time_point due, Action work) {
    {
      std::lock_guard lock(timerMutex_);
      timers_.push(Timer{due, sequence_++, std::move(work)});
    }
    timerReady_.notify_one();
  }

  int Count() const { return count_; }

 private:
  struct Timer {
    std::chrono::steady_clock::time_point due;
    std::uint64_t sequence;
    Action work;
    bool operator>(const Timer& other) const {
      return due != other.due ? due > other.due : sequence > other.sequence;
    }
  };

  void Work() {
    tIsPoolThread = true;
    for (;;) {
      Action work;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return !queue_.empty(); });
        work = std::move(queue_.front());
        queue_.pop_front();
      }
      work();
    }
  }

  void Time() {
    tIsPoolThread = true;
    std::unique_lock lock(timerMutex_);
    for (;;) {
      if (timers_.empty()) {
        timerReady_.wait(lock);
        continue;
      }
      auto due = timers_.top().due;
      if (std::chrono::steady_clock::now() < due) {
        timerReady_.wait_until(lock, due);
        continue;
      }
      Action work = std::move(const_cast<Timer&>(timers_.top()).work);
      timers_.pop();
      Queue(std::move(work));
    }
  }

  int count_ = 0;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Action> queue_;
  std::mutex timerMutex_;
  std::condition_variable timerReady_;
  std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers_;
  std::uint64_t sequence_ = 0;
};

// Never destroyed: workers may still be running when static destructors run at exit.
Pool& Instance() {
  static Pool* pool = new Pool();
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
