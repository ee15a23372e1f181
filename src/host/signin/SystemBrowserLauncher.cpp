#include "host/signin/SystemBrowserLauncher.h"

#include <system_error>

#include "base/ChildProcess.h"
#include "host/signin/MsalException.h"

namespace host {

void SystemBrowserLauncher::Open(const std::string& url) {
  try {
    // The opener's chatter stays out of our terminal; the browser outlives the opener, which is reaped
    // in the background.
    base::ChildProcess opener({opener_, url});
  } catch (const std::system_error& e) {
    throw MsalException("browser_unavailable", "Couldn't open your browser to sign in (" + opener_ + ": " +
                                                   std::generic_category().message(e.code().value()) + ").");
  }
}

}  // namespace host
