#include "tirsane/controls/Gauge.h"

void Gauge::SetLabel(int label) {
  label_ = label;
}
