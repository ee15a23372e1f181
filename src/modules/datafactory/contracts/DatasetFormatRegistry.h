#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "modules/datafactory/contracts/DatasetFormat.h"

namespace modules::datafactory {

// The dataset formats, found by name (id or label) and by extension without regard to letter case.
// Built once and read-only afterwards; a name or extension claimed by two formats refuses the build.
class DatasetFormatRegistry {
 public:
  // JSON, XML, CSV, Parquet and X12.
  static const std::vector<DatasetFormat>& BuiltIn();

  DatasetFormatRegistry() : DatasetFormatRegistry(BuiltIn()) {}
  // ArgumentException on "formats" for a clash: "\"csv\" names both CSV and csv." or ".csv means both
  // CSV and Comma text.".
  explicit DatasetFormatRegistry(std::span<const DatasetFormat> formats);

  const std::vector<DatasetFormat>& Formats() const { return formats_; }
  const DatasetFormat* ByName(std::string_view name) const;
  const DatasetFormat* ByExtension(std::string_view extension) const;
  std::size_t NameCount() const { return byName_.size(); }
  std::size_t ExtensionCount() const { return byExtension_.size(); }

 private:
  std::vector<DatasetFormat> formats_;
  // Upper-cased keys to positions in formats_.
  std::unordered_map<std::string, std::size_t> byName_;
  std::unordered_map<std::string, std::size_t> byExtension_;
};

}  // namespace modules::datafactory
