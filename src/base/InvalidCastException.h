#pragma once

#include <string>

#include "base/Exceptions.h"

namespace base {

// A value of the wrong type where a typed one was expected.
class InvalidCastException : public SystemException {
 public:
  explicit InvalidCastException(std::string message = "Specified cast is not valid.")
      : SystemException(std::move(message)) {}
  QX_EXCEPTION_NAMES(InvalidCastException, "System.InvalidCastException")
};

}  // namespace base
