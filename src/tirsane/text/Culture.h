#pragma once

#include <memory>
#include <string>

namespace tirsane {

// The culture that formats numbers and dates. The application formats with one fixed invariant
// culture, so this is a handle on that one culture for the elements that name theirs.
class Culture {
 public:
  static const std::shared_ptr<const Culture>& Invariant();

  // Empty for the invariant culture.
  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace tirsane
