/*
 * Turns the type name carried by a relay fault into the C++ exception that a port declares for it.
 * Map walks the caller's list, compares the fault's type with FullNameOf for each candidate and
 * builds the first match through Made. The Declared method of each client class built with
 * QX_HAULVANE_RELAY_CLIENT_BODIES is the route into Map.
 */
#include "modules/haulvane/contracts/relay/HaulvaneDeclaredFaults.h"

#include <string_view>

#include "modules/haulvane/contracts/exceptions/AccountingNotComposedException.h"
#include "modules/haulvane/contracts/exceptions/CountryDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/exceptions/LocodeDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/exceptions/PostalCodeDirectoryUnavailableException.h"
#include "modules/haulvane/contracts/exceptions/TerminalCatalogueUnavailableException.h"

namespace modules::haulvane {
namespace {

// Map compares these names whole, so one altered character here turns a declared fault into "none"
// without a compile error.
std::string_view FullNameOf(DeclaredFault fault) {
  switch (fault) {
    case DeclaredFault::AccountingNotComposed:
      return "Tirsane.Haulvane.Application.AccountingNotComposedException";
    case DeclaredFault::CountryDirectoryUnavailable:
      return "Tirsane.Haulvane.Application.CountryDirectoryUnavailableException";
    case DeclaredFault::LocodeDirectoryUnavailable:
      return "Tirsane.Haulvane.Application.LocodeDirectoryUnavailableException";
    case DeclaredFault::PostalCodeDirectoryUnavailable:
      return "Tirsane.Haulvane.Application.PostalCodeDirectoryUnavailableException";
    case DeclaredFault::TerminalCatalogueUnavailable:
      return "Tirsane.Haulvane.Application.TerminalCatalogueUnavailableException";
  }
  // Reached only with a value outside the enumerators.
  return {};
}

// Each case names its concrete class, because make_exception_ptr stores the static type of its
// argument and handlers catch by that type.
std::exception_ptr Made(DeclaredFault fault, const std::string& message) {
  switch (fault) {
    case DeclaredFault::AccountingNotComposed:
      return std::make_exception_ptr(AccountingNotComposedException(message));
    case DeclaredFault::CountryDirectoryUnavailable:
      return std::make_exception_ptr(CountryDirectoryUnavailableException(message));
    case DeclaredFault::LocodeDirectoryUnavailable:
      return std::make_exception_ptr(LocodeDirectoryUnavailableException(message));
    case DeclaredFault::PostalCodeDirectoryUnavailable:
      return std::make_exception_ptr(PostalCodeDirectoryUnavailableException(message));
    case DeclaredFault::TerminalCatalogueUnavailable:
      return std::make_exception_ptr(TerminalCatalogueUnavailableException(message));
  }
  return nullptr;
}

}  // namespace

std::exception_ptr HaulvaneDeclaredFaults::Map(const application::RelayFault& fault,
                                               std::initializer_list<DeclaredFault> declared) {
  // Type must be tested before the loop dereferences it.
  if (!fault.Type) return nullptr;
  // An empty list, as for LaneQueries, skips the loop and ends in nullptr.
  for (DeclaredFault candidate : declared)
    if (*fault.Type == FullNameOf(candidate)) return Made(candidate, fault.Message);
  return nullptr;
}

}  // namespace modules::haulvane
