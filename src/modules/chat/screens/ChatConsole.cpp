/*
 * Writes each line with its break to standard output under one process-wide lock, then flushes it.
 */
#include "modules/chat/screens/ChatConsole.h"

#include <cstdio>
#include <mutex>

namespace modules::chat {

void ChatConsole::WriteLine(const std::string& line) {
  static std::mutex mutex;
  std::lock_guard lock(mutex);
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace modules::chat
