/*
 * Pins down the JSON text of relay calls, faults and replies, their printed forms, and the rule
 * that rewrites a fault when app and install differ in version. Written text is compared character
 * by character, so member order and left-out members count. Calls are also read back and compared
 * with the original, while replies are only read, from text as an install would send it.
 */
#include "application/relay/RelayJson.h"

#include <gtest/gtest.h>

#include "application/relay/GeometryRecords.h"
#include "application/relay/RelayVersion.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"

namespace application {
namespace {

TEST(RelayJson, WritesCallsWithArgsAlwaysAndContractOnlyWhenPresent) {
  RelayCall call{"chat", "IChatStore", "ListAsync", "prod", base::JsonValue::Object(), "0123456789abcdef"};
  EXPECT_EQ(
      RelayJson::Write(call),
      R"({"module":"chat","port":"IChatStore","method":"ListAsync","environment":"prod","args":{},"contract":"0123456789abcdef"})");
  // Without a contract the member disappears, while empty args are still written as {}.
  call.Contract.reset();
  EXPECT_EQ(RelayJson::Write(call),
            R"({"module":"chat","port":"IChatStore","method":"ListAsync","environment":"prod","args":{}})");
  // The contract is unset at this point, so the round trip also shows that a missing member reads
  // back as unset.
  EXPECT_EQ(RelayJson::ReadCall(RelayJson::Write(call)), call);
  EXPECT_EQ(RelayJson::Write(RelayFault{"failed", "No."}), R"({"code":"failed","message":"No."})");
  EXPECT_EQ(RelayJson::Write(RelayFault{"not_permitted", "Ask.", std::nullopt, InstallRole::Admin}),
            R"({"code":"not_permitted","message":"Ask.","required":"Admin"})");
}

TEST(RelayJson, ReadsRepliesAsTheInstallSendsThem) {
  struct Case {
    const char* json;
    bool value, fault;
  };
  // A null value or fault counts as absent, unknown members are skipped, and value and fault may
  // both be there, in which case the reply is a failure.
  const Case cases[] = {
      {R"({})", false, false},
      {R"({"value":null})", false, false},
      {R"({"value":{"a":1}})", true, false},
      {R"({"Fault":{"code":"x","message":"y"},"Value":1})", false, false},  // names are case-sensitive
      {R"({"value":1,"fault":{"code":"failed","message":"m"}})", true, true},
      {R"({"fault":null,"extra":[1,2]})", false, false},
  };
  for (const auto& c : cases) {
    auto reply = RelayJson::ReadReply(c.json);
    ASSERT_TRUE(reply) << c.json;
    EXPECT_EQ(reply->Value.has_value(), c.value) << c.json;
    EXPECT_EQ(reply->IsFailure(), c.fault) << c.json;
  }
  // The text null is valid JSON but no reply, so it gives an empty result; a wrong shape, cut-off
  // text or an unknown role throws.
  EXPECT_FALSE(RelayJson::ReadReply("null"));
  EXPECT_THROW(RelayJson::ReadReply("[1]"), base::JsonException);
  EXPECT_THROW(RelayJson::ReadReply("{\"value\":"), base::JsonException);
  EXPECT_THROW(RelayJson::ReadReply(R"({"fault":{"code":"x","message":"y","required":"Owner"}})"),
               base::JsonException);

  // A role is accepted by name or by number, and 2 is Admin.
  for (const char* required : {R"("Admin")", "2"}) {
    auto reply = RelayJson::ReadReply(
        std::string(R"({"fault":{"code":"not_permitted","message":"m","required":)") + required + "}}");
    EXPECT_EQ(reply->Fault->Required, InstallRole::Admin) << required;
  }
}

TEST(RelayJson, TextForms) {
  RelayFault fault{"refused", "Not found.", "Quarnix.NotFoundException", InstallRole::User};
  EXPECT_EQ(fault.ToString(),
            "RelayFault { Code = refused, Message = Not found., Type = Quarnix.NotFoundException, Required = "
            "User }");
  // An unset contract prints as nothing, which leaves two spaces before the closing brace.
  RelayCall call{"m", "IPort", "GetAsync", "dev", base::JsonReader::Parse(R"({"id":null})"), std::nullopt};
  EXPECT_EQ(
      call.ToString(),
      R"(RelayCall { Module = m, Port = IPort, Method = GetAsync, Environment = dev, Args = {"id":null}, Contract =  })");
  GeoBounds bounds{4.5, 51.25, 0.1, std::nan("")};
  EXPECT_EQ(bounds.ToString(), "GeoBounds { West = 4.5, South = 51.25, East = 0.1, North = NaN }");
  // Two bounds with NaN in the same place are equal, although NaN == NaN is false for plain
  // doubles; a member-by-member == would fail here.
  EXPECT_EQ(bounds, (GeoBounds{4.5, 51.25, 0.1, std::nan("")}));
  EXPECT_NE(bounds, (GeoBounds{4.5, 51.25, 0.1, 1}));
}

TEST(RelayVersion, ReconcilesOnlyWhatVersionsExplain) {
  RelayCall call{"datafactory", "IPipelineStoreReads",     "DetailAsync",
                 "prod",        base::JsonValue::Object(), std::nullopt};
  const std::string mismatch =
      "This app (1.4.0-preview.12) and the install (1.3.2) don't agree on "
      "datafactory/IPipelineStoreReads.DetailAsync; "
      "update whichever is older.";
  struct Case {
    std::string code;
    std::optional<std::string> install;
    std::string app;
    std::string expectedCode;
    bool rewritten;
  };
  // The part from "+" on is ignored, so 1.2.0+abc equals 1.2.0 and the fault stays as it was. A
  // missing or blank version explains nothing, but "+abc" leaves an empty version that still
  // differs from 1.2.0. A "contract_mismatch" gets the new sentence even between equal versions,
  // and other codes are left alone whatever the versions.
  const Case cases[] = {
      {"unknown_method", "1.3.2+2f1c", "1.4.0-preview.12", "contract_mismatch", true},
      {"contract_mismatch", "1.3.2", "1.4.0-preview.12", "contract_mismatch", true},
      {"contract_mismatch", "1.2.0", "1.2.0", "contract_mismatch", true},
      {"unknown_method", "1.2.0+abc", "1.2.0", "unknown_method", false},
      {"unknown_method", std::nullopt, "1.2.0", "unknown_method", false},
      {"unknown_method", "   ", "1.2.0", "unknown_method", false},
      {"unknown_method", "+abc", "1.2.0", "contract_mismatch", true},
      {"refused", "9.0", "1.2.0", "refused", false},
      {"failed", "9.0", "1.2.0", "failed", false},
  };
  for (const auto& c : cases) {
    // Type and Required are set so the checks below can show that a rewrite touches only code and
    // message.
    RelayFault fault{c.code, "original", "T", InstallRole::User};
    RelayFault result = RelayVersion::Reconcile(fault, call, c.install, c.app);
    EXPECT_EQ(result.Code, c.expectedCode) << c.code << " " << c.install.value_or("-");
    EXPECT_EQ(result.Message != "original", c.rewritten) << c.code << " " << c.install.value_or("-");
    EXPECT_EQ(result.Type, "T");
    EXPECT_EQ(result.Required, InstallRole::User);
  }
  EXPECT_EQ(RelayVersion::Reconcile({"unknown_method", "x"}, call, "1.3.2+2f1c", "1.4.0-preview.12").Message,
            mismatch);
  // The transport tests rely on this value: their "SameVersion404" row sends 0.1.0+abc to match
  // it.
  EXPECT_EQ(RelayVersion::App(), "0.1.0");
}

}  // namespace
}  // namespace application
