/*
 * Gives a model tools over linked folders and over project documents held in memory. A folder path
 * goes through Resolve, which picks the linked folder and refuses what leads out of it, then
 * through Locate, which opens that folder and splits off the relative path; BeneathDir does the
 * listing, reading or writing from there. Refusals are thrown, while a missing file or folder
 * comes back as text starting with ERROR. The tools built here hold copies of their data, so they
 * work without the toolset that made them.
 */
#include "modules/chat/agents/toolsets/FolderToolset.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

#include "base/BeneathDir.h"
#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/Text.h"
#include "base/Utf16.h"

namespace modules::chat {
namespace {

namespace fs = std::filesystem;
using application::AgentTool;
using application::AgentToolArguments;
using application::AgentToolFunction;
using application::AgentToolParameter;
using application::AgentToolParameterKind;
using base::BeneathDir;

// Drops trailing slashes but leaves a lone one: /a/b// becomes /a/b, and / stays the root folder.
std::string StripFolderSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Folds . and .. by text alone, without following links, and completes a relative path from the
// current directory: /a/b/../c/ becomes /a/c.
std::string NormalFolderPath(const fs::path& path) {
  return StripFolderSeparator(fs::absolute(path).lexically_normal().string());
}

// What the path really names once symbolic links of its existing part are followed.
std::string RealFolderPath(const std::string& path) {
  std::error_code error;
  // Works for a file still to be created: the part that exists is resolved and the rest is
  // appended.
  fs::path real = fs::weakly_canonical(path, error);
  return StripFolderSeparator(error ? path : real.string());
}

bool FolderPathExists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

// Bytes that are not UTF-8 (a sequence cut by the read limit among them) read as U+FFFD.
std::string DecodeFileText(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t offset = 0; offset < bytes.size();)
    base::AppendUtf8(text, base::DecodeUtf8(bytes, offset));
  return text;
}

[[noreturn]] void RefusePath(std::string sentence) {
  throw base::InvalidOperationException(std::move(sentence));
}

std::string FolderArgument(const AgentToolArguments& arguments, std::string_view name) {
  return arguments.Text(name).value_or("");
}

// What reaches the model is the program's sentence, never a library's wording.
template <typename Call>
std::string InSentences(Call&& call) {
  try {
    return call();
  } catch (const base::Exception&) {
    throw;
  } catch (...) {
    throw base::IOException(base::ErrorSentence::Of(std::current_exception()));
  }
}

// A writable folder is swept of the leftovers of writes killed midway the first time this run of the
// program uses it; later ones are removed by the next write into their folder.
// Known by path and inode, as a folder removed and made again may get the inode back.
void SweepOnce(const BeneathDir& folder, bool writable) {
  // Shared by all toolsets of the process, since a tool call builds a new FolderToolset each time
  // and a member would forget what was swept.
  static std::mutex sweptMutex;
  static std::set<std::tuple<std::string, dev_t, ino_t>> swept;
  if (!writable) return;
  const auto [device, inode] = folder.Identity();
  {
    std::lock_guard lock(sweptMutex);
    if (!swept.emplace(folder.Root().string(), device, inode).second) return;
  }
  folder.RemoveLeftovers();
}

}  // namespace

FolderToolset::FolderToolset(std::vector<std::pair<std::string, bool>> linkedFolders) {
  // Roots are normalised once here, as Inside and lexically_relative compare them as text.
  for (auto& [path, writable] : linkedFolders) roots_.emplace_back(NormalFolderPath(path), writable);
}

bool FolderToolset::Inside(const std::string& absolutePath, const std::vector<std::string>& roots) {
  const std::string path = StripFolderSeparator(absolutePath);
  return std::any_of(roots.begin(), roots.end(), [&](const std::string& root) {
    if (path == root) return true;
    // The slash keeps /a/bc from counting as inside /a/b. The root / already ends in one, and a
    // second would match no normalised path.
    const std::string prefix = root == "/" ? root : root + "/";
    return path.starts_with(prefix);
  });
}

// An absolute path must lie in a linked folder; a relative one is tried under them in link order.
// With /a read-only and /b and /c writable, reading x.txt takes the first folder that has it,
// while writing takes /b/x.txt even when only /c has the file.
std::string FolderToolset::Resolve(const std::string& path, bool forWriting) const {
  std::vector<std::string> candidates;
  for (const auto& [root, writable] : roots_)
    if (!forWriting || writable) candidates.push_back(root);
  if (candidates.empty())
    RefusePath(forWriting ? "No linked folder allows writing — turn a folder's Write toggle on first."
                          : "No folders are linked.");
  auto escapes = [&] { return "'" + path + "' escapes the linked folders."; };
  // Lexically inside `root`, and still inside it once links are followed.
  auto really = [&](const std::string& candidate, const std::string& root) {
    // Both sides are resolved, as a linked folder may itself be reached through a link: with
    // /u/work leading to /data, /u/work/x is compared as /data/x against /data.
    return Inside(RealFolderPath(candidate), {RealFolderPath(root)});
  };
  if (fs::path(path).is_absolute()) {
    const std::string normal = NormalFolderPath(path);
    for (const std::string& root : candidates)
      if (Inside(normal, {root})) {
        if (!really(normal, root)) RefusePath(escapes());
        return normal;
      }
    RefusePath("'" + path + "' is outside every linked folder" + (forWriting ? " with Write enabled" : "") +
               ".");
  }
  for (const std::string& root : candidates) {
    const std::string joined = NormalFolderPath(fs::path(root) / path);
    if (!Inside(joined, {root})) continue;
    // Only reading skips a missing file: a write may create it, so it settles on the first folder
    // the path stays inside.
    if (!forWriting && !FolderPathExists(joined)) continue;
    if (!really(joined, root)) RefusePath(escapes());
    return joined;
  }
  // Reached when a read finds the path in no folder, or when the path climbs out of each, as ../x
  // does from /a. A missing file gets its place under the first folder, so the caller can report
  // it as not existing; a path that climbs out is refused.
  const std::string first = NormalFolderPath(fs::path(candidates.front()) / path);
  if (!Inside(first, {candidates.front()}) || !really(first, candidates.front())) RefusePath(escapes());
  return first;
}

FolderToolset::Located FolderToolset::Locate(const std::string& path, bool forWriting) const {
  const std::string absolute = Resolve(path, forWriting);
  // Resolve gives only the path, so the folder it belongs to is found again with the same write
  // filter and order.
  for (const auto& [root, writable] : roots_) {
    if ((forWriting && !writable) || !Inside(absolute, {root})) continue;
    BeneathDir folder(root);
    SweepOnce(folder, writable);
    // The relative part is what BeneathDir works on: /a/b/x.txt under /a gives b/x.txt, and the
    // folder itself gives a single dot.
    return {std::move(folder), fs::path(absolute).lexically_relative(root), absolute};
  }
  // Resolve answers only with a path inside one of the roots.
  throw base::InvalidOperationException("'" + path + "' escapes the linked folders.");
}

std::string FolderToolset::ListFiles(const std::string& path) const {
  // Handled before Resolve, which would otherwise look for / among the linked folders.
  if (base::IsBlank(path) || path == "." || path == "/") {
    if (roots_.empty()) return "No folders are linked.";
    std::string lines;
    for (const auto& [root, writable] : roots_)
      lines += (lines.empty() ? "" : "\n") + root + "/  " + (writable ? "(writable)" : "(read-only)");
    return lines;
  }
  return InSentences([&] {
    const Located located = Locate(path, false);
    std::optional<std::vector<BeneathDir::Entry>> entries = located.Folder.List(located.Relative);
    if (!entries) return "ERROR: '" + path + "' is not a folder inside a linked root.";
    if (entries->empty()) return std::string("(empty)");
    std::sort(entries->begin(), entries->end(), [](const auto& a, const auto& b) {
      return base::CompareOrdinalIgnoreCase(a.Name, b.Name) < 0;
    });
    std::string lines;
    for (const auto& entry : *entries)
      lines += (lines.empty() ? "" : "\n") + entry.Name + (entry.Folder ? "/" : "");
    return lines;
  });
}

std::string FolderToolset::ReadFile(const std::string& path) const {
  return InSentences([&] {
    const Located located = Locate(path, false);
    // A FIFO, a folder or a device is refused with a sentence naming it, never waited on or read for
    // ever; a large file gives its head.
    const std::optional<base::Files::Head> head = located.Folder.ReadHead(located.Relative, ReadLimit);
    if (!head) return "ERROR: '" + path + "' does not exist inside a linked root.";
    std::string text = DecodeFileText(head->Bytes);
    // Size is that of the whole file. A file of exactly 262144 bytes gets no note; one of 300000
    // bytes is cut and reads as 256 KB of 292 KB, the division rounding down.
    if (head->Size > ReadLimit)
      text += "\n… (truncated at 256 KB of " + std::to_string(head->Size / 1024) + " KB)";
    return text;
  });
}

std::string FolderToolset::WriteFile(const std::string& path, const std::string& text) const {
  return InSentences([&] {
    const Located located = Locate(path, true);
    // Replaced through a temporary beside it, so a full disk or a kill leaves the old text whole. A link
    // there is refused rather than followed, and a name the file shares elsewhere (a hard link, perhaps
    // outside every linked folder) keeps its old text: only the name inside the folder gets the new one.
    const base::Files::Written written = located.Folder.WriteAllTextAtomic(located.Relative, text);
    // The count is in bytes, not characters. The absolute path shows which linked folder a
    // relative one landed in.
    return "Wrote " + std::to_string(text.size()) + " bytes to " + located.Absolute +
           (written.Note.empty() ? "" : ". " + written.Note);
  });
}

bool FolderToolset::Provides(std::string_view toolName) {
  return toolName == "list_files" || toolName == "read_file" || toolName == "write_file";
}

const std::vector<AgentTool>& FolderToolset::Tools() {
  // Built once even when threads ask at the same time, so the returned reference stays valid for
  // the toolset's life. The once_flag also makes the class neither copyable nor movable, hence the
  // copies of the roots below.
  std::call_once(toolsBuilt_, [this] {
    std::string linked;
    for (const auto& [root, writable] : roots_)
      linked += (linked.empty() ? "" : ", ") + root + (writable ? " (writable)" : " (read-only)");
    // The tools may outlive this toolset: each call works on a copy of the roots.
    auto list = [roots = roots_](const AgentToolArguments& arguments,
                                 base::CancellationToken) -> base::Task<std::string> {
      // The captured roots live in the lambda, not in the coroutine's frame, so the lambda must
      // outlive the task it starts; the arguments, taken by reference, must too.
      co_return FolderToolset(roots).ListFiles(FolderArgument(arguments, "path"));
    };
    auto read = [roots = roots_](const AgentToolArguments& arguments,
                                 base::CancellationToken) -> base::Task<std::string> {
      co_return FolderToolset(roots).ReadFile(FolderArgument(arguments, "path"));
    };
    auto write = [roots = roots_](const AgentToolArguments& arguments,
                                  base::CancellationToken) -> base::Task<std::string> {
      co_return FolderToolset(roots).WriteFile(FolderArgument(arguments, "path"),
                                               FolderArgument(arguments, "content"));
    };
    const std::string listDescription =
        "Lists files and folders. Linked folders: " + linked +
        ". Pass a path inside one of them, or nothing for the roots themselves.";
    const std::string readDescription =
        "Reads a text file from a linked folder. Absolute path, or relative to a linked root.";
    const std::string writeDescription =
        "Writes a text file. Only allowed inside linked folders whose Write toggle is on.";
    // The path may be left out here: FolderArgument turns a missing one into empty text, which
    // ListFiles answers with the roots.
    tools_.push_back({"list_files", listDescription,
                      AgentToolFunction::Create("list_files", listDescription,
                                                {{"path", AgentToolParameterKind::Text, false}}, list),
                      std::nullopt, nullptr});
    tools_.push_back({"read_file", readDescription,
                      AgentToolFunction::Create("read_file", readDescription, {{"path"}}, read), std::nullopt,
                      nullptr});
    tools_.push_back(
        {"write_file", writeDescription,
         AgentToolFunction::Create("write_file", writeDescription, {{"path"}, {"content"}}, write),
         "Write to a linked folder — allow write_file?", nullptr});
  });
  return tools_;
}

// Held through a shared pointer to const data, so the copies made for the tools share one set of
// bytes instead of duplicating every document, and keep it alive after the toolset is gone.
DocumentToolset::DocumentToolset(std::vector<std::pair<std::string, std::vector<std::uint8_t>>> documents)
    : documents_(std::make_shared<const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>>(
          std::move(documents))) {}

std::string DocumentToolset::ListDocuments() const {
  if (documents_->empty()) return "The project has no documents.";
  std::string lines;
  for (const auto& [name, bytes] : *documents_)
    lines += (lines.empty() ? "" : "\n") + name + "  (" + std::to_string(bytes.size()) + " bytes)";
  return lines;
}

std::string DocumentToolset::ReadDocument(const std::string& name) const {
  // Names match whatever their case, and the first match answers, so of two that differ only in
  // case the later is not reached.
  for (const auto& [documentName, bytes] : *documents_) {
    if (!base::EqualsOrdinalIgnoreCase(documentName, name)) continue;
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Valid UTF-8 is copied out whole, without the size limit ReadFile has; anything else is
    // described rather than sent as broken text.
    if (base::IsValidUtf8(text)) return std::string(text);
    return "'" + documentName + "' is a binary document (" + std::to_string(bytes.size()) +
           " bytes) — it cannot be read as text.";
  }
  return "ERROR: no document named '" + name + "'. Call list_documents to see what exists.";
}

std::vector<AgentTool> DocumentToolset::Tools() const {
  const DocumentToolset copy = *this;
  auto list = [copy](const AgentToolArguments&, base::CancellationToken) -> base::Task<std::string> {
    co_return copy.ListDocuments();
  };
  auto read = [copy](const AgentToolArguments& arguments,
                     base::CancellationToken) -> base::Task<std::string> {
    co_return copy.ReadDocument(FolderArgument(arguments, "name"));
  };
  const std::string listDescription = "Lists the documents attached to this project.";
  const std::string readDescription = "Reads an attached project document by name.";
  return {
      {"list_documents", listDescription,
       AgentToolFunction::Create("list_documents", listDescription, {}, list), std::nullopt, nullptr},
      {"read_document", readDescription,
       AgentToolFunction::Create("read_document", readDescription, {{"name"}}, read), std::nullopt, nullptr}};
}

}  // namespace modules::chat
