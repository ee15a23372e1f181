/*
 * Chooses where captured faults are sent and trims each fault before it goes there. Resolve
 * returns the registered ingest or wraps a fault store as one, and Fit changes its own copy of the
 * fault and returns it.
 */
#include "modules/monitor/capture/FaultSink.h"

#include "base/Exceptions.h"
#include "base/Text.h"
#include "base/Utf16.h"
#include "modules/monitor/contracts/IFaultStore.h"

namespace modules::monitor {

// Adapts a store to the ingest interface and shares ownership of it, so the store lives as long as
// the adapter.
class FaultSink::StoreIngest final : public IFaultIngest {
 public:
  explicit StoreIngest(std::shared_ptr<IFaultStore> store) : store_(std::move(store)) {}
  base::Task<> IngestAsync(Fault fault, base::CancellationToken cancellation) override {
    return store_->WriteFaultAsync(std::move(fault), std::move(cancellation));
  }

 private:
  std::shared_ptr<IFaultStore> store_;
};

namespace {

// The two text limits count UTF-16 code units, not bytes, so a character outside the basic plane
// counts as two.
constexpr int MessageLimit = 4000;
constexpr int StackTraceLimit = 32000;
constexpr std::size_t ContextLimit = 50;

// The first `limit` UTF-16 code units, never half a surrogate pair.
void Cut(std::string& text, int limit) {
  if (base::Utf16Length(text) > limit) text = base::Utf16Substring(text, 0, limit);
}

void Name(std::string& text) {
  if (base::IsBlank(text)) text = "unknown";
}

}  // namespace

std::shared_ptr<IFaultIngest> FaultSink::Resolve(base::ServiceProvider& services) {
  // The ingest wins when both are registered.
  if (auto ingest = services.GetService<IFaultIngest>()) return ingest;
  if (auto store = services.GetService<IFaultStore>()) return std::make_shared<StoreIngest>(std::move(store));
  throw base::InvalidOperationException(
      "Monitor's fault capture needs IFaultIngest (AddMonitorClient, or AddMonitorServices beside a store) "
      "or an "
      "IFaultStore.");
}

Fault FaultSink::Fit(Fault fault) {
  Name(fault.Origin.App);
  Name(fault.Origin.Module);
  Cut(fault.Message, MessageLimit);
  if (fault.StackTrace) Cut(*fault.StackTrace, StackTraceLimit);
  // Of 60 entries the first 50 stay, in their order; a missing context stays missing.
  if (fault.Context && fault.Context->size() > ContextLimit)
    fault.Context = base::wire::MakeMap<std::optional<std::string>>(
        {fault.Context->begin(), fault.Context->begin() + static_cast<std::ptrdiff_t>(ContextLimit)});
  return fault;
}

}  // namespace modules::monitor
