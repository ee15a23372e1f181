#pragma once

#include "base/wire/Context.h"

namespace modules::chat {

// The session export file: declared member names ("Id", "Title" …), indented by two spaces with CR LF
// line ends. Nothing reads it back. One shared instance, built on first use, read-only afterwards.
class SessionExportJsonContext {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::chat
