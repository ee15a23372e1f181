/*
 * Turns one model listing into a verdict: it picks the key, starts the stopwatch and the time
 * limit, awaits the probe and then words the outcome. The result leaves the try block in three
 * locals, from which the final line is built.
 */
#include "modules/chat/services/ConnectionProbeService.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/Text.h"

namespace modules::chat {

ConnectionProbeService::ConnectionProbeService(std::shared_ptr<IModelProbe> probe,
                                               std::shared_ptr<IApiKeyStore> keys, Stopwatch stopwatch,
                                               std::chrono::milliseconds limit)
    : probe_(std::move(probe)), keys_(std::move(keys)), stopwatch_(std::move(stopwatch)), limit_(limit) {
  // Only the probe is required; the other two get defaults, so TestAsync uses them without
  // checking.
  if (!probe_) throw base::ArgumentNullException("probe");
  if (!keys_) keys_ = std::make_shared<NoApiKeys>();
  if (!stopwatch_) stopwatch_ = [] { return std::chrono::steady_clock::now().time_since_epoch(); };
}

base::Task<ConnectionProbeResult> ConnectionProbeService::TestAsync(ProviderAccount account,
                                                                    std::optional<std::string> typedKey,
                                                                    base::CancellationToken cancellation) {
  std::optional<std::string> key =
      typedKey && !typedKey->empty() ? std::move(typedKey) : keys_->Read(TextOf(account.Id));
  // Started after the key lookup, so reading a kept key does not count towards the milliseconds
  // shown.
  const std::chrono::nanoseconds start = stopwatch_();
  // The linked token fires on the caller's cancellation or on the limit, whichever comes first.
  const std::unique_ptr<base::CancellationTokenSource> limited =
      base::CancellationTokenSource::CreateLinkedTokenSource({cancellation});
  limited->CancelAfter(limit_);
  account.BaseUrl = base::Trim(TextOf(account.BaseUrl));

  bool failed = false;
  std::string failure;
  ModelNames models;
  try {
    base::Task<ModelNames> listing = probe_->ListModelsAsync(account, key, limited->Token());
    models = co_await std::move(listing);
  } catch (const base::OperationCanceledException& e) {
    // Both kinds of cancellation arrive as the same exception. If the caller's own token is set,
    // it passes on; otherwise it becomes an unreachable verdict.
    if (cancellation.IsCancellationRequested()) throw;
    failed = true;
    failure = e.Message();
  } catch (const std::exception& e) {
    failed = true;
    failure = e.what();
  }
  if (failed) co_return ConnectionProbeResult{false, {}, "\u00D7 unreachable \u00B7 " + failure};
  // The cast drops fractions: 340.9 ms is shown as 340 ms.
  const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(stopwatch_() - start).count();
  const std::string line = "\u25CF reachable \u00B7 " + std::to_string(elapsed) + " ms \u00B7 " +
                           std::to_string(models.size()) + (models.size() == 1 ? " model" : " models") +
                           " \u00B7 capabilities probed below";
  co_return ConnectionProbeResult{true, std::move(models), line};
}

}  // namespace modules::chat
