/*
 * Appends the reason and the next step to a copy of the lead, choosing the reason by exit code.
 */
#include "application/OpenerRefusal.h"

namespace application {

namespace {

// xdg-open's code for "no method available": the desktop knows no browser.
constexpr int NoBrowser = 3;

}  // namespace

std::string OpenerRefusal(std::string_view lead, std::string_view opener, int code, std::string_view retry) {
  std::string text(lead);
  if (code == NoBrowser) {
    text += ": this computer has no web browser set up to open it (";
    text += opener;
    text += " found none). Install a web browser or choose a default one, then ";
  } else {
    text += " (";
    text += opener;
    // A negative code is worded as a signal: -1 gives "ended with a signal", 4 gives "ended with
    // code 4".
    text += " ended with " + (code < 0 ? std::string("a signal") : "code " + std::to_string(code)) +
            "). Check that a default web browser is set, then ";
  }
  // The full stop is added here, so `retry` comes without one.
  text += retry;
  text += '.';
  return text;
}

}  // namespace application
