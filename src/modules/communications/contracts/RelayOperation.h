#pragma once

#include <array>

namespace modules::communications {

// The module key every Communications port travels under.
inline constexpr const char* CommunicationsModule = "communications";

// One operation of a port as the relay names it: method, contract fingerprint and the names of its
// arguments in the order they are written.
struct RelayOperation {
  const char* Method;
  const char* Fingerprint;
  std::array<const char*, 2> Parameters{};
};

}  // namespace modules::communications
