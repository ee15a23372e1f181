/*
 * Reads and writes party and ledger records through one JSON context and pins the text they
 * produce. Reading decides what a missing or null member becomes, and the records differ in this:
 * some turn both into blanks, while an address keeps an explicit null. Totals, rules and flags
 * that a record computes are written out, but input values for them are ignored. The last test
 * takes a chart of nested accounts to the depth limit, first through the writer and then through
 * the reader.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonValue.h"
#include "modules/accounting/contracts/AccountingRelayJson.h"
#include "modules/accounting/contracts/ledger/Account.h"
#include "modules/accounting/contracts/ledger/AccountTreeNode.h"
#include "modules/accounting/contracts/ledger/JournalEntry.h"
#include "modules/accounting/contracts/parties/Contact.h"
#include "modules/accounting/contracts/parties/Organization.h"
#include "modules/accounting/contracts/parties/OrganizationSite.h"

// The party and ledger records as the install writes and reads them.
namespace modules::accounting {
namespace {

using Chart = base::wire::List<std::shared_ptr<AccountTreeNode>>;

const base::wire::Context& PartyJson() {
  return AccountingRelayJson::Default();
}

// Compared as whole text, so the member order here is part of what is checked.
constexpr const char* EmptyAddressJson =
    R"({"line1":"","line2":"","city":"","state":"","postalCode":"","country":"","latitude":"","longitude":"",)"
    R"("notes":""})";

TEST(PartyLedgerWire, AnOrganizationReadsItsMissingOrNullDetailsAsBlank) {
  // The expected total of 0 and null rule are not stored defaults; they follow from the empty role
  // list.
  const std::string blank =
      std::string(R"({"id":"O1","name":"Acme","status":1,"address":)") + EmptyAddressJson +
      R"(,"roles":[],"tradingName":"","taxId":"","phone":"","email":"","totalOutstanding":0,)"
      R"("archiveRule":null})";
  // The second input claims a total of 12 and a rule, and both vanish: with no roles the total is
  // worked out as 0 and the rule as null.
  const char* inputs[] = {
      R"({"id":"O1","name":"Acme","status":1})",
      R"({"id":"O1","name":"Acme","status":1,"address":null,"roles":null,"tradingName":null,"taxId":null,)"
      R"("phone":null,"email":null,"totalOutstanding":12,"archiveRule":"Settle"})",
  };
  for (const char* input : inputs) {
    const auto organization = PartyJson().Deserialize<Organization>(input);
    EXPECT_EQ(organization.Address, Address{}) << input;
    EXPECT_EQ(PartyJson().Serialize(organization), blank) << input;
  }
  // The total adds the sizes of the balances, so opposite signs do not cancel: 120.5 and -80 give
  // 200.5, not 40.5. The rule text keeps the sign and always shows two decimals here, while the
  // JSON number keeps its own scale.
  const auto owing = PartyJson().Deserialize<Organization>(
      R"({"roles":[{"kind":0,"balance":120.5},{"kind":1,"balance":-80}]})");
  const std::string written = PartyJson().Serialize(owing);
  EXPECT_NE(
      written.find(
          R"("totalOutstanding":200.5,"archiveRule":"Settle the balance first: Customer 120.50, Vendor -80.00"})"),
      std::string::npos)
      << written;
}

TEST(PartyLedgerWire, AnAddressFillsOnlyMissingTextsWithEmpty) {
  const auto empty = PartyJson().Deserialize<Address>("{}");
  EXPECT_EQ(empty, Address{});
  EXPECT_EQ(PartyJson().Serialize(empty), EmptyAddressJson);
  // Missing and null differ for an address: the absent city becomes an empty text, but the null
  // line2 stays null and is written back as null.
  const auto nullLine = PartyJson().Deserialize<Address>(R"({"line2":null})");
  EXPECT_EQ(nullLine.Line2, std::nullopt);
  EXPECT_EQ(nullLine.City, std::string());
  EXPECT_NE(PartyJson().Serialize(nullLine).find(R"("line2":null,)"), std::string::npos);
}

TEST(PartyLedgerWire, SitesAndContactsReadNullTextsAsEmpty) {
  // Unlike in an address, a null city here is read as an empty text and is written back as one.
  const auto site = PartyJson().Deserialize<OrganizationSite>(R"({"id":"S1","city":null,"isPrimary":true})");
  EXPECT_EQ(site.City, "");
  EXPECT_TRUE(site.IsPrimary);
  EXPECT_NE(PartyJson().Serialize(site).find(R"("city":"",)"), std::string::npos);
  const auto contact = PartyJson().Deserialize<Contact>(R"({"id":"C1","name":"Ann","mobile":null})");
  EXPECT_EQ(contact, (Contact{.Id = "C1", .Name = "Ann"}));
  // Title is missing and Mobile is null in the input, so the joined text is empty only if both
  // cases end up blank.
  EXPECT_EQ(contact.Title + contact.Mobile, "");
  EXPECT_EQ(contact.ActsForCount, 0);
  EXPECT_FALSE(contact.IsArchived);
}

TEST(PartyLedgerWire, LedgerRecordsWriteTheirRulesAndIgnoreThemOnRead) {
  // The input says the account can be deleted, but three entries make the written answer false.
  // The missing name stays null, as an account does not fill its texts with blanks.
  const auto account = PartyJson().Deserialize<Account>(R"({"code":"4000","entryCount":3,"canDelete":true})");
  EXPECT_EQ(
      PartyJson().Serialize(account),
      R"({"code":"4000","name":null,"kind":0,"parentCode":null,"balance":0,"entryCount":3,"isArchived":false,)"
      R"("canDelete":false,"deleteRule":"3 entries post to this account. Archive it instead."})");
  // Equality with a default account shows that neither the false flag nor the "x" rule left a
  // trace.
  const auto none =
      PartyJson().Deserialize<Account>(R"({"entryCount":0,"canDelete":false,"deleteRule":"x"})");
  EXPECT_EQ(none, Account{});
  // The amount of 5 and the manual flag in the input are ignored. Postings of 100 and -90 give
  // amount 100 and 10 out, and with no source module the entry is manual.
  const auto entry = PartyJson().Deserialize<JournalEntry>(
      R"({"id":"J1","date":"2025-03-01","postings":[{"amount":100},{"amount":-90}],"amount":5,"isManual":false})");
  EXPECT_NE(
      PartyJson().Serialize(entry).find(R"("amount":100,"outBy":10,"isBalanced":false,"isManual":true})"),
      std::string::npos);
}

TEST(PartyLedgerWire, ANodeGetsChildrenOfItsOwnAndItsFlagWhereverItStands) {
  const char* inputs[] = {R"({"account":{"code":"1000"}})", R"({"account":{"code":"1000"},"children":null})"};
  for (const char* input : inputs) {
    const auto node = PartyJson().Deserialize<std::shared_ptr<AccountTreeNode>>(input);
    ASSERT_NE(node->Children(), nullptr);
    EXPECT_TRUE(node->Children()->empty());
    EXPECT_FALSE(node->IsContextOnly());
    // Cuts the written text from the children member to its end, which leaves out the account's
    // own members.
    EXPECT_EQ(PartyJson().Serialize(node).substr(PartyJson().Serialize(node).find(R"("children")")),
              R"("children":[],"isContextOnly":false})");
  }
  // The flag is given once before the account and once after it, so reading must not depend on
  // member order.
  for (const char* input : {R"({"isContextOnly":true,"account":{"code":"1000"}})",
                            R"({"account":{"code":"1000"},"isContextOnly":true})"}) {
    const auto node = PartyJson().Deserialize<std::shared_ptr<AccountTreeNode>>(input);
    EXPECT_TRUE(node->IsContextOnly()) << input;
    EXPECT_EQ(node->Account()->Code, "1000");
  }
  // An empty object becomes a node with a null account and a child list of its own, while a null
  // element stays null in the list instead of becoming a node.
  const auto chart = PartyJson().Deserialize<Chart>(R"([{"children":[{},{}]},null])");
  EXPECT_NE((*chart)[0]->Children()->at(0)->Children(), (*chart)[0]->Children()->at(1)->Children());
  EXPECT_EQ((*chart)[1], nullptr);
  EXPECT_EQ(PartyJson().Serialize(chart),
            R"([{"account":null,"children":[{"account":null,"children":[],"isContextOnly":false},)"
            R"({"account":null,"children":[],"isContextOnly":false}],"isContextOnly":false},null])");
}

// A chart of `levels` nested accounts as the list of its one root.
Chart ChartOfDepth(int levels) {
  auto root = std::make_shared<AccountTreeNode>(Account{.Code = "1"});
  auto node = root;
  // The root is already level one, so 31 levels add 30 children and the deepest account has code
  // "31". The depth test searches for that code.
  for (int level = 1; level < levels; ++level) {
    auto child = std::make_shared<AccountTreeNode>(Account{.Code = std::to_string(level + 1)});
    node->Children()->push_back(child);
    node = child;
  }
  return base::wire::MakeList<std::shared_ptr<AccountTreeNode>>({root});
}

// Each level takes two nesting levels, the node and its children (the deepest node's account and empty
// children share one), under the chart's own array: 31 levels reach 63 of the 64, and a 32nd needs 65.
TEST(PartyLedgerWire, AChartNestsToTheDepthLimitOnWriteAndOnRead) {
  const Chart deepest = ChartOfDepth(31);
  const std::string written = PartyJson().Serialize(deepest);
  const auto read = PartyJson().Deserialize<Chart>(written);
  EXPECT_EQ(PartyJson().Serialize(read), written);
  try {
    // The writer refuses this chart, so the text for the reading half has to be made by editing
    // the 31-level text.
    PartyJson().Serialize(ChartOfDepth(32));
    ADD_FAILURE() << "written";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_EQ(
        e.Message(),
        "CurrentDepth (64) is equal to or larger than the maximum allowed depth of 64. Cannot write the next "
        "JSON object or array.");
  }
  // One level deeper by hand: the deepest node's account becomes a node of its own.
  std::string deeper = written;
  // The pattern stops right after the code, before the account's closing brace. The rest of the
  // old account's text therefore ends up in the new node with code "32".
  const std::string leaf = R"({"account":{"code":"31")";
  deeper.replace(deeper.find(leaf), leaf.size(),
                 R"({"account":{"code":"31"},"children":[{"account":{"code":"32")");
  // The replacement opened one more node and one more children array. Nested nodes end in
  // identical text, so one extra flag, brace and bracket before the last such ending balances
  // them.
  deeper.insert(deeper.rfind(R"(,"isContextOnly":false})"), R"(,"isContextOnly":false}])");
  // Exactly 64 open arrays still parse, so the reader's limit is inclusive and the failure below
  // comes from the 65th level.
  ASSERT_NO_THROW(PartyJson().Parse(std::string(64, '[') + std::string(64, ']')));
  try {
    PartyJson().Deserialize<Chart>(deeper);
    ADD_FAILURE() << "read";
  } catch (const base::JsonException& e) {
    EXPECT_NE(e.Message().find("depth of 64"), std::string::npos) << e.Message();
  }
}

}  // namespace
}  // namespace modules::accounting
