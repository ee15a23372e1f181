/*
 * Wraps a getter and a setter in shared pointers, so copies of a ProcessVariables share them and
 * compare equal.
 */
#include "host/launch/ProcessVariables.h"

#include "base/Environment.h"

namespace host {

const ProcessVariables& ProcessVariables::Process() {
  static const ProcessVariables process =
      From([](std::string_view name) { return base::Environment::GetEnvironmentVariable(name); },
           [](std::string_view name, const std::optional<std::string>& value) {
             base::Environment::SetEnvironmentVariable(name, value);
           });
  return process;
}

ProcessVariables ProcessVariables::From(Getter get, Setter set) {
  // Each call makes new function objects, so two results never compare equal, even from the same
  // pair.
  return {std::make_shared<const Getter>(std::move(get)), std::make_shared<const Setter>(std::move(set))};
}

}  // namespace host
