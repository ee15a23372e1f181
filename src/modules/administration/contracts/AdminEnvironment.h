#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/wire/Record.h"
#include "modules/administration/contracts/EnvironmentType.h"

namespace modules::administration {

// One environment of the install as the platform lists it. Environments are matched by Id, ordinally.
struct AdminEnvironment {
  QX_WIRE_RECORD(AdminEnvironment);
  QX_MEMBER(std::optional<std::string>, Id);
  QX_MEMBER(std::optional<std::string>, Name);
  QX_MEMBER(EnvironmentType, Type) = EnvironmentType::Dev;
  QX_MEMBER(base::DateTime, CreatedAt);
  // The platform's data tier text, carried as it is.
  QX_MEMBER(std::optional<std::string>, DataTier);
  QX_MEMBER(std::optional<std::string>, Url);
  QX_MEMBER(bool, UrlIsDefault) = false;
  QX_MEMBER(std::optional<std::string>, UrlReason);
};

using AdminEnvironments = std::vector<AdminEnvironment>;

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::AdminEnvironment);
