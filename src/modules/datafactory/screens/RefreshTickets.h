#pragma once

#include <atomic>
#include <cstdint>

namespace modules::datafactory {

// Orders the refreshes of one page: each takes a ticket when it starts and applies what it read only
// while its ticket is still the latest, so a slow earlier read never lands over a later one.
class RefreshTickets {
 public:
  using Ticket = std::uint64_t;

  Ticket Take() { return ++latest_; }
  bool IsLatest(Ticket ticket) const { return ticket == latest_.load(); }

 private:
  std::atomic<Ticket> latest_ = 0;
};

}  // namespace modules::datafactory
