#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace base {

namespace detail {
class TaskStateBase;
}

// Work a thread can do itself while it blocks on a task, rather than sleep until another thread has done
// it and wakes it: that wake-up costs as much as a small exchange with a local server. Code that starts
// such work (a network transfer) on a thread that may block on it offers the work here, and a blocking
// wait on that thread takes the offer and lets the helper do it.
class WaitHelper {
 public:
  // What a helping thread sleeps on besides its own descriptor. Raised, the wait is over (the awaited
  // task completed some other way); poked, something the helper watches changed hands and it looks
  // again. One per thread, armed anew for every wait.
  class Signal {
   public:
    Signal();
    ~Signal();
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // False when no descriptor could be made: the thread cannot help then.
    bool Usable() const { return fd_ >= 0; }
    bool Raised() const { return raised_.load(); }
    // Raises the signal of wait `wait`; a raise meant for an earlier wait is ignored.
    void Raise(std::uint64_t wait);
    void Poke();
    // Sleeps until `fd` reports one of `events` (none: only the signal counts), the signal is raised
    // or poked; at once when it was meanwhile. Returns what `fd` reported.
    short Poll(int fd, short events);

   private:
    friend class WaitHelper;
    std::uint64_t Arm();
    void Wake();
    void Drain();

    int fd_ = -1;
    std::atomic<std::uint64_t> wait_ = 0;
    std::atomic<bool> raised_ = false;
    std::atomic<bool> poked_ = false;
    std::atomic<bool> sleeping_ = false;
    std::atomic<bool> written_ = false;
  };

  virtual ~WaitHelper() = default;

  // Does the offered work `token` on this thread. Returns once it is done, cannot be done here, or
  // `signal` is raised; never blocks past a raise.
  virtual void Help(std::uint64_t token, Signal& signal) = 0;

  // Offers work `token` (tracked by `work`) to the calling thread's next blocking wait. A thread that
  // starts a second piece of work before the first is done offers neither: which one it will wait for
  // is unknown, and the work's own threads do it as before.
  static void Offer(std::weak_ptr<WaitHelper> helper, std::uint64_t token,
                    std::weak_ptr<detail::TaskStateBase> work);
  // Runs the calling thread's offer, if any, until its work is done or `awaited` completes. False when
  // there was nothing to do.
  static bool HelpWith(detail::TaskStateBase& awaited);
};

}  // namespace base
