#pragma once

#include <exception>
#include <string>

namespace application {

// What a screen says of a failure: a relay fault's own sentence (an offline profile's reason, say), else
// the exception's message.
std::string FailureSentence(const std::exception_ptr& failure);

}  // namespace application
