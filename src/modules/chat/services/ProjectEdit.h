#pragma once

#include "modules/chat/contracts/LinkedFolder.h"

namespace modules::chat {

// What the project editor hands in.
struct ProjectEdit {
  QX_WIRE_RECORD(ProjectEdit);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Memory);
  QX_MEMBER(base::wire::List<LinkedFolder>, Folders) = EmptyList<LinkedFolder>();
};

}  // namespace modules::chat
