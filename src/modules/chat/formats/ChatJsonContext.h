#pragma once

#include "base/wire/Context.h"

namespace modules::chat {

// The form of the local chat files: the relay form indented by two spaces with CR LF line ends. One
// shared instance, built on first use, read-only afterwards. Files are read through ChatJsonRead,
// which completes what a file lacks first.
class ChatJsonContext {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::chat
