/*
 * Pins how passages from a documentation search are put into a chat request before the model sees
 * it. The last user message becomes the query, the hits become one system message in front of it,
 * and the result goes to the model. A recording lookup and a recording model show both ends. A
 * search that fails, is cancelled or finds nothing must never cost the user the reply, so the
 * request then goes out as it came.
 */
#include "modules/chat/contracts/RagGrounding.h"

#include <gtest/gtest.h>

#include "ChatStreamFixture.h"
#include "base/Exceptions.h"

namespace modules::chat {
namespace {

using test::Message;
using test::Request;

const std::vector<RagHit> TwoHits{{"Grid", "controls/grid", "Rows and columns."},
                                  {"Panel", "controls/panel", "Holds children."}};

// Per hit a title line and the passage, with no line break after the last one.
const std::string TwoHitsContext =
    "Relevant Tirsane toolkit documentation (cite these by name when they answer the question):\n"
    "--- Grid [controls/grid] ---\n"
    "Rows and columns.\n"
    "--- Panel [controls/panel] ---\n"
    "Holds children.";

// A retrieval that records its queries and answers `hits`, or throws when told to.
struct Lookup {
  // The retrieval shares this list but copies Hits and Throws, so those two must be set before
  // AsRetrieval is called.
  std::shared_ptr<std::vector<std::string>> Queries = std::make_shared<std::vector<std::string>>();
  std::vector<RagHit> Hits;
  bool Throws = false;
  RagGrounding::Retrieval AsRetrieval() const {
    return [queries = Queries, hits = Hits, throws = Throws](std::string query, base::CancellationToken) {
      queries->push_back(std::move(query));
      // Thrown from the call itself, not through a failed task, so the caller has to guard the
      // call as well as the await. The query is already recorded by then.
      if (throws) throw base::IOException("Index offline.");
      return base::FromResult(hits);
    };
  }
};

// at() throws when the model was never run, where an index would read past the end.
std::vector<ChatMessage> Sent(const test::RecordingStreamer& model) {
  return *(*model.Requests).at(0).Messages;
}

TEST(RagGrounding, InsertsThePassagesBeforeTheLastUserMessage) {
  Lookup lookup{.Hits = TwoHits};
  test::RecordingStreamer model;
  // Of the two user messages only the last, C, is looked up.
  const auto request = Request({Message(ChatRole::System, "sys"), Message(ChatRole::User, "A"),
                                Message(ChatRole::Assistant, "B"), Message(ChatRole::User, "C")});
  const auto deltas =
      test::Collect(RagGrounding::Wrap(lookup.AsRetrieval(), model.AsStreamer())(request, {})).Result();
  EXPECT_EQ(deltas.size(), 2u);
  EXPECT_EQ(*lookup.Queries, std::vector<std::string>{"C"});
  EXPECT_EQ(Sent(model),
            (std::vector{Message(ChatRole::System, "sys"), Message(ChatRole::User, "A"),
                         Message(ChatRole::Assistant, "B"), Message(ChatRole::System, TwoHitsContext),
                         Message(ChatRole::User, "C")}));
  EXPECT_EQ((*model.Requests)[0].Model, "model");

  const auto lone = RagGrounding::InsertContext(std::vector{Message(ChatRole::User, "Q")}, "ctx");
  EXPECT_EQ(lone, (std::vector{Message(ChatRole::System, "ctx"), Message(ChatRole::User, "Q")}));
  // Without a user message to stand before, the context goes to the end.
  const auto noUser = RagGrounding::InsertContext(std::vector{Message(ChatRole::System, "s")}, "ctx");
  EXPECT_EQ(noUser.back(), Message(ChatRole::System, "ctx"));
}

TEST(RagGrounding, WithoutHitsTheRequestPassesUnchanged) {
  // The blank question has hits waiting, so only skipping the search explains its unchanged
  // request and its count of 0.
  struct Case {
    const char* name;
    std::string lastUser;
    Lookup lookup;
    std::size_t queries;
  } cases[] = {
      {"blank question", " \t", Lookup{.Hits = TwoHits}, 0},
      {"no hits", "How?", Lookup{}, 1},
      {"failing lookup", "How?", Lookup{.Hits = TwoHits, .Throws = true}, 1},
  };
  for (const auto& c : cases) {
    test::RecordingStreamer model;
    const auto request = Request({Message(ChatRole::User, "earlier"), Message(ChatRole::User, c.lastUser)});
    const auto deltas =
        test::Collect(RagGrounding::Stream(c.lookup.AsRetrieval(), model.AsStreamer(), request, {})).Result();
    EXPECT_EQ(deltas.size(), 2u) << c.name;
    EXPECT_EQ(c.lookup.Queries->size(), c.queries) << c.name;
    EXPECT_EQ((*model.Requests)[0].Messages, request.Messages) << c.name;
  }
}

TEST(RagGrounding, ContextTextAndSafeLookup) {
  EXPECT_EQ(RagGrounding::BuildContext(TwoHits), TwoHitsContext);
  // A missing title leaves two spaces in the heading, and a missing passage drops its line
  // together with the line break.
  EXPECT_EQ(RagGrounding::BuildContext(std::vector<RagHit>{{std::nullopt, "src", std::nullopt}}),
            "Relevant Tirsane toolkit documentation (cite these by name when they answer the question):\n"
            "---  [src] ---");

  const RagGrounding::Retrieval cancelled = [](std::string, base::CancellationToken) {
    return base::FromCanceled<std::vector<RagHit>>();
  };
  // A cancelled search and a null one both count as no hits, so callers need no handling of their
  // own.
  EXPECT_TRUE(RagGrounding::SafelyAsync(cancelled, "q", {}).Result().empty());
  EXPECT_TRUE(RagGrounding::SafelyAsync(nullptr, "q", {}).Result().empty());
}

}  // namespace
}  // namespace modules::chat
