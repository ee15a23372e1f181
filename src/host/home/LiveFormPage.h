#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tirsane/layout/Grid.h"

namespace host {

class IFormDocument;
class IFormLoader;
class IFormNode;

// One form document of the Home folder shown live: the page builds the document's controls and
// rebuilds them when the file changes. A document that fails shows an error bar naming the file,
// above the last form that loaded, so an edit in progress never blanks the page.
class LiveFormPage : public tirsane::Grid {
 public:
  // Refuses a blank path. Without a loader the page uses the build's NoFormLoader.
  explicit LiveFormPage(std::string path, std::shared_ptr<IFormLoader> loader = nullptr);

  const std::string& Path() const { return path_; }
  const std::shared_ptr<tirsane::UiElement>& Content() const { return content_; }
  const std::optional<std::string>& LastApplied() const { return lastApplied_; }
  const std::optional<std::string>& LastError() const { return lastError_; }
  const std::optional<std::string>& LastRead() const { return lastRead_; }
  void SetLastRead(std::optional<std::string> text) { Assign(lastRead_, std::move(text)); }

  // The most a form document may hold; the profile's files are held to the same.
  static constexpr std::uintmax_t MaxFileBytes = 4 * 1024 * 1024;

  // What reading a form's file gave: its text (byte-order marks honoured, UTF-8 otherwise), or none,
  // with the sentence the page shows when the file was too large to read.
  struct FileRead {
    std::optional<std::string> Text;
    std::optional<std::string> Refusal;
  };
  // Any thread: reads the file, touching no page. A file larger than MaxFileBytes is not read.
  static FileRead Read(const std::string& path);
  // The read's text; its refusal, if any, shown on the page.
  std::optional<std::string> Take(const FileRead& read);
  // The file's text read here, or none when it cannot be read (Read, then Take).
  std::optional<std::string> ReadFile();
  // Builds the document's controls, or shows why it cannot.
  void Apply(const std::string& text);
  // Reads the file and applies it when its text differs from the last read; true when it did.
  bool ReloadIfChanged();
  // Applies a read made elsewhere when its text differs from the last read; true when it did.
  bool ApplyIfChanged(const FileRead& read);
  // Whether the document references that animation document (relative paths resolve beside it).
  bool References(const std::string& path) const;
  void ReportDispatchError(std::exception_ptr error);
  void ShowError(const std::string& message);

 private:
  struct Sources {
    std::set<std::string> Inside;
    std::vector<std::string> Outside;
  };

  std::string Folder() const;
  std::string Resolve(const std::string& source) const;
  Sources ResolveSources(IFormNode* root) const;
  std::vector<std::string> UnknownTypes(IFormNode* root) const;
  // Loads the last good text again for under the error bar; null when that fails.
  std::shared_ptr<tirsane::UiElement> ReloadLastApplied();
  void SetContent(std::shared_ptr<tirsane::UiElement> content);

  std::string path_;
  std::shared_ptr<IFormLoader> loader_;
  std::set<std::string> referenced_;
  std::shared_ptr<tirsane::UiElement> content_;
  std::optional<std::string> lastApplied_;
  std::optional<std::string> lastError_;
  std::optional<std::string> lastRead_;
};

}  // namespace host
