#include "host/install/InstallConnectionStore.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "host/TestFolder.h"
#include "host/install/InvalidDataException.h"

namespace host {
namespace {

InstallConnection Install(std::string host, std::string name) {
  return {std::move(host),      std::move(name), "tenant",    "client",
          {"api://x/.default"}, "https://data/", std::nullopt};
}

class InstallConnectionStoreTest : public ::testing::Test {
 protected:
  host_tests::TestFolder folder_;
  HaulvaneAppOptions options_{folder_ / "alpha", false, true};

  void Put(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(options_.DataDir);
    base::Files::WriteAllTextAtomic((std::filesystem::path(options_.DataDir) / name).string(), text);
  }
};

TEST_F(InstallConnectionStoreTest, NoFilesMeansNoInstall) {
  EXPECT_EQ(InstallConnectionStore::Read(options_), std::nullopt);
  EXPECT_TRUE(InstallConnectionStore::Known(options_).empty());
  InstallConnectionStore::Forget(options_);
}

TEST_F(InstallConnectionStoreTest, WriteStoresTheCurrentInstallAndKeepsTheKnownOnesByName) {
  auto acme = Install("acme.example.com", "acme");
  acme.ApiUrl = "https://api.acme.example.com/";
  InstallConnectionStore::Write(options_, acme);
  InstallConnectionStore::Write(options_, Install("zulu.example.com", "Zulu"));
  InstallConnectionStore::Write(options_, Install("beta.example.com", "Beta"));
  // The same host again replaces its entry; equal names keep their order, the newcomer last.
  InstallConnectionStore::Write(options_, Install("acme.example.com", "ACME"));
  InstallConnectionStore::Write(options_, Install("acme2.example.com", "Acme"));

  EXPECT_EQ(InstallConnectionStore::Read(options_), Install("acme2.example.com", "Acme"));
  std::vector<std::string> hosts;
  for (const auto& known : InstallConnectionStore::Known(options_)) hosts.push_back(known.Host);
  EXPECT_EQ(hosts, (std::vector<std::string>{"acme.example.com", "acme2.example.com", "beta.example.com",
                                             "zulu.example.com"}));

  EXPECT_EQ(base::Files::ReadAllText(InstallConnectionStore::PathFor(options_)),
            "{\n  \"host\": \"acme2.example.com\",\n  \"name\": \"Acme\",\n  \"tenantId\": \"tenant\",\n"
            "  \"signInClientId\": \"client\",\n  \"scopes\": [\n    \"api://x/.default\"\n  ],\n"
            "  \"dataUrl\": \"https://data/\",\n  \"apiUrl\": null\n}");
  EXPECT_EQ(InstallConnectionStore::KnownPathFor(options_),
            (folder_.Path() / "alpha" / "installs.json").string());

  InstallConnectionStore::Forget(options_);
  InstallConnectionStore::Forget(options_);
  EXPECT_EQ(InstallConnectionStore::Read(options_), std::nullopt);
  EXPECT_EQ(InstallConnectionStore::Known(options_).size(), 4u);
}

TEST_F(InstallConnectionStoreTest, DamagedFilesFallBack) {
  const auto path = InstallConnectionStore::PathFor(options_);
  Put("install.json", "null");
  try {
    InstallConnectionStore::Read(options_);
    FAIL() << "read";
  } catch (const InvalidDataException& error) {
    EXPECT_EQ(error.Message(), path + " is empty.");
  }
  EXPECT_TRUE(InstallConnectionStore::Known(options_).empty());

  Put("install.json", "{ \"host\": ");
  try {
    InstallConnectionStore::Read(options_);
    FAIL() << "read";
  } catch (const InvalidDataException& error) {
    EXPECT_TRUE(error.Message().starts_with(path + " is not a Quarnix connection: ")) << error.Message();
  }

  Put("install.json", R"({"Host": "x.example.com", "name": "X", "scopes": ["s"], "unknown": 1})");
  auto read = InstallConnectionStore::Read(options_);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Host, "");
  EXPECT_EQ(read->Name, "X");
  EXPECT_EQ(read->ApiUrl, std::nullopt);

  Put("installs.json", R"({"host": "y.example.com"})");
  ASSERT_EQ(InstallConnectionStore::Known(options_).size(), 1u);
  EXPECT_EQ(InstallConnectionStore::Known(options_)[0].Name, "X");
}

// The files are written through a temporary moved over the old one, so a write that fails part-way (here
// the file-size limit cuts it) leaves the stored install whole and no temporary behind.
TEST_F(InstallConnectionStoreTest, AFailedWriteLeavesTheOldFileWhole) {
  InstallConnectionStore::Write(options_, Install("acme.example.com", "acme"));
  const auto path = InstallConnectionStore::PathFor(options_);
  const std::string before = base::Files::ReadAllText(path);

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  auto* previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    InstallConnectionStore::Write(options_, Install("zulu.example.com", std::string(400, 'z')));
  } catch (const base::IOException&) {
    threw = true;
  }
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_TRUE(threw);
  EXPECT_EQ(base::Files::ReadAllText(path), before);
  EXPECT_EQ(InstallConnectionStore::Read(options_), Install("acme.example.com", "acme"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(options_.DataDir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"install.json", "installs.json"}));
}

TEST(InstallConnectionStoreSharedTest, ProfilesThatAreNotIsolatedShareTheTirsaneFolder) {
  host_tests::TestHome home;
  HaulvaneAppOptions admin{(home.Path() / ".tirsane" / "haulvane-admin").string(), false, false};
  HaulvaneAppOptions user{(home.Path() / ".tirsane" / "haulvane").string(), true, false};
  EXPECT_EQ(InstallConnectionStore::PathFor(admin), (home.Path() / ".tirsane" / "install.json").string());
  InstallConnectionStore::Write(admin, Install("acme.example.com", "Acme"));
  EXPECT_EQ(InstallConnectionStore::Read(user), Install("acme.example.com", "Acme"));
}

}  // namespace
}  // namespace host
