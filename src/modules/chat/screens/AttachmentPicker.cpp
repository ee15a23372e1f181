#include "modules/chat/screens/AttachmentPicker.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <span>
#include <string_view>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/RecordText.h"
#include "base/Text.h"
#include "modules/chat/screens/ChatPanel.h"
#include "tirsane/controls/MessageBox.h"
#include "tirsane/gfx/Image.h"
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
                                    std::shared_ptr<base::SynchronizationContext> frame,
                                    std::function<void(Picked)> picked,
                                    std::function<void(const std::string&)> refused, base::Task<> after) {
  if (!dialogs) co_return;
  tirsane::IFileDialogService::Answer answer = dialogs->OpenFileAsync("Attach an image or text file", "");
  const std::optional<std::string> path = co_await std::move(answer);
  if (!path) co_return;
  // The file is the user's, of any kind and size: it is asked what it is and read on the pool.
  base::Task<Picked> reading = base::Run([chosen = *path] { return Read(chosen); });
  auto read = std::make_shared<std::optional<Picked>>();
  std::string why;
  try {
    *read = co_await std::move(reading);
  } catch (...) {
    why = base::ErrorSentence::Of(std::current_exception());
  }
  try {
    co_await std::move(after);
  } catch (...) {
    // The pick before failed on its own; this one still lands.
  }
  auto hand = [read, why = std::move(why), picked = std::move(picked), refused = std::move(refused)] {
    if (*read)
      picked(std::move(**read));
    else
      refused(why);
  };
  if (frame)
    frame->Post(std::move(hand));
  else
    hand();
}

AttachmentPicker::Picked AttachmentPicker::Read(const std::string& path) {
  Picked picked;
  picked.Name = std::filesystem::path(path).filename().string();
  bool text = false;
  for (auto extension : TextExtensions) text = text || EndsWithIgnoringCase(path, extension);
  std::optional<std::string> bytes;
  try {
    bytes = base::Files::ReadRegularFile(path, MaxBytes);
  } catch (const base::FileRefusedException& refused) {
    if (refused.OverLimit())
      throw base::IOException("'" + picked.Name +
                              "' can't be attached: " + ProjectDocument::TooLargeSentence("Attachments"));
    throw;
  }
  if (!bytes) throw base::FileRefusedException(path, ENOENT);
  if (text) {
    // Read as UTF-8: a leading byte order mark is not part of the text.
    if (bytes->starts_with("\xEF\xBB\xBF")) bytes->erase(0, 3);
    picked.Text = std::move(*bytes);
    return picked;
  }
  picked.Bytes = std::make_shared<const std::vector<std::uint8_t>>(bytes->begin(), bytes->end());
  // What is attached is sent to the model and kept in the chat: a picture the bounded decoder cannot
  // show (cut short, no pixels, too many) is refused here, naming the file, rather than sent unseen.
  // A small file can state a picture of gigabytes: its header is read first, before any decode.
  const std::string lead = "'" + picked.Name + "' can't be attached";
  bool decoded = false;
  try {
    decoded =
        tirsane::gfx::Image::FromEncodedFitting(std::span(*picked.Bytes), CheckSide, CheckSide) != nullptr;
  } catch (const base::IOException&) {
    throw base::IOException(base::ErrorSentence::Of(lead, std::current_exception()));
  }
  if (!decoded) throw base::IOException(lead + ": it isn't a whole PNG or JPEG picture.");
  picked.Mime =
      EndsWithIgnoringCase(path, ".jpg") || EndsWithIgnoringCase(path, ".jpeg") ? "image/jpeg" : "image/png";
  return picked;
}

void AttachmentPicker::ShowRefused(tirsane::UiScene* scene, const std::string& sentence) {
  if (scene) tirsane::MessageBox::Show(*scene, RefusedTitle, sentence, {}, {"OK"});
}

void AttachmentPicker::DeliverTo(ChatPanel& pane, const Picked& picked) {
  if (picked.IsText()) {
    pane.PendingDocuments().push_back({picked.Name, *picked.Text});
    return;
  }
  pane.AttachImage({picked.Bytes, picked.Mime.value_or("image/png")}, picked.Name);
}

}  // namespace modules::chat
