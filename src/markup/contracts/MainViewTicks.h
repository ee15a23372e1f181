#pragma once

#include <optional>
#include <string>
#include <vector>

namespace base {
class JsonValue;
}

namespace markup {

// The tick column and its bulk bar.
struct MainViewTicks {
  bool HasTicks = false;
  bool DeleteEnabled = false;
  std::optional<std::string> DeleteConfirm;
  bool BulkDesigned = false;
  std::vector<std::string> SetActions;    // bulk actions that set something on the ticked rows
  std::optional<std::string> DeleteWhen;  // the sentence that enables a bulk delete

  bool DeleteOffered() const { return DeleteEnabled || DeleteWhen.has_value(); }

  // The ticks of a contract's root object; the no-ticks value without a "ticks" object.
  static MainViewTicks Read(const base::JsonValue& root);

  bool operator==(const MainViewTicks&) const = default;
  std::string ToString() const;
};

}  // namespace markup
