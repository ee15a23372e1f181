#pragma once

#include "base/wire/Context.h"

namespace modules::chat {

// The values of the settings document, one at a time: the seven kinds a setting can have, compact,
// numbers only as numbers. One shared instance, built on first use, read-only afterwards.
class SettingsValueJsonContext {
 public:
  static const base::wire::Context& Default();
};

}  // namespace modules::chat
