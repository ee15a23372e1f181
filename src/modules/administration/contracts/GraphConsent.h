#pragma once

#include <optional>
#include <string>

#include "base/wire/Record.h"

namespace modules::administration {

// The platform's Microsoft Graph consent: whether the Graph fallback is on, whether consent was
// granted, the platform's explanation and where consent can be granted.
struct GraphConsent {
  QX_WIRE_RECORD(GraphConsent);
  QX_MEMBER(bool, Enabled) = false;
  QX_MEMBER(bool, Granted) = false;
  QX_MEMBER(std::optional<std::string>, Detail);
  QX_MEMBER(std::optional<std::string>, ConsentUrl);
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::GraphConsent);
