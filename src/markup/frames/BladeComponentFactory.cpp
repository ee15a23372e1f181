/*
 * Keeps builder functions under component names and runs the matching one to make a section's
 * element. Register fills the map, and Create looks the name up and passes record and section on.
 */
#include "markup/frames/BladeComponentFactory.h"

#include "base/Exceptions.h"
#include "base/Text.h"

namespace markup {

BladeComponentFactory& BladeComponentFactory::Register(std::string_view component, Builder build) {
  if (base::IsBlank(component)) throw base::ArgumentException("A component name is required.", "component");
  if (!build) throw base::ArgumentNullException("build");
  // Blank names and empty functions were refused above, so Create can call whatever it finds
  // without testing it.
  builders_.insert_or_assign(std::string(component), std::move(build));
  return *this;
}

bool BladeComponentFactory::IsRegistered(std::string_view component) const {
  // The map's transparent std::less<> lets a string_view be looked up without building a string.
  return builders_.find(component) != builders_.end();
}

std::shared_ptr<tirsane::UiElement> BladeComponentFactory::Create(std::string_view component,
                                                                  const tirsane::Item& record,
                                                                  const MainViewSection& section) const {
  auto found = builders_.find(component);
  if (found == builders_.end())
    throw base::InvalidOperationException("No blade component '" + std::string(component) +
                                          "' is registered.");
  return found->second(record, section);
}

}  // namespace markup
