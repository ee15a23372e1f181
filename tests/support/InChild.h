#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>

namespace test_support {

// What a child process said, and how it ended.
struct ChildOutcome {
  std::string Said;
  int Status = 0;
};

// Runs `work` in a child process, for what a test may do only to a process of its own (cap its memory,
// become another user): `say` sends text back, and the child ends once `work` returns.
inline ChildOutcome InChild(
    const std::function<void(const std::function<void(std::string_view)>& say)>& work) {
  ChildOutcome outcome;
  int pipe[2];
  if (::pipe(pipe) != 0) return outcome;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    work([&](std::string_view text) {
      for (::ssize_t n; !text.empty() && (n = ::write(pipe[1], text.data(), text.size())) > 0;)
        text.remove_prefix(static_cast<std::size_t>(n));
    });
    ::_exit(0);
  }
  ::close(pipe[1]);
  char buffer[512];
  for (::ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    outcome.Said.append(buffer, static_cast<std::size_t>(n));
  ::close(pipe[0]);
  ::waitpid(child, &outcome.Status, 0);
  return outcome;
}

}  // namespace test_support
