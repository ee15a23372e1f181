#include "base/SynchronizationContext.h"

namespace base {
namespace {
thread_local std::shared_ptr<SynchronizationContext> tCurrent;
}

std::shared_ptr<SynchronizationContext> SynchronizationContext::Current() {
  return tCurrent;
}

void SynchronizationContext::SetSynchronizationContext(std::shared_ptr<SynchronizationContext> context) {
  tCurrent = std::move(context);
}

SynchronizationContextScope::SynchronizationContextScope(std::shared_ptr<SynchronizationContext> context)
    : previous_(SynchronizationContext::Current()) {
  SynchronizationContext::SetSynchronizationContext(std::move(context));
}

SynchronizationContextScope::~SynchronizationContextScope() {
  SynchronizationContext::SetSynchronizationContext(std::move(previous_));
}

}  // namespace base
