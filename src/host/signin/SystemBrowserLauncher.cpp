#include "host/signin/SystemBrowserLauncher.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "base/ChildProcess.h"
#include "host/signin/MsalException.h"

namespace host {

namespace {

constexpr const char* CouldNotOpen = "Couldn't open your browser to sign in";

// xdg-open's code for "no method available": the desktop knows no browser.
constexpr int NoBrowser = 3;

std::string Refusal(const std::string& opener, int code) {
  if (code == NoBrowser)
    return std::string(CouldNotOpen) + ": this computer has no web browser set up to open it (" + opener +
           " found none). Install a web browser or choose a default one, then sign in again.";
  return std::string(CouldNotOpen) + " (" + opener + " ended with " +
         (code < 0 ? std::string("a signal") : "code " + std::to_string(code)) +
         "). Check that a default web browser is set, then sign in again.";
}

}  // namespace

void SystemBrowserLauncher::Open(const std::string& url) {
  const std::string name = std::filesystem::path(opener_).filename().string();
  std::optional<int> code;
  try {
    // The opener's chatter stays out of our terminal.
    base::ChildProcess opener({opener_, url});
    code = opener.WaitForExit(answerWithin_);
  } catch (const std::system_error& e) {
    throw MsalException("browser_unavailable",
                        std::string(CouldNotOpen) + " (" + name + ": " +
                            std::generic_category().message(e.code().value()) +
                            "). Install xdg-utils and a web browser, then sign in again.");
  }
  if (code && *code != 0) throw MsalException("browser_unavailable", Refusal(name, *code));
}

}  // namespace host
