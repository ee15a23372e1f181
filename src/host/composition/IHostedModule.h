#pragma once

#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace host {

// A module as the host composes, lists and loads it. Every business module and the Home module
// implement it; the host shell reads the rest of a module (its glyph and shell) from the toolkit.
class IHostedModule {
 public:
  virtual ~IHostedModule() = default;
  // The module key: unique among the hosted modules, compared ordinally.
  virtual std::string Key() const = 0;
  virtual std::string Label() const = 0;
  // Starts reading what the module shows; may continue on other threads.
  virtual base::Task<> LoadAsync(base::CancellationToken cancellation) = 0;
};

}  // namespace host
