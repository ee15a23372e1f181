#include "modules/chat/screens/XdgOpenLauncher.h"

#include <system_error>

#include "base/ChildProcess.h"
#include "base/Exceptions.h"

namespace modules::chat {

void XdgOpenLauncher::Open(const std::string& target) {
  try {
    // The opener returns at once and is reaped in the background; what it opens outlives it.
    base::ChildProcess opener({opener_, target});
  } catch (const std::system_error& e) {
    throw base::InvalidOperationException("The desktop's opener '" + opener_ + "' could not be started (" +
                                          std::generic_category().message(e.code().value()) +
                                          "). Install xdg-utils, or open it yourself.");
  }
}

}  // namespace modules::chat
