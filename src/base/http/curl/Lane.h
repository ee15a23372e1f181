#pragma once

#include <curl/curl.h>

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "base/WaitHelper.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/curl/AdaptiveMutex.h"
#include "base/http/curl/EasyHandles.h"
#include "base/http/curl/Transfer.h"

namespace base::http::curl {

struct LaneGroup;

// Transfers are driven through libcurl's socket interface, on one of many lanes: a multi handle with its
// own connections and lock. One pool thread at a time waits on a group of lanes' sockets; while one
// does, the thread that starts a request sends it at once (on a kept-alive connection the request is
// on the wire before SendAsync returns). When transfers end, the waiting thread completes them itself,
// so their continuations start without a thread hand-off, and then waits again. Continuations that keep
// it long (or block) would leave the others' answers unread: a watchdog then hands the waiting to
// another pool thread. A caller that blocks on its own request takes its connection from the waiting
// thread and reads the answer itself (Help).
struct Lane : std::enable_shared_from_this<Lane>, WaitHelper {
  CurlHttpHandler::Options options;
  // Owns the lane. Touched only under `mutex` while not `stopping`: the handler stops every lane before
  // it lets its groups go.
  LaneGroup& group;
  // Declared before everything that can hold a transfer, so it outlives them all.
  EasyHandles handles;
  // Transfers started on this lane and not yet finished, for choosing the least busy lane.
  std::atomic<int> load = 0;
  CURLM* multi = nullptr;
  int epoll = -1;
  // Readable when curl's timer is due.
  int timer = -1;

  // Guards the multi handle and everything below; every curl call on the multi handle holds it.
  AdaptiveMutex mutex;
  std::unordered_map<std::uint64_t, std::unique_ptr<Transfer>> running;
  // Transfers started and not yet sent, guarded by `queueMutex`; `hasQueued` tells the holder of `mutex`
  // there are some without taking that lock.
  AdaptiveMutex queueMutex;
  std::vector<std::unique_ptr<Transfer>> queued;
  std::atomic<int> hasQueued = 0;
  // The batch being sent, under `mutex`; swapped with `queued` so that neither gives up its room.
  std::vector<std::unique_ptr<Transfer>> admitting;
  bool stopping = false;
  // curl's timer as it last asked for it, in milliseconds (-1: none); `timerDue` when it asked for 0.
  long timerMs = -1;
  bool timerChanged = false;
  bool timerDue = false;
  // The timer descriptor may still fire: it was set and has not been cleared since.
  bool timerArmed = false;
  std::atomic<std::uint64_t> nextId = 1;

  Lane(CurlHttpHandler::Options o, LaneGroup& g);

  ~Lane() { Close(); }

  void Close();

  void Watch(int fd, std::uint32_t events);

  // Connections curl opened through OnOpen. Between requests curl stops asking about a kept-alive
  // connection and asks again for the next one; such a socket stays in the epoll set, so a request on
  // a reused connection costs no epoll calls, until it is closed (OnClose) or reports something while
  // nobody waits on it.
  struct Connection {
    std::uint32_t events = 0;
    bool registered = false;
    bool wanted = false;
    // A thread blocked on a transfer over this connection watches it itself (Help): out of the epoll
    // set meanwhile, and told when curl wants other events.
    WaitHelper::Signal* claimer = nullptr;
  };
  std::unordered_map<curl_socket_t, Connection> connections;

  static curl_socket_t OnOpen(void* user, curlsocktype, curl_sockaddr* address);

  static int OnClose(void* user, curl_socket_t socket);

  static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* user, void* assigned);

  // An idle kept-alive connection that reports something (the server closed it): out of the set until
  // curl asks about it again. Call under `mutex`.
  bool Unwanted(curl_socket_t socket);

  static int OnTimer(CURLM*, long milliseconds, void* user);

  // Lets curl act on `socket` (or, for CURL_SOCKET_TIMEOUT, on its timer), then runs any timer it asks
  // for at once, and sets the timer descriptor to the next time it wants. Call under `mutex`.
  void Drive(curl_socket_t socket, int events);

  // Makes the timer descriptor readable at once, so the waiting thread lets curl run its timer. Call
  // under `mutex`.
  void RunTimerSoon();

  // Takes every finished transfer out of the multi handle. Call under `mutex`.
  void Collect(std::vector<std::unique_ptr<Transfer>>& done);

  // Completes finished transfers. Never under `mutex`: continuations may start new requests.
  static void Settle(std::vector<std::unique_ptr<Transfer>>& done, bool runContinuationsHere);

  static void Fail(std::unique_ptr<Transfer> t, std::exception_ptr error, TaskStatus status);

  // Requests are queued, then sent by whichever thread holds `mutex` next: the starting thread when the
  // lane is free, otherwise the holder as it lets go. So no caller queues on the lock behind another's
  // send (many callers at once would each wait for every send before theirs).
  void Start(std::unique_ptr<Transfer> t);

  // The lane's lock; letting it go sends what other threads queued meanwhile.
  class Held {
   public:
    explicit Held(Lane& lane) : lane_(lane), lock_(lane.mutex) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() {
      lock_.unlock();
      lane_.Send();
    }

   private:
    Lane& lane_;
    std::unique_lock<AdaptiveMutex> lock_;
  };

  // What sending the queued requests left to do once `mutex` is released.
  struct Admitted {
    struct Refusal {
      std::unique_ptr<Transfer> transfer;
      std::exception_ptr error;
      TaskStatus status;
    };
    std::vector<Refusal> refused;
    std::vector<std::unique_ptr<Transfer>> done;
  };

  // Sends the queued requests unless another thread holds the lane (which then does it). Call after
  // releasing `mutex`, never under it.
  void Send();

  // What admitting left to do, once `mutex` is released.
  void Finish(Admitted& admitted);

  // Adds the queued transfers to the multi handle and sends them. Call under `mutex`.
  void Admit(Admitted& admitted);

  // Called from the request's cancellation registration.
  void Cancel(std::uint64_t id);

  void Stop();

  // Lets curl act on what the lane's sockets and timer reported, for the group's waiting thread.
  // Finished transfers go to `done`.
  void Serve(std::vector<std::unique_ptr<Transfer>>& done);

  // A caller blocked on transfer `id` reads its answer itself: it takes the transfer's connection out of
  // the epoll set and waits on it alone, so the answer wakes the caller and nobody else, and its
  // continuations run on the caller's thread, as a bare request's would. Whatever happens meanwhile on
  // the lane (a cancellation, a time-out, the handler going away, curl wanting the connection for other
  // events) pokes the caller, which looks again.
  void Help(std::uint64_t id, WaitHelper::Signal& signal) override;

  // What the helping thread polls a claimed connection for. Call under `mutex`.
  static short PollEvents(const Connection& connection);

  // Lets curl act on what the claimed `socket` reported; returns transfer `id` once it has finished,
  // its connection given back. Others that finished go to `done`. Call under `mutex`.
  std::unique_ptr<Transfer> Read(std::uint64_t id, WaitHelper::Signal& signal, curl_socket_t socket,
                                 short reported, std::vector<std::unique_ptr<Transfer>>& done);

  // The connection of running transfer `id` that `signal`'s thread watches, claiming it on the first
  // call (`socket` is then set); null when the transfer is gone, or has no connection of its own yet.
  // Call under `mutex`.
  Connection* Claim(std::uint64_t id, WaitHelper::Signal& signal, curl_socket_t& socket);

  // Gives the connection back to the epoll set, as curl last wanted it. Call under `mutex`.
  void Unclaim(std::uint64_t id, WaitHelper::Signal& signal, curl_socket_t socket);
};

}  // namespace base::http::curl
