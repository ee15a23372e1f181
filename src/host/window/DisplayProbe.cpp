#include "host/window/DisplayProbe.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace host {
namespace {

constexpr int kFirstTcpPort = 6000;
// The highest display number whose TCP port is still a port.
constexpr int kLastDisplay = 65535 - kFirstTcpPort;

// "N" or "N.S": the display's number, or nothing when the text is not of that form.
std::optional<int> DisplayNumber(std::string_view text) {
  const auto dot = text.find('.');
  const std::string_view number = text.substr(0, dot);
  const std::string_view screen = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  const auto allDigits = [](std::string_view s) { return s.find_first_not_of("0123456789") == s.npos; };
  if (number.empty() || number.size() > 5 || !allDigits(number)) return std::nullopt;
  if (dot != std::string_view::npos && (screen.empty() || !allDigits(screen))) return std::nullopt;
  const int value = std::stoi(std::string(number));
  if (value > kLastDisplay) return std::nullopt;
  return value;
}

// Milliseconds left until `until`, for poll: never negative.
int MillisecondsLeft(std::chrono::steady_clock::time_point until) {
  // Rounded up: poll's wait may otherwise end just before the deadline and give up early.
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Waits until `fd` is ready for `events` or the deadline passes.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point until) {
  for (;;) {
    pollfd watched{fd, events, 0};
    const int ready = ::poll(&watched, 1, MillisecondsLeft(until));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// A non-blocking socket connected to `address`, or -1 when nothing took the connection in time.
int Connect(int family, const sockaddr* address, socklen_t length,
            std::chrono::steady_clock::time_point until) {
  const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, address, length) == 0) return fd;
  if (errno == EINPROGRESS && WaitFor(fd, POLLOUT, until)) {
    int error = 0;
    socklen_t size = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) return fd;
  }
  ::close(fd);
  return -1;
}

int ConnectLocal(const DisplayEndpoint& endpoint, std::chrono::steady_clock::time_point until) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const bool abstract = endpoint.Where == DisplayEndpoint::Kind::AbstractSocket;
  const std::size_t offset = abstract ? 1 : 0;  // the abstract namespace starts with a zero byte
  if (endpoint.Address.size() + offset >= sizeof address.sun_path) return -1;
  endpoint.Address.copy(address.sun_path + offset, endpoint.Address.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                             endpoint.Address.size() + (abstract ? 0 : 1));
  return Connect(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, until);
}

int ConnectTcp(const DisplayEndpoint& endpoint, std::chrono::steady_clock::time_point until) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // The resolver keeps its own time-outs: a name that does not resolve ends here, if not at once.
  if (::getaddrinfo(endpoint.Address.c_str(), std::to_string(endpoint.Port).c_str(), &hints, &found) != 0)
    return -1;
  int fd = -1;
  for (const addrinfo* at = found; at && fd < 0 && MillisecondsLeft(until) > 0; at = at->ai_next)
    fd = Connect(at->ai_family, at->ai_addr, at->ai_addrlen, until);
  ::freeaddrinfo(found);
  return fd;
}

// Reads exactly `size` bytes (into `into` when given) before the deadline. False when the server fell
// silent; `closed` tells when it ended the connection instead.
bool ReadWhole(int fd, std::size_t size, unsigned char* into, std::chrono::steady_clock::time_point until,
               bool& closed) {
  std::array<unsigned char, 4096> discard{};
  while (size > 0) {
    if (!WaitFor(fd, POLLIN, until)) return false;
    unsigned char* target = into ? into : discard.data();
    const std::size_t wanted = into ? size : std::min(size, discard.size());
    const ssize_t got = ::recv(fd, target, wanted, 0);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) {
      closed = true;
      return false;
    }
    if (got < 0) continue;
    size -= static_cast<std::size_t>(got);
    if (into) into += got;
  }
  return true;
}

// Sends the connection set-up (protocol 11.0 in this machine's byte order, no authorisation) and reads
// the server's whole answer: the eight bytes that open it, then the length they give in 4-byte words.
DisplayProbe::Outcome Handshake(int fd, std::chrono::steady_clock::time_point until) {
  const std::array<unsigned char, 12> setup = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::size_t sent = 0;
  while (sent < setup.size()) {
    if (!WaitFor(fd, POLLOUT, until)) return DisplayProbe::Outcome::Silent;
    const ssize_t wrote = ::send(fd, setup.data() + sent, setup.size() - sent, MSG_NOSIGNAL);
    if (wrote < 0 && errno != EAGAIN && errno != EINTR) return DisplayProbe::Outcome::Answered;
    if (wrote > 0) sent += static_cast<std::size_t>(wrote);
  }
  std::array<unsigned char, 8> opening{};
  bool closed = false;
  // A server that ends the connection has answered as well: Xlib hears the same at once.
  if (!ReadWhole(fd, opening.size(), opening.data(), until, closed))
    return closed ? DisplayProbe::Outcome::Answered : DisplayProbe::Outcome::Silent;
  const std::size_t words = static_cast<std::size_t>(opening[6]) | static_cast<std::size_t>(opening[7]) << 8;
  if (!ReadWhole(fd, words * 4, nullptr, until, closed))
    return closed ? DisplayProbe::Outcome::Answered : DisplayProbe::Outcome::Silent;
  return DisplayProbe::Outcome::Answered;
}

}  // namespace

std::vector<DisplayEndpoint> DisplayProbe::Endpoints(std::string_view display) {
  const auto colon = display.rfind(':');
  if (colon == std::string_view::npos) return {};
  const auto number = DisplayNumber(display.substr(colon + 1));
  if (!number) return {};
  const std::string_view host = display.substr(0, colon);
  const std::string file = "/tmp/.X11-unix/X" + std::to_string(*number);
  using Kind = DisplayEndpoint::Kind;
  if (host.starts_with('/')) return {{Kind::SocketFile, std::string(host), 0}};
  if (host == "unix") return {{Kind::AbstractSocket, file, 0}, {Kind::SocketFile, file, 0}};
  // A name with a protocol ("tcp/host"), an IPv6 address or DECnet's "host::N" is left to Xlib.
  if (host.find_first_of(":/[]") != std::string_view::npos) return {};
  const DisplayEndpoint tcp{Kind::Tcp, host.empty() ? "localhost" : std::string(host),
                            kFirstTcpPort + *number};
  // A local display is asked over its sockets first and then, as Xlib does, over TCP on this machine.
  if (host.empty()) return {{Kind::AbstractSocket, file, 0}, {Kind::SocketFile, file, 0}, tcp};
  return {tcp};
}

bool DisplayProbe::SocketFileExists(std::string_view display) {
  for (const DisplayEndpoint& endpoint : Endpoints(display)) {
    struct stat status {};
    if (endpoint.Where == DisplayEndpoint::Kind::SocketFile && ::stat(endpoint.Address.c_str(), &status) == 0)
      return true;
  }
  return false;
}

DisplayProbe::DisplayProbe(std::string_view display, std::chrono::milliseconds answerPatience) {
  const auto endpoints = Endpoints(display);
  if (endpoints.empty()) return;
  outcome_ = Outcome::Refused;
  const auto until = std::chrono::steady_clock::now() + answerPatience;
  for (const DisplayEndpoint& endpoint : endpoints) {
    fd_ = endpoint.Where == DisplayEndpoint::Kind::Tcp ? ConnectTcp(endpoint, until)
                                                       : ConnectLocal(endpoint, until);
    if (fd_ < 0) continue;
    outcome_ = Handshake(fd_, until);
    return;
  }
}

DisplayProbe::~DisplayProbe() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace host
