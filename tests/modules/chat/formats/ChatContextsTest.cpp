#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/formats/ChatFormatsFixture.h"

namespace modules::chat {
namespace {

using base::wire::Context;
using Value = std::unique_ptr<void, void (*)(void*)>;

Value Make(const base::wire::Kind& kind) {
  return Value(kind.Make(), kind.Free);
}

TEST(ChatContexts, CarryTheirOwnTypesOnly) {
  const Context& relay = ChatRelayJson::Default();
  const Context& local = ChatJsonContext::Default();
  EXPECT_NE(relay.Find<ChatSessionHeader>(), nullptr);
  EXPECT_NE(relay.Find<base::wire::List<ChatSessionHeader>>(), nullptr);
  EXPECT_EQ(local.Find<ChatSessionHeader>(), nullptr);
  EXPECT_EQ(local.Find<base::wire::List<ChatSessionData>>(), nullptr);
  EXPECT_NE(local.Find<ChatSessionData>(), nullptr);
  EXPECT_EQ(relay.Find<double>(), nullptr);
  EXPECT_EQ(&ChatRelayJson::Default(), &relay);
}

// Every declared type, fully populated, reads back equal from both contexts; the local read completes
// first and must change nothing of a complete document.
TEST(ChatContexts, EveryDeclaredTypeSurvivesARoundTripFullyPopulated) {
  for (const Context* context : {&ChatRelayJson::Default(), &ChatJsonContext::Default()}) {
    for (const auto& declared : context->Declared()) {
      const base::wire::Kind& kind = *declared.Type;
      int seed = 0;
      Value sample = Make(kind);
      kind.Sample(sample.get(), seed);
      const std::string text = context->Serialize(kind, sample.get());
      Value back = Make(kind);
      context->ReadInto(context->Parse(text), kind, back.get());
      EXPECT_TRUE(kind.Equivalent(sample.get(), back.get())) << context->Name() << " " << declared.Name;
      if (context == &ChatJsonContext::Default()) {
        Value completed = Make(kind);
        if (text != "null") {
          ASSERT_TRUE(ChatJsonRead::DeserializeInto(text, kind, completed.get())) << declared.Name;
          EXPECT_TRUE(kind.Equivalent(sample.get(), completed.get())) << declared.Name;
        }
      }
    }
  }
}

// Another JSON reader takes every document either context writes.
TEST(ChatContexts, PythonsJsonModuleAcceptsEveryWrittenDocument) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  char name[] = "/tmp/chat-python-XXXXXX";
  ASSERT_NE(::mkdtemp(name), nullptr);
  const std::filesystem::path folder = name;
  int count = 0;
  for (const Context* context : {&ChatRelayJson::Default(), &ChatJsonContext::Default()}) {
    for (const auto& declared : context->Declared()) {
      int seed = 0;
      Value sample = Make(*declared.Type);
      declared.Type->Sample(sample.get(), seed);
      std::ofstream(folder / (std::to_string(count++) + ".json"), std::ios::binary)
          << context->Serialize(*declared.Type, sample.get());
    }
  }
  const std::string script =
      "import json,pathlib,sys\n"
      "for p in pathlib.Path(sys.argv[1]).glob('*.json'):\n"
      "  json.loads(p.read_bytes().decode('utf-8'))\n";
  std::ofstream(folder / "check.py") << script;
  const std::string command = "python3 " + (folder / "check.py").string() + " " + folder.string();
  EXPECT_EQ(std::system(command.c_str()), 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace modules::chat
