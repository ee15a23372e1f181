// Sections: AdaptiveMutex, EasyHandles, Transfer and its curl callbacks, the per-request options
// (Configure); the LaneGroup's declaration; the Lane: sockets and timer (OnOpen .. Drive), completing
// (Collect, Settle), sending (Start .. Admit), cancelling and stopping, serving the waiting thread
// (Serve), a blocked caller reading its own answer (Help, Claim, Unclaim); the LaneGroup: its waiting
// thread (Wait, Leave) and watchdog (Watch, Look); then CurlHttpHandler itself.
#include "base/http/CurlHttpHandler.h"

#include <curl/curl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "base/WaitHelper.h"
#include "base/http/CurlRequestError.h"
#include "base/http/Uri.h"

namespace base::http {
namespace {

// A lane's locks are held for a few microseconds by many callers at once. Put to sleep at once, as a
// plain mutex does, every waiter costs a wake-up, which on a virtual machine costs more than the wait:
// this one spins a little first.
class AdaptiveMutex {
 public:
  AdaptiveMutex() = default;
  AdaptiveMutex(const AdaptiveMutex&) = delete;
  AdaptiveMutex& operator=(const AdaptiveMutex&) = delete;
  ~AdaptiveMutex() { pthread_mutex_destroy(&mutex_); }
  void lock() { pthread_mutex_lock(&mutex_); }
  void unlock() { pthread_mutex_unlock(&mutex_); }
  bool try_lock() { return pthread_mutex_trylock(&mutex_) == 0; }

 private:
  pthread_mutex_t mutex_ = PTHREAD_ADAPTIVE_MUTEX_INITIALIZER_NP;
};

void EnsureCurlInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Easy handles kept between transfers: a fresh one costs an allocation of several kilobytes and its
// initialisation on every request. The options every request shares are set once, when the handle is
// made; every option a request may change is set again for each request (Configure), so nothing of
// one request carries into the next.
class EasyHandles {
 public:
  EasyHandles() = default;
  EasyHandles(const EasyHandles&) = delete;
  EasyHandles& operator=(const EasyHandles&) = delete;
  ~EasyHandles() {
    for (CURL* easy : idle_) curl_easy_cleanup(easy);
  }

  // A handle, and whether it is new (its shared options still to be set).
  std::pair<CURL*, bool> Take() {
    {
      std::lock_guard lock(mutex_);
      if (!idle_.empty()) {
        CURL* easy = idle_.back();
        idle_.pop_back();
        return {easy, false};
      }
    }
    return {curl_easy_init(), true};
  }

  void Return(CURL* easy) {
    // Nothing may point into the transfer that is going away.
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, nullptr);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, nullptr);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, nullptr);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, nullptr);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, nullptr);
    {
      std::lock_guard lock(mutex_);
      if (idle_.size() < kKept) {
        idle_.push_back(easy);
        return;
      }
    }
    curl_easy_cleanup(easy);
  }

 private:
  static constexpr std::size_t kKept = 16;
  AdaptiveMutex mutex_;
  std::vector<CURL*> idle_;
};

struct Transfer {
  std::uint64_t id = 0;
  EasyHandles* handles = nullptr;
  std::atomic<int>* load = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  HttpRequestMessage request;
  HttpResponseMessage response;
  // Continuations run on the thread that completes the transfer when it is a pool thread that has
  // handed its waiting on to another, and on the pool otherwise.
  std::shared_ptr<detail::TaskState<HttpResponseMessage>> completion =
      std::make_shared<detail::TaskState<HttpResponseMessage>>();
  CancellationToken cancellation;
  CancellationTokenRegistration registration;
  CURLcode result = CURLE_OK;
  char error[CURL_ERROR_SIZE] = {};
  // The connection curl last asked to watch for this transfer, and the thread blocked on the transfer
  // that reads its answer itself (Lane::Help), or null.
  curl_socket_t socket = CURL_SOCKET_BAD;
  WaitHelper::Signal* claimer = nullptr;

  ~Transfer() {
    if (headers) curl_slist_free_all(headers);
    if (easy) handles->Return(easy);
    if (load) --*load;
  }
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  static_cast<Transfer*>(user)->response.Content.append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.starts_with("HTTP/")) {
    // A new response begins (after a redirect or an interim 100): only the final one's headers count.
    transfer->response.Headers.clear();
    // Room for a usual answer's headers at once, rather than growing one header at a time.
    transfer->response.Headers.reserve(8);
    auto firstSpace = line.find(' ');
    auto secondSpace = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
    transfer->response.ReasonPhrase =
        secondSpace == std::string_view::npos ? std::string() : std::string(line.substr(secondSpace + 1));
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    transfer->response.Headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
  }
  return size * count;
}

// The options every request of a handler shares, set once on a new handle.
void ConfigureShared(CURL* e, const CurlHttpHandler::Options& options) {
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, 50L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.CaInfo.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.CaInfo.c_str());
  curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, OnHeader);
}

// The signal of the thread reading its own transfer's answer right now: it looks again anyway.
thread_local WaitHelper::Signal* tHelping = nullptr;

// Tells the thread that reads a transfer's answer itself that something it watches changed.
void PokeClaimer(WaitHelper::Signal* claimer) {
  if (claimer && claimer != tHelping) claimer->Poke();
}

// Anything not plainly an http address is held to https redirects.
bool IsPlainHttp(std::string_view address) {
  auto uri = Uri::TryParse(address);
  return uri && uri->Scheme == "http";
}

// Sets every option one request may change, whatever the request before it on this handle set.
void Configure(Transfer& t) {
  CURL* e = t.easy;
  const auto& r = t.request;
  curl_easy_setopt(e, CURLOPT_URL, r.RequestUri.c_str());
  // Like browsers, never follow a secure request to a plain address.
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, IsPlainHttp(r.RequestUri) ? "http,https" : "https");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
  curl_easy_setopt(e, CURLOPT_PRIVATE, &t);

  curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, nullptr);
  if (r.Method == "GET") {
    // Also turns off a HEAD before it.
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (r.Method == "HEAD") {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(e, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.Content.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.Content.data());
    if (r.Method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, r.Method.c_str());
  }
  // curl would otherwise add "Expect: 100-continue" to larger bodies and wait for it.
  t.headers = curl_slist_append(t.headers, "Expect:");
  if (!r.ContentType.empty())
    t.headers = curl_slist_append(t.headers, ("Content-Type: " + r.ContentType).c_str());
  else if (r.Method != "GET" && r.Method != "HEAD")
    t.headers = curl_slist_append(t.headers, "Content-Type:");
  for (const auto& [name, value] : r.Headers)
    t.headers = curl_slist_append(t.headers, (name + ": " + value).c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
}

}  // namespace

// A few lanes share one waiting thread, which waits on their epoll sets through one of its own. So lanes
// can be many, each with its own lock, and callers on many threads seldom meet on one, while the pool
// threads they borrow to wait stay few (one per group).
struct CurlHttpHandler::LaneGroup : std::enable_shared_from_this<LaneGroup> {
  // How long a waiting thread stays when nothing is in flight before it goes back to the pool.
  static constexpr int kLingerMs = 1000;
  // How long the waiting thread may run continuations while other transfers are in flight before
  // another thread takes over the waiting.
  static constexpr auto kPatience = std::chrono::milliseconds(2);

  std::vector<std::shared_ptr<Lane>> lanes;
  // Readable when a lane's own epoll set is; a lane's entry points to the lane, the wake-up's to nothing.
  int epoll = -1;
  // Written to make the waiting thread look at `stopping`.
  int wake = -1;
  std::atomic<bool> stopping = false;
  // A pool thread is waiting on the lanes, or has been asked to; `role` names the one that may. Turned
  // on by a lane that admits a transfer under its own lock, turned off only under every lane's lock
  // (Leave), so a lane that sees it on under its lock can count on the waiting thread.
  std::atomic<bool> waiting = false;
  std::atomic<std::uint64_t> role = 0;
  // Guards the watchdog: the waiting thread is running continuations, the `settled`-th time; the watchdog
  // is set. `settling` is read without it, under a lane's lock.
  AdaptiveMutex mutex;
  std::atomic<bool> settling = false;
  std::uint64_t settled = 0;
  bool watching = false;

  LaneGroup(const Options& options, int count);
  ~LaneGroup();
  LaneGroup(const LaneGroup&) = delete;
  LaneGroup& operator=(const LaneGroup&) = delete;

  // Transfers started on the group's lanes and not finished, beyond `besides`.
  bool Busy(std::size_t besides) const;
  void StartWaiting(std::uint64_t token);
  void Watch(std::size_t besides);
  void Look(std::uint64_t seen);
  void Wait(std::uint64_t token);
  bool Leave(std::uint64_t token);
  void Stop();
};

// Transfers are driven through libcurl's socket interface, on one of many lanes: a multi handle with its
// own connections and lock. One pool thread at a time waits on a group of lanes' sockets; while one
// does, the thread that starts a request sends it at once (on a kept-alive connection the request is
// on the wire before SendAsync returns). When transfers end, the waiting thread completes them itself,
// so their continuations start without a thread hand-off, and then waits again. Continuations that keep
// it long (or block) would leave the others' answers unread: a watchdog then hands the waiting to
// another pool thread. A caller that blocks on its own request takes its connection from the waiting
// thread and reads the answer itself (Help).
struct CurlHttpHandler::Lane : std::enable_shared_from_this<Lane>, WaitHelper {
  Options options;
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

  Lane(Options o, LaneGroup& g) : options(std::move(o)), group(g) {
    EnsureCurlInitialised();
    epoll = epoll_create1(EPOLL_CLOEXEC);
    timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    multi = curl_multi_init();
    if (epoll < 0 || timer < 0 || !multi) {
      Close();
      throw HttpRequestException("The network library could not be started.");
    }
    Watch(timer, EPOLLIN);
    curl_multi_setopt(multi, CURLMOPT_MAXCONNECTS, 256L);
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, OnSocket);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, OnTimer);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
  }

  ~Lane() { Close(); }

  void Close() {
    if (multi) curl_multi_cleanup(multi);
    multi = nullptr;
    for (int* fd : {&epoll, &timer})
      if (*fd >= 0) {
        ::close(*fd);
        *fd = -1;
      }
  }

  void Watch(int fd, std::uint32_t events) {
    epoll_event event{};
    event.events = events;
    event.data.fd = fd;
    if (epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) != 0 && errno == EEXIST)
      epoll_ctl(epoll, EPOLL_CTL_MOD, fd, &event);
  }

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

  static curl_socket_t OnOpen(void* user, curlsocktype, curl_sockaddr* address) {
    auto* self = static_cast<Lane*>(user);
    int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (fd < 0) return CURL_SOCKET_BAD;
    self->connections[fd] = Connection{};
    return fd;
  }

  static int OnClose(void* user, curl_socket_t socket) {
    auto* self = static_cast<Lane*>(user);
    if (auto it = self->connections.find(socket); it != self->connections.end()) {
      if (it->second.registered) epoll_ctl(self->epoll, EPOLL_CTL_DEL, socket, nullptr);
      PokeClaimer(it->second.claimer);
      self->connections.erase(it);
    }
    return ::close(socket);
  }

  static int OnSocket(CURL* easy, curl_socket_t socket, int what, void* user, void* assigned) {
    auto* self = static_cast<Lane*>(user);
    Transfer* transfer = nullptr;
    if (what != CURL_POLL_REMOVE && curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer) == CURLE_OK &&
        transfer)
      transfer->socket = socket;
    auto connection = self->connections.find(socket);
    if (what == CURL_POLL_REMOVE) {
      if (connection != self->connections.end()) {
        connection->second.wanted = false;
        PokeClaimer(connection->second.claimer);
      } else
        epoll_ctl(self->epoll, EPOLL_CTL_DEL, socket, nullptr);
      return 0;
    }
    epoll_event event{};
    event.events = ((what & CURL_POLL_IN) ? EPOLLIN : 0u) | ((what & CURL_POLL_OUT) ? EPOLLOUT : 0u);
    event.data.fd = socket;
    if (connection != self->connections.end()) {
      Connection& c = connection->second;
      bool changed = !c.wanted || c.events != event.events;
      c.wanted = true;
      if (c.claimer) {
        c.events = event.events;
        if (changed) PokeClaimer(c.claimer);
        return 0;
      }
      if (c.registered && c.events == event.events) return 0;
      if (epoll_ctl(self->epoll, c.registered ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, socket, &event) != 0 &&
          errno == EEXIST)
        epoll_ctl(self->epoll, EPOLL_CTL_MOD, socket, &event);
      c.registered = true;
      c.events = event.events;
      return 0;
    }
    // A socket curl opened on its own (a name resolver's wake-up pair): watched only while asked.
    int op = assigned ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
    if (epoll_ctl(self->epoll, op, socket, &event) != 0) {
      // The socket was closed and its number reused, or is already watched: try the other way.
      op = op == EPOLL_CTL_ADD ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
      epoll_ctl(self->epoll, op, socket, &event);
    }
    if (!assigned) curl_multi_assign(self->multi, socket, self);
    return 0;
  }

  // An idle kept-alive connection that reports something (the server closed it): out of the set until
  // curl asks about it again. Call under `mutex`.
  bool Unwanted(curl_socket_t socket) {
    auto it = connections.find(socket);
    if (it == connections.end() || it->second.wanted) return false;
    if (it->second.registered) epoll_ctl(epoll, EPOLL_CTL_DEL, socket, nullptr);
    it->second.registered = false;
    return true;
  }

  static int OnTimer(CURLM*, long milliseconds, void* user) {
    auto* self = static_cast<Lane*>(user);
    self->timerMs = milliseconds;
    self->timerChanged = true;
    if (milliseconds == 0) self->timerDue = true;
    return 0;
  }

  // Lets curl act on `socket` (or, for CURL_SOCKET_TIMEOUT, on its timer), then runs any timer it asks
  // for at once, and sets the timer descriptor to the next time it wants. Call under `mutex`.
  void Drive(curl_socket_t socket, int events) {
    int active = 0;
    if (socket == CURL_SOCKET_TIMEOUT)
      timerDue = true;
    else
      curl_multi_socket_action(multi, socket, events, &active);
    for (int round = 0; timerDue && round < 16; ++round) {
      // A timer that has run is gone; curl asks again if it wants another.
      timerDue = false;
      timerMs = -1;
      curl_multi_socket_action(multi, CURL_SOCKET_TIMEOUT, 0, &active);
    }
    if (timerDue) {
      // Still due after many rounds: let the waiting thread come back to it.
      RunTimerSoon();
      return;
    }
    if (!timerChanged) return;
    timerChanged = false;
    // Usually curl only clears a timer that never ran: nothing to tell the kernel then.
    if (timerMs < 0 && !timerArmed) return;
    timerArmed = timerMs >= 0;
    itimerspec when{};
    if (timerMs >= 0) {
      when.it_value.tv_sec = timerMs / 1000;
      when.it_value.tv_nsec = (timerMs % 1000) * 1000000L + (timerMs == 0 ? 1 : 0);
    }
    timerfd_settime(timer, 0, &when, nullptr);
  }

  // Makes the timer descriptor readable at once, so the waiting thread lets curl run its timer. Call
  // under `mutex`.
  void RunTimerSoon() {
    timerDue = timerChanged = false;
    timerArmed = true;
    itimerspec now{};
    now.it_value.tv_nsec = 1;
    timerfd_settime(timer, 0, &now, nullptr);
  }

  // Takes every finished transfer out of the multi handle. Call under `mutex`.
  void Collect(std::vector<std::unique_ptr<Transfer>>& done) {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* raw = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
      CURLcode code = message->data.result;
      auto it = running.find(raw->id);
      if (it == running.end()) continue;
      auto t = std::move(it->second);
      running.erase(it);
      PokeClaimer(t->claimer);
      t->result = code;
      curl_multi_remove_handle(multi, t->easy);
      done.push_back(std::move(t));
    }
  }

  // Completes finished transfers. Never under `mutex`: continuations may start new requests.
  static void Settle(std::vector<std::unique_ptr<Transfer>>& done, bool runContinuationsHere) {
    for (auto& t : done) {
      auto completion = t->completion;
      if (!runContinuationsHere) completion->SetRunContinuationsAsynchronously();
      std::exception_ptr error;
      if (t->result == CURLE_OK) {
        long status = 0;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
        t->response.StatusCode = static_cast<int>(status);
      } else {
        std::string detail = t->error[0] ? std::string(t->error) : std::string(curl_easy_strerror(t->result));
        error = std::make_exception_ptr(HttpRequestException(detail, nullptr, CurlRequestError(t->result)));
      }
      HttpResponseMessage response = std::move(t->response);
      // The registration goes before the task completes, and the handle back to the idle list before
      // continuations run for who knows how long.
      t->registration.Dispose();
      t.reset();
      if (error)
        completion->TryComplete(TaskStatus::Faulted, std::move(error));
      else
        completion->TrySetResult(std::move(response));
    }
    done.clear();
  }

  static void Fail(std::unique_ptr<Transfer> t, std::exception_ptr error, TaskStatus status) {
    auto completion = t->completion;
    completion->SetRunContinuationsAsynchronously();
    t->registration.Dispose();
    t.reset();
    completion->TryComplete(status, std::move(error));
  }

  // Requests are queued, then sent by whichever thread holds `mutex` next: the starting thread when the
  // lane is free, otherwise the holder as it lets go. So no caller queues on the lock behind another's
  // send (many callers at once would each wait for every send before theirs).
  void Start(std::unique_ptr<Transfer> t) {
    {
      std::lock_guard lock(queueMutex);
      queued.push_back(std::move(t));
      hasQueued.fetch_add(1, std::memory_order_acq_rel);
    }
    Send();
  }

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
  void Send() {
    for (;;) {
      // Read-modify-writes on both sides: either this sees the starter's request or the starter, whose
      // try_lock comes after its own, sees the lock released.
      if (hasQueued.fetch_add(0, std::memory_order_acq_rel) == 0) return;
      std::unique_lock lock(mutex, std::try_to_lock);
      if (!lock.owns_lock()) return;
      Admitted admitted;
      Admit(admitted);
      lock.unlock();
      Finish(admitted);
    }
  }

  // What admitting left to do, once `mutex` is released.
  void Finish(Admitted& admitted) {
    for (auto& refusal : admitted.refused)
      Fail(std::move(refusal.transfer), std::move(refusal.error), refusal.status);
    // Finished as they were sent (a refused connection): the sending thread is no place for their
    // continuations.
    Settle(admitted.done, false);
  }

  // Adds the queued transfers to the multi handle and sends them. Call under `mutex`.
  void Admit(Admitted& admitted) {
    {
      std::lock_guard lock(queueMutex);
      admitting.swap(queued);
      hasQueued.store(0, std::memory_order_release);
    }
    bool added = false;
    for (auto& t : admitting) {
      if (stopping) {
        admitted.refused.push_back({std::move(t),
                                    std::make_exception_ptr(ObjectDisposedException("CurlHttpHandler")),
                                    TaskStatus::Faulted});
      } else if (t->cancellation.IsCancellationRequested()) {
        auto error = std::make_exception_ptr(TaskCanceledException("A task was canceled.", t->cancellation));
        admitted.refused.push_back({std::move(t), std::move(error), TaskStatus::Canceled});
      } else if (CURLMcode code = curl_multi_add_handle(multi, t->easy); code != CURLM_OK) {
        admitted.refused.push_back({std::move(t),
                                    std::make_exception_ptr(HttpRequestException(curl_multi_strerror(code))),
                                    TaskStatus::Faulted});
      } else {
        std::uint64_t id = t->id;
        running.emplace(id, std::move(t));
        added = true;
      }
    }
    admitting.clear();
    if (!added) return;
    bool idle = false;
    if (!group.waiting.load() && group.waiting.compare_exchange_strong(idle, true)) {
      // Nobody waits yet: the first request, or the first after a quiet while, which may well open a
      // connection (name lookup, TLS set-up, the trusted certificates read). The thread that is about
      // to wait does that, not the caller's.
      group.StartWaiting(++group.role);
      RunTimerSoon();
    } else {
      // A thread waits on the sockets already: send from here, at once.
      Drive(CURL_SOCKET_TIMEOUT, 0);
      Collect(admitted.done);
      if (group.settling.load()) group.Watch(0);
    }
  }

  // Called from the request's cancellation registration.
  void Cancel(std::uint64_t id) {
    std::unique_ptr<Transfer> t;
    {
      Held held(*this);
      auto it = running.find(id);
      if (it != running.end()) {
        t = std::move(it->second);
        running.erase(it);
        PokeClaimer(t->claimer);
        curl_multi_remove_handle(multi, t->easy);
        Drive(CURL_SOCKET_TIMEOUT, 0);
      }
    }
    // Still queued, the transfer is refused when it is sent.
    if (!t) return;
    // Inside the registration's own callback, which may drop it; continuations go to the pool rather
    // than the cancelling thread.
    auto token = t->cancellation;
    Fail(std::move(t), std::make_exception_ptr(TaskCanceledException("A task was canceled.", token)),
         TaskStatus::Canceled);
  }

  void Stop() {
    std::vector<std::unique_ptr<Transfer>> orphans;
    {
      // Letting go refuses whatever is still queued.
      Held held(*this);
      stopping = true;
      for (auto& [id, t] : running) {
        PokeClaimer(t->claimer);
        curl_multi_remove_handle(multi, t->easy);
        orphans.push_back(std::move(t));
      }
      running.clear();
    }
    for (auto& t : orphans)
      Fail(std::move(t), std::make_exception_ptr(ObjectDisposedException("CurlHttpHandler")),
           TaskStatus::Faulted);
  }

  // Lets curl act on what the lane's sockets and timer reported, for the group's waiting thread.
  // Finished transfers go to `done`.
  void Serve(std::vector<std::unique_ptr<Transfer>>& done) {
    epoll_event events[32];
    int count = epoll_wait(epoll, events, 32, 0);
    if (count <= 0) return;
    Held held(*this);
    if (stopping) return;
    for (int i = 0; i < count; ++i) {
      int fd = events[i].data.fd;
      if (fd == timer) {
        std::uint64_t expirations;
        [[maybe_unused]] auto read = ::read(timer, &expirations, sizeof expirations);
        timerArmed = false;
        Drive(CURL_SOCKET_TIMEOUT, 0);
      } else if (!Unwanted(fd)) {
        int flags = ((events[i].events & EPOLLIN) ? CURL_CSELECT_IN : 0) |
                    ((events[i].events & EPOLLOUT) ? CURL_CSELECT_OUT : 0) |
                    ((events[i].events & (EPOLLERR | EPOLLHUP)) ? CURL_CSELECT_ERR : 0);
        Drive(fd, flags);
      }
    }
    Collect(done);
  }

  // A caller blocked on transfer `id` reads its answer itself: it takes the transfer's connection out of
  // the epoll set and waits on it alone, so the answer wakes the caller and nobody else, and its
  // continuations run on the caller's thread, as a bare request's would. Whatever happens meanwhile on
  // the lane (a cancellation, a time-out, the handler going away, curl wanting the connection for other
  // events) pokes the caller, which looks again.
  void Help(std::uint64_t id, WaitHelper::Signal& signal) override {
    curl_socket_t socket = CURL_SOCKET_BAD;
    short reported = 0;
    std::vector<std::unique_ptr<Transfer>> done;
    for (;;) {
      short events = 0;
      bool watching = false;
      std::unique_ptr<Transfer> mine;
      Admitted admitted;
      {
        Held held(*this);
        bool first = socket == CURL_SOCKET_BAD;
        // Another thread held the lane when the request was started, and has not sent it yet: send it
        // from here rather than leave the answer to the waiting thread.
        if (first && !running.contains(id) && hasQueued.load()) Admit(admitted);
        // An answer that came meanwhile is seen by the poll below at once: looking for it here as well
        // would cost every call a system call to spare a few of them a second hold.
        Connection* connection = signal.Raised() ? nullptr : Claim(id, signal, socket);
        if (connection && reported) {
          mine = Read(id, signal, socket, reported, done);
          connection = mine ? nullptr : Claim(id, signal, socket);
        }
        reported = 0;
        if (connection) {
          watching = true;
          events = PollEvents(*connection);
        } else {
          Unclaim(id, signal, socket);
        }
      }
      Finish(admitted);
      // Others' answers read on the way (transfers sharing the connection) go to the pool.
      Settle(done, false);
      if (mine) {
        done.push_back(std::move(mine));
        Settle(done, true);
        return;
      }
      if (!watching) return;
      reported = signal.Poll(socket, events);
    }
  }

  // What the helping thread polls a claimed connection for. Call under `mutex`.
  static short PollEvents(const Connection& connection) {
    if (!connection.wanted) return 0;
    return static_cast<short>(((connection.events & EPOLLIN) ? POLLIN : 0) |
                              ((connection.events & EPOLLOUT) ? POLLOUT : 0));
  }

  // Lets curl act on what the claimed `socket` reported; returns transfer `id` once it has finished,
  // its connection given back. Others that finished go to `done`. Call under `mutex`.
  std::unique_ptr<Transfer> Read(std::uint64_t id, WaitHelper::Signal& signal, curl_socket_t socket,
                                 short reported, std::vector<std::unique_ptr<Transfer>>& done) {
    int flags = ((reported & POLLIN) ? CURL_CSELECT_IN : 0) | ((reported & POLLOUT) ? CURL_CSELECT_OUT : 0) |
                ((reported & (POLLERR | POLLHUP | POLLNVAL)) ? CURL_CSELECT_ERR : 0);
    tHelping = &signal;
    Drive(socket, flags);
    Collect(done);
    tHelping = nullptr;
    auto own = std::find_if(done.begin(), done.end(), [id](const auto& t) { return t->id == id; });
    if (own == done.end()) return nullptr;
    std::unique_ptr<Transfer> mine = std::move(*own);
    done.erase(own);
    Unclaim(id, signal, socket);
    return mine;
  }

  // The connection of running transfer `id` that `signal`'s thread watches, claiming it on the first
  // call (`socket` is then set); null when the transfer is gone, or has no connection of its own yet.
  // Call under `mutex`.
  Connection* Claim(std::uint64_t id, WaitHelper::Signal& signal, curl_socket_t& socket) {
    auto transfer = running.find(id);
    if (stopping || transfer == running.end()) return nullptr;
    Transfer& t = *transfer->second;
    if (t.claimer == &signal) {
      auto it = connections.find(socket);
      return it != connections.end() && it->second.claimer == &signal ? &it->second : nullptr;
    }
    if (t.claimer) return nullptr;
    curl_socket_t active = t.socket;
    auto it = connections.find(active);
    if (it == connections.end() || it->second.claimer) return nullptr;
    Connection& c = it->second;
    if (c.registered) epoll_ctl(epoll, EPOLL_CTL_DEL, active, nullptr);
    c.registered = false;
    c.claimer = t.claimer = &signal;
    socket = active;
    return &c;
  }

  // Gives the connection back to the epoll set, as curl last wanted it. Call under `mutex`.
  void Unclaim(std::uint64_t id, WaitHelper::Signal& signal, curl_socket_t socket) {
    if (auto transfer = running.find(id); transfer != running.end() && transfer->second->claimer == &signal)
      transfer->second->claimer = nullptr;
    auto it = connections.find(socket);
    if (it == connections.end() || it->second.claimer != &signal) return;
    Connection& c = it->second;
    c.claimer = nullptr;
    if (!c.wanted || stopping) return;
    epoll_event event{};
    event.events = c.events;
    event.data.fd = socket;
    if (epoll_ctl(epoll, EPOLL_CTL_ADD, socket, &event) != 0 && errno == EEXIST)
      epoll_ctl(epoll, EPOLL_CTL_MOD, socket, &event);
    c.registered = true;
  }
};

CurlHttpHandler::LaneGroup::LaneGroup(const Options& options, int count) {
  epoll = epoll_create1(EPOLL_CLOEXEC);
  wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epoll < 0 || wake < 0) {
    for (int fd : {epoll, wake})
      if (fd >= 0) ::close(fd);
    throw HttpRequestException("The network library could not be started.");
  }
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.ptr = nullptr;
  epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event);
  try {
    for (int i = 0; i < count; ++i) {
      lanes.push_back(std::make_shared<Lane>(options, *this));
      event.data.ptr = lanes.back().get();
      epoll_ctl(epoll, EPOLL_CTL_ADD, lanes.back()->epoll, &event);
    }
  } catch (...) {
    ::close(epoll);
    ::close(wake);
    throw;
  }
}

CurlHttpHandler::LaneGroup::~LaneGroup() {
  ::close(epoll);
  ::close(wake);
}

bool CurlHttpHandler::LaneGroup::Busy(std::size_t besides) const {
  std::size_t load = 0;
  for (const auto& lane : lanes) load += static_cast<std::size_t>(lane->load.load());
  return load > besides;
}

void CurlHttpHandler::LaneGroup::StartWaiting(std::uint64_t token) {
  ThreadPool::QueueUserWorkItem([self = shared_from_this(), token] { self->Wait(token); });
}

// Sets the watchdog for the continuations the waiting thread runs now, unless it is set or nothing else
// is in flight (`besides`: the transfers those continuations belong to).
void CurlHttpHandler::LaneGroup::Watch(std::size_t besides) {
  std::lock_guard lock(mutex);
  if (watching || !Busy(besides)) return;
  watching = true;
  ThreadPool::Schedule(kPatience, [self = shared_from_this(), seen = settled] { self->Look(seen); });
}

void CurlHttpHandler::LaneGroup::Look(std::uint64_t seen) {
  std::unique_lock lock(mutex);
  watching = false;
  if (stopping.load() || !settling.load() || !Busy(0)) return;
  if (settled != seen) {
    lock.unlock();
    Watch(0);
    return;
  }
  // Still in the same continuations: the answers of the others must not wait for them.
  settling = false;
  StartWaiting(++role);
}

// Runs on a pool thread while it holds the waiting role (`token` is `role`).
void CurlHttpHandler::LaneGroup::Wait(std::uint64_t token) {
  std::vector<std::unique_ptr<Transfer>> done;
  epoll_event ready[kLanesPerGroup + 1];
  for (;;) {
    if (stopping.load() || role.load() != token) return;
    int count = epoll_wait(epoll, ready, kLanesPerGroup + 1, kLingerMs);
    if (stopping.load()) return;
    if (count == 0 && Leave(token)) return;
    for (int i = 0; i < count; ++i) {
      if (auto* lane = static_cast<Lane*>(ready[i].data.ptr)) {
        lane->Serve(done);
      } else {
        std::uint64_t value;
        [[maybe_unused]] auto read = ::read(wake, &value, sizeof value);
      }
    }
    if (done.empty()) continue;
    {
      std::lock_guard lock(mutex);
      settling = true;
      ++settled;
    }
    Watch(done.size());
    Lane::Settle(done, true);
    std::lock_guard lock(mutex);
    // The watchdog gave the waiting to another thread meanwhile.
    if (role.load() != token) return;
    settling = false;
  }
}

// After a quiet while, gives the waiting up unless a transfer is in flight on one of the lanes. Every
// lane's lock is held meanwhile, so no lane admits a transfer counting on this thread.
bool CurlHttpHandler::LaneGroup::Leave(std::uint64_t token) {
  bool left = true;
  for (auto& lane : lanes) lane->mutex.lock();
  if (role.load() == token) {
    for (auto& lane : lanes) left = left && lane->running.empty();
    if (left) waiting = false;
  }
  for (auto& lane : lanes) lane->mutex.unlock();
  // What was queued while the locks were held is sent now, by a lane that sees nobody waiting.
  for (auto& lane : lanes) lane->Send();
  return left;
}

void CurlHttpHandler::LaneGroup::Stop() {
  for (auto& lane : lanes) lane->Stop();
  stopping = true;
  std::uint64_t one = 1;
  [[maybe_unused]] auto written = ::write(wake, &one, sizeof one);
}

CurlHttpHandler::CurlHttpHandler() : CurlHttpHandler(Options{}) {}

CurlHttpHandler::CurlHttpHandler(Options options) {
  // A lane sends and reads under its own lock, held across curl's send and receive calls: with a lane
  // per core, callers on many threads still queued on those locks. Lanes come in groups of a few, one
  // group per core (at most 8), and each busy group borrows one pool thread to wait: the lanes can be
  // many while the threads they hold stay well below the pool's.
  int groups = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
  for (int i = 0; i < groups; ++i) {
    groups_.push_back(std::make_shared<LaneGroup>(options, kLanesPerGroup));
    for (auto& lane : groups_.back()->lanes) lanes_.push_back(lane.get());
  }
}

CurlHttpHandler::~CurlHttpHandler() {
  for (auto& group : groups_) group->Stop();
}

Task<HttpResponseMessage> CurlHttpHandler::SendAsync(HttpRequestMessage request,
                                                     CancellationToken cancellation) {
  if (cancellation.IsCancellationRequested()) return FromCanceled<HttpResponseMessage>(cancellation);
  // The least busy lane, the first among equals: one caller at a time keeps to the first lane and its
  // kept-alive connection.
  Lane* lane = lanes_.front();
  for (Lane* other : lanes_)
    if (other->load.load(std::memory_order_relaxed) < lane->load.load(std::memory_order_relaxed))
      lane = other;
  auto transfer = std::make_unique<Transfer>();
  transfer->id = lane->nextId++;
  transfer->request = std::move(request);
  transfer->cancellation = cancellation;
  transfer->handles = &lane->handles;
  auto [easy, fresh] = lane->handles.Take();
  transfer->easy = easy;
  if (!easy) throw HttpRequestException("The network library could not start a transfer.");
  ++lane->load;
  transfer->load = &lane->load;
  if (fresh) {
    ConfigureShared(easy, lane->options);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, Lane::OnOpen);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, lane);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, Lane::OnClose);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, lane);
  }
  Configure(*transfer);
  Task<HttpResponseMessage> task(transfer->completion);
  // A pool thread never blocks on its own request; any other thread may, and then reads the answer itself.
  if (!ThreadPool::IsThreadPoolThread())
    WaitHelper::Offer(lane->weak_from_this(), transfer->id, transfer->completion);
  if (cancellation.CanBeCanceled())
    transfer->registration = cancellation.Register([lane, id = transfer->id] { lane->Cancel(id); });
  lane->Start(std::move(transfer));
  return task;
}

}  // namespace base::http
