#pragma once

#include <exception>
#include <string>
#include <system_error>

namespace base {

// What a failure that reaches the person (a line on standard error, a failed screen's line) says: the
// program's own sentence, never an exception's type name or a library's wording. The application's
// exceptions carry their sentence; what the standard library throws (out of memory, a file that is a
// folder, a missing temporary folder) is said in the program's words, with the system's reason.
class ErrorSentence {
 public:
  static std::string Of(const std::exception_ptr& failure);
  // "<lead>: <the failure's sentence>", or "<lead>." when there is no failure to tell: a failure that
  // ends a sentence of the caller's ("The chats could not be counted").
  static std::string Of(const std::string& lead, const std::exception_ptr& failure);

  // The system's reason, lower-cased to end a sentence: "No such file or directory" → "no such file or
  // directory". A reason that opens with a word in capitals keeps it. The one rule for every sentence
  // that carries the system's reason.
  static std::string Reason(const std::error_code& error);
  // Of an errno value.
  static std::string Reason(int error);
};

}  // namespace base
