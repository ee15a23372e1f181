#pragma once

#include <string>
#include <string_view>

namespace application {

// The sentence for a desktop opener ("xdg-open") that ended with `code` (-1: a signal) instead of 0:
// `lead`, why (3 is its "no method available": no browser set up), what to do, then `retry`
// ("sign in again"). Sign-in and chat links say the same of the same exit.
std::string OpenerRefusal(std::string_view lead, std::string_view opener, int code, std::string_view retry);

}  // namespace application
