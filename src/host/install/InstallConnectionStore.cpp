/*
 * Keeps the current install and the list of known ones as two JSON files in one folder chosen from
 * the options. Write updates both, and Known rebuilds a usable list from the current install when
 * the list file gives none. Nothing is cached: each call goes back to the files.
 */
#include "host/install/InstallConnectionStore.h"

#include <algorithm>
#include <filesystem>

#include "base/Environment.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "base/Text.h"
#include "host/install/InstallFileJson.h"
#include "host/install/InvalidDataException.h"

namespace host {

namespace {

// The folder is created first because a fresh profile may not have it yet.
void WriteFile(const std::string& path, const std::string& text) {
  base::Files::CreateFolder(std::filesystem::path(path).parent_path(), "profile folder");
  base::Files::WriteAllTextAtomic(path, text);
}

}  // namespace

std::string InstallConnectionStore::FolderFor(const HaulvaneAppOptions& options) {
  if (options.Isolated) return options.DataDir;
  return (std::filesystem::path(base::Environment::UserProfileDirectory()) / ".tirsane").string();
}

std::string InstallConnectionStore::PathFor(const HaulvaneAppOptions& options) {
  return (std::filesystem::path(FolderFor(options)) / "install.json").string();
}

std::string InstallConnectionStore::KnownPathFor(const HaulvaneAppOptions& options) {
  return (std::filesystem::path(FolderFor(options)) / "installs.json").string();
}

// No file means no install chosen yet and is not an error, whereas a file that parses to null is
// refused as empty.
std::optional<InstallConnection> InstallConnectionStore::Read(const HaulvaneAppOptions& options) {
  auto path = PathFor(options);
  auto text = base::Files::ReadSmallFile(path);
  if (!text) return std::nullopt;
  std::optional<InstallConnection> connection;
  try {
    connection = InstallFileJson::Read(*text);
  } catch (const base::JsonException& error) {
    // The reason is in the sentence already; kept once.
    throw InvalidDataException(path + " is not a Quarnix connection: " + error.Message());
  }
  if (!connection) throw InvalidDataException(path + " is empty.");
  return connection;
}

void InstallConnectionStore::Write(const HaulvaneAppOptions& options, const InstallConnection& connection) {
  // The current install is stored before Known runs, so if the list is missing or damaged, Known
  // falls back to this very entry, which is then replaced below rather than doubled.
  WriteFile(PathFor(options), InstallFileJson::Write(connection));
  auto known = Known(options);
  // Hosts are compared exactly and include any port, so "acme.quarnix.com" and
  // "acme.quarnix.com:8443" stay separate entries.
  std::erase_if(known, [&](const InstallConnection& entry) { return entry.Host == connection.Host; });
  known.push_back(connection);
  std::ranges::stable_sort(known, [](const InstallConnection& a, const InstallConnection& b) {
    return base::CompareOrdinalIgnoreCase(a.Name, b.Name) < 0;
  });
  WriteKnown(options, known);
}

// A readable list is returned in its stored order, even when empty; sorting happens in Write, not
// here.
std::vector<InstallConnection> InstallConnectionStore::Known(const HaulvaneAppOptions& options) {
  auto knownPath = KnownPathFor(options);
  if (auto text = base::Files::ReadSmallFile(knownPath)) {
    try {
      if (auto list = InstallFileJson::ReadList(*text)) return *list;
    } catch (const base::JsonException&) {
      // A damaged list: fall back to the current install below.
    }
  }
  try {
    // A current install that cannot be read either ends in an empty list, so damaged content in
    // both files does not stop the caller. Only InvalidDataException is absorbed.
    if (auto current = Read(options)) return {*current};
  } catch (const InvalidDataException&) {
  }
  return {};
}

void InstallConnectionStore::Forget(const HaulvaneAppOptions& options) {
  // Removing a file that does not exist is not an error, so forgetting twice is harmless.
  std::filesystem::remove(PathFor(options));
}

void InstallConnectionStore::WriteKnown(const HaulvaneAppOptions& options,
                                        const std::vector<InstallConnection>& connections) {
  // Stores the entries exactly in the order given, so a caller that wants them sorted sorts first.
  WriteFile(KnownPathFor(options), InstallFileJson::WriteList(connections));
}

}  // namespace host
