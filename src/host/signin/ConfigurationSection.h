#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace host {

// A read-only view of flat configuration: keys are paths joined with ":" and compared ignoring case;
// a section is the keys below one path.
class ConfigurationSection {
 public:
  using Pairs = std::vector<std::pair<std::string, std::optional<std::string>>>;

  // The root of the given pairs; a later duplicate key replaces an earlier one.
  static ConfigurationSection FromPairs(const Pairs& pairs);

  // "" for the root.
  const std::string& Path() const { return path_; }
  // The last component of Path().
  std::string Key() const;
  // This section's own value.
  std::optional<std::string> Value() const;
  // The value at `key` below this section.
  std::optional<std::string> Get(std::string_view key) const;
  ConfigurationSection GetSection(std::string_view key) const;
  // The sections one level below, ordered as configuration orders them (numbers by value).
  std::vector<ConfigurationSection> GetChildren() const;

 private:
  struct KeyLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
  };
  using Data = std::map<std::string, std::optional<std::string>, KeyLess>;

  ConfigurationSection(std::shared_ptr<const Data> data, std::string path)
      : data_(std::move(data)), path_(std::move(path)) {}
  std::string Combine(std::string_view key) const;

  std::shared_ptr<const Data> data_;
  std::string path_;
};

}  // namespace host
