#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/install/InstallConnection.h"

namespace host {

// The format of "install.json" and "installs.json": indented, member names matched exactly, unknown
// members ignored, missing ones left empty. Malformed text or a value of the wrong type is a
// JsonException.
class InstallFileJson {
 public:
  static std::string Write(const InstallConnection& connection);
  static std::string WriteList(const std::vector<InstallConnection>& connections);
  // Nothing for the literal null.
  static std::optional<InstallConnection> Read(std::string_view json);
  // Nothing for the literal null; null entries are skipped.
  static std::optional<std::vector<InstallConnection>> ReadList(std::string_view json);
};

}  // namespace host
