/*
 * Compares the address space the process has mapped with its RLIMIT_AS limit and words a refusal
 * when too little is left. The overload without arguments gathers both figures and gives nothing
 * if either cannot be had; the other decides from the figures alone.
 */
#include "host/window/MemoryShortage.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

#include "base/NumberFormat.h"

namespace host {
namespace {

// The address space the process has mapped, in bytes; nothing when it cannot be read.
std::optional<std::uint64_t> Mapped() {
  std::FILE* statm = std::fopen("/proc/self/statm", "re");
  if (!statm) return std::nullopt;
  unsigned long long pages = 0;
  const bool read = std::fscanf(statm, "%llu", &pages) == 1;
  std::fclose(statm);
  if (!read) return std::nullopt;
  // The first field of statm counts pages, not bytes, so it is scaled by the system's page size.
  return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

std::string Megabytes(std::uint64_t bytes) {
  return base::Format(static_cast<double>(bytes / (1024 * 1024)), "N0") + " MB";
}

}  // namespace

std::optional<std::string> MemoryShortage::Sentence() {
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  const std::optional<std::uint64_t> mapped = Mapped();
  if (!mapped) return std::nullopt;
  return Sentence(*mapped, static_cast<std::uint64_t>(limit.rlim_cur));
}

std::optional<std::string> MemoryShortage::Sentence(std::uint64_t mapped,
                                                    std::optional<std::uint64_t> limit) {
  // With a limit of 1024 MB, 959 MB mapped still passes (959 + 64 is below 1024), while 960 MB
  // leaves exactly the margin and yields the sentence.
  if (!limit || mapped + Margin < *limit) return std::nullopt;
  return "The window could not be opened: the program ran out of memory (it had taken " + Megabytes(mapped) +
         " of the " + Megabytes(*limit) +
         " of address space its limit allows, so the display's drawing could not start); raise the limit "
         "(ulimit -v) and try again.";
}

}  // namespace host
