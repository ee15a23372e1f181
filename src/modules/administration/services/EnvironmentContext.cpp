/*
 * Tracks which of the offered environments is current. Offer and Choose both find their candidate
 * by identifier in the offered list, and changes of identifier go through SetCurrent, which raises
 * Changed. The memory is read only when nothing is current and written only by Choose.
 */
#include "modules/administration/services/EnvironmentContext.h"

#include <utility>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "modules/administration/services/EnvironmentsService.h"

namespace modules::administration {

EnvironmentContext::EnvironmentContext(std::shared_ptr<IEnvironmentMemory> memory)
    : memory_(std::move(memory)) {
  base::ThrowIfNull(memory_, "memory");
}

void EnvironmentContext::Offer(const std::optional<AdminEnvironments>& environments) {
  if (!environments) throw base::ArgumentNullException("environments");
  offered_ = *environments;
  if (current_) {
    const AdminEnvironment* same = Find(current_->Id);
    // Still offered: take the fresh name, type and address without announcing anything.
    if (same)
      current_ = *same;
    else
      SetCurrent(nullptr);
    // Returns even when the current one was just cleared; the remembered identifier is tried at
    // the next offer, not in this one.
    return;
  }
  const std::optional<std::string> remembered = memory_->Recall();
  if (!remembered) return;
  // A remembered environment that is not in the list is ignored and the memory is left as it is,
  // so a later list can still restore it.
  if (const AdminEnvironment* environment = Find(remembered)) SetCurrent(environment);
}

bool EnvironmentContext::Choose(const std::string& id) {
  const AdminEnvironment* environment = Find(id);
  if (!environment) return false;
  // Copied first: remembering may reach code that offers again.
  const AdminEnvironment chosen = *environment;
  try {
    memory_->Remember(id);
    unremembered_.reset();
  } catch (const base::Exception&) {
    unremembered_ = base::ErrorSentence::Of("This window works in " + chosen.Name.value_or(id) +
                                                ", but the choice couldn't be kept for the next start",
                                            std::current_exception());
  }
  // Choosing the current environment again rewrites the memory but raises no event, since the
  // identifier is unchanged.
  SetCurrent(&chosen);
  return true;
}

std::string EnvironmentContext::Label(const AdminEnvironment& environment) {
  return environment.Name.value_or("") + " · " + EnvironmentsService::Label(environment.Type);
}

// The pointer leads into offered_ and is valid only until the next Offer replaces the list.
const AdminEnvironment* EnvironmentContext::Find(const std::optional<std::string>& id) const {
  for (const AdminEnvironment& environment : offered_)
    if (environment.Id == id) return &environment;
  return nullptr;
}

void EnvironmentContext::SetCurrent(const AdminEnvironment* environment) {
  // Environments are told apart by identifier alone; no environment has no identifier.
  const std::optional<std::string> id = environment ? environment->Id : std::nullopt;
  const std::optional<std::string> currentId = current_ ? current_->Id : std::nullopt;
  if (id == currentId) return;
  // Assigned before the event, so a handler that reads Current sees the new value.
  current_ = environment ? std::optional<AdminEnvironment>(*environment) : std::nullopt;
  Changed.Invoke(current_);
}

}  // namespace modules::administration
