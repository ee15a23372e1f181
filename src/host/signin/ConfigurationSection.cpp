/*
 * Reads settings from one flat map whose keys are colon-separated paths, compared without regard
 * to case. A section is the shared map plus a path, so GetSection copies no values and also
 * succeeds for a path that holds nothing.
 */
#include "host/signin/ConfigurationSection.h"

#include <algorithm>
#include <charconv>

#include "base/Text.h"

namespace host {

bool ConfigurationSection::KeyLess::operator()(std::string_view a, std::string_view b) const {
  return base::CompareOrdinalIgnoreCase(a, b) < 0;
}

ConfigurationSection ConfigurationSection::FromPairs(const Pairs& pairs) {
  auto data = std::make_shared<Data>();
  // A later pair with the same key replaces the earlier value.
  for (const auto& [key, value] : pairs) (*data)[key] = value;
  return ConfigurationSection(std::move(data), {});
}

std::string ConfigurationSection::Key() const {
  // "A:B:C" gives "C"; a path without a colon is its own key.
  auto colon = path_.rfind(':');
  return colon == std::string::npos ? path_ : path_.substr(colon + 1);
}

std::string ConfigurationSection::Combine(std::string_view key) const {
  return path_.empty() ? std::string(key) : path_ + ":" + std::string(key);
}

std::optional<std::string> ConfigurationSection::Value() const {
  auto it = data_->find(path_);
  // A missing key and a key stored without a value both come back as nullopt.
  return it == data_->end() ? std::nullopt : it->second;
}

std::optional<std::string> ConfigurationSection::Get(std::string_view key) const {
  auto it = data_->find(Combine(key));
  return it == data_->end() ? std::nullopt : it->second;
}

ConfigurationSection ConfigurationSection::GetSection(std::string_view key) const {
  return ConfigurationSection(data_, Combine(key));
}

std::vector<ConfigurationSection> ConfigurationSection::GetChildren() const {
  std::string prefix = path_.empty() ? std::string() : path_ + ":";
  std::vector<std::string> keys;
  for (const auto& [key, value] : *data_) {
    // The key must go on past the prefix, so the section's own entry is not its child.
    if (key.size() <= prefix.size() ||
        !base::StartsWith(key, prefix, base::StringComparison::OrdinalIgnoreCase))
      continue;
    std::string child = key.substr(prefix.size());
    // Under "Auth", the key "Auth:Scopes:0" leaves "Scopes:0" and then "Scopes"; "Auth:Scopes:1"
    // gives the same name and is dropped below.
    child = child.substr(0, child.find(':'));
    bool seen = std::ranges::any_of(
        keys, [&](const std::string& k) { return base::EqualsOrdinalIgnoreCase(k, child); });
    if (!seen) keys.push_back(std::move(child));
  }
  // Array indices sort by value, so "10" follows "9".
  auto number = [](const std::string& text) -> std::optional<long long> {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "10a", or one too large for long long, sorts as a name.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
  };
  std::ranges::stable_sort(keys, [&](const std::string& a, const std::string& b) {
    auto x = number(a);
    auto y = number(b);
    if (x && y) return *x < *y;
    // Numbers come before names, so b, 10, a, 9 becomes 9, 10, a, b.
    if (x || y) return x.has_value();
    return base::CompareOrdinalIgnoreCase(a, b) < 0;
  });
  std::vector<ConfigurationSection> children;
  for (const auto& key : keys) children.push_back(GetSection(key));
  return children;
}

}  // namespace host
