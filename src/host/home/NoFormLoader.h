#pragma once

#include "host/home/IFormLoader.h"

namespace host {

// The form loader of a build that composes none: every document is refused with a sentence saying
// so, which the form page shows in place of the form.
class NoFormLoader : public IFormLoader {
 public:
  static constexpr const char* Message =
      "This build has no form loader composed, so this form cannot be shown yet.";

  std::shared_ptr<IFormDocument> Deserialize(const std::string& text) override;
  bool IsKnownType(const std::string& typeName) const override;
  std::shared_ptr<tirsane::UiElement> Load(const IFormDocument& document) override;
};

}  // namespace host
