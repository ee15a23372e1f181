/*
 * Runs the opener with the address and waits a limited time for its exit status. Failing to start
 * it and a non-zero status both surface as MsalException "browser_unavailable", each with its own
 * sentence.
 */
#include "host/signin/SystemBrowserLauncher.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "application/OpenerRefusal.h"
#include "base/ChildProcess.h"
#include "base/ErrorSentence.h"
#include "host/signin/MsalException.h"

namespace host {

namespace {

constexpr const char* CouldNotOpen = "Couldn't open your browser to sign in";

}  // namespace

void SystemBrowserLauncher::Open(const std::string& url) {
  // Messages show only the file name: "/usr/bin/xdg-open" appears as "xdg-open".
  const std::string name = std::filesystem::path(opener_).filename().string();
  std::optional<int> code;
  try {
    // The opener's chatter stays out of our terminal.
    base::ChildProcess opener({opener_, url});
    code = opener.WaitForExit(answerWithin_);
  } catch (const std::system_error& e) {
    throw MsalException("browser_unavailable",
                        std::string(CouldNotOpen) + " (" + name + ": " +
                            base::ErrorSentence::Reason(e.code()) +
                            "). Install xdg-utils and a web browser, then sign in again.");
  }
  // No status means the wait ended first, which passes like 0; a status of 3 throws.
  if (code && *code != 0)
    throw MsalException("browser_unavailable",
                        application::OpenerRefusal(CouldNotOpen, name, *code, "sign in again"));
}

}  // namespace host
