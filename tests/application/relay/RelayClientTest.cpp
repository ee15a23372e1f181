/*
 * Runs the relay client and its HTTP transport against a FakeInstall, a local server that answers
 * each module, port and method with the reply registered through OnCall. Tests of the transport
 * look at the RelayReply it returns, where a failure is data with a code and a sentence; tests of
 * the client look at the value or the exception made from that reply. A reply must be registered
 * before its call is sent, and the Relay fixture wires server, HTTP client, transport and relay
 * client together. The last test needs no server and covers the lookup of type metadata.
 */
#include "application/relay/RelayClient.h"

#include <gtest/gtest.h>

#include <atomic>

#include "application/relay/HttpRelayTransport.h"
#include "application/relay/HttpRelayTransportTestAccess.h"
#include "application/relay/MapPorts.h"
#include "application/relay/RelayArgs.h"
#include "application/relay/RelayJson.h"
#include "application/relay/RelayJsonTypes.h"
#include "base/JsonException.h"
#include "base/JsonWriter.h"
#include "base/http/CurlHttpHandler.h"
#include "base/wire/Context.h"
#include "base/wire/Record.h"
#include "support/FakeInstall.h"

namespace application {
namespace {

using namespace std::chrono_literals;
using test_support::FakeInstall;
using test_support::Reply;

class NotFoundException : public base::Exception {
 public:
  using base::Exception::Exception;
  // The dotted name is what a fault's Type carries and what DeclaresNotFound compares with; the
  // short one is what TypeName() gives in the table of ThrowIfFault.
  QX_EXCEPTION_NAMES(NotFoundException, "Quarnix.Chat.NotFoundException")
};

std::exception_ptr DeclaresNotFound(const RelayFault& fault) {
  if (fault.Type == "Quarnix.Chat.NotFoundException")
    return std::make_exception_ptr(NotFoundException(fault.Message));
  // Null means "not one of mine", and the client then throws its own RelayException, as the
  // "Quarnix.Other" row shows.
  return nullptr;
}

// Members are built in this order and destroyed in reverse, so the server is up before anything
// takes its address and outlives the client side.
struct Relay {
  FakeInstall install;
  std::shared_ptr<base::http::HttpClient> http = std::make_shared<base::http::HttpClient>();
  std::shared_ptr<HttpRelayTransport> transport;
  RelayClient client;

  // The comma expression sets the base address first and yields the new transport, so the address
  // is in place before the transport exists.
  Relay()
      : transport((http->SetBaseAddress(install.DataAddress()),
                   std::make_shared<HttpRelayTransport>(http, "relay/"))),
        client(transport, "prod") {}

  // Goes to the transport directly, past RelayClient, so a fault comes back in the reply instead
  // of being thrown.
  RelayReply Send(const char* method, base::CancellationToken token = {}) {
    return transport
        ->SendAsync(RelayCall{"chat", "IChatStore", method, "prod", base::JsonValue::Object(), "00ff"}, token)
        .Result();
  }
};

TEST(HttpRelayTransport, TurnsEveryHttpOutcomeIntoAReply) {
  Relay relay;
  const std::string install = "The install at 127.0.0.1:" + std::to_string(relay.install.Port());
  struct Case {
    const char* method;
    Reply reply;
    std::optional<std::string> version;
    std::string code;
    std::string message;
  };
  // A fault in the body wins over the status, as in Fault500. Without one the status picks the
  // code, and a status with no code of its own, even an empty 200, gives "failed". An unknown
  // method turns into "contract_mismatch" only if the versions differ: 7.0.0+abc is compared and
  // shown as 7.0.0 against this app's 0.1.0, while 0.1.0+abc counts as the same version and keeps
  // "unknown_method".
  const Case cases[] = {
      {"Empty200", {200, "", ""}, std::nullopt, "failed", "The relay answered HTTP 200."},
      {"Fault500",
       {500, R"({"fault":{"code":"refused","message":"Gone."}})"},
       std::nullopt,
       "refused",
       "Gone."},
      {"Value500", {500, R"({"value":1})"}, std::nullopt, "failed", "The relay answered HTTP 500."},
      {"Null400", {400, "null"}, std::nullopt, "bad_request", "The relay answered HTTP 400."},
      {"Empty401", {401, "", ""}, std::nullopt, "unauthorized", "The relay answered HTTP 401."},
      {"Empty403", {403, "", ""}, std::nullopt, "forbidden", "The relay answered HTTP 403."},
      {"Empty404", {404, "", ""}, std::nullopt, "unknown_method", "The relay answered HTTP 404."},
      {"Empty503", {503, "", ""}, std::nullopt, "unavailable", "The relay answered HTTP 503."},
      {"Empty418", {418, "", ""}, std::nullopt, "failed", "The relay answered HTTP 418."},
      {"Empty502",
       {502, "", ""},
       std::nullopt,
       "unreachable",
       install + " could not be reached (HTTP 502 from a gateway); try again."},
      {"Empty504",
       {504, "", ""},
       std::nullopt,
       "unreachable",
       install + " could not be reached (HTTP 504 from a gateway); try again."},
      {"Versioned404",
       {404, "", ""},
       "7.0.0+abc",
       "contract_mismatch",
       "This app (0.1.0) and the install (7.0.0) don't agree on chat/IChatStore.Versioned404; update "
       "whichever is "
       "older."},
      {"SameVersion404", {404, "", ""}, "0.1.0+abc", "unknown_method", "The relay answered HTTP 404."},
  };
  for (const auto& c : cases) {
    // One install serves all rows, so the version is set on every round, cleared ones included;
    // otherwise a row could see the version of the row before it.
    relay.install.SetVersion(c.version);
    relay.install.OnCall("chat", "IChatStore", c.method, c.reply);
    RelayReply reply = relay.Send(c.method);
    // Stops the test here, since the lines below dereference the fault.
    ASSERT_TRUE(reply.Fault) << c.method;
    EXPECT_EQ(reply.Fault->Code, c.code) << c.method;
    EXPECT_EQ(reply.Fault->Message, c.message) << c.method;
  }
  relay.install.SetVersion(std::nullopt);
  relay.install.OnCall("chat", "IChatStore", "Ok", Reply{200, R"({"value":[1,2]})"});
  RelayReply ok = relay.Send("Ok");
  EXPECT_FALSE(ok.IsFailure());
  EXPECT_EQ(base::JsonWriter::Serialize(*ok.Value), "[1,2]");
}

// What the install sent, said of the install: a body that is no reply, a header section past the
// network library's cap (it answered, so it is not "unreachable"), and a fault sentence of any length.
TEST(HttpRelayTransport, SentencesSayWhatTheInstallSent) {
  Relay relay;
  const std::string install = "The install at 127.0.0.1:" + std::to_string(relay.install.Port());
  // Forty headers of 10000 bytes come to 400000 bytes, past the 300 KB named in the expected
  // sentence. The body itself is a good reply, so the headers alone make the call fail.
  Reply headers{200, R"({"value":1})"};
  for (int i = 0; i < 40; ++i)
    headers.Headers.emplace_back("X-Filler-" + std::to_string(i), std::string(10000, 'h'));
  // This row needs MaxFaultMessage to stay below 3000; with a higher limit the sentence would
  // arrive uncut and without the ellipsis.
  std::string longFault = R"({"fault":{"code":"failed","message":")";
  for (int i = 0; i < 3000; ++i) longFault += "\u00e9";  // two bytes each once decoded
  longFault += "\"}}";
  // The ellipsis comes on top of the limit: MaxFaultMessage characters are kept and one more is
  // added.
  const std::string cut = [] {
    std::string text;
    for (int i = 0; i < HttpRelayTransport::MaxFaultMessage; ++i) text += "é";
    return text + "…";
  }();
  struct Case {
    const char* method;
    Reply reply;
    std::string message;
  };
  const Case cases[] = {
      {"Html",
       {200, "<html>", "text/html"},
       install + " sent a reply that is not a relay reply; the call was stopped."},
      {"Shape", {200, "[1]"}, install + " sent a reply that is not a relay reply; the call was stopped."},
      {"Headers", headers,
       install +
           " answered with headers of more than 300 KB, the most a reply may carry; the call was stopped."},
      {"LongFault", {500, longFault}, cut},
      {"ShortFault", {500, R"({"fault":{"code":"failed","message":"Nope."}})"}, "Nope."},
  };
  for (const auto& c : cases) {
    relay.install.OnCall("chat", "IChatStore", c.method, c.reply);
    RelayReply reply = relay.Send(c.method);
    ASSERT_TRUE(reply.Fault) << c.method;
    EXPECT_EQ(reply.Fault->Code, "failed") << c.method;
    EXPECT_EQ(reply.Fault->Message, c.message) << c.method;
  }
}

// The install's sentence is cut at MaxFaultMessage characters (UTF-16 code units), whatever the bytes
// each character takes, and never inside a surrogate pair.
TEST(HttpRelayTransport, ALongFaultSentenceIsCutByCharacters) {
  Relay relay;
  const int limit = HttpRelayTransport::MaxFaultMessage;
  const auto times = [](const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
  };
  // Named for their UTF-8 bytes. The first three take one UTF-16 unit each, the fourth takes two,
  // so counting bytes, code points or units gives different answers in the rows below.
  const std::string one = "a", two = "\u00e9", three = "\u20ac", four = "\U0001F600";
  struct Case {
    std::string message;
    std::string expected;
  };
  // Rows such as limit / 2 + 1 two-byte characters are longer than the limit in bytes but not in
  // units, so they must come back whole. For the split pair, picture a limit of 10: one "a" and
  // five pairs make 11 units, the cut would fall inside the fifth pair, and "a" with four pairs is
  // kept. The pair rows need an even limit; with an odd one, "a" and limit / 2 pairs would fit
  // exactly and nothing would be cut.
  const Case cases[] = {
      {times(one, limit), times(one, limit)},
      {times(one, limit + 1), times(one, limit) + "…"},
      {times(two, limit / 2 + 1), times(two, limit / 2 + 1)},
      {times(two, limit - 1), times(two, limit - 1)},
      {times(two, limit), times(two, limit)},
      {times(two, limit + 1), times(two, limit) + "…"},
      {times(three, limit / 3 + 1), times(three, limit / 3 + 1)},
      {times(three, limit), times(three, limit)},
      {times(three, limit + 1), times(three, limit) + "…"},
      // Two code units each: a whole number of them fits, one more is cut.
      {times(four, limit / 2), times(four, limit / 2)},
      {times(four, limit / 2 + 1), times(four, limit / 2) + "…"},
      // The limit falls between the halves of the last pair: the pair goes whole.
      {one + times(four, limit / 2), one + times(four, limit / 2 - 1) + "…"},
      {times(one, limit - 1) + four, times(one, limit - 1) + "…"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The message goes into the JSON unescaped, which works because no row holds a quote, a
    // backslash or a control character.
    relay.install.OnCall("chat", "IChatStore", "Long",
                         Reply{500, R"({"fault":{"code":"failed","message":")" + c.message + "\"}}"});
    RelayReply reply = relay.Send("Long");
    ASSERT_TRUE(reply.Fault) << "row " << i;
    EXPECT_EQ(reply.Fault->Code, "failed") << "row " << i;
    EXPECT_EQ(reply.Fault->Message, c.expected) << "row " << i;
  }
}

// Six string members make the record far larger than the two characters of "{}" that produce it,
// which is how a modest body can ask for a lot of memory. Rows that leave out A and B are still
// read, as the call to "Few" shows.
struct WideRow {
  QX_WIRE_RECORD(WideRow);
  QX_MEMBER(std::string, A);
  QX_MEMBER(std::string, B);
  QX_MEMBER(std::optional<std::string>, C);
  QX_MEMBER(std::optional<std::string>, D);
  QX_MEMBER(std::optional<std::string>, E);
  QX_MEMBER(std::optional<std::string>, F);
};

// Rows of nothing cost a node each in the document and a whole record each in the list: a reply of
// them ends in a sentence naming the install and the bound it passed, never in an allocation failure.
TEST(RelayClient, AReplyOfEmptyRowsEndsInASentence) {
  Relay relay;
  const std::string install = "The install at 127.0.0.1:" + std::to_string(relay.install.Port());
  // Static and never deleted, so the metadata reference taken from it below stays valid for the
  // whole run.
  static base::wire::Context& context =
      (new base::wire::Context("Rows", {}))->Declare<std::vector<WideRow>>();
  const auto& rows = RelayJsonTypes::Require<std::vector<WideRow>>(context);
  // Each row is followed by a comma and the last comma is then overwritten by the bracket: two
  // rows of "{}" give {"value":[{},{}]}. The count must be at least 1, or the opening bracket
  // would be overwritten instead.
  const auto reply = [](std::size_t count, std::string_view row) {
    std::string body = R"({"value":[)";
    for (std::size_t i = 0; i < count; ++i) (body += row) += ',';
    body.back() = ']';
    return body + "}";
  };
  struct Case {
    const char* method;
    std::size_t count;
    const char* row;
    std::string message;
  };
  // The smallest count that passes the bound: if the bound were 1000 bytes and a record 300, the
  // division gives 3 and the added one makes 4, or 1200 bytes.
  const std::size_t records = base::wire::ReadState::MaxElementBytes / sizeof(WideRow) + 1;
  // The two rows hit different bounds, one on the bytes of the list and one on the number of
  // values. "Records" gets its own sentence only while its count stays under MaxReplyValues, which
  // holds as long as a record takes more than about 32 bytes (256 MB over 8388608 values).
  const Case cases[] = {
      {"Records", records, "{}",
       install + " sent a reply whose values would take more than 256 MB to hold, the most a reply may take; "
                 "the call was stopped."},
      {"Values", RelayJson::MaxReplyValues + 1, "null",
       install +
           " sent a reply of more than 8388608 values, the most a reply may hold; the call was stopped."},
  };
  for (const auto& c : cases) {
    relay.install.OnCall("chat", "IChatStore", c.method, Reply{200, reply(c.count, c.row)});
    try {
      relay.client
          .InvokeAsync("chat", "IChatStore", c.method, std::nullopt, RelayArgs::Empty(), rows, nullptr)
          .Result();
      // Reached only if the oversized reply was read; the loop still goes on to the next row.
      ADD_FAILURE() << c.method << " read";
    } catch (const RelayException& failed) {
      EXPECT_EQ(failed.Fault().Message, c.message) << c.method;
    }
  }
  // Under the bounds the rows are read.
  relay.install.OnCall("chat", "IChatStore", "Few", Reply{200, reply(1000, "{}")});
  EXPECT_EQ(
      relay.client.InvokeAsync("chat", "IChatStore", "Few", std::nullopt, RelayArgs::Empty(), rows, nullptr)
          .Result()
          .size(),
      1000u);
}

TEST(HttpRelayTransport, NetworkFailuresTimeOutsAndCancellation) {
  auto http = std::make_shared<base::http::HttpClient>();
  // The test counts on nothing listening on port 1 of the loopback address, so connecting fails
  // without any server.
  http->SetBaseAddress("http://127.0.0.1:1/");
  HttpRelayTransport nowhere(http, "relay/");
  HttpRelayTransportTestAccess access(nowhere);
  RelayCall call{"m", "IPort", "GetAsync", "prod", base::JsonValue::Object(), std::nullopt};
  RelayReply refused = nowhere.SendAsync(call, {}).Result();
  EXPECT_EQ(refused.Fault->Code, "unreachable");
  EXPECT_EQ(refused.Fault->Message,
            "The install at 127.0.0.1:1 could not be reached; check the connection and try again.");

  // A cancellation that the caller did not ask for is taken as a timeout, hence the empty token.
  // The timeout changes after the transport was built, so the sentence must use the client's
  // current value, printed without spare zeros: 2500 ms reads as 2.5.
  for (auto [timeout, seconds] :
       {std::pair{5000ms, "5"}, std::pair{100000ms, "100"}, std::pair{2500ms, "2.5"}}) {
    http->SetTimeout(timeout);
    auto fault = access.Unreachable(std::make_exception_ptr(base::TaskCanceledException()), {});
    EXPECT_EQ(fault->Message, std::string("The install at 127.0.0.1:1 did not answer within ") + seconds +
                                  " seconds; try again.");
  }
  // An exception that is no network failure gives no fault, so it is not disguised as
  // "unreachable".
  EXPECT_FALSE(access.Unreachable(std::make_exception_ptr(base::FormatException()), {}));

  Relay relay;
  relay.http->SetTimeout(200ms);
  // The reply is held back for 600 ms, three times the timeout set above, so the wait ends before
  // the answer comes.
  relay.install.OnCall("chat", "IChatStore", "Slow",
                       Reply{200, R"({"value":1})", "application/json", {}, 600ms});
  RelayReply late = relay.Send("Slow");
  EXPECT_EQ(late.Fault->Code, "unreachable");
  EXPECT_EQ(late.Fault->Message, "The install at 127.0.0.1:" + std::to_string(relay.install.Port()) +
                                     " did not answer within 0.2 seconds; try again.");

  // The timeout now lies far beyond the 600 ms delay, so the token is the only thing that can end
  // this call early.
  relay.http->SetTimeout(10s);
  base::CancellationTokenSource cts;
  auto pending = relay.transport->SendAsync(
      RelayCall{"chat", "IChatStore", "Slow", "prod", base::JsonValue::Object(), std::nullopt}, cts.Token());
  // Gives the call time to get under way; cancelling at about 50 ms still comes well before the
  // reply.
  std::this_thread::sleep_for(50ms);
  cts.Cancel();
  // A cancellation by the caller comes out as an exception, not as a reply with an "unreachable"
  // fault.
  EXPECT_THROW(pending.Result(), base::OperationCanceledException);
}

TEST(HttpRelayTransport, AReplyPastTheLimitStopsItsTransferAndFailsTheCall) {
  // A reply three times the limit, sent in pieces, and one that never ends: the client leaves near the
  // limit, and the call fails saying which install answered too much and what a reply may hold.
  constexpr std::size_t limit = std::size_t{1} << 20;
  for (bool endless : {false, true}) {
    // Declared outside the block because the server writes to it through the lambda's reference
    // until the install is destroyed. Atomic, since the test reads it while another thread may
    // have written it.
    std::atomic<std::size_t> sent = 0;
    {
      Relay relay;
      HttpRelayTransportTestAccess::SetMaxReply(*relay.transport, limit);
      Reply reply;
      // Returning false ends the body. The finite reply stops after 192 pieces of 16 KB, three
      // times the limit. Spaces are legal before a JSON value, so the size is what fails the call
      // and not the content.
      reply.Pieces = [&sent, endless](std::string& piece) {
        if (!endless && sent.load() >= 3 * limit) return false;
        piece.assign(16 * 1024, ' ');
        sent += piece.size();
        return true;
      };
      relay.install.OnCall("chat", "IChatStore", "Huge", reply);
      RelayReply answer = relay.Send("Huge");
      ASSERT_TRUE(answer.Fault) << "endless " << endless;
      EXPECT_EQ(answer.Fault->Code, "failed");
      EXPECT_EQ(answer.Fault->Message, "The install at 127.0.0.1:" + std::to_string(relay.install.Port()) +
                                           " sent a reply of more than 1 MB, the most a reply may hold; the "
                                           "call was stopped.");
    }
    // The install's server has stopped (its destructor waits for it), so it saw the client leave: what it
    // sent is the limit and what the connection's buffers held, never the endless reply.
    if (endless) {
      // The factor of 40 leaves room for what the connection buffers on both sides. The finite
      // reply is not checked, as it stops near three limits whether the client leaves or not.
      EXPECT_LT(sent.load(), 40 * limit);
    }
  }
}

TEST(RelayClient, StampsTheCallAndMapsFaultsToExceptions) {
  Relay relay;
  RelayArgs args;
  args.Add("id", std::string("s1"), base::JsonTypes::String())
      .AddNull("session")
      .Add("count", 3, base::JsonTypes::Int32());
  relay.install.OnCall("chat", "IChatStore", "SaveAsync", Reply{200, R"({"value":"saved"})"});
  // The contract is handed over with each call, while the environment comes from the client's
  // constructor.
  std::string saved = relay.client
                          .InvokeAsync("chat", "IChatStore", "SaveAsync", "0123456789abcdef", args.Build(),
                                       base::JsonTypes::String(), DeclaresNotFound)
                          .Result();
  EXPECT_EQ(saved, "saved");
  ASSERT_EQ(relay.install.Calls().size(), 1u);
  // Compares the whole text, so the order of the members counts too. The null session is written
  // out, not dropped, and the arguments keep the order in which they were added.
  EXPECT_EQ(base::JsonWriter::Serialize(relay.install.Calls()[0]),
            R"({"module":"chat","port":"IChatStore","method":"SaveAsync","environment":"prod",)"
            R"("args":{"id":"s1","session":null,"count":3},"contract":"0123456789abcdef"})");

  relay.install.OnCall("chat", "IChatStore", "Nothing", Reply{200, "{}"});
  // A reply with neither value nor fault is a success: read as an integer it gives 0, and the
  // overload without a result type just completes.
  EXPECT_EQ(relay.client
                .InvokeAsync("chat", "IChatStore", "Nothing", std::nullopt, RelayArgs::Empty(),
                             base::JsonTypes::Int32(), DeclaresNotFound)
                .Result(),
            0);
  EXPECT_NO_THROW(
      relay.client.InvokeAsync("chat", "IChatStore", "Nothing", std::nullopt, RelayArgs::Empty(), nullptr)
          .GetResult());
}

TEST(RelayClient, CallsAnInstallOverHttps) {
  FakeInstall install(/*https=*/true);
  install.OnCall("monitor", "IFaultStore", "CountAsync", Reply{200, R"({"value":12})"});
  // The handler gets the install's own CA file, since the test server's certificate does not come
  // from an authority the system knows.
  auto http = std::make_shared<base::http::HttpClient>(
      std::make_shared<base::http::CurlHttpHandler>(base::http::CurlHttpHandler::Options{install.CaFile()}));
  http->SetBaseAddress(install.DataAddress());
  RelayClient client(std::make_shared<HttpRelayTransport>(http, "relay/"), "prod");
  EXPECT_EQ(client
                .InvokeAsync("monitor", "IFaultStore", "CountAsync", "0123456789abcdef", RelayArgs::Empty(),
                             base::JsonTypes::Int64(), nullptr)
                .Result(),
            12);
}

TEST(RelayClient, ThrowIfFaultFollowsTheCodesExactly) {
  const std::string notFound = "Quarnix.Chat.NotFoundException";
  // Turns the outcome into one string of type and message. RelayException and its kin put the code
  // into their message, a declared exception carries the sentence alone.
  auto thrown = [](const RelayFault& fault, const RelayClient::DeclaredMapper& declared) -> std::string {
    try {
      RelayClient::ThrowIfFault(RelayReply::Failed(fault), declared);
      return "nothing";
    } catch (const base::Exception& e) {
      return std::string(e.TypeName()) + ": " + e.Message();
    }
  };
  struct Case {
    RelayFault fault;
    bool declares;
    std::string expected;
  };
  // Codes are matched with their case: "Unreachable" falls through to the plain RelayException.
  // The declared mapper decides the two "No such session." rows: the same fault becomes
  // NotFoundException with it and a RelayException when the mapper returns null.
  const Case cases[] = {
      {{"not_permitted", "Ask an admin."}, true, "RelayNotPermittedException: not_permitted: Ask an admin."},
      {{"unreachable", "Down."}, true, "RelayUnreachableException: unreachable: Down."},
      {{"Unreachable", "Down."}, true, "RelayException: Unreachable: Down."},
      {{"contract_mismatch", "Update."}, true, "RelayContractMismatchException: contract_mismatch: Update."},
      {{"refused", "No such session.", notFound}, true, "NotFoundException: No such session."},
      {{"refused", "No such session.", notFound}, false, "RelayException: refused: No such session."},
      {{"refused", "Other.", "Quarnix.Other"}, true, "RelayException: refused: Other."},
      {{"failed", "The relay answered HTTP 500."},
       true,
       "RelayException: failed: The relay answered HTTP 500."},
  };
  for (const auto& c : cases)
    EXPECT_EQ(thrown(c.fault, c.declares ? RelayClient::DeclaredMapper(DeclaresNotFound)
                                         : RelayClient::DeclaredMapper(
                                               [](const RelayFault&) { return std::exception_ptr(); })),
              c.expected);
  // An empty reply is no failure, so a null mapper does no harm here.
  EXPECT_NO_THROW(RelayClient::ThrowIfFault(RelayReply{}, nullptr));
}

TEST(RelayClient, RefusesBadConstruction) {
  auto transport = std::make_shared<HttpRelayTransport>(std::make_shared<base::http::HttpClient>(), "relay/");
  EXPECT_THROW(RelayClient(nullptr, "prod"), base::ArgumentNullException);
  // Spaces count as blank, just like an empty name, and the exception must name the parameter at
  // fault.
  for (const char* blank : {"", "   "}) {
    try {
      RelayClient(transport, blank);
      FAIL();
    } catch (const base::ArgumentException& e) {
      EXPECT_EQ(e.ParamName(), "environment");
    }
  }
  // The HTTP client behind this transport has no base address, so constructing a RelayClient needs
  // no reachable install.
  EXPECT_NO_THROW(RelayClient(transport, "offline"));
  EXPECT_THROW(GeometryTilesRelayClient(nullptr), base::ArgumentNullException);
  EXPECT_THROW(MapTilesRelayClient(nullptr), base::ArgumentNullException);

  RelayArgs args;
  args.AddNull("id");
  EXPECT_EQ(args.Build().Text, R"({"id":null})");
}

}  // namespace
}  // namespace application

namespace application {
namespace {

struct Undeclared {};

TEST(RelayJsonTypes, RequireNamesAMissingTypeByItsSimpleName) {
  // Nothing is declared in this context, so Require must fail, and its message must give the
  // context's name and the bare type name.
  base::wire::Context context("AuditRelayJson", {});
  try {
    RelayJsonTypes::Require<Undeclared>(context);
    ADD_FAILURE() << "found metadata for an undeclared type";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(e.Message(),
              "AuditRelayJson has no metadata for Undeclared; declare it with [JsonSerializable].");
  }
  // Qualifiers are dropped only in front of the outer name. Cutting at the last "::" would turn
  // "a::b::Holder<c::D>" into "D>", so template arguments stay as they are, spacing included.
  const std::pair<const char*, const char*> names[] = {
      {"audit::(anonymous namespace)::Undeclared", "Undeclared"},
      {"a::b::Holder<c::D>", "Holder<c::D>"},
      {"std::optional<std::vector<a::B> >", "optional<std::vector<a::B> >"},
      {"double", "double"},
  };
  for (const auto& [cpp, simple] : names) EXPECT_EQ(RelayJsonTypes::SimpleName(cpp), simple) << cpp;
}

}  // namespace
}  // namespace application
