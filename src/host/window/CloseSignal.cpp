#include "host/window/CloseSignal.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <utility>

namespace host {
namespace {

constexpr int Signals[] = {SIGTERM, SIGINT};
constexpr char Raised = 'r';
constexpr char Quit = 'q';

// One window closes at a time; the handler reaches its pipe through this.
std::atomic<int> handlerPipe{-1};
struct sigaction previous[sizeof Signals / sizeof Signals[0]];

void OnSignal(int) {
  const int saved = errno;
  const int fd = handlerPipe.load();
  if (fd >= 0) {
    // A full pipe already holds a request: this one adds nothing.
    [[maybe_unused]] auto ignored = ::write(fd, &Raised, 1);
  }
  errno = saved;
}

}  // namespace

CloseSignal::CloseSignal(std::function<void()> raised) : raised_(std::move(raised)) {
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  int expected = -1;
  if (!handlerPipe.compare_exchange_strong(expected, pipe_[1])) return;
  struct sigaction action {};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(Signals); ++i) ::sigaction(Signals[i], &action, &previous[i]);
  installed_ = true;
  watcher_ = std::thread([this] { Watch(); });
}

CloseSignal::~CloseSignal() {
  if (installed_) {
    for (std::size_t i = 0; i < std::size(Signals); ++i) ::sigaction(Signals[i], &previous[i], nullptr);
    handlerPipe.store(-1);
    // The watcher reads on until this byte, so nothing written before it is lost.
    while (::write(pipe_[1], &Quit, 1) < 0 && errno == EAGAIN) ::usleep(1000);
    watcher_.join();
  }
  for (int fd : pipe_)
    if (fd >= 0) ::close(fd);
}

void CloseSignal::Watch() {
  for (;;) {
    pollfd readable{pipe_[0], POLLIN, 0};
    if (::poll(&readable, 1, -1) < 0 && errno != EINTR) return;
    char byte = 0;
    while (::read(pipe_[0], &byte, 1) == 1) {
      if (byte == Quit) return;
      if (raised_) raised_();
    }
  }
}

}  // namespace host
