#include "modules/chat/screens/AttachmentPicker.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

#include "base/Files.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "modules/chat/screens/ChatPanel.h"
#include "tirsane/scene/IFileDialogService.h"

namespace modules::chat {
namespace {

constexpr std::array<std::string_view, 9> TextExtensions{".txt", ".md",   ".json", ".cs", ".csv",
                                                         ".xml", ".yaml", ".yml",  ".log"};

bool EndsWithIgnoringCase(const std::string& path, std::string_view ending) {
  return base::EndsWith(path, ending, base::StringComparison::OrdinalIgnoreCase);
}

}  // namespace

std::string AttachmentPicker::Picked::ToString() const {
  return base::RecordText("Picked")
      .Add("Name", Name)
      .Add("Text", Text.value_or(""))
      .Add("Bytes", Bytes ? "Byte[]" : "")
      .Add("Mime", Mime.value_or(""))
      .Build();
}

base::Task<> AttachmentPicker::Pick(tirsane::IFileDialogService* dialogs,
                                    std::function<void(Picked)> picked) {
  if (!dialogs) return base::CompletedTask();
  return tirsane::IFileDialogService::WhenChosen(dialogs->OpenFileAsync("Attach an image or text file", ""),
                                                 [picked = std::move(picked)](const std::string& path) {
                                                   if (auto read = Read(path)) picked(std::move(*read));
                                                 });
}

std::optional<AttachmentPicker::Picked> AttachmentPicker::Read(const std::string& path) {
  Picked picked;
  picked.Name = std::filesystem::path(path).filename().string();
  bool text = false;
  for (auto extension : TextExtensions) text = text || EndsWithIgnoringCase(path, extension);
  // Only a regular file: the stream fails inside the library on a folder, and reads a device for ever.
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  if (text) {
    std::string content(bytes.begin(), bytes.end());
    // Read as UTF-8: a leading byte order mark is not part of the text.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0) content.erase(0, 3);
    picked.Text = std::move(content);
    return picked;
  }
  picked.Bytes = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  picked.Mime =
      EndsWithIgnoringCase(path, ".jpg") || EndsWithIgnoringCase(path, ".jpeg") ? "image/jpeg" : "image/png";
  return picked;
}

void AttachmentPicker::DeliverTo(ChatPanel& pane, const Picked& picked) {
  if (picked.IsText()) {
    pane.PendingDocuments().push_back({picked.Name, *picked.Text});
    return;
  }
  pane.PendingImages().push_back({picked.Bytes, picked.Mime.value_or("image/png")});
}

}  // namespace modules::chat
