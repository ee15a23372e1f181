/*
 * Answers each complete HTTP request on a loopback port with one prebuilt reply, whatever the
 * request asks for. The constructor opens the listener and starts the threads, each running Serve
 * on its own epoll set; the listener and the stop eventfd are in all of those sets. Bytes received
 * collect in a connection's `in`, RequestLength finds where a request ends, and replies queue in
 * `out` until Flush sends them. Connections are local to the thread that accepted them, so no lock
 * is needed; the shared members are set before the threads that read them start.
 */
#include "ReplyServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>
#include <unordered_map>

namespace {

struct Connection {
  std::string in;
  std::string out;
  // Watched for writing too: a reply did not fit into the socket's buffer.
  bool blocked = false;
};

// The length of the first complete request in `in` (head and body), or 0 while it is incomplete.
std::size_t RequestLength(const std::string& in) {
  // The sum below includes the 4 bytes of the blank line, so a complete request never has length 0
  // and 0 can only mean "wait for more".
  auto headEnd = in.find("\r\n\r\n");
  if (headEnd == std::string::npos) return 0;
  std::size_t bodyLength = 0;
  // Starts at the end of the request line, so only header lines are compared, without regard to
  // case. A request with no such header counts as having no body.
  for (auto line = in.find("\r\n"); line < headEnd; line = in.find("\r\n", line + 2)) {
    static constexpr char kName[] = "content-length:";
    if (strncasecmp(in.c_str() + line + 2, kName, sizeof kName - 1) == 0)
      bodyLength = std::strtoul(in.c_str() + line + 2 + sizeof kName - 1, nullptr, 10);
  }
  // With the head's end found at 60 and a body of 5, the request is 60 + 4 + 5 = 69 bytes; at 68
  // received it is still incomplete.
  std::size_t total = headEnd + 4 + bodyLength;
  return in.size() >= total ? total : 0;
}

// Writes what it can of `c.out`; false when the connection failed.
bool Flush(int fd, Connection& c) {
  while (!c.out.empty()) {
    ssize_t written = ::send(fd, c.out.data(), c.out.size(), MSG_NOSIGNAL);
    // A full socket buffer is no failure: the unsent rest stays in `out` for the next call.
    if (written < 0) return errno == EAGAIN || errno == EWOULDBLOCK;
    c.out.erase(0, static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

ReplyServer::ReplyServer(std::string body, int threads) {
  reply_ =
      "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
      "\r\nKeep-Alive: timeout=60\r\n\r\n" + body;
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 4096) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    throw std::runtime_error("The reply server could not listen on 127.0.0.1.");
  // The bind asked for port 0, so the system picked a free one, and getsockname has put it in
  // `address`.
  port_ = ntohs(address.sin_port);
  stop_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  for (int i = 0; i < threads; ++i) {
    int epoll = epoll_create1(EPOLL_CLOEXEC);
    epoll_event event{};
    // Exclusive: a new connection wakes one thread, which then serves it to the end.
    event.events = EPOLLIN | EPOLLEXCLUSIVE;
    event.data.fd = listener_;
    epoll_ctl(epoll, EPOLL_CTL_ADD, listener_, &event);
    event.events = EPOLLIN;
    event.data.fd = stop_;
    epoll_ctl(epoll, EPOLL_CTL_ADD, stop_, &event);
    epolls_.push_back(epoll);
    threads_.emplace_back([this, epoll] { Serve(epoll); });
  }
}

ReplyServer::~ReplyServer() {
  std::uint64_t one = 1;
  // Nothing reads this count back, so the eventfd stays readable and one write wakes every thread.
  // The descriptors are closed only after the joins, when no thread can still wait on them.
  [[maybe_unused]] auto written = ::write(stop_, &one, sizeof one);
  for (auto& thread : threads_) thread.join();
  for (int epoll : epolls_) ::close(epoll);
  ::close(stop_);
  ::close(listener_);
}

std::string ReplyServer::BaseAddress() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void ReplyServer::Serve(int epoll) {
  std::unordered_map<int, Connection> connections;
  auto drop = [&](int fd) {
    epoll_ctl(epoll, EPOLL_CTL_DEL, fd, nullptr);
    ::close(fd);
    connections.erase(fd);
  };
  epoll_event events[64];
  char buffer[16384];
  for (;;) {
    int count = epoll_wait(epoll, events, 64, -1);
    for (int i = 0; i < count; ++i) {
      int fd = events[i].data.fd;
      if (fd == stop_) {
        for (auto& [open, c] : connections) ::close(open);
        return;
      }
      if (fd == listener_) {
        // Accepts until none is waiting, since one wake-up may stand for several connections; this
        // ends only because the listener is non-blocking.
        for (int client;
             (client = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
          int on = 1;
          setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
          epoll_event event{};
          event.events = EPOLLIN;
          event.data.fd = client;
          epoll_ctl(epoll, EPOLL_CTL_ADD, client, &event);
          connections[client];
        }
        continue;
      }
      auto it = connections.find(fd);
      if (it == connections.end()) continue;
      Connection& c = it->second;
      bool open = true;
      for (;;) {
        ssize_t received = ::recv(fd, buffer, sizeof buffer, 0);
        if (received > 0) {
          c.in.append(buffer, static_cast<std::size_t>(received));
          continue;
        }
        open = received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        break;
      }
      // One read may hold several requests, or the end of one and the start of the next: each
      // complete one adds a reply, and a partial one stays in `in`.
      for (std::size_t length; (length = RequestLength(c.in)) > 0;) {
        c.in.erase(0, length);
        c.out += reply_;
      }
      if (!open || !Flush(fd, c)) {
        // This erases the entry that `c` refers to, so `c` must not be used afterwards.
        drop(fd);
        continue;
      }
      // True only when the watch must change: blocked with nothing left to send, or not blocked
      // with bytes left. Watching for writing all the time would wake the thread constantly, as an
      // idle socket is nearly always writable.
      if (c.blocked == c.out.empty()) {
        c.blocked = !c.out.empty();
        epoll_event event{};
        event.events = c.blocked ? EPOLLIN | EPOLLOUT : EPOLLIN;
        event.data.fd = fd;
        epoll_ctl(epoll, EPOLL_CTL_MOD, fd, &event);
      }
    }
  }
}
