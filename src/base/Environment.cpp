/*
 * Reads and writes environment variables under one mutex and finds the user's home directory,
 * first from HOME and then from the password database. Names are checked before the lock is taken,
 * and values leave as copies.
 */
#include "base/Environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "base/Exceptions.h"

namespace base {

namespace {

std::mutex& EnvironmentMutex() {
  static std::mutex mutex;
  return mutex;
}

bool IsValidName(std::string_view name) {
  return !name.empty() && name.find('=') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::optional<std::string> PasswordEntryHome() {
  // sysconf gives -1 when it has no fixed limit, so the size is only a starting guess.
  long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
  for (;;) {
    passwd entry{};
    passwd* result = nullptr;
    int error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &result);
    // ERANGE means the entry did not fit: the buffer doubles, 1024 to 2048 and so on, until it
    // holds at least 1 MiB, after which the error ends the search.
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    if (error != 0 || !result || !result->pw_dir || !*result->pw_dir) return std::nullopt;
    // pw_dir points into the local buffer, so the text is copied out.
    return std::string(result->pw_dir);
  }
}

}  // namespace

std::optional<std::string> Environment::GetEnvironmentVariable(std::string_view name) {
  if (!IsValidName(name)) return std::nullopt;
  std::string key(name);
  std::lock_guard lock(EnvironmentMutex());
  const char* value = std::getenv(key.c_str());
  if (!value) return std::nullopt;
  // Copied while the lock is held, because a later setenv may invalidate the pointer.
  return std::string(value);
}

void Environment::SetEnvironmentVariable(std::string_view name, const std::optional<std::string>& value) {
  if (!IsValidName(name)) {
    throw ArgumentException("Environment variable name cannot be empty or contain '=' or a NUL character.",
                            "name");
  }
  if (value && value->find('\0') != std::string::npos) {
    throw ArgumentException("Environment variable value cannot contain a NUL character.", "value");
  }
  std::string key(name);
  std::lock_guard lock(EnvironmentMutex());
  int result = value ? ::setenv(key.c_str(), value->c_str(), 1) : ::unsetenv(key.c_str());
  if (result != 0) {
    throw InvalidOperationException("Could not set the environment variable '" + key + "'.");
  }
}

std::string Environment::UserProfileDirectory() {
  // GetEnvironmentVariable takes the lock itself and the mutex is not recursive, so it must not be
  // held here.
  if (auto home = GetEnvironmentVariable("HOME"); home && !home->empty()) return *home;
  if (auto home = PasswordEntryHome()) return *home;
  throw InvalidOperationException("The user's home directory could not be determined.");
}

}  // namespace base
