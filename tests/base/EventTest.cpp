/*
 * Checks Event, which calls its handlers in subscription order and hands out tokens for removing
 * them, and EventSubscription, which removes its handler when it is destroyed. The main rule is
 * that a raise works on the handlers present when it began, so handlers may subscribe and
 * unsubscribe while it runs, also from other threads.
 */
#include "base/Event.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace base {
namespace {

using ::testing::ElementsAre;

TEST(Event, RaisesInSubscriptionOrderUntilUnsubscribed) {
  Event<const std::string&, int&> changed;
  std::vector<std::string> log;
  EXPECT_FALSE(changed.HasSubscribers());
  // Each handler keeps its own copy of the tag but shares the log. The count is passed by
  // reference, which shows that handlers receive the caller's variable and not a copy.
  auto handler = [&](std::string tag) {
    return [&log, tag](const std::string& name, int& count) {
      log.push_back(tag + " " + name);
      ++count;
    };
  };
  auto first = changed.Subscribe(handler("1"));
  auto second = changed.Subscribe(handler("2"));
  EXPECT_TRUE(changed.HasSubscribers());
  EXPECT_NE(first, second);

  int count = 0;
  changed.Invoke("a", count);
  EXPECT_TRUE(changed.Unsubscribe(first));
  EXPECT_FALSE(changed.Unsubscribe(first));
  // A default token belongs to no subscription, so it removes nothing.
  EXPECT_FALSE(changed.Unsubscribe(EventToken{}));
  changed.Invoke("b", count);
  EXPECT_THAT(log, ElementsAre("1 a", "2 a", "2 b"));
  // Two handlers ran for "a" and one for "b".
  EXPECT_EQ(count, 3);

  changed.Unsubscribe(second);
  EXPECT_FALSE(changed.HasSubscribers());
  EXPECT_NO_THROW(changed.Invoke("c", count));
  EXPECT_THROW(changed.Subscribe(nullptr), ArgumentNullException);
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextOne) {
  Event<> raised;
  std::vector<std::string> log;
  // The handlers capture these by reference, because a token exists only after Subscribe has
  // returned. They are filled before the first raise reads them.
  EventToken self, victim;
  std::optional<EventToken> added;
  self = raised.Subscribe([&] {
    log.push_back("self");
    raised.Unsubscribe(self);
  });
  raised.Subscribe([&] {
    log.push_back("remover");
    raised.Unsubscribe(victim);
    // The check keeps the second raise from subscribing yet another handler.
    if (!added) added = raised.Subscribe([&] { log.push_back("added"); });
  });
  victim = raised.Subscribe([&] { log.push_back("victim"); });

  raised.Invoke();
  // The victim still runs although the remover has just unsubscribed it, and the added handler
  // waits for the next raise.
  EXPECT_THAT(log, ElementsAre("self", "remover", "victim"));
  log.clear();
  raised.Invoke();
  EXPECT_THAT(log, ElementsAre("remover", "added"));
}

TEST(Event, AThrowingHandlerStopsTheRaise) {
  Event<> raised;
  bool later = false;
  raised.Subscribe([] { throw std::runtime_error("handler failed"); });
  raised.Subscribe([&] { later = true; });
  EXPECT_THROW(raised.Invoke(), std::runtime_error);
  EXPECT_FALSE(later);
}

TEST(EventSubscription, UnsubscribesOnDestructionEvenAfterTheEventIsGone) {
  auto event = std::make_unique<Event<int>>();
  int total = 0;
  {
    auto subscription = event->SubscribeScoped([&](int value) { total += value; });
    event->Invoke(1);
    // Moving hands over the duty to unsubscribe, so the handler is still there for the 2 and goes
    // once, at the end of the block. The total stays at 1 + 2 = 3.
    EventSubscription moved = std::move(subscription);
    event->Invoke(2);
  }
  event->Invoke(4);
  EXPECT_EQ(total, 3);
  EXPECT_FALSE(event->HasSubscribers());

  auto outliving = event->SubscribeScoped([&](int value) { total += value; });
  // The subscription now outlives its event, and resetting it must do no harm.
  event.reset();
  outliving.Reset();
  EXPECT_EQ(total, 3);
}

TEST(Event, SubscribingWhileRaisingOnOtherThreads) {
  Event<int> ticked;
  std::atomic<long> sum = 0;
  ticked.Subscribe([&](int value) { sum += value; });
  std::atomic<bool> stop = false;
  std::thread raiser([&] {
    // The body runs before stop is tested, so at least one raise happens even if the loop below
    // finishes first. The sum check relies on that.
    do {
      ticked.Invoke(1);
    } while (!stop);
  });
  for (int i = 0; i < 1000; ++i) {
    auto token = ticked.Subscribe([&](int value) { sum += value; });
    ticked.Unsubscribe(token);
  }
  stop = true;
  // Joining comes before the checks, and before the locals that the thread uses go away.
  raiser.join();
  EXPECT_TRUE(ticked.HasSubscribers());
  EXPECT_GT(sum.load(), 0);
}

}  // namespace
}  // namespace base
