#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace modules::chat {

// Whether a text can be the base address of a model server: an absolute http or https address with a
// host the strict address type reads, no spaces, and no user name or password (which the HTTP library
// would send as a Basic sign-in, in the clear over plain http). Checked where an address is typed and
// again before a stored one is used, so an address edited by hand is refused in these words too.
class AccountAddress {
 public:
  // Longer than any server's base address; far below what would clog a request line.
  static constexpr std::size_t MaxLength = 2048;

  // The sentence saying why the address cannot be used; none when it can. An empty address has its
  // own sentence: it names no server at all.
  static std::optional<std::string> Refusal(std::string_view address);
  // Why a key may not go with requests to the address: plain http carries it in the clear, so a key
  // goes over it only to this machine. None for https, for a loopback address, and for a text that is
  // no http address (Refusal says why).
  static std::optional<std::string> KeyRefusal(std::string_view address);
};

}  // namespace modules::chat
