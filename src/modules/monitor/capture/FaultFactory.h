#pragma once

#include <exception>
#include <string>

namespace modules::monitor {

struct FaultFactory {
  // The exception a fault reports: an aggregate holding exactly one exception stands for that one,
  // as often as it nests.
  static std::exception_ptr Root(std::exception_ptr exception);
  // The full type name of our exceptions ("System.InvalidOperationException"), the demangled C++ name of
  // any other.
  static std::string TypeName(const std::exception_ptr& exception);
};

}  // namespace modules::monitor
