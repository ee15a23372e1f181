#pragma once

#include <string_view>

namespace markup {

// Keys a contract author writes for people, never read and never reported: "note", "hint", a
// ruling ("rulingOnDrafts", "footerRuling") or a versioned note ("v2notes").
bool IsDocumentationKey(std::string_view key);

}  // namespace markup
