#pragma once

#include <string>

namespace host {

// Opens an address in the user's browser.
class IBrowserLauncher {
 public:
  virtual ~IBrowserLauncher() = default;
  // Throws when no browser could be started.
  virtual void Open(const std::string& url) = 0;
};

}  // namespace host
