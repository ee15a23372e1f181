/*
 * Guards the saving of triggers and puts into words what fires them. Saving runs the trigger rules
 * first and reaches the commands port only when they raise no refusal. The description is worked
 * out from the trigger's kind and recurrence, and for change-feed triggers also from the ids in
 * the dataset catalogue, which is the only use of that port. The remaining operations hand back
 * the port's own task unchanged.
 */
#include "modules/datafactory/services/TriggerService.h"

#include <vector>

#include "base/Exceptions.h"
#include "modules/datafactory/contracts/BlobLocation.h"
#include "modules/datafactory/contracts/PartnerLocation.h"
#include "modules/datafactory/contracts/TriggerRules.h"
#include "modules/datafactory/contracts/TriggerSchedule.h"
#include "modules/datafactory/services/ListItems.h"

namespace modules::datafactory {

namespace {

// Begins with a comma because it is joined straight onto the name of the place or dataset being
// watched.
constexpr const char* WithinATick = ", within one scheduler tick.";

// Turns a parsed location into its sentence, or gives the parser's refusal as the answer. The
// refusal is read without a check, so a parse that yields no value must carry one.
template <class Location>
std::string Describe(const Refusable<Location>& parsed, const char* opening) {
  return parsed.Value ? opening + parsed.Value->ToString() + WithinATick : *parsed.Refusal;
}

}  // namespace

TriggerService::TriggerService(std::shared_ptr<ITriggerStoreReads> store,
                               std::shared_ptr<ITriggerCommands> commands,
                               std::shared_ptr<IDatasetStoreReads> datasets)
    : store_(std::move(store)), commands_(std::move(commands)), datasets_(std::move(datasets)) {}

base::Task<std::optional<std::string>> TriggerService::WatchesAsync(std::optional<TriggerSummary> trigger,
                                                                    base::CancellationToken cancellation) {
  if (!trigger) throw base::ArgumentNullException("trigger");
  // Blob and file triggers are described from their recurrence alone. A change feed leaves the
  // switch because it needs the catalogue, and the other kinds have nothing to watch.
  switch (trigger->Kind) {
    case TriggerKind::BlobCreated:
      co_return Describe(BlobLocation::Parse(trigger->Recurrence), "Fires when a blob is created in ");
    case TriggerKind::FileArrived:
      co_return Describe(PartnerLocation::Parse(trigger->Recurrence), "Fires when a file arrives in ");
    case TriggerKind::ChangeFeed:
      break;
    default:
      co_return std::nullopt;
  }
  // A missing catalogue is answered with a sentence, not an exception, and this must come before
  // the port is used below.
  if (!datasets_) co_return "No dataset catalogue is composed here, so this trigger watches nothing.";
  auto listing = datasets_->ListAsync(std::move(cancellation));
  const base::wire::List<DatasetSummary> catalogue = co_await listing;
  std::vector<std::string> ids;
  // Only the ids go to the schedule parser, which decides from them and the recurrence which
  // dataset is watched.
  for (const DatasetSummary& dataset : ItemsOf(catalogue)) ids.push_back(dataset.Id);
  const Refusable<std::string> watched =
      TriggerSchedule::Watch(trigger->Recurrence, base::wire::MakeList(std::move(ids)));
  if (watched.Value) co_return "Fires on each write to " + *watched.Value + WithinATick;
  // With no watched dataset, the reason becomes the answer, just as Describe does for the other
  // two event kinds.
  co_return watched.Refusal;
}

base::Task<std::optional<TriggerSummary>> TriggerService::SaveAsync(TriggerSummary trigger,
                                                                    base::CancellationToken cancellation) {
  // The rules must run before the trigger is moved into the command below. The refusal's text
  // becomes the exception's message.
  if (std::optional<std::string> refusal = TriggerRules::Refuse(trigger))
    throw base::InvalidOperationException(std::move(*refusal));
  auto saving = commands_->SaveAsync(std::move(trigger), std::move(cancellation));
  std::optional<TriggerSummary> saved = co_await saving;
  co_return saved;
}

// Not a coroutine: the store's task goes to the caller as it is, so its result and failures arrive
// unaltered.
base::Task<base::wire::List<TriggerSummary>> TriggerService::ListAsync(base::CancellationToken cancellation) {
  return store_->ListAsync(std::move(cancellation));
}

base::Task<std::optional<TriggerDetail>> TriggerService::DetailAsync(std::optional<std::string> id,
                                                                     base::CancellationToken cancellation) {
  return store_->DetailAsync(std::move(id), std::move(cancellation));
}

// The trigger rules are not consulted here or in DeleteAsync; they apply to what SaveAsync sends.
base::Task<> TriggerService::SetEnabledAsync(std::optional<std::string> triggerId, bool enabled,
                                             base::CancellationToken cancellation) {
  return commands_->SetEnabledAsync(std::move(triggerId), enabled, std::move(cancellation));
}

base::Task<> TriggerService::DeleteAsync(std::optional<std::string> triggerId,
                                         base::CancellationToken cancellation) {
  return commands_->DeleteAsync(std::move(triggerId), std::move(cancellation));
}

}  // namespace modules::datafactory
