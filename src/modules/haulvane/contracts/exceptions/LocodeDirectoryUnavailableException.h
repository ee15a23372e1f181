#pragma once

#include <string>
#include <utility>

#include "base/Exceptions.h"

namespace modules::haulvane {

// The install's UN/LOCODE directory is unavailable. The message is the install's.
class LocodeDirectoryUnavailableException final : public base::Exception {
 public:
  explicit LocodeDirectoryUnavailableException(std::string message) : base::Exception(std::move(message)) {}
  QX_EXCEPTION_NAMES(LocodeDirectoryUnavailableException,
                     "Tirsane.Haulvane.Application.LocodeDirectoryUnavailableException")
};

}  // namespace modules::haulvane
