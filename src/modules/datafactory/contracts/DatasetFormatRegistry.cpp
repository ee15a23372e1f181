/*
 * Indexes dataset formats by name and by extension so that either finds its format whatever the
 * letter case. The constructor copies each format into a vector and records its position in two
 * maps under upper-cased keys. Both lookups go through Find, which upper-cases the key in the same
 * way.
 */
#include "modules/datafactory/contracts/DatasetFormatRegistry.h"

#include "base/Exceptions.h"
#include "base/Text.h"

namespace modules::datafactory {

namespace {

DatasetFormat Make(std::string id, std::string label, std::vector<std::string> extensions,
                   std::string mediaType) {
  return {.Id = std::move(id),
          .Label = std::move(label),
          .Extensions = base::wire::MakeList(std::move(extensions)),
          .MediaType = std::move(mediaType)};
}

// Returns a pointer into the given vector, so it is valid only as long as that vector is, or null
// for an unknown key.
const DatasetFormat* Find(const std::unordered_map<std::string, std::size_t>& map,
                          const std::vector<DatasetFormat>& formats, std::string_view key) {
  const auto it = map.find(base::ToUpperInvariant(key));
  return it == map.end() ? nullptr : &formats[it->second];
}

}  // namespace

const std::vector<DatasetFormat>& DatasetFormatRegistry::BuiltIn() {
  static const std::vector<DatasetFormat> formats{
      Make("json", "JSON", {".json", ".jsonl"}, "application/json"),
      Make("xml", "XML", {".xml"}, "application/xml"),
      Make("csv", "CSV", {".csv"}, "text/csv"),
      Make("parquet", "Parquet", {".parquet"}, "application/vnd.apache.parquet"),
      Make("x12", "X12", {".x12", ".edi"}, "application/EDI-X12"),
  };
  return formats;
}

DatasetFormatRegistry::DatasetFormatRegistry(std::span<const DatasetFormat> formats) {
  for (const DatasetFormat& format : formats) {
    // The index this format will have once it is appended at the end of the loop body. With the
    // built-in list, JSON gets 0 and X12 gets 4.
    const std::size_t position = formats_.size();
    std::vector<std::string> names{format.Id};
    // "json" and "JSON" share one key, and inserting it twice would look like a clash. All five
    // built-in formats are like this, so they yield five names, not ten.
    if (!base::EqualsOrdinalIgnoreCase(format.Id, format.Label)) names.push_back(format.Label);
    for (const std::string& name : names) {
      // try_emplace leaves an existing entry untouched and returns it, which lets the message name
      // the earlier holder.
      const auto [it, added] = byName_.try_emplace(base::ToUpperInvariant(name), position);
      if (!added)
        throw base::ArgumentException(
            "\"" + name + "\" names both " + formats_[it->second].Label + " and " + format.Label + ".",
            "formats");
    }
    if (format.Extensions)
      for (const std::string& extension : *format.Extensions) {
        const auto [it, added] = byExtension_.try_emplace(base::ToUpperInvariant(extension), position);
        if (!added)
          throw base::ArgumentException(
              extension + " means both " + formats_[it->second].Label + " and " + format.Label + ".",
              "formats");
      }
    formats_.push_back(format);
  }
}

const DatasetFormat* DatasetFormatRegistry::ByName(std::string_view name) const {
  return Find(byName_, formats_, name);
}

// The leading dot is part of the key: with the built-in formats ".JSONL" finds JSON, but "jsonl"
// finds nothing.
const DatasetFormat* DatasetFormatRegistry::ByExtension(std::string_view extension) const {
  return Find(byExtension_, formats_, extension);
}

}  // namespace modules::datafactory
