/*
 * Demangles a type's name through the C++ ABI, falling back to the raw name on failure.
 */
#include "base/ServiceDescriptor.h"

#include <cxxabi.h>

#include <cstdlib>

namespace base {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter.
  std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace base
