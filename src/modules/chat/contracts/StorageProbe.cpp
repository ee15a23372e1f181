/*
 * Answers every probe with the same unconnected result, contacting nothing and ignoring
 * cancellation.
 */
#include "modules/chat/contracts/StorageProbe.h"

namespace modules::chat {

base::Task<StorageProbeResult> NoStorageProbe::ProbeAsync(base::CancellationToken) {
  co_return StorageProbeResult{false, "this app has no storage probe"};
}

}  // namespace modules::chat
