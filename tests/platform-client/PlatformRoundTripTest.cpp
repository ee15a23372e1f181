#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform-client/PlatformClientJson.h"

namespace platform_client {
namespace {

namespace fs = std::filesystem;

// Every declared type, records first, filled in every member (lists of two, text with characters the
// writer escapes), written, read back and compared by content; and every written document handed to
// Python's json module as an independent reader.
TEST(PlatformRoundTrip, EveryDeclaredTypeSurvivesWritingAndReadingFullyPopulated) {
  const base::wire::Context& json = PlatformClientJson::Default();
  const fs::path folder = fs::temp_directory_path() / ("platform-round-trip-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);

  int index = 0;
  for (const auto& declared : json.Declared()) {
    const base::wire::Kind& kind = *declared.Type;
    std::unique_ptr<void, void (*)(void*)> original(kind.Make(), kind.Free);
    std::unique_ptr<void, void (*)(void*)> back(kind.Make(), kind.Free);
    int seed = 0;
    kind.Sample(original.get(), seed);

    const std::string text = json.Serialize(kind, original.get());
    EXPECT_EQ(text.find("null"), std::string::npos) << declared.Name << " left a member empty: " << text;
    json.ReadInto(json.Parse(text), kind, back.get());
    EXPECT_TRUE(kind.Equivalent(original.get(), back.get())) << declared.Name << ": " << text;
    EXPECT_EQ(json.Serialize(kind, back.get()), text) << declared.Name;

    std::ofstream(folder / (std::to_string(++index) + ".json"), std::ios::binary) << text;
  }

  // Strict UTF-8 and strict JSON; it also counts the documents, so an empty folder cannot pass.
  const std::string check =
      "python3 -c 'import json, pathlib, sys\n"
      "paths = sorted(pathlib.Path(sys.argv[1]).glob(\"*.json\"))\n"
      "for p in paths: json.loads(p.read_bytes().decode(\"utf-8\"))\n"
      "sys.exit(0 if len(paths) == int(sys.argv[2]) else 3)' '" +
      folder.string() + "' " + std::to_string(index);
  EXPECT_EQ(std::system(check.c_str()), 0) << "Python refused a written document in " << folder;
  fs::remove_all(folder);
}

}  // namespace
}  // namespace platform_client
