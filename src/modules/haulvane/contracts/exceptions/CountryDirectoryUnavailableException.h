#pragma once

#include <string>
#include <utility>

#include "base/Exceptions.h"

namespace modules::haulvane {

// The install's ISO country directory is unavailable. The message is the install's.
class CountryDirectoryUnavailableException final : public base::Exception {
 public:
  explicit CountryDirectoryUnavailableException(std::string message) : base::Exception(std::move(message)) {}
  QX_EXCEPTION_NAMES(CountryDirectoryUnavailableException,
                     "Tirsane.Haulvane.Application.CountryDirectoryUnavailableException")
};

}  // namespace modules::haulvane
