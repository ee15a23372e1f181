#include "base/ServiceCollection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <latch>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"

namespace base {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Name() const = 0;
};

struct Greeter : IGreeter {
  explicit Greeter(std::string name = "default") : name(std::move(name)) {}
  std::string Name() const override { return name; }
  std::string name;
};

struct ProviderGreeter : IGreeter {
  explicit ProviderGreeter(ServiceProvider& provider) : inner(provider.GetRequiredService<Greeter>()) {}
  std::string Name() const override { return "via " + inner->Name(); }
  std::shared_ptr<Greeter> inner;
};

std::shared_ptr<IGreeter> Named(std::string name) {
  return std::make_shared<Greeter>(std::move(name));
}

ServiceCollection::Factory<IGreeter> Making(std::string name) {
  return [name](ServiceProvider&) { return Named(name); };
}

std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<IGreeter>>& greeters) {
  std::vector<std::string> names;
  for (const auto& greeter : greeters) names.push_back(greeter->Name());
  return names;
}

TEST(ServiceCollection, RegistrationRules) {
  struct Case {
    const char* label;
    std::function<void(ServiceCollection&)> registrations;
    std::string expected;  // GetService's answer, "" for none
    std::vector<std::string> all;
    bool readyInstance;
  };
  const Case cases[] = {
      {"nothing registered", [](ServiceCollection&) {}, "", {}, false},
      {"last Add wins, all kept in order",
       [](ServiceCollection& s) { s.AddSingleton<IGreeter>(Named("a")).AddSingleton<IGreeter>(Making("b")); },
       "b",
       {"a", "b"},
       false},
      {"TryAdd keeps the earlier one",
       [](ServiceCollection& s) {
         s.AddSingleton<IGreeter>(Named("a"));
         s.TryAddSingleton<IGreeter>(Making("b"));
         s.TryAddTransient<IGreeter>(Making("c"));
       },
       "a",
       {"a"},
       true},
      {"TryAdd adds when nothing is there",
       [](ServiceCollection& s) { s.TryAddTransient<IGreeter>(Making("t")); },
       "t",
       {"t"},
       false},
      {"Replace drops every earlier one",
       [](ServiceCollection& s) {
         s.AddSingleton<IGreeter>(Named("a")).AddSingleton<IGreeter>(Named("b"));
         s.Replace<IGreeter>(Named("r"));
         s.AddSingleton<IGreeter>(Making("after"));
       },
       "after",
       {"r", "after"},
       false},
      {"keyed registrations are not the plain service",
       [](ServiceCollection& s) {
         s.AddKeyedSingleton<IGreeter>("k", Named("keyed"));
         s.TryAddSingleton<IGreeter>(Named("plain"));
         s.Replace<IGreeter>(Named("replaced"));
       },
       "replaced",
       {"replaced"},
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ServiceCollection services;
    c.registrations(services);
    EXPECT_EQ(services.IsReadyInstance<IGreeter>(), c.readyInstance);
    auto provider = services.BuildServiceProvider();
    auto service = provider->GetService<IGreeter>();
    EXPECT_EQ(service ? service->Name() : "", c.expected);
    EXPECT_THAT(NamesOf(provider->GetServices<IGreeter>()), ElementsAreArray(c.all));
  }
}

TEST(ServiceCollection, TryAddReportsWhetherItAdded) {
  ServiceCollection services;
  EXPECT_TRUE(services.TryAddSingleton<IGreeter>(Named("a")));
  EXPECT_FALSE(services.TryAddSingleton<IGreeter>(Named("b")));
  EXPECT_TRUE(services.TryAddSingleton<Greeter>(std::make_shared<Greeter>()));
  EXPECT_EQ(services.Descriptors().size(), 2u);
}

struct OtherGreeter : Greeter {
  OtherGreeter() : Greeter("other") {}
};

TEST(ServiceCollection, TryAddEnumerableKeepsOneRegistrationPerImplementation) {
  ServiceCollection services;
  services.AddSingleton<IGreeter>(Named("plain"));
  const bool first = services.TryAddEnumerable<IGreeter, Greeter>(Making("first"));
  const bool second = services.TryAddEnumerable<IGreeter, Greeter>(Making("second"));
  const bool other = services.TryAddEnumerable<IGreeter, OtherGreeter>();
  const bool otherAgain = services.TryAddEnumerable<IGreeter, OtherGreeter>();
  EXPECT_TRUE(first && other);
  EXPECT_FALSE(second || otherAgain);
  // A registration that does not say what it yields cannot be told apart from the others.
  EXPECT_THROW(services.TryAddEnumerable(ServiceDescriptor::Singleton<IGreeter>(Named("x"))),
               ArgumentException);
  auto provider = services.BuildServiceProvider();
  EXPECT_THAT(NamesOf(provider->GetServices<IGreeter>()), ElementsAre("plain", "first", "other"));
}

TEST(ServiceProvider, LifetimesAndImplementationTypes) {
  ServiceCollection services;
  services.AddSingleton<Greeter, Greeter>();
  services.AddSingleton<IGreeter, ProviderGreeter>();
  int made = 0;
  services.AddTransient<std::string>(
      [&](ServiceProvider&) { return std::make_shared<std::string>(std::to_string(++made)); });
  auto provider = services.BuildServiceProvider();

  auto greeter = provider->GetRequiredService<IGreeter>();
  EXPECT_EQ(greeter->Name(), "via default");
  EXPECT_EQ(provider->GetRequiredService<IGreeter>(), greeter);
  EXPECT_EQ(provider->GetRequiredService<Greeter>(),
            std::static_pointer_cast<ProviderGreeter>(greeter)->inner);
  EXPECT_EQ(*provider->GetRequiredService<std::string>(), "1");
  EXPECT_EQ(*provider->GetRequiredService<std::string>(), "2");
  EXPECT_EQ(provider->GetService<int>(), nullptr);
}

TEST(ServiceProvider, KeyedLookups) {
  ServiceCollection services;
  services.AddKeyedSingleton<IGreeter>("en", Named("hello"));
  services.AddKeyedSingleton<IGreeter>("fr", Making("bonjour"));
  services.AddKeyedSingleton<IGreeter>("en", Making("hi"));
  auto provider = services.BuildServiceProvider();

  EXPECT_EQ(provider->GetKeyedService<IGreeter>("en")->Name(), "hi");
  EXPECT_EQ(provider->GetKeyedService<IGreeter>("fr")->Name(), "bonjour");
  EXPECT_EQ(provider->GetKeyedService<IGreeter>("de"), nullptr);
  EXPECT_EQ(provider->GetService<IGreeter>(), nullptr);
  EXPECT_TRUE(provider->GetServices<IGreeter>().empty());
  EXPECT_FALSE(services.IsReadyInstance<IGreeter>());
  try {
    provider->GetRequiredKeyedService<IGreeter>("de");
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_THAT(e.Message(), HasSubstr("IGreeter' has been registered under the key 'de'."));
  }
}

TEST(ServiceProvider, RequiredServiceNamesTheMissingType) {
  auto provider = ServiceCollection().BuildServiceProvider();
  try {
    provider->GetRequiredService<IGreeter>();
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(e.Message(),
              "No service for type 'base::(anonymous namespace)::IGreeter' has been registered.");
  }
}

TEST(ServiceProvider, FailingSingletonFactoryIsRetried) {
  ServiceCollection services;
  int calls = 0;
  services.AddSingleton<IGreeter>([&](ServiceProvider&) -> std::shared_ptr<IGreeter> {
    if (++calls == 1) throw IOException("Not yet.");
    return Named("second");
  });
  auto provider = services.BuildServiceProvider();
  EXPECT_THROW(provider->GetService<IGreeter>(), IOException);
  EXPECT_EQ(provider->GetService<IGreeter>()->Name(), "second");
  EXPECT_EQ(calls, 2);
}

struct A {};
struct B {};

TEST(ServiceProvider, CircularResolutionIsAnError) {
  ServiceCollection services;
  services.AddSingleton<A>([](ServiceProvider& p) {
    p.GetService<B>();
    return std::make_shared<A>();
  });
  services.AddSingleton<B>([](ServiceProvider& p) {
    p.GetService<A>();
    return std::make_shared<B>();
  });
  services.AddTransient<std::string>([](ServiceProvider& p) { return p.GetService<std::string>(); });
  auto provider = services.BuildServiceProvider();

  try {
    provider->GetService<A>();
    FAIL();
  } catch (const InvalidOperationException& e) {
    EXPECT_EQ(e.Message(),
              "A circular dependency was detected for the service of type 'base::(anonymous namespace)::A' "
              "(base::(anonymous namespace)::A -> base::(anonymous namespace)::B -> "
              "base::(anonymous namespace)::A).");
  }
  EXPECT_THROW(provider->GetService<std::string>(), InvalidOperationException);
  // Nothing was left half-created: the same failure again, not a wait or a null.
  EXPECT_THROW(provider->GetService<B>(), InvalidOperationException);
}

TEST(ServiceProvider, SingletonFactoryRunsOnceUnderConcurrency) {
  constexpr int kThreads = 8;
  std::atomic<int> calls = 0;
  ServiceCollection services;
  services.AddSingleton<Greeter>([&](ServiceProvider&) {
    ++calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::make_shared<Greeter>("shared");
  });
  // Resolves the slow singleton from inside its own factory while other threads wait on both.
  services.AddSingleton<IGreeter>([&](ServiceProvider& p) -> std::shared_ptr<IGreeter> {
    return std::make_shared<Greeter>("outer " + p.GetRequiredService<Greeter>()->Name());
  });
  auto provider = services.BuildServiceProvider();

  std::latch start(kThreads);
  std::vector<std::future<std::pair<std::shared_ptr<Greeter>, std::shared_ptr<IGreeter>>>> results;
  for (int i = 0; i < kThreads; ++i) {
    results.push_back(std::async(std::launch::async, [&, i] {
      start.arrive_and_wait();
      if (i % 2) {
        auto outer = provider->GetRequiredService<IGreeter>();
        return std::make_pair(provider->GetRequiredService<Greeter>(), outer);
      }
      auto inner = provider->GetRequiredService<Greeter>();
      return std::make_pair(inner, provider->GetRequiredService<IGreeter>());
    }));
  }
  auto first = results[0].get();
  EXPECT_EQ(first.second->Name(), "outer shared");
  for (std::size_t i = 1; i < results.size(); ++i) EXPECT_EQ(results[i].get(), first);
  EXPECT_EQ(calls, 1);
}

TEST(ServiceProvider, CycleAcrossThreadsFailsInsteadOfDeadlocking) {
  // Thread 1 builds A, which needs B; thread 2 builds B, which needs A. Each holds one while wanting
  // the other, so whichever waits second would wait forever.
  std::latch bothStarted(2);
  ServiceCollection services;
  std::once_flag aOnce, bOnce;
  services.AddSingleton<A>([&](ServiceProvider& p) {
    std::call_once(aOnce, [&] { bothStarted.arrive_and_wait(); });
    p.GetService<B>();
    return std::make_shared<A>();
  });
  services.AddSingleton<B>([&](ServiceProvider& p) {
    std::call_once(bOnce, [&] { bothStarted.arrive_and_wait(); });
    p.GetService<A>();
    return std::make_shared<B>();
  });
  auto provider = services.BuildServiceProvider();
  auto a = std::async(std::launch::async, [&] { provider->GetService<A>(); });
  auto b = std::async(std::launch::async, [&] { provider->GetService<B>(); });
  if (a.wait_for(std::chrono::seconds(10)) != std::future_status::ready ||
      b.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
    // The futures would block the test's exit forever; stop loudly instead.
    std::fputs("A service cycle across two threads deadlocked.\n", stderr);
    std::abort();
  }
  EXPECT_THROW(a.get(), InvalidOperationException);
  EXPECT_THROW(b.get(), InvalidOperationException);
}

struct DestructionRecorder {
  DestructionRecorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  ~DestructionRecorder() { log.push_back(name); }
  std::vector<std::string>& log;
  std::string name;
};
struct First : DestructionRecorder {
  using DestructionRecorder::DestructionRecorder;
};
struct Second : DestructionRecorder {
  using DestructionRecorder::DestructionRecorder;
};
struct Third : DestructionRecorder {
  using DestructionRecorder::DestructionRecorder;
};
struct Handed : DestructionRecorder {
  using DestructionRecorder::DestructionRecorder;
};
struct Made : DestructionRecorder {
  using DestructionRecorder::DestructionRecorder;
};

TEST(ServiceProvider, ReleasesWhatItCreatedNewestFirst) {
  std::vector<std::string> log;
  {
    ServiceCollection services;
    services.AddSingleton<Handed>(std::make_shared<Handed>(log, "handed in"));
    // Second is created inside First's factory, so it is finished (created) before First.
    services.AddSingleton<First>([&](ServiceProvider& p) {
      p.GetRequiredService<Second>();
      return std::make_shared<First>(log, "first");
    });
    services.AddSingleton<Second>([&](ServiceProvider&) { return std::make_shared<Second>(log, "second"); });
    services.AddSingleton<Third>([&](ServiceProvider&) { return std::make_shared<Third>(log, "third"); });
    services.AddTransient<Made>([&](ServiceProvider&) { return std::make_shared<Made>(log, "transient"); });
    auto provider = services.BuildServiceProvider();

    provider->GetRequiredService<First>();
    provider->GetRequiredService<Third>();
    provider->GetRequiredService<Made>();  // dropped at once: the provider does not keep transients
    provider->GetRequiredService<Handed>();
    EXPECT_THAT(log, ElementsAre("transient"));

    provider->Dispose();
    EXPECT_THAT(log, ElementsAre("transient", "third", "first", "second"));
    EXPECT_THROW(provider->GetService<Third>(), ObjectDisposedException);
    EXPECT_THROW(provider->GetService<int>(), ObjectDisposedException);
    provider->Dispose();
    log.push_back("collection still holds the instance");
  }
  EXPECT_THAT(log, ElementsAre("transient", "third", "first", "second", "collection still holds the instance",
                               "handed in"));
}

TEST(ServiceProvider, DestroyingTheProviderReleasesToo) {
  std::vector<std::string> log;
  ServiceCollection services;
  services.AddSingleton<First>([&](ServiceProvider&) { return std::make_shared<First>(log, "first"); });
  services.AddSingleton<Second>([&](ServiceProvider&) { return std::make_shared<Second>(log, "second"); });
  auto provider = services.BuildServiceProvider();
  provider->GetService<Second>();
  provider->GetService<First>();
  provider.reset();
  EXPECT_THAT(log, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace base
