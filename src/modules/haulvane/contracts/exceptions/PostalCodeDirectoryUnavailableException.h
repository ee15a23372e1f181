#pragma once

#include <string>
#include <utility>

#include "base/Exceptions.h"

namespace modules::haulvane {

// The install's postal-code directory is unavailable. The message is the install's.
class PostalCodeDirectoryUnavailableException final : public base::Exception {
 public:
  explicit PostalCodeDirectoryUnavailableException(std::string message)
      : base::Exception(std::move(message)) {}
  QX_EXCEPTION_NAMES(PostalCodeDirectoryUnavailableException,
                     "Tirsane.Haulvane.Application.PostalCodeDirectoryUnavailableException")
};

}  // namespace modules::haulvane
