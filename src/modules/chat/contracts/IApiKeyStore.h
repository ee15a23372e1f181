#pragma once

#include <optional>
#include <string>

namespace modules::chat {

// Where the API key of an account is kept. Keys never go into the settings record: it is written to
// "settings.json" and copied to the install.
class IApiKeyStore {
 public:
  virtual ~IApiKeyStore() = default;
  virtual std::optional<std::string> Read(const std::string& accountId) const = 0;
  virtual void Keep(const std::string& accountId, const std::string& key) = 0;
  virtual void Forget(const std::string& accountId) = 0;
};

// Keeps nothing and reads nothing: a typed key lives only as long as it stands in the form.
class NoApiKeys final : public IApiKeyStore {
 public:
  std::optional<std::string> Read(const std::string&) const override { return std::nullopt; }
  void Keep(const std::string&, const std::string&) override {}
  void Forget(const std::string&) override {}
};

}  // namespace modules::chat
