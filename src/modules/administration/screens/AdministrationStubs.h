#pragma once

#include <memory>
#include <optional>
#include <string>

namespace tirsane {
class UiElement;
}

namespace modules::administration {

// The pages of the rail rows that have no working page yet, and what each will show.
class AdministrationStubs {
 public:
  // The overview page's explanation.
  static const std::string& OverviewSentence();
  // What the row will show and what it waits on; none for a key without one.
  static std::optional<std::string> ExplanationFor(const std::string& key);
  // A list page for the list destinations, otherwise a plain stub page.
  static std::shared_ptr<tirsane::UiElement> StubFor(const std::string& key);
};

}  // namespace modules::administration
