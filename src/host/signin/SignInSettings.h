#pragma once

#include <string>

namespace host {

// The sign-in values that belong to the host's configuration rather than to an install: the public
// authority, the maker's own registration for finding companies, and the company directory.
struct SignInSettings {
  std::string Instance = "https://login.microsoftonline.com/";
  std::string FinderClientId = "6f1b1d7e-3c55-4c1e-9a0e-5d2a4b7c9e10";
  std::string DirectoryAddress = "https://directory.quarnix.com/api/installs";

  bool operator==(const SignInSettings&) const = default;
};

}  // namespace host
