#pragma once

#include <memory>

#include "host/signin/IAccessTokenSource.h"
#include "host/signin/IInstallSession.h"

namespace host {

// The tokens of an install session that has no sign-in session of its own: its silent token.
class InstallSessionTokens : public IAccessTokenSource {
 public:
  explicit InstallSessionTokens(std::shared_ptr<IInstallSession> session);

  // The session's own sign-in session when it has one (silent, then the browser), else a wrapper.
  static std::shared_ptr<IAccessTokenSource> For(const std::shared_ptr<IInstallSession>& session);

  base::Task<std::optional<std::string>> GetAccessTokenAsync(base::CancellationToken cancellation) override;

 private:
  std::shared_ptr<IInstallSession> session_;
};

}  // namespace host
