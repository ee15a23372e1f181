#include "base/http/curl/Lane.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>

#include "base/ThreadPool.h"
#include "base/http/curl/CurlLibrary.h"
#include "base/http/curl/LaneGroup.h"

namespace base::http::curl {
namespace {

// The signal of the thread reading its own transfer's answer right now: it looks again anyway.
thread_local WaitHelper::Signal* tHelping = nullptr;

// Tells the thread that reads a transfer's answer itself that something it watches changed.
void PokeClaimer(WaitHelper::Signal* claimer) {
  if (claimer && claimer != tHelping) claimer->Poke();
}

}  // namespace

Lane::Lane(CurlHttpHandler::Options o, LaneGroup& g) : options(std::move(o)), group(g) {
  epoll = epoll_create1(EPOLL_CLOEXEC);
  timer = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
  multi = Curl().MultiInit();
  if (epoll < 0 || timer < 0 || !multi) {
    Close();
    throw HttpRequestException("The network library could not be started.");
  }
  Watch(timer, EPOLLIN);
  Curl().MultiSetopt(multi, CURLMOPT_MAXCONNECTS, 256L);
  Curl().MultiSetopt(multi, CURLMOPT_SOCKETFUNCTION, OnSocket);
  Curl().MultiSetopt(multi, CURLMOPT_SOCKETDATA, this);
  Curl().MultiSetopt(multi, CURLMOPT_TIMERFUNCTION, OnTimer);
  Curl().MultiSetopt(multi, CURLMOPT_TIMERDATA, this);
}

void Lane::Close() {
  if (multi) Curl().MultiCleanup(multi);
  multi = nullptr;
  for (int* fd : {&epoll, &timer})
    if (*fd >= 0) {
      ::close(*fd);
      *fd = -1;
    }
}

void Lane::Watch(int fd, std::uint32_t events) {
  epoll_event event{};
  event.events = events;
  event.data.fd = fd;
  if (epoll_ctl(epoll, EPOLL_CTL_ADD, fd, &event) != 0 && errno == EEXIST)
    epoll_ctl(epoll, EPOLL_CTL_MOD, fd, &event);
}

curl_socket_t Lane::OnOpen(void* user, curlsocktype, curl_sockaddr* address) {
  auto* self = static_cast<Lane*>(user);
  int fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
  if (fd < 0) return CURL_SOCKET_BAD;
  self->connections[fd] = Connection{};
  return fd;
}

int Lane::OnClose(void* user, curl_socket_t socket) {
  auto* self = static_cast<Lane*>(user);
  if (auto it = self->connections.find(socket); it != self->connections.end()) {
    if (it->second.registered) epoll_ctl(self->epoll, EPOLL_CTL_DEL, socket, nullptr);
    PokeClaimer(it->second.claimer);
    self->connections.erase(it);
  }
  return ::close(socket);
}

int Lane::OnSocket(CURL* easy, curl_socket_t socket, int what, void* user, void* assigned) {
  auto* self = static_cast<Lane*>(user);
  Transfer* transfer = nullptr;
  if (what != CURL_POLL_REMOVE && Curl().EasyGetinfo(easy, CURLINFO_PRIVATE, &transfer) == CURLE_OK &&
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
  if (!assigned) Curl().MultiAssign(self->multi, socket, self);
  return 0;
}

// An idle kept-alive connection that reports something (the server closed it): out of the set until
// curl asks about it again. Call under `mutex`.
bool Lane::Unwanted(curl_socket_t socket) {
  auto it = connections.find(socket);
  if (it == connections.end() || it->second.wanted) return false;
  if (it->second.registered) epoll_ctl(epoll, EPOLL_CTL_DEL, socket, nullptr);
  it->second.registered = false;
  return true;
}

int Lane::OnTimer(CURLM*, long milliseconds, void* user) {
  auto* self = static_cast<Lane*>(user);
  self->timerMs = milliseconds;
  self->timerChanged = true;
  if (milliseconds == 0) self->timerDue = true;
  return 0;
}

// Lets curl act on `socket` (or, for CURL_SOCKET_TIMEOUT, on its timer), then runs any timer it asks
// for at once, and sets the timer descriptor to the next time it wants. Call under `mutex`.
void Lane::Drive(curl_socket_t socket, int events) {
  int active = 0;
  if (socket == CURL_SOCKET_TIMEOUT)
    timerDue = true;
  else
    Curl().MultiSocketAction(multi, socket, events, &active);
  for (int round = 0; timerDue && round < 16; ++round) {
    // A timer that has run is gone; curl asks again if it wants another.
    timerDue = false;
    timerMs = -1;
    Curl().MultiSocketAction(multi, CURL_SOCKET_TIMEOUT, 0, &active);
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
void Lane::RunTimerSoon() {
  timerDue = timerChanged = false;
  timerArmed = true;
  itimerspec now{};
  now.it_value.tv_nsec = 1;
  timerfd_settime(timer, 0, &now, nullptr);
}

// Takes every finished transfer out of the multi handle. Call under `mutex`.
void Lane::Collect(std::vector<std::unique_ptr<Transfer>>& done) {
  int queued = 0;
  while (CURLMsg* message = Curl().MultiInfoRead(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* raw = nullptr;
    Curl().EasyGetinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
    CURLcode code = message->data.result;
    auto it = running.find(raw->id);
    if (it == running.end()) continue;
    auto t = std::move(it->second);
    running.erase(it);
    PokeClaimer(t->claimer);
    t->result = code;
    Curl().MultiRemoveHandle(multi, t->easy);
    done.push_back(std::move(t));
  }
}

// Completes finished transfers. Never under `mutex`: continuations may start new requests.
void Lane::Settle(std::vector<std::unique_ptr<Transfer>>& done, bool runContinuationsHere) {
  for (auto& t : done) {
    auto completion = t->completion;
    if (!runContinuationsHere) completion->SetRunContinuationsAsynchronously();
    std::exception_ptr error;
    if (t->result == CURLE_OK) {
      long status = 0;
      Curl().EasyGetinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
      t->response.StatusCode = static_cast<int>(status);
    } else {
      error = TransferFailure(*t);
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

void Lane::Fail(std::unique_ptr<Transfer> t, std::exception_ptr error, TaskStatus status) {
  auto completion = t->completion;
  completion->SetRunContinuationsAsynchronously();
  t->registration.Dispose();
  t.reset();
  completion->TryComplete(status, std::move(error));
}

// Requests are queued, then sent by whichever thread holds `mutex` next: the starting thread when the
// lane is free, otherwise the holder as it lets go. So no caller queues on the lock behind another's
// send (many callers at once would each wait for every send before theirs).
void Lane::Start(std::unique_ptr<Transfer> t) {
  {
    std::lock_guard lock(queueMutex);
    queued.push_back(std::move(t));
    hasQueued.fetch_add(1, std::memory_order_acq_rel);
  }
  Send();
}

// Sends the queued requests unless another thread holds the lane (which then does it). Call after
// releasing `mutex`, never under it.
void Lane::Send() {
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
void Lane::Finish(Admitted& admitted) {
  for (auto& refusal : admitted.refused)
    Fail(std::move(refusal.transfer), std::move(refusal.error), refusal.status);
  // Finished as they were sent (a refused connection): the sending thread is no place for their
  // continuations.
  Settle(admitted.done, false);
}

// Adds the queued transfers to the multi handle and sends them. Call under `mutex`.
void Lane::Admit(Admitted& admitted) {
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
    } else if (CURLMcode code = Curl().MultiAddHandle(multi, t->easy); code != CURLM_OK) {
      admitted.refused.push_back({std::move(t),
                                  std::make_exception_ptr(HttpRequestException(Curl().MultiStrerror(code))),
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
void Lane::Cancel(std::uint64_t id) {
  std::unique_ptr<Transfer> t;
  {
    Held held(*this);
    auto it = running.find(id);
    if (it != running.end()) {
      t = std::move(it->second);
      running.erase(it);
      PokeClaimer(t->claimer);
      Curl().MultiRemoveHandle(multi, t->easy);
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

void Lane::Stop() {
  std::vector<std::unique_ptr<Transfer>> orphans;
  {
    // Letting go refuses whatever is still queued.
    Held held(*this);
    stopping = true;
    for (auto& [id, t] : running) {
      PokeClaimer(t->claimer);
      Curl().MultiRemoveHandle(multi, t->easy);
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
void Lane::Serve(std::vector<std::unique_ptr<Transfer>>& done) {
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
void Lane::Help(std::uint64_t id, WaitHelper::Signal& signal) {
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
short Lane::PollEvents(const Connection& connection) {
  if (!connection.wanted) return 0;
  return static_cast<short>(((connection.events & EPOLLIN) ? POLLIN : 0) |
                            ((connection.events & EPOLLOUT) ? POLLOUT : 0));
}

// Lets curl act on what the claimed `socket` reported; returns transfer `id` once it has finished,
// its connection given back. Others that finished go to `done`. Call under `mutex`.
std::unique_ptr<Transfer> Lane::Read(std::uint64_t id, WaitHelper::Signal& signal, curl_socket_t socket,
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
Lane::Connection* Lane::Claim(std::uint64_t id, WaitHelper::Signal& signal, curl_socket_t& socket) {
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
void Lane::Unclaim(std::uint64_t id, WaitHelper::Signal& signal, curl_socket_t socket) {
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

}  // namespace base::http::curl
