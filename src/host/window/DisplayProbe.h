#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// Where an X client connects for a display name, in the order Xlib tries them.
struct DisplayEndpoint {
  enum class Kind { AbstractSocket, SocketFile, Tcp };
  // Which addresses of a TCP host are asked: "inet/" and "inet6/" names keep to one family.
  enum class Family { Any, V4, V6 };
  Kind Where = Kind::SocketFile;
  // The socket's path (without the abstract namespace's leading zero byte), or the host name.
  std::string Address;
  int Port = 0;
  Family Over = Family::Any;
  bool operator==(const DisplayEndpoint&) const = default;
};

// Asks a display for the X connection set-up's answer on a socket of its own, with a deadline, before
// Xlib is let near it: Xlib waits for that answer without a limit, so a server that takes the connection
// and then says nothing (stopped, hung, or not an X server) would hold the program for good.
class DisplayProbe {
 public:
  enum class Outcome {
    // The name is one this probe does not read (or none is set): Xlib decides alone.
    Unknown,
    // A DECnet name ("host::N"), which nothing on this system reaches.
    Decnet,
    // Nothing took the connection.
    Refused,
    // The connection was neither taken nor turned away before the deadline: the host drops what is
    // sent to it, or is not there.
    Unreachable,
    // The connection was taken but the set-up's answer did not come whole before the deadline.
    Silent,
    // The connection was taken and closed without an answer.
    Closed,
    // What came back is not an X server's answer to the set-up.
    Broken,
    // The server answered (whether or not it let this probe in): it is alive.
    Answered,
  };

  // The endpoints of `display`: ":N", "unix:N", "host:N", "[v6]:N", "v6:N" and "/path/to/socket:N",
  // each with an optional screen ".S" and a protocol before a slash ("tcp/", "inet/", "inet6/",
  // "unix/", "local/"); none for a name of another form, DECnet's among them.
  static std::vector<DisplayEndpoint> Endpoints(std::string_view display);

  // Whether the name is DECnet's "host::N" (a display number after a double colon).
  static bool IsDecnet(std::string_view display);

  // Whether a socket file of a local endpoint is there: a server that owns it may take the connection
  // when asked again, as one busy with many clients starting at once does.
  static bool SocketFileExists(std::string_view display);

  // Connects to the display's endpoints in turn and waits at most `answerPatience` for the set-up's
  // answer on the first that takes the connection. The connection is kept open until the probe goes,
  // so that a server that resets when its last client leaves does not reset while Xlib opens its own.
  DisplayProbe(std::string_view display, std::chrono::milliseconds answerPatience);
  ~DisplayProbe();
  DisplayProbe(const DisplayProbe&) = delete;
  DisplayProbe& operator=(const DisplayProbe&) = delete;

  Outcome Result() const { return outcome_; }

 private:
  Outcome outcome_ = Outcome::Unknown;
  int fd_ = -1;
};

}  // namespace host
