#pragma once

#include <chrono>

namespace host {

// The program's way out, once `main` has finished with the window and the profile and before the
// exit's handlers run: streamed replies still in flight end with their threads, a library still loading
// ends its load, and work still on the pool (a read the closed window no longer waits for, a save of
// its own) finishes, `poolLimit` at most. Work still running past that would run on while the exit's
// handlers destroy what it uses: the process then ends at once with `code`, its output flushed, and
// the call does not return. A window that never opened leaves the same way: the start-up it composed
// meanwhile may have begun reads of its own.
void FinishBeforeExit(int code, std::chrono::steady_clock::duration poolLimit = std::chrono::seconds(2));

}  // namespace host
