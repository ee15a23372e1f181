#pragma once

#include <optional>
#include <string>
#include <utility>

#include "base/Task.h"
#include "tirsane/scene/IFileDialogService.h"

namespace modules::chat {

// Answers every save dialog with one path (none: cancelled) at once, and keeps what it was asked.
class SaveTo final : public tirsane::IFileDialogService {
 public:
  explicit SaveTo(std::optional<std::string> path) : path_(std::move(path)) {}
  Answer OpenFileAsync(const std::string&, const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
  Answer SaveFileAsync(const std::string& title, const std::string& suggested, const std::string&) override {
    Asked = title + " | " + suggested;
    return base::FromResult<std::optional<std::string>>(path_);
  }
  Answer PickFolderAsync(const std::string&, const std::string&) override {
    return base::FromResult<std::optional<std::string>>(std::nullopt);
  }
  std::string Asked;

 private:
  std::optional<std::string> path_;
};

}  // namespace modules::chat
