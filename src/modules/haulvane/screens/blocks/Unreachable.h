#pragma once

#include <exception>
#include <string>

namespace modules::haulvane {

// The sentence a page shows for a failed port call.
class Unreachable {
 public:
  // A relay failure's own sentence, without the "code: " its message leads with; otherwise the
  // exception's message.
  static std::string Sentence(const std::exception& error);
};

}  // namespace modules::haulvane
