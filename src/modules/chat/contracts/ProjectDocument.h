#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "modules/chat/contracts/ChatWireTypes.h"

namespace modules::chat {

// A file attached to a project, its bytes in standard padded Base64.
struct ProjectDocument {
  QX_WIRE_RECORD(ProjectDocument);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Base64);
  QX_MEMBER(base::DateTime, AddedUtc);

  // The largest file a project takes: 1 MiB.
  static constexpr std::size_t MaxBytes = 1'048'576;

  // What a file over MaxBytes is refused with, for the files a request carries whole: "<files> cap at 1
  // MiB (1,048,576 bytes) — link a folder for bigger files." ("Project documents", "Attachments").
  static std::string TooLargeSentence(std::string_view files);

  // Nothing when the file is larger than MaxBytes; the caller says so to the user.
  static std::optional<ProjectDocument> FromFile(std::string name, std::span<const std::uint8_t> bytes,
                                                 base::DateTime now);
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ProjectDocument);
