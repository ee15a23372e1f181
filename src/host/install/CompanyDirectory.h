#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "host/install/Company.h"

namespace base::http {
class HttpClient;
}

namespace host {

// The client of the maker's company directory: which installs the signed-in account may see.
class CompanyDirectory {
 public:
  // The directory's address unless the host's configuration names another.
  static constexpr std::string_view DefaultAddress = "https://directory.quarnix.com/api/installs";

  // The companies with a host, nameless ones under their host, ordered by name ignoring case.
  // DirectoryUnavailableException with a sentence for the user when the directory refuses the
  // sign-in or cannot answer. The token goes only to an https address.
  static base::Task<std::vector<Company>> ListAsync(std::shared_ptr<base::http::HttpClient> http,
                                                    std::string token, std::string address,
                                                    base::CancellationToken cancellation = {});
};

}  // namespace host
