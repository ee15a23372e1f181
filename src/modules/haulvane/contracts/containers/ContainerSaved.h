#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/containers/Container.h"

namespace modules::haulvane {

// The result of saving a container or moving it to another status: the container as stored, or the
// install's refusal.
struct ContainerSaved {
  QX_WIRE_RECORD(ContainerSaved);
  QX_MEMBER(std::optional<haulvane::Container>, Container);
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Stored);

  // A stored container decides it, whatever the refusal holds.
  bool Stored() const { return Container.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ContainerSaved);
