#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/composition/ModuleComposition.h"

namespace host {

// Which roles an edition admits: the start flow lets only administrators into the admin edition.
enum class HaulvaneEdition { User, Admin };

// One application edition: its window title, its profile folder inside ".tirsane", and the module
// compositions it puts into the host, in order.
struct HaulvaneAppManifest {
  // The window title and the application name fault capture reports.
  std::string Title;
  std::string ProfileDirectory;
  // The hosted modules, composed in this order.
  std::vector<ModuleComposition> Modules;
  // Compositions that register a module's clients without a hosted module of their own.
  std::optional<std::vector<ModuleComposition>> Headless;
  // The host decides by this value, never by which manifest object it was handed.
  HaulvaneEdition Edition = HaulvaneEdition::User;

  // Headless, or empty when there is none.
  const std::vector<ModuleComposition>& HeadlessModules() const;

  // Refuses (ArgumentException) a blank title, a profile directory that is no folder name, a key
  // composed twice and a key of the host's own. Raised before any module registers anything.
  void Validate() const;

  bool operator==(const HaulvaneAppManifest&) const = default;
  std::string ToString() const;
};

}  // namespace host
