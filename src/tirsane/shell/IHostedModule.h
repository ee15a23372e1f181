#pragma once

#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "tirsane/icons/IconGlyph.h"

namespace tirsane {

class ModuleShell;

// A business module as the host sees it: a rail row (key, label, glyph), a shell shown in the host's
// page area, and the loading of its data once the window is up.
class IHostedModule {
 public:
  virtual ~IHostedModule() = default;

  // Also the prefix of the module's settings keys.
  virtual std::string Key() const = 0;
  virtual std::string Label() const = 0;
  virtual IconGlyph Glyph() const = 0;
  virtual std::shared_ptr<ModuleShell> Shell() const = 0;
  // The host runs every module's load concurrently and records each failure against its module.
  virtual base::Task<> LoadAsync(base::CancellationToken cancellationToken) = 0;
};

}  // namespace tirsane
