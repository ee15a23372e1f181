#pragma once

#include "base/Exceptions.h"

namespace host {

// Data read from a file or a server that is not in the form expected.
class InvalidDataException : public base::SystemException {
 public:
  explicit InvalidDataException(std::string message = "Found invalid data while decoding.",
                                std::exception_ptr inner = nullptr)
      : SystemException(std::move(message), std::move(inner)) {}
  QX_EXCEPTION_NAMES(InvalidDataException, "System.IO.InvalidDataException")
};

}  // namespace host
