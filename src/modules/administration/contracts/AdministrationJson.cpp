/*
 * Builds the JSON context for the platform admin bodies on the first call to Default and returns
 * the same object afterwards. Its types are declared in three groups: records, collections, then
 * the plain values their members use.
 */
#include "modules/administration/contracts/AdministrationJson.h"

#include <cstdint>
#include <optional>

#include "base/wire/Kinds.h"
#include "modules/administration/contracts/AccessBody.h"
#include "modules/administration/contracts/AccessView.h"
#include "modules/administration/contracts/AddressView.h"
#include "modules/administration/contracts/CompanyBody.h"
#include "modules/administration/contracts/CompanyRefusal.h"
#include "modules/administration/contracts/CompanyView.h"
#include "modules/administration/contracts/InstallUserView.h"

namespace modules::administration {

const base::wire::Context& AdministrationJson::Default() {
  static const base::wire::Context& context = []() -> const base::wire::Context& {
    // Both statics are initialised once, even under concurrent first calls, so every caller
    // receives the context with its declarations finished.
    static base::wire::Context built("AdministrationJson", {.Naming = base::wire::NamingPolicy::CamelCase,
                                                            .CaseInsensitive = true,
                                                            .NumbersFromStrings = true,
                                                            .WriteNulls = true});
    built.Declare<AccessBody, AccessView, AddressView, CompanyBody, CompanyRefusal, CompanyView,
                  InstallUserView>();
    built.Declare<FlatStringMap, InstallUserList, TextList>();
    // With NumbersFromStrings, a FiscalYearStartMonth sent as "7" reads as 7; a null leaves the
    // optional empty.
    built.Declare<bool, base::DateTimeOffset, OptionalInstant, std::int32_t, std::optional<std::int32_t>,
                  NullableText>();
    return built;
  }();
  return context;
}

}  // namespace modules::administration
