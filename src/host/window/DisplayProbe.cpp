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
#include <vector>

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

// A non-blocking socket connected to `address`, or -1 when nothing took the connection; `late` tells
// when the deadline came before the connection was either taken or turned away.
int Connect(int family, const sockaddr* address, socklen_t length,
            std::chrono::steady_clock::time_point until, bool& late) {
  const int fd = ::socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  if (::connect(fd, address, length) == 0) return fd;
  if (errno == EINPROGRESS) {
    if (WaitFor(fd, POLLOUT, until)) {
      int error = 0;
      socklen_t size = sizeof error;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) return fd;
    } else {
      late = true;
    }
  }
  ::close(fd);
  return -1;
}

int ConnectLocal(const DisplayEndpoint& endpoint, std::chrono::steady_clock::time_point until, bool& late) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const bool abstract = endpoint.Where == DisplayEndpoint::Kind::AbstractSocket;
  const std::size_t offset = abstract ? 1 : 0;  // the abstract namespace starts with a zero byte
  if (endpoint.Address.size() + offset >= sizeof address.sun_path) return -1;
  endpoint.Address.copy(address.sun_path + offset, endpoint.Address.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset +
                                             endpoint.Address.size() + (abstract ? 0 : 1));
  return Connect(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length, until, late);
}

int ConnectTcp(const DisplayEndpoint& endpoint, std::chrono::steady_clock::time_point until, bool& late) {
  addrinfo hints{};
  hints.ai_family = endpoint.Over == DisplayEndpoint::Family::V4   ? AF_INET
                    : endpoint.Over == DisplayEndpoint::Family::V6 ? AF_INET6
                                                                   : AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // The resolver keeps its own time-outs: a name that does not resolve ends here, if not at once.
  if (::getaddrinfo(endpoint.Address.c_str(), std::to_string(endpoint.Port).c_str(), &hints, &found) != 0)
    return -1;
  int fd = -1;
  for (const addrinfo* at = found; at && fd < 0 && MillisecondsLeft(until) > 0; at = at->ai_next)
    fd = Connect(at->ai_family, at->ai_addr, at->ai_addrlen, until, late);
  ::freeaddrinfo(found);
  return fd;
}

enum class Read { Whole, Silent, Closed };

// Reads exactly `size` bytes into `into` before the deadline, or says why not.
Read ReadWhole(int fd, std::size_t size, unsigned char* into, std::chrono::steady_clock::time_point until) {
  while (size > 0) {
    if (!WaitFor(fd, POLLIN, until)) return Read::Silent;
    const ssize_t got = ::recv(fd, into, size, 0);
    if (got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR)) return Read::Closed;
    if (got < 0) continue;
    size -= static_cast<std::size_t>(got);
    into += got;
  }
  return Read::Whole;
}

std::size_t Word16(const unsigned char* at) {
  return static_cast<std::size_t>(at[0]) | static_cast<std::size_t>(at[1]) << 8;
}

// Whether the rest of a set-up's answer holds what its opening and its own fixed part announce. Xlib
// reads a success's vendor, pixmap formats and screens from it, and a failure's or a request for more
// authentication's reason.
bool Consistent(const std::array<unsigned char, 8>& opening, const std::vector<unsigned char>& rest) {
  constexpr unsigned char Failed = 0, Success = 1, Authenticate = 2;
  switch (opening[0]) {
    case Failed:
      return opening[1] <= rest.size();
    case Authenticate:
      return true;
    case Success: {
      // Release, resource ids, motion buffer, vendor's length, request length, screens, formats and
      // the byte orders and key codes: 32 bytes, then the vendor padded to 4 and 8 bytes a format.
      if (Word16(&opening[2]) != 11 || rest.size() < 32) return false;
      const std::size_t vendor = (Word16(&rest[16]) + 3) / 4 * 4;
      const std::size_t screens = rest[20];
      const std::size_t formats = rest[21];
      // Each screen takes 40 bytes before its depths.
      return screens > 0 && 32 + vendor + 8 * formats + 40 * screens <= rest.size();
    }
    default:
      return false;
  }
}

// Sends the connection set-up (protocol 11.0 in this machine's byte order, no authorisation) and reads
// the server's whole answer: the eight bytes that open it, then the length they give in 4-byte words.
DisplayProbe::Outcome Handshake(int fd, std::chrono::steady_clock::time_point until) {
  using Outcome = DisplayProbe::Outcome;
  const std::array<unsigned char, 12> setup = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  std::size_t sent = 0;
  while (sent < setup.size()) {
    if (!WaitFor(fd, POLLOUT, until)) return Outcome::Silent;
    // Never SIGPIPE: a server that closed at once is one of the answers looked for.
    const ssize_t wrote = ::send(fd, setup.data() + sent, setup.size() - sent, MSG_NOSIGNAL);
    if (wrote < 0 && errno != EAGAIN && errno != EINTR) return Outcome::Closed;
    if (wrote > 0) sent += static_cast<std::size_t>(wrote);
  }
  std::array<unsigned char, 8> opening{};
  if (const Read got = ReadWhole(fd, opening.size(), opening.data(), until); got != Read::Whole)
    return got == Read::Silent ? Outcome::Silent : Outcome::Closed;
  if (opening[0] > 2) return Outcome::Broken;
  std::vector<unsigned char> rest(Word16(&opening[6]) * 4);
  // Less than the opening announced, then nothing: not an answer Xlib can read.
  if (const Read got = ReadWhole(fd, rest.size(), rest.data(), until); got != Read::Whole)
    return got == Read::Silent ? Outcome::Silent : Outcome::Broken;
  return Consistent(opening, rest) ? Outcome::Answered : Outcome::Broken;
}

// A display name taken apart as Xlib reads it: "[protocol/]host:number[.screen]".
struct DisplayName {
  std::string_view Protocol;
  std::string_view Host;
  int Number = 0;
};

std::optional<DisplayName> Parse(std::string_view display) {
  DisplayName name;
  // A socket's path starts with a slash; anything else may name its protocol before one.
  if (!display.starts_with('/')) {
    if (const auto slash = display.find('/'); slash != std::string_view::npos) {
      name.Protocol = display.substr(0, slash);
      display.remove_prefix(slash + 1);
    }
  }
  const auto colon = display.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto number = DisplayNumber(display.substr(colon + 1));
  if (!number) return std::nullopt;
  name.Number = *number;
  name.Host = display.substr(0, colon);
  return name;
}

bool IsDecnetHost(std::string_view host) {
  // "host::N": the host keeps the first colon. An IPv6 address has colons of its own before it
  // (":::N" is "::", this machine over IPv6).
  return host.ends_with(':') && host.substr(0, host.size() - 1).find(':') == std::string_view::npos;
}

}  // namespace

std::vector<DisplayEndpoint> DisplayProbe::Endpoints(std::string_view display) {
  const auto name = Parse(display);
  if (!name || IsDecnetHost(name->Host)) return {};
  const std::string file = "/tmp/.X11-unix/X" + std::to_string(name->Number);
  using Kind = DisplayEndpoint::Kind;
  using Family = DisplayEndpoint::Family;
  const std::vector<DisplayEndpoint> local = {{Kind::AbstractSocket, file, 0}, {Kind::SocketFile, file, 0}};
  const std::string_view protocol = name->Protocol;
  std::string_view host = name->Host;
  if (protocol.empty() && host.starts_with('/')) return {{Kind::SocketFile, std::string(host), 0}};
  if (protocol == "unix" || protocol == "local" || (protocol.empty() && host == "unix")) return local;
  Family over = Family::Any;
  if (protocol == "inet")
    over = Family::V4;
  else if (protocol == "inet6")
    over = Family::V6;
  else if (!protocol.empty() && protocol != "tcp")
    return {};
  if (host.starts_with('[') && host.ends_with(']') && host.size() > 2) {
    host = host.substr(1, host.size() - 2);
    if (over == Family::Any) over = Family::V6;
  } else if (host.find(':') != std::string_view::npos && over == Family::Any) {
    over = Family::V6;
  }
  if (host.find_first_of("/[]") != std::string_view::npos) return {};
  const DisplayEndpoint tcp{Kind::Tcp, host.empty() ? "localhost" : std::string(host),
                            kFirstTcpPort + name->Number, over};
  // A local display is asked over its sockets first and then, as Xlib does, over TCP on this machine.
  if (host.empty() && protocol.empty()) return {local[0], local[1], tcp};
  return {tcp};
}

bool DisplayProbe::IsDecnet(std::string_view display) {
  const auto name = Parse(display);
  return name && IsDecnetHost(name->Host);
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
  if (IsDecnet(display)) {
    outcome_ = Outcome::Decnet;
    return;
  }
  const auto endpoints = Endpoints(display);
  if (endpoints.empty()) return;
  outcome_ = Outcome::Refused;
  const auto until = std::chrono::steady_clock::now() + answerPatience;
  for (const DisplayEndpoint& endpoint : endpoints) {
    bool late = false;
    fd_ = endpoint.Where == DisplayEndpoint::Kind::Tcp ? ConnectTcp(endpoint, until, late)
                                                       : ConnectLocal(endpoint, until, late);
    if (fd_ < 0) {
      // Xlib would wait for such a connection as long as the system lets it, minutes on end.
      if (late) {
        outcome_ = Outcome::Unreachable;
        return;
      }
      continue;
    }
    outcome_ = Handshake(fd_, until);
    return;
  }
}

DisplayProbe::~DisplayProbe() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace host
