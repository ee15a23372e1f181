#pragma once

#include <chrono>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

// Xlib's display, as its header names it.
struct _XDisplay;

namespace host {

// Ends the process when the display's start-up (the probe, Xlib's connection, GLFW's start and the
// window's making) outlasts its patience. Xlib waits without a limit on a server that answers the
// set-up and then says nothing, and on a connection the network swallows: only a bound of the program's
// own ends those waits. While one watches, a connection Xlib loses ends the process the same way, with
// the program's sentence rather than Xlib's alone.
class DisplayWatchdog {
 public:
  // Hears the failure the process ends with, on whichever thread ends it; the process then exits with 1.
  using AbandonFunction = std::function<void(std::exception_ptr)>;

  // Starts watching the start-up on `display` (the name the sentences give); an empty `abandon` writes
  // the failure's text to standard error.
  DisplayWatchdog(std::string display, std::chrono::milliseconds patience, AbandonFunction abandon);
  // The start-up on DISPLAY with the patience QUARNIX_DISPLAY_PATIENCE names; a value it cannot take is
  // named in one line on standard error with the patience used instead.
  explicit DisplayWatchdog(AbandonFunction abandon);
  // Stops watching: the start-up came through, or failed on its own.
  ~DisplayWatchdog();
  DisplayWatchdog(const DisplayWatchdog&) = delete;
  DisplayWatchdog& operator=(const DisplayWatchdog&) = delete;

  std::chrono::milliseconds Patience() const { return patience_; }
  // What is left of the patience, none once it has run out.
  std::chrono::milliseconds Remaining() const;
  const std::string& Display() const { return display_; }

  // What the start-up waits on from now: the sentence the process ends with if the patience runs out.
  void Waiting(std::string sentence);

  // Ends the process now with `sentence` as an invalid-operation failure.
  [[noreturn]] void Abandon(const std::string& sentence);

 private:
  void Watch();

  std::string display_;
  std::chrono::milliseconds patience_;
  std::chrono::steady_clock::time_point deadline_;
  AbandonFunction abandon_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string sentence_;
  bool done_ = false;
  // Xlib's handler for a lost connection before this one took its place.
  int (*previousIoHandler_)(::_XDisplay*) = nullptr;
  std::thread thread_;
};

}  // namespace host
