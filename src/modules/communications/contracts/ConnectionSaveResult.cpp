/*
 * Turns the blocking errors into one footer sentence. A null or empty list returns none before
 * front() is reached; one error reads "1 field needs", two read "2 fields need", and only the
 * first error's message is quoted.
 */
#include "modules/communications/contracts/ConnectionSaveResult.h"

namespace modules::communications {

std::optional<std::string> ConnectionSaveResult::Footer() const {
  if (!Errors || Errors->empty()) return std::nullopt;
  const std::size_t count = Errors->size();
  return std::to_string(count) + (count == 1 ? " field needs" : " fields need") +
         " fixing before Save \u2014 " + Errors->front().Message;
}

}  // namespace modules::communications
