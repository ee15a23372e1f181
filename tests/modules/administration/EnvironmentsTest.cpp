/*
 * Covers how environments are offered, chosen, remembered, sorted and labelled. EnvironmentContext
 * holds the offered list and the current environment, raises Changed when the current identifier
 * changes, and uses an IEnvironmentMemory to restore a choice at a later offer.
 * EnvironmentsService fetches the list from the platform and orders it for display. Offer has to
 * come before Choose, because a choice is accepted only from the offered list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "modules/administration/contracts/NoHealthSource.h"
#include "modules/administration/services/EnvironmentContext.h"
#include "modules/administration/services/EnvironmentsService.h"
#include "modules/administration/services/HubSources.h"

namespace modules::administration {
namespace {

// Sets the three fields these tests look at and leaves the rest at their defaults.
AdminEnvironment Environment(std::string id, std::string name, EnvironmentType type = EnvironmentType::Dev) {
  return AdminEnvironment{std::move(id), std::move(name), type};
}

// Throws before it stores anything, so a failed write changes neither the remembered identifier
// nor the count of writes.
class RecordingMemory : public IEnvironmentMemory {
 public:
  std::optional<std::string> Recall() const override { return remembered; }
  void Remember(const std::string& id) override {
    if (failure) throw base::IOException(*failure);
    remembered = id;
    ++writes;
  }
  std::optional<std::string> remembered;
  std::optional<std::string> failure;
  int writes = 0;
};

// The context with a record of every Changed it raised (the identifier, or "none").
struct Watched {
  // The order of these members matters: the context is built from the memory, and the subscription
  // comes last so that it is released before the list it writes to and the context it listens to.
  std::shared_ptr<RecordingMemory> memory = std::make_shared<RecordingMemory>();
  EnvironmentContext context{memory};
  std::vector<std::string> changes;
  // The callback holds the address of this object, so a Watched must stay where it was made and
  // not be copied or moved.
  base::EventSubscription subscription =
      context.Changed.SubscribeScoped([this](const std::optional<AdminEnvironment>& current) {
        changes.push_back(current ? current->Id.value_or("") : "none");
      });
};

TEST(EnvironmentContext, OfferKeepsClearsOrRestoresTheCurrentEnvironment) {
  Watched w;
  w.memory->remembered = "b";
  const AdminEnvironments ab = {Environment("a", "Alpha"), Environment("b", "Beta")};

  w.context.Offer(ab);
  EXPECT_EQ(w.context.Offered(), ab);
  ASSERT_TRUE(w.context.Current());
  EXPECT_EQ(w.context.Current()->Id, "b") << "restored from memory";
  EXPECT_EQ(w.changes, std::vector<std::string>{"b"});

  // The same identifier with a new name: the fresh instance, nothing announced.
  w.context.Offer(AdminEnvironments{Environment("a", "Alpha"), Environment("b", "Beta 2")});
  // The current environment is matched by identifier and then taken from the new list, so a rename
  // shows without a Changed.
  EXPECT_EQ(w.context.Current()->Name, "Beta 2");
  EXPECT_EQ(w.changes.size(), 1u);

  // Gone from the list: cleared, although the remembered one is listed.
  w.context.Choose("a");
  // Choosing "a" has just overwritten the memory, so "b" is put back. The next offer lists "b" but
  // not the current "a", and must clear the choice and not switch the user to another environment
  // unasked.
  w.memory->remembered = "b";
  w.context.Offer(AdminEnvironments{Environment("b", "Beta")});
  EXPECT_EQ(w.context.Current(), std::nullopt);
  EXPECT_EQ(w.changes, (std::vector<std::string>{"b", "a", "none"}));

  // The same list again: now the remembered one comes back.
  w.context.Offer(AdminEnvironments{Environment("b", "Beta")});
  EXPECT_EQ(w.context.Current()->Id, "b");
  EXPECT_EQ(w.changes, (std::vector<std::string>{"b", "a", "none", "b"}));

  // Nothing offered clears it; nothing remembered restores nothing.
  w.context.Offer(AdminEnvironments{});
  // With the memory empty as well, the next offer has nothing to restore and must not pick the
  // first entry by itself.
  w.memory->remembered.reset();
  w.context.Offer(ab);
  EXPECT_EQ(w.context.Current(), std::nullopt);

  try {
    // An absent list is a caller's error and is refused by name, unlike an empty list, which is
    // valid and clears the choice.
    w.context.Offer(std::nullopt);
    ADD_FAILURE() << "offered";
  } catch (const base::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "environments");
  }
}

TEST(EnvironmentContext, ChooseTakesOnlyAnOfferedEnvironment) {
  Watched w;
  EXPECT_FALSE(w.context.Choose("a")) << "nothing offered yet";
  EXPECT_EQ(w.memory->writes, 0);

  w.context.Offer(AdminEnvironments{Environment("a", "Alpha"), Environment("b", "Beta")});
  w.memory->remembered = "kept";
  // "A" differs from the offered "a" in case alone. The refusal must also leave the memory as it
  // was.
  EXPECT_FALSE(w.context.Choose("A")) << "identifiers match ordinally";
  EXPECT_EQ(w.memory->remembered, "kept");

  EXPECT_TRUE(w.context.Choose("a"));
  EXPECT_EQ(w.memory->remembered, "a");
  EXPECT_EQ(w.changes, std::vector<std::string>{"a"});

  EXPECT_TRUE(w.context.Choose("a"));
  // Choosing the current environment again still writes, which repairs a memory that has meanwhile
  // come to hold something else.
  EXPECT_EQ(w.memory->writes, 2) << "remembered again";
  EXPECT_EQ(w.changes, std::vector<std::string>{"a"}) << "but nothing announced";
}

// A memory whose write fails, as the profile's does once it was moved: the choice is still made, and
// the context says it will not be restored.
TEST(EnvironmentContext, AChoiceThatCannotBeRememberedIsMadeAndSaysWhy) {
  Watched w;
  w.context.Offer(AdminEnvironments{Environment("a", "Alpha"), Environment("b", "Beta")});
  w.memory->failure = "Could not write the file '/p/host-settings.json': no space left on device.";
  // The memory throws an IOException inside Choose, which has to keep it there: the choice counts
  // and the call still returns true.
  ASSERT_NO_THROW(EXPECT_TRUE(w.context.Choose("b")));
  EXPECT_EQ(w.context.Current()->Id, "b");
  EXPECT_EQ(w.changes, std::vector<std::string>{"b"});
  // The sentence joins the environment's name, not its identifier, with the message of the
  // exception.
  EXPECT_EQ(
      w.context.Unremembered(),
      "This window works in Beta, but the choice couldn't be kept for the next start: Could not write the "
      "file '/p/host-settings.json': no space left on device.");
  w.memory->failure.reset();
  // The next choice that can be written clears the warning.
  EXPECT_TRUE(w.context.Choose("a"));
  EXPECT_FALSE(w.context.Unremembered());
}

// Hands out whatever answer the test has set, so one service can be asked again with different
// answers.
class ListedEnvironments : public IEnvironmentAdmin {
 public:
  base::Task<PlatformAnswer<AdminEnvironments>> ListAsync(base::CancellationToken) override {
    return base::FromResult(answer);
  }
  PlatformAnswer<AdminEnvironments> answer;
};

TEST(EnvironmentsService, ListsByTypeThenNameKeepingThePlatformsOrderForTies) {
  auto platform = std::make_shared<ListedEnvironments>();
  platform->answer = PlatformAnswer<AdminEnvironments>::Answered(AdminEnvironments{
      Environment("1", "beta", EnvironmentType::Prod), Environment("2", "x", EnvironmentType::Unknown),
      Environment("3", "Alpha", EnvironmentType::Prod), Environment("4", "same", EnvironmentType::Dev),
      Environment("5", "SAME", EnvironmentType::Dev), Environment("6", "z", EnvironmentType::Uat)});
  EnvironmentsService service(platform);
  const PlatformAnswer<AdminEnvironments> listed = service.ListAsync().Result();
  ASSERT_TRUE(listed.IsAnswered());
  std::vector<std::string> ids;
  for (const AdminEnvironment& environment : *listed.Value) ids.push_back(*environment.Id);
  // Dev comes first with 4 and 5, whose names differ only in case and so tie and keep the
  // platform's order. Then follow Uat with 6, Prod with Alpha (3) before beta (1), and Unknown
  // with 2 at the end.
  EXPECT_EQ(ids, (std::vector<std::string>{"4", "5", "6", "3", "1", "2"}));

  // An answer without a list becomes an empty list, so callers can read the value of an answered
  // result without a null check.
  platform->answer = PlatformAnswer<AdminEnvironments>::Answered(std::nullopt);
  EXPECT_EQ(service.ListAsync().Result(), PlatformAnswer<AdminEnvironments>::Answered(AdminEnvironments{}));

  // An answer that is not a list to sort passes through with its reach and detail unchanged.
  platform->answer = PlatformAnswer<AdminEnvironments>::Refused("Refused this account (403).");
  EXPECT_EQ(service.ListAsync().Result(), platform->answer);
}

TEST(EnvironmentsService, LabelsEachType) {
  EXPECT_EQ(EnvironmentsService::Label(EnvironmentType::Dev), "dev");
  EXPECT_EQ(EnvironmentsService::Label(EnvironmentType::Stg), "stg");
  EXPECT_EQ(EnvironmentsService::Label(EnvironmentType::Uat), "uat");
  EXPECT_EQ(EnvironmentsService::Label(EnvironmentType::Prod), "prd");
  EXPECT_EQ(EnvironmentsService::Label(EnvironmentType::Unknown), "no type");
  // A number outside the enumeration gets the same label as Unknown.
  EXPECT_EQ(EnvironmentsService::Label(static_cast<EnvironmentType>(42)), "no type");
  EXPECT_EQ(EnvironmentContext::Label(Environment("m", "Main", EnvironmentType::Prod)), "Main · prd");
}

TEST(HubSources, ReportsWhatTheHealthSourceBinds) {
  // The source that knows no health binds nothing, so the result is an empty list.
  EXPECT_TRUE(HubSources(std::make_shared<NoHealthSource>()).Bound().empty());
}

}  // namespace
}  // namespace modules::administration
