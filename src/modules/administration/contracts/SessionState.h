#pragma once

#include <optional>
#include <string>

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "modules/administration/contracts/AdminOrganisation.h"
#include "modules/administration/contracts/AdministrationEdition.h"
#include "modules/administration/contracts/PlatformReach.h"
#include "modules/administration/contracts/SessionMode.h"

namespace modules::administration {

// The outcome of opening the Administration session: what the module may show and why.
struct SessionState {
  QX_WIRE_RECORD(SessionState);
  QX_MEMBER(SessionMode, Mode) = SessionMode::NoEdition;
  // The reach that decided Mode.
  QX_MEMBER(PlatformReach, Reach) = PlatformReach::Answered;
  // Absent when the platform named none.
  QX_MEMBER(std::optional<AdministrationEdition>, Edition);
  // The platform address the session used; null when no platform is bound.
  QX_MEMBER(std::optional<std::string>, Address);
  // The signed-in user name as the platform reported it.
  QX_MEMBER(std::optional<std::string>, Account);
  // Local time at which the opening began.
  QX_MEMBER(base::DateTimeOffset, AttemptedAt);
  // The sentence of the answer that decided Mode; null when open.
  QX_MEMBER(std::optional<std::string>, Detail);
  QX_MEMBER(std::optional<AdminOrganisation>, Organisation);
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::SessionState);
