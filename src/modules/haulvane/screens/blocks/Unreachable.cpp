/*
 * Chooses the text to show by the error's runtime type, so callers can pass whatever exception
 * they caught.
 */
#include "modules/haulvane/screens/blocks/Unreachable.h"

#include "application/relay/RelayException.h"

namespace modules::haulvane {

std::string Unreachable::Sentence(const std::exception& error) {
  if (const auto* relayed = dynamic_cast<const application::RelayException*>(&error))
    return relayed->Fault().Message;
  return error.what();
}

}  // namespace modules::haulvane
