/*
 * Pins which chat tools are switched on, mounted and counted as read-only when the built-in
 * grants, the grants contributed by modules and lists of names are combined. Each check hands
 * literal grants to static functions of ChatToolPolicy, so no test builds on another. The expected
 * lists are compared in order, which makes the order of the catalogue part of what is pinned.
 */
#include "modules/chat/contracts/ChatToolPolicy.h"

#include <gtest/gtest.h>

namespace modules::chat {
namespace {

using Names = ChatToolPolicy::Names;

ChatToolGrant Contributed(std::string name, std::string risk, bool on) {
  return {std::move(name), std::move(risk), on, false, "datafactory", "Run it?"};
}

TEST(ChatToolPolicy, TheBuiltInCatalogue) {
  const auto& grants = ChatToolPolicy::BuiltInGrants();
  // ASSERT ends the test here, before the indexes 2 and 5 could read past a shorter catalogue.
  ASSERT_EQ(grants.size(), 6u);
  EXPECT_EQ(grants[2], (ChatToolGrant{"write_file", "rw · staged folders only", true, true, std::nullopt,
                                      std::nullopt}));
  EXPECT_EQ(grants[5].Name, "http_fetch");
  EXPECT_EQ(ChatToolPolicy::DefaultEnabled(),
            (Names{"read_file", "list_files", "write_file", "render_form"}));
  const std::vector<ChatToolGrant> contributed{Contributed("list_pipelines", "read-only", true),
                                               Contributed("delete_pipeline", "rw", false)};
  // Contributed tools follow the built-in ones, and only those switched on join: list_pipelines is
  // on, delete_pipeline is off.
  EXPECT_EQ(ChatToolPolicy::DefaultEnabledWith(contributed),
            (Names{"read_file", "list_files", "write_file", "render_form", "list_pipelines"}));
}

TEST(ChatToolPolicy, Effective) {
  const std::vector<ChatToolGrant> none;
  EXPECT_EQ(ChatToolPolicy::Effective(std::nullopt, std::nullopt, none),
            (Names{"read_file", "list_files", "write_file", "render_form"}));
  // Given names replace the defaults, and names without a grant drop out, so run_shell stays and
  // nosuch goes.
  EXPECT_EQ(ChatToolPolicy::Effective(Names{"run_shell", "nosuch"}, std::nullopt, none), Names{"run_shell"});
  // An empty second list allows nothing, whereas nullopt sets no limit.
  EXPECT_EQ(ChatToolPolicy::Effective(std::nullopt, Names{}, none), Names{});
  // The second list filters the first without merging repeats: read_file passes twice, run_shell
  // is dropped.
  EXPECT_EQ(ChatToolPolicy::Effective(Names{"read_file", "run_shell", "read_file"}, Names{"read_file"}, none),
            (Names{"read_file", "read_file"}));
  const std::vector<ChatToolGrant> contributed{Contributed("list_pipelines", "read-only", true)};
  EXPECT_EQ(ChatToolPolicy::Effective(Names{"list_pipelines"}, std::nullopt, contributed),
            Names{"list_pipelines"});
}

TEST(ChatToolPolicy, MountsReadOnlyAndKeepUnoffered) {
  const std::vector<ChatToolGrant> none;
  EXPECT_TRUE(ChatToolPolicy::Mounts("nosuch", {}, none));
  EXPECT_FALSE(ChatToolPolicy::Mounts("run_shell", {}, none));
  // The case of a name counts: READ_FILE matches no grant and mounts like nosuch, while the known
  // run_shell has to be listed.
  EXPECT_TRUE(ChatToolPolicy::Mounts("READ_FILE", {}, none));
  EXPECT_TRUE(ChatToolPolicy::Mounts("run_shell", {"run_shell"}, none));

  EXPECT_FALSE(ChatToolPolicy::IsReadOnly("write_file", none));
  EXPECT_TRUE(ChatToolPolicy::IsReadOnly("read_file", none));
  EXPECT_FALSE(ChatToolPolicy::IsReadOnly("nosuch", none));
  // The built-in row comes first, whatever a module says of the same name.
  EXPECT_TRUE(ChatToolPolicy::IsReadOnly("read_file", std::vector{Contributed("read_file", "rw", true)}));
  EXPECT_FALSE(
      ChatToolPolicy::IsReadOnly("run_shell", std::vector{Contributed("run_shell", "read-only", true)}));

  // B was offered but not chosen, so it goes; C was not offered, so it is kept behind the choice.
  EXPECT_EQ(ChatToolPolicy::KeepUnoffered({"A"}, {"A", "B"}, Names{"B", "C", "A"}), (Names{"A", "C"}));
  EXPECT_EQ(ChatToolPolicy::KeepUnoffered({"A", "A"}, {"A"}, std::nullopt), Names{"A"});
}

}  // namespace
}  // namespace modules::chat
