/*
 * Stores a gauge's label and loads its value from a service.
 */
#include "tirsane/controls/Gauge.h"

void Gauge::SetLabel(int label) {
  label_ = label;
}

base::Task<> Gauge::LoadAsync() {
  CheckDrawThread();
  auto reading = service_->ReadAsync();
  value_ = co_await reading.ConfigureAwait(false);
}
