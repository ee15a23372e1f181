/*
 * Turns a file's bytes into a project document or refuses it by size; the refusal sentence
 * computes its figures from the same MaxBytes, so the wording follows the limit when it changes.
 */
#include "modules/chat/contracts/ProjectDocument.h"

#include <string_view>

#include "base/Base64.h"
#include "base/NumberFormat.h"

namespace modules::chat {

std::string ProjectDocument::TooLargeSentence(std::string_view files) {
  // The cap is binary: "1 MB" would read as a million bytes, less than is taken.
  return std::string(files) + " cap at " + std::to_string(MaxBytes / (1024 * 1024)) + " MiB (" +
         base::Format(static_cast<std::uint64_t>(MaxBytes), "N0") +
         " bytes) \u2014 link a folder for bigger files.";
}

std::optional<ProjectDocument> ProjectDocument::FromFile(std::string name,
                                                         std::span<const std::uint8_t> bytes,
                                                         base::DateTime now) {
  // A file of exactly 1,048,576 bytes still passes; one byte more is refused before any encoding
  // is done.
  if (bytes.size() > MaxBytes) return std::nullopt;
  const std::string_view raw(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return ProjectDocument{std::move(name), base::Base64::Encode(raw), now};
}

}  // namespace modules::chat
