/*
 * Turns a SettingValue into text by visiting the alternative it holds; SettingsStore::GetString
 * reads through it.
 */
#include "host/settings/SettingValue.h"

#include <type_traits>

#include "base/RecordText.h"
#include "base/RoundTrip.h"

namespace host {

std::string SettingValueText(const SettingValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        // bool needs its own branch: std::to_string would promote it to int and give "1" where
        // "True" is wanted.
        if constexpr (std::is_same_v<T, bool>)
          return std::string(base::BoolText(v));
        else if constexpr (std::is_same_v<T, double>)
          return base::FormatRoundTrip(v);
        else if constexpr (std::is_same_v<T, std::string>)
          return v;
        else
          return std::to_string(v);
      },
      value);
}

}  // namespace host
