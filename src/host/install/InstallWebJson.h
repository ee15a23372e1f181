#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/install/InstallConnection.h"

namespace host {

// Reads the install document and the company directory's answer: member names match without regard
// to case, unknown members are ignored, missing ones stay absent. A value of the wrong JSON type is a
// JsonException, as malformed text is.
class InstallWebJson {
 public:
  // The literal null is a document with every member absent.
  static InstallConnection::Document ReadDocument(std::string_view json);
  // The literal null is an empty list; a missing member is absent (nullopt).
  struct CompanyEntry {
    std::optional<std::string> Name;
    std::optional<std::string> Host;

    static const base::wire::RecordType<CompanyEntry>& Wire();
  };
  static std::vector<CompanyEntry> ReadCompanies(std::string_view json);
};

}  // namespace host
