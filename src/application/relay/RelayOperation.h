#pragma once

#include <array>

namespace application {

// One operation of a relayed port as the install names it: module, port, method, contract fingerprint
// and the names of its arguments in the order they are written. Each module keeps a table of these;
// the texts are wire format.
struct RelayOperation {
  const char* Module;
  const char* Port;
  const char* Method;
  const char* Fingerprint;
  std::array<const char*, 6> Parameters{};
};

}  // namespace application
