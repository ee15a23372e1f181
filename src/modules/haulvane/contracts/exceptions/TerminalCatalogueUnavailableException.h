#pragma once

#include <string>
#include <utility>

#include "base/Exceptions.h"

namespace modules::haulvane {

// The install's terminal catalogue is unavailable. The message is the install's.
class TerminalCatalogueUnavailableException final : public base::Exception {
 public:
  explicit TerminalCatalogueUnavailableException(std::string message) : base::Exception(std::move(message)) {}
  QX_EXCEPTION_NAMES(TerminalCatalogueUnavailableException,
                     "Tirsane.Haulvane.Application.TerminalCatalogueUnavailableException")
};

}  // namespace modules::haulvane
