#pragma once

#include <exception>
#include <initializer_list>

#include "application/relay/RelayRecords.h"

namespace modules::haulvane {

// The exceptions haulage ports declare for "refused" faults.
enum class DeclaredFault {
  AccountingNotComposed,
  CountryDirectoryUnavailable,
  LocodeDirectoryUnavailable,
  PostalCodeDirectoryUnavailable,
  TerminalCatalogueUnavailable,
};

class HaulvaneDeclaredFaults {
 public:
  // The first of `declared` whose full type name is exactly the fault's type (letter case counts),
  // made with the fault's message; none otherwise. Never throws.
  static std::exception_ptr Map(const application::RelayFault& fault,
                                std::initializer_list<DeclaredFault> declared);
};

}  // namespace modules::haulvane
