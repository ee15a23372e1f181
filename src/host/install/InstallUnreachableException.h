#pragma once

#include <string>

#include "base/Exceptions.h"

namespace host {

// An install that could not be asked for its details; the inner exception says why.
class InstallUnreachableException : public base::Exception {
 public:
  InstallUnreachableException(const std::string& host, std::exception_ptr inner)
      : Exception("Can't reach " + host + ". Check the address, or try again in a moment.",
                  std::move(inner)) {}
  QX_EXCEPTION_NAMES(InstallUnreachableException, "Quarnix.Host.InstallUnreachableException")
};

}  // namespace host
