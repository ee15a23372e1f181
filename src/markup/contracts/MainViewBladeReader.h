#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/JsonValue.h"
#include "markup/contracts/MainViewBlade.h"

namespace base {
class JsonSourceMap;
}

namespace markup {

// Reads a contract's "blade" object and applies the blade's design rules: broken rules become
// problems, what the runtime does not draw becomes not-drawn sentences. An element of another kind
// where an object must stand fails as the reader does.
class MainViewBladeReader {
 public:
  MainViewBladeReader(const base::JsonSourceMap& document, std::vector<std::string>& problems,
                      std::vector<std::string>& notDrawn)
      : document_(document), problems_(problems), notDrawn_(notDrawn) {}

  MainViewBlade ReadBlade(const base::JsonValue& blade);
  MainViewSection ReadSection(const base::JsonValue& section, const std::string& path);
  std::optional<MainViewIncomplete> ReadIncomplete(const base::JsonValue& incomplete);
  // The glyph when the icon set knows it; an unknown non-empty name is noted as not drawn.
  std::optional<std::string> SectionGlyph(const std::optional<std::string>& glyph, std::string_view path,
                                          std::string_view label);
  // Marked first, or labelled exactly "Edit" once trimmed.
  static bool DeclaresEdit(const MainViewAction& action);

 private:
  MainViewAction ReadAction(const base::JsonValue& action, std::size_t index);
  void CheckActionOrder(const std::vector<MainViewAction>& actions);

  const base::JsonSourceMap& document_;
  std::vector<std::string>& problems_;
  std::vector<std::string>& notDrawn_;
};

}  // namespace markup
