#pragma once

#include <string>

#include "base/Exceptions.h"

namespace host {

// The company directory could not list companies; the message is shown to the user.
class DirectoryUnavailableException : public base::Exception {
 public:
  explicit DirectoryUnavailableException(std::string message, std::exception_ptr inner = nullptr)
      : Exception(std::move(message), std::move(inner)) {}
  QX_EXCEPTION_NAMES(DirectoryUnavailableException, "Quarnix.Host.DirectoryUnavailableException")
};

}  // namespace host
