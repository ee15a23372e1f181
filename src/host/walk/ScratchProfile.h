#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace host {

// A copy of a profile that one screen walk runs on, removed again when it goes. The walk presses what
// a user presses (it makes a skill, a workflow), so it walks the copy and leaves the profile as it found
// it: also when it crashes half-way, and when several walk one profile at once. The copy sits in a
// private folder of its own under the system's temporary folder, at the profile's whole path inside it,
// so what pages show of the folder reads as the profile's own.
class ScratchProfile {
 public:
  // Copies `profile` (nothing when it does not exist yet): folders, files and links as links, never
  // followed; sockets, pipes and devices are left out, as nothing reads them through a copy. Throws an
  // IO failure saying why when the copy cannot be made (no temporary folder, a full disk).
  explicit ScratchProfile(const std::string& profile);
  ~ScratchProfile();
  ScratchProfile(const ScratchProfile&) = delete;
  ScratchProfile& operator=(const ScratchProfile&) = delete;

  // The copy's folder, the walk's data folder.
  const std::string& DataDir() const { return dataDir_; }
  // The profile's links that lead out of it to a folder or to nothing, which the copy walks as empty
  // folders of its own, as the profile names them.
  const std::vector<std::string>& Outside() const { return outside_; }

  // Puts the profile's own place back where the failure's message (and its inner failures') names the
  // copy: the user mends the profile's file, not the copy's. Returns the same failure.
  std::exception_ptr Named(std::exception_ptr failure) const;
  // The same for a sentence.
  std::string Named(std::string text) const;

 private:
  std::filesystem::path root_;
  std::string dataDir_;
  std::vector<std::string> outside_;
};

}  // namespace host
