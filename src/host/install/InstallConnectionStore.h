#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/install/InstallConnection.h"
#include "host/launch/HaulvaneAppOptions.h"

namespace host {

// The current install ("install.json") and the installs this computer has used ("installs.json"):
// in the data directory of an isolated profile, else in ".tirsane" in the user's profile folder,
// shared by the editions. Both files are replaced whole through a temporary file, so a crash leaves
// the old content or the new, never a torn file.
class InstallConnectionStore {
 public:
  static std::string PathFor(const HaulvaneAppOptions& options);
  static std::string KnownPathFor(const HaulvaneAppOptions& options);
  // The folder both files live in.
  static std::string FolderFor(const HaulvaneAppOptions& options);

  // Nothing without a file; InvalidDataException for a file that is not a connection or is null.
  // File-system errors propagate.
  static std::optional<InstallConnection> Read(const HaulvaneAppOptions& options);
  // Stores the current install and adds it to the known ones (replacing an entry of the same host).
  static void Write(const HaulvaneAppOptions& options, const InstallConnection& connection);
  // Ordered by name ignoring case. A damaged list falls back to the current install alone.
  static std::vector<InstallConnection> Known(const HaulvaneAppOptions& options);
  // Drops the current install; the known ones stay.
  static void Forget(const HaulvaneAppOptions& options);
  static void WriteKnown(const HaulvaneAppOptions& options,
                         const std::vector<InstallConnection>& connections);
};

}  // namespace host
