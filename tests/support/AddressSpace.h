#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>

namespace test_support {

// Whether a sanitizer runs: it maps address space of its own and ends the process on an allocation that
// fails, so a test of what the program says when memory runs out cannot run under it.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool Sanitized = true;
#else
inline constexpr bool Sanitized = false;
#endif
#else
inline constexpr bool Sanitized = false;
#endif

// The address space the process has mapped, in bytes, from the kernel's own count.
inline std::uint64_t MappedBytes() {
  unsigned long long pages = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "re")) {
    if (std::fscanf(statm, "%llu", &pages) != 1) pages = 0;
    std::fclose(statm);
  }
  return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// Limits the process (a child made for the test) to what it has mapped and `room` bytes more, as
// ulimit -v does.
inline bool CapAddressSpace(std::uint64_t room) {
  const struct rlimit cap = {MappedBytes() + room, RLIM_INFINITY};
  return ::setrlimit(RLIMIT_AS, &cap) == 0;
}

}  // namespace test_support
