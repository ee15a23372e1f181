/*
 * Runs a very small HTTP server that waits for one browser redirect. The constructor opens the
 * sockets and settles the port, so Port() is known before the browser is sent anywhere. WaitAsync
 * then starts one thread in Serve, which gathers request text from all clients, lets Handle judge
 * it, and completes the task with the first redirect that fits. Cancellation and the destructor
 * end that thread through stop_. While it runs, sockets_ belongs to the thread, and the destructor
 * touches it only after joining.
 */
#include "host/signin/LoopbackRedirectListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include "base/Exceptions.h"
#include "base/http/PercentEncoding.h"
#include "host/signin/MsalException.h"

namespace host {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A request is judged at its first line end or at this size, whichever comes first, so an endless
// first line can't grow the buffer without bound.
constexpr std::size_t MaxRequestBytes = 16 * 1024;
// A browser sends its request at once; a connection silent for longer is dropped.
constexpr auto ConnectionDeadline = std::chrono::seconds(5);
constexpr std::size_t MaxConnections = 32;

// MSG_NOSIGNAL turns a client that has gone away into an error return; without it the SIGPIPE
// could end the process. An error just gives up, since the sign-in doesn't depend on the page
// being shown.
void SendAll(int client, std::string_view text) {
  while (!text.empty()) {
    auto sent = ::send(client, text.data(), text.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(sent));
  }
}

[[noreturn]] void CannotListen() {
  throw MsalException("loopback_failed", "Couldn't listen for the sign-in's answer on this computer.");
}

// A listening socket on the loopback address of `family` at `port`; -1 with errno set on failure.
int Listen(int family, int port) {
  int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int bound;
  if (family == AF_INET6) {
    int only = 1;
    ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &only, sizeof only);
    sockaddr_in6 address{};
    address.sin6_family = AF_INET6;
    address.sin6_addr = in6addr_loopback;
    address.sin6_port = htons(static_cast<std::uint16_t>(port));
    bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  } else {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  if (bound != 0 || ::listen(fd, 16) != 0) {
    // close may overwrite errno, and the constructor reads it to tell a taken port from other
    // failures.
    int error = errno;
    ::close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

int PortOf(int fd) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return -1;
  return ntohs(address.sin_port);
}

// An accepted client and what it has sent so far. The deadline is set on accepting and isn't moved
// by later data, so sending slowly doesn't prolong a connection.
struct Connection {
  int Fd;
  SteadyClock::time_point Deadline;
  std::string Request;
};

}  // namespace

// Reason and Body view string literals in Handle, so they stay valid after it returns.
struct LoopbackRedirectListener::Answer {
  int Status;
  std::string_view Reason;
  std::string_view Body;
  // The redirect this listener waits for, with its parameters.
  std::optional<Parameters> Redirect;
};

LoopbackRedirectListener::LoopbackRedirectListener(std::string path, int port) : path_(std::move(path)) {
  if (path_.empty()) path_ = "/";
  // The system picks the port for 127.0.0.1; ::1 must then take the same one, which another program
  // may hold: a few tries with fresh ports.
  for (int attempt = 0; attempt < 8; ++attempt) {
    int v4 = Listen(AF_INET, port);
    if (v4 < 0) CannotListen();
    int chosen = PortOf(v4);
    if (chosen <= 0) {
      ::close(v4);
      CannotListen();
    }
    int v6 = Listen(AF_INET6, chosen);
    if (v6 < 0 && errno == EADDRINUSE && port == 0) {
      ::close(v4);
      continue;
    }
    // No ::1 on this machine (or the given port is taken there): 127.0.0.1 alone.
    sockets_.push_back(v4);
    // Descriptors enter sockets_ only once the port is settled. Earlier exits close them by hand,
    // because the destructor doesn't run for a constructor that throws.
    if (v6 >= 0) sockets_.push_back(v6);
    ipv6_ = v6 >= 0;
    port_ = chosen;
    return;
  }
  CannotListen();
}

LoopbackRedirectListener::~LoopbackRedirectListener() {
  // The order matters: the thread polls these descriptors, so it must have ended before they are
  // closed and their numbers can be reused.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  for (int fd : sockets_) ::close(fd);
}

// Splits before decoding, so an encoded "&" or "=" stays part of its key or value. "a=1&&b&a=2"
// gives a="1" and b="": empty pieces are skipped, a key without "=" has an empty value, and the
// first of repeated keys stays.
LoopbackRedirectListener::Parameters LoopbackRedirectListener::ParseQuery(std::string_view query) {
  Parameters parameters;
  while (!query.empty()) {
    auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (pair.empty()) continue;
    auto equals = pair.find('=');
    std::string key = base::http::PercentDecode(pair.substr(0, equals), true);
    std::string value = equals == std::string_view::npos
                            ? std::string()
                            : base::http::PercentDecode(pair.substr(equals + 1), true);
    parameters.emplace(std::move(key), std::move(value));
  }
  return parameters;
}

base::Task<LoopbackRedirectListener::Parameters> LoopbackRedirectListener::WaitAsync(
    std::string state, base::CancellationToken cancellation) {
  // The thread stays joinable until the destructor joins it, so a second call throws even after
  // the first has finished.
  if (thread_.joinable()) throw base::InvalidOperationException("The sign-in listener is already waiting.");
  auto completion = std::make_shared<base::TaskCompletionSource<Parameters>>();
  thread_ = std::thread([this, state = std::move(state), completion] { Serve(state, completion); });
  // The registration is a local of the coroutine, so the callback stays in place while the task is
  // awaited. Redirect and cancellation may race; both use a Try call on the shared completion, so
  // the later one changes nothing.
  auto registration = cancellation.Register([this, completion, cancellation] {
    stop_ = true;
    completion->TrySetCanceled(cancellation);
  });
  auto waiting = completion->GetTask();
  co_return co_await waiting;
}

void LoopbackRedirectListener::Serve(std::string state,
                                     std::shared_ptr<base::TaskCompletionSource<Parameters>> completion) {
  std::vector<Connection> connections;
  auto closeAll = [&] {
    for (auto& connection : connections) ::close(connection.Fd);
    connections.clear();
  };
  while (!stop_) {
    std::vector<pollfd> entries;
    // Listening sockets come first, so the entry of connection i is at sockets_.size() + i. Later
    // steps rely on this order, and the list is rebuilt on each pass.
    for (int fd : sockets_) entries.push_back({fd, POLLIN, 0});
    for (auto& connection : connections) entries.push_back({connection.Fd, POLLIN, 0});
    // The 100 ms limit bounds how long a set stop_ or a passed deadline can go unnoticed when no
    // client sends anything.
    int ready = ::poll(entries.data(), entries.size(), 100);
    if (ready < 0 && errno != EINTR) break;

    const auto now = SteadyClock::now();
    std::optional<Parameters> redirect;
    std::vector<Connection> open;
    for (std::size_t i = 0; i < connections.size(); ++i) {
      auto& connection = connections[i];
      // Once one client has brought the redirect, the remaining ones are closed unread.
      bool finished = redirect.has_value() || now >= connection.Deadline;
      if (!finished && (entries[sockets_.size() + i].revents & (POLLIN | POLLHUP | POLLERR))) {
        char buffer[2048];
        auto count = ::recv(connection.Fd, buffer, sizeof buffer, 0);
        if (count > 0) {
          connection.Request.append(buffer, static_cast<std::size_t>(count));
          // The first line holds all that Handle needs, so the headers aren't waited for.
          if (connection.Request.find("\r\n") != std::string::npos ||
              connection.Request.size() >= MaxRequestBytes) {
            auto answer = Handle(connection.Request, state);
            // The answer is a few hundred bytes: a fresh socket's buffer takes it whole.
            SendAll(connection.Fd,
                    "HTTP/1.1 " + std::to_string(answer.Status) + " " + std::string(answer.Reason) +
                        "\r\nContent-Type: text/html; charset=utf-8\r\nCache-Control: no-store\r\n"
                        "Connection: close\r\nContent-Length: " +
                        std::to_string(answer.Body.size()) + "\r\n\r\n" + std::string(answer.Body));
            redirect = std::move(answer.Redirect);
            finished = true;
          }
        } else if (count == 0 || (errno != EAGAIN && errno != EINTR)) {
          // Zero means the client closed its side. After EAGAIN or EINTR the connection is kept
          // for the next pass.
          finished = true;
        }
      }
      if (finished)
        ::close(connection.Fd);
      else
        open.push_back(std::move(connection));
    }
    if (!redirect)
      for (std::size_t i = 0; ready > 0 && i < sockets_.size(); ++i) {
        // The listening sockets are blocking, so accept4 is tried only on one that poll has
        // reported.
        if (!(entries[i].revents & POLLIN)) continue;
        // Clients are non-blocking, so a slow one can't stall the single thread that serves them
        // all.
        int client = ::accept4(sockets_[i], nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) continue;
        // Full: the oldest connection goes, not the new one. A browser sends its request as soon as
        // it connects, so what has waited longest is a silent client, and the redirect always gets in.
        if (open.size() >= MaxConnections) {
          ::close(open.front().Fd);
          // Survivors keep their order and newcomers go to the end, so the front is the oldest.
          // With 32 open, a new client closes that one and the count stays 32.
          open.erase(open.begin());
        }
        open.push_back({client, SteadyClock::now() + ConnectionDeadline, {}});
      }
    connections = std::move(open);
    if (redirect) {
      // Nothing more to hear: the listener stops and whatever else is connected is dropped.
      closeAll();
      for (int fd : sockets_) ::close(fd);
      // Emptied so that the destructor doesn't close the same numbers again, which may by then
      // belong to something else.
      sockets_.clear();
      // Set last, so the port is already free when the waiting code resumes.
      completion->TrySetResult(std::move(*redirect));
      return;
    }
  }
  // Reached when stopped or when poll fails. The listening sockets are left for the destructor.
  closeAll();
}

LoopbackRedirectListener::Answer LoopbackRedirectListener::Handle(std::string_view request,
                                                                  const std::string& state) const {
  // "GET /?code=x&state=y HTTP/1.1" gives the target "/?code=x&state=y". Text that reached the
  // size limit without a line end is taken as one line.
  std::string_view line = request.substr(0, request.find("\r\n"));
  auto firstSpace = line.find(' ');
  auto secondSpace = firstSpace == std::string_view::npos ? firstSpace : line.find(' ', firstSpace + 1);
  if (secondSpace == std::string_view::npos || line.substr(0, firstSpace) != "GET")
    return {400, "Bad Request", "", std::nullopt};
  std::string_view target = line.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  auto question = target.find('?');
  // The path is compared exactly and undecoded, so a browser's request for an icon, say, gets 404
  // and the wait goes on.
  if (target.substr(0, question) != path_) return {404, "Not Found", "", std::nullopt};
  auto query =
      ParseQuery(question == std::string_view::npos ? std::string_view() : target.substr(question + 1));
  // State is checked before anything else in the query, so an "error" with the wrong state can't
  // end the wait either.
  auto stateIt = query.find("state");
  if (stateIt == query.end() || stateIt->second != state ||
      (!query.contains("code") && !query.contains("error")))
    return {400, "Bad Request",
            "<html><body><p>This sign-in answer doesn't belong to this app.</p></body></html>", std::nullopt};
  // An error wins over a code when both are present. The parameters are still handed over, so the
  // wait ends and the caller can read the error.
  if (query.contains("error"))
    return {200, "OK",
            "<html><body><p>Sign-in didn't complete. You can close this window and return to the "
            "app.</p></body></html>",
            std::move(query)};
  return {
      200, "OK",
      "<html><body><p>You're signed in. You can close this window and return to the app.</p></body></html>",
      std::move(query)};
}

}  // namespace host
