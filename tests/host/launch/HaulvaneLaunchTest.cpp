#include "host/launch/HaulvaneLaunch.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "host/TestFolder.h"
#include "host/launch/ProcessVariables.h"

namespace host {
namespace {

using Args = std::vector<std::string>;

constexpr const char* DbSentence =
    "'--db' is not a Quarnix flag: this app reaches its data through an install (Connect, or data.url for a "
    "local "
    "data API). Remove it, or use '--data-dir <dir>' for an isolated launch. (Parameter 'args')";
constexpr const char* NeedsDirectory =
    "'--data-dir' needs a directory: '--data-dir <dir>'. (Parameter 'args')";

std::string Unknown(const std::string& arg) {
  return "Unknown argument '" + arg +
         "'. This launch accepts: --allow-remote, --connect, --data-dir, --screen-walk. (Parameter 'args')";
}

struct Refusal {
  Args args;
  std::string message;
};

TEST(HaulvaneLaunchTest, RefusesWithTheSentenceOfTheFirstProblem) {
  const Refusal cases[] = {
      {{"--db"}, DbSentence},
      {{"--connect", "--db", "x"}, DbSentence},
      {{"--data-dir", "--db"}, DbSentence},
      {{"--Connect", "--db"}, DbSentence},
      {{"--data-dir"}, NeedsDirectory},
      {{"--data-dir", "--connect"}, NeedsDirectory},
      {{"--data-dir", "   "}, NeedsDirectory},
      {{"--data-dir", ""}, NeedsDirectory},
      {{"--Connect"}, Unknown("--Connect")},
      {{"--verbose", "--data-dir"}, Unknown("--verbose")},
      {{"--data-dir", "a", "--x=1"}, Unknown("--x=1")},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    try {
      HaulvaneLaunch::Parse(args, "haulvane-admin");
      ADD_FAILURE() << "accepted";
    } catch (const base::ArgumentException& error) {
      EXPECT_EQ(error.Message(), message);
      EXPECT_EQ(error.ParamName(), "args");
    }
  }
}

TEST(HaulvaneLaunchTest, ReadsTheDataDirectoryAndRemoteFlag) {
  auto options = HaulvaneLaunch::Parse(Args{"--data-dir", "-x"}, "haulvane-admin");
  EXPECT_EQ(options.DataDir, "-x");
  EXPECT_TRUE(options.Isolated);
  EXPECT_FALSE(options.ReachesRemote());

  options =
      HaulvaneLaunch::Parse(Args{"--data-dir", "a", "foo", "-x", "--data-dir", "b", "--allow-remote"}, "p");
  EXPECT_EQ(options.DataDir, "b");
  EXPECT_TRUE(options.Isolated);
  EXPECT_TRUE(options.AllowRemote);
  EXPECT_TRUE(options.ReachesRemote());
  EXPECT_EQ(options.ToString(),
            "HaulvaneAppOptions { DataDir = b, AllowRemote = True, Isolated = True, ReachesRemote = True }");

  // The folder after "--screen-walk" is passed over like any other value.
  options = HaulvaneLaunch::Parse(Args{"--data-dir", "d", "--screen-walk", "out"}, "p");
  EXPECT_EQ(options.DataDir, "d");
}

TEST(HaulvaneLaunchTest, DefaultsToTheProfileFolderInTheUsersHome) {
  host_tests::TestHome home;
  auto options = HaulvaneLaunch::Parse(Args{"--connect"}, "haulvane-admin");
  EXPECT_EQ(options.DataDir, (home.Path() / ".tirsane" / "haulvane-admin").string());
  EXPECT_FALSE(options.Isolated);
  EXPECT_TRUE(options.ReachesRemote());
}

TEST(HaulvaneLaunchTest, ConnectIsExactAndCaseSensitive) {
  EXPECT_TRUE(HaulvaneLaunch::Connect(Args{"x", "--connect"}));
  EXPECT_FALSE(HaulvaneLaunch::Connect(Args{"--Connect", "--connect=1"}));
}

TEST(ProcessVariablesTest, ProcessReadsAndRemovesVariables) {
  const auto& process = ProcessVariables::Process();
  (*process.Set)("QX_HOST_TEST_VARIABLE", std::string("prod"));
  EXPECT_EQ((*process.Get)("QX_HOST_TEST_VARIABLE"), "prod");
  (*process.Set)("QX_HOST_TEST_VARIABLE", std::nullopt);
  EXPECT_EQ((*process.Get)("QX_HOST_TEST_VARIABLE"), std::nullopt);
  EXPECT_EQ(process, ProcessVariables::Process());
}

}  // namespace
}  // namespace host
