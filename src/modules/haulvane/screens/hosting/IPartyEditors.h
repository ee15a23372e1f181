#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Exceptions.h"
#include "base/Task.h"

namespace tirsane {
class UiElement;
}

namespace modules::haulvane {

// One open organisation or contact editor, as the haulage shell holds it: the page to show in place of
// the list, the initial work to start once it is shown, and what it reports. Its events run on the frame
// thread: any number of Working, then Saved (the stored record's id) and Closed, or Closed alone.
class IPartyEditor {
 public:
  virtual ~IPartyEditor() = default;

  virtual std::shared_ptr<tirsane::UiElement> Page() const = 0;
  // Starts the editor's initial load, when it has one, and reports that task through Working.
  virtual void Start() = 0;

  base::Event<base::Task<>> Working;
  base::Event<std::string> Saved;
  base::Event<> Closed;
};

// How the haulage pages open the editors of the parties they list, which belong to another module. No
// id asks for a new record.
class IPartyEditors {
 public:
  virtual ~IPartyEditors() = default;

  virtual base::Task<std::shared_ptr<IPartyEditor>> OrganizationAsync(
      std::optional<std::string> id, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<std::shared_ptr<IPartyEditor>> ContactAsync(std::optional<std::string> id,
                                                                 base::CancellationToken cancellation = {}) = 0;
};

// What opening a party editor fails with when no editors are composed in this host.
class PartyEditorsUnavailableException : public base::Exception {
 public:
  PartyEditorsUnavailableException();
  static const std::string& Sentence();
};

// The stand-in when the parties' own editors are not part of the host: every request fails at once with
// PartyEditorsUnavailableException.
class NoPartyEditors final : public IPartyEditors {
 public:
  static const std::shared_ptr<NoPartyEditors>& Instance();

  base::Task<std::shared_ptr<IPartyEditor>> OrganizationAsync(std::optional<std::string> id,
                                                              base::CancellationToken cancellation = {}) override;
  base::Task<std::shared_ptr<IPartyEditor>> ContactAsync(std::optional<std::string> id,
                                                         base::CancellationToken cancellation = {}) override;
};

}  // namespace modules::haulvane
