/*
 * Answers requests for an organisation or contact editor with a failed task when the host has
 * none. Both requests ignore the id and the cancellation token and share one helper, so
 * PartyEditorHost receives the same exception from either and hands its message to the list's
 * note.
 */
#include "modules/haulvane/screens/hosting/IPartyEditors.h"

#include <exception>
#include <utility>

namespace modules::haulvane {

namespace {

// The exception travels inside the returned task, so a caller meets it when awaiting, not at the
// call itself.
base::Task<std::shared_ptr<IPartyEditor>> NoEditorsComposed() {
  return base::FromException<std::shared_ptr<IPartyEditor>>(
      std::make_exception_ptr(PartyEditorsUnavailableException()));
}

}  // namespace

PartyEditorsUnavailableException::PartyEditorsUnavailableException() : base::Exception(Sentence()) {}

const std::string& PartyEditorsUnavailableException::Sentence() {
  static const std::string sentence =
      "Governed by Tirsane Accounting \u2014 its editors are not composed in this host.";
  return sentence;
}

const std::shared_ptr<NoPartyEditors>& NoPartyEditors::Instance() {
  static const std::shared_ptr<NoPartyEditors> instance = std::make_shared<NoPartyEditors>();
  return instance;
}

base::Task<std::shared_ptr<IPartyEditor>> NoPartyEditors::OrganizationAsync(std::optional<std::string>,
                                                                            base::CancellationToken) {
  return NoEditorsComposed();
}

base::Task<std::shared_ptr<IPartyEditor>> NoPartyEditors::ContactAsync(std::optional<std::string>,
                                                                       base::CancellationToken) {
  return NoEditorsComposed();
}

}  // namespace modules::haulvane
