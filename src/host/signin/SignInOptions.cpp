/*
 * Builds sign-in options from one configuration section: required keys are checked in turn and
 * optional ones are read last. Read counts a blank value as absent and trims the others, and
 * Required turns a missing key into an exception, so the caller gets complete options or a throw.
 * An absent optional key leaves the member's default in place.
 */
#include "host/signin/SignInOptions.h"

#include <filesystem>

#include "base/Environment.h"
#include "base/Exceptions.h"
#include "base/Text.h"

namespace host {

namespace {

std::optional<std::string> Read(const ConfigurationSection& section, std::string_view key) {
  auto value = section.Get(key);
  if (!value || base::IsBlank(*value)) return std::nullopt;
  return base::Trim(*value);
}

[[noreturn]] void Required(const ConfigurationSection& section, std::string_view key,
                           std::string_view alternative) {
  // A section at "SignIn" gives "SignIn:ClientId"; a section with an empty path gives the bare
  // key, without a leading colon.
  std::string name = section.Path().empty() ? std::string(key) : section.Path() + ":" + std::string(key);
  std::string message = "Sign-in is not configured: '" + name + "'";
  if (!alternative.empty()) message += " " + std::string(alternative);
  message +=
      " is required. The Entra registration comes from the host's configuration, never from a default.";
  throw base::InvalidOperationException(message);
}

}  // namespace

std::string SignInOptions::DefaultCacheDirectory() {
  return (std::filesystem::path(base::Environment::UserProfileDirectory()) / ".tirsane").string();
}

SignInOptions SignInOptions::FromConfiguration(const ConfigurationSection& section,
                                               const SignInSettings& settings) {
  SignInOptions options;
  auto clientId = Read(section, "ClientId");
  if (!clientId) Required(section, "ClientId", "");
  options.ClientId = *clientId;

  // Authority takes precedence: when it is set, TenantId and Instance are not read.
  if (auto authority = Read(section, "Authority")) {
    options.Authority = *authority;
  } else {
    auto tenant = Read(section, "TenantId");
    if (!tenant) Required(section, "TenantId", "or Authority");
    std::string instance = Read(section, "Instance").value_or(settings.Instance);
    while (instance.ends_with('/')) instance.pop_back();
    options.Authority = instance + "/" + *tenant;
  }

  // Blank children are skipped. Only if none is left is "Scope" split at spaces, where "a  b"
  // gives two scopes because empty pieces are dropped.
  for (const auto& child : section.GetSection("Scopes").GetChildren()) {
    auto value = child.Value();
    if (value && !base::IsBlank(*value)) options.Scopes.push_back(base::Trim(*value));
  }
  if (options.Scopes.empty())
    if (auto scope = Read(section, "Scope"))
      options.Scopes = base::Split(*scope, U' ', base::StringSplitOptions::RemoveEmptyEntries);
  if (options.Scopes.empty()) Required(section, "Scopes", "or Scope");

  if (auto value = Read(section, "RedirectUri")) options.RedirectUri = *value;
  if (auto value = Read(section, "ClientName")) options.ClientName = *value;
  if (auto value = Read(section, "CacheDirectory")) options.CacheDirectory = *value;
  if (auto value = Read(section, "CacheFileName")) options.CacheFileName = *value;
  if (auto value = Read(section, "KeychainService")) options.KeychainService = *value;
  return options;
}

}  // namespace host
