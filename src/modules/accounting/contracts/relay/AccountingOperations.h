/*
 * Describes the relay operations of the accounting ports as macro lists and turns them into
 * constants. Each list takes a macro X and applies it to its rows, so the same rows can yield
 * constants, addresses, class declarations or method bodies, depending on what is passed in.
 * QX_ACCOUNTING_PORTS does the same one level up, over the ports. The constants are defined first
 * and then gathered into one array by address. A port method without a row stays pure virtual in
 * the client class written from the list, and that class can then not be instantiated.
 */
#pragma once

#include <array>

#include "application/relay/RelayClientMacros.h"
#include "application/relay/RelayOperation.h"

namespace modules::accounting {

// The module key every accounting port travels under.
inline constexpr const char* AccountingModule = "accounting";

// The 53 operations of the accounting ports, one list per port, commands first, each port's in its
// declaration order: port, method (without its "Async"), contract fingerprint and the arguments' names in
// the order they are written. The clients are written from these lists, so an operation is its port method
// and its row here.
// clang-format off
#define QX_ACCOUNTING_InvoiceCommands(X)                                                      \
  X(InvoiceCommands, CreateDraft, "38a4b0aa8a126d0c", customerId, issued, lines, due)         \
  X(InvoiceCommands, UpdateDraft, "42f3818e93491675", number, customerId, issued, lines, due) \
  X(InvoiceCommands, Send, "dbbcb75643bd41b5", number, toAddress)                             \
  X(InvoiceCommands, SendEach, "c3dc496052c51402", numbers)                                   \
  X(InvoiceCommands, RecordPayment, "7376e00ad79dff89", number, amount)                       \
  X(InvoiceCommands, Void, "0e02db6a6dc94cc8", number)                                        \
  X(InvoiceCommands, Delete, "14a7056905c67d1d", number)

// The constant's name is the port and the method run together: these rows give
// operations::BillCommandsApprove and operations::BillCommandsCommitPayRun, the names the bill
// client uses.
#define QX_ACCOUNTING_BillCommands(X)                        \
  X(BillCommands, Approve, "2c1a8cd456a82e77", number)       \
  X(BillCommands, CommitPayRun, "e9fc3e2ff99b4f87", numbers)

#define QX_ACCOUNTING_ContactCommands(X)                       \
  X(ContactCommands, Save, "9d9cd35c6f71122a", contact, links) \
  X(ContactCommands, Archive, "82e504c135f1cd39", id)

// Archive is also a method of the contact and organization ports. The port's name in front keeps
// the three constants apart.
#define QX_ACCOUNTING_AccountCommands(X)                \
  X(AccountCommands, Delete, "3f47274f115e008d", code)  \
  X(AccountCommands, Archive, "abdf779e820f839c", code)

#define QX_ACCOUNTING_JournalCommands(X)                              \
  X(JournalCommands, Reverse, "487c984551682720", entryId, month, on)

#define QX_ACCOUNTING_ReconcileCommands(X)                      \
  X(ReconcileCommands, Finish, "b9b792af6cbee88d", id, matches)

#define QX_ACCOUNTING_BookAdministration(X)                                 \
  X(BookAdministration, SetPermission, "acd4ad5846559773", action, granted) \
  X(BookAdministration, CreateBooks, "f8375382ec4d21d0", templateId)

#define QX_ACCOUNTING_OrganizationCommands(X)                          \
  X(OrganizationCommands, Save, "2b1f12326256fc5e", organization)      \
  X(OrganizationCommands, Archive, "1cc3a3c8df536be3", organizationId)

#define QX_ACCOUNTING_ChargeCodeCommands(X)             \
  X(ChargeCodeCommands, Save, "29fa7156da064dfa", code) \
  X(ChargeCodeCommands, Retire, "bbca296c0fc06a97", id)

#define QX_ACCOUNTING_RateCommands(X)                                                 \
  X(RateCommands, SaveNewVersion, "78c442b0645e5e76", tariffId, from, rateText, unit) \
  X(RateCommands, EndDate, "1597d785c54e5ff2", tariffId, on)

// Offset and Reverse stand for OffsetAsync and ReverseAsync of ISettlementCommands. The
// cancellation token is a parameter of both but is not listed, as it is not one of the arguments
// written.
#define QX_ACCOUNTING_SettlementCommands(X)                    \
  X(SettlementCommands, Offset, "9236dd6fff63b49c", offset)    \
  X(SettlementCommands, Reverse, "d534c7af4460bd77", kind, id)

// Totals and CustomerChoices end at the fingerprint because they take no arguments; the macro that
// builds the operation allows for that.
#define QX_ACCOUNTING_InvoiceQueries(X)                               \
  X(InvoiceQueries, Roster, "ba7dc94d9150469d", filter, query, today) \
  X(InvoiceQueries, Totals, "c06d3c9bb37e98aa")                       \
  X(InvoiceQueries, Open, "b855451e3fbe86cb", number)                 \
  X(InvoiceQueries, CustomerChoices, "06e950318b68f53c")

#define QX_ACCOUNTING_BillQueries(X)                        \
  X(BillQueries, Roster, "d95f73d529914d2d", status, query)

#define QX_ACCOUNTING_ContactQueries(X)                                  \
  X(ContactQueries, Roster, "7c2172184840af4a", query, shown)            \
  X(ContactQueries, Open, "8d14883f4bad4c88", id)                        \
  X(ContactQueries, ForOrganization, "dd68d665df32be78", organizationId)

#define QX_ACCOUNTING_AccountQueries(X)                      \
  X(AccountQueries, Tree, "215ae024acc7beb1", filter, query)

#define QX_ACCOUNTING_JournalQueries(X)               \
  X(JournalQueries, Month, "7aa211d97d8c911a", month)

// Both rows take an argument called id, yet each has its own fingerprint: the fingerprint belongs
// to the operation, not to its argument list.
#define QX_ACCOUNTING_ReconcileQueries(X)                \
  X(ReconcileQueries, Open, "6b72cd4b73005561", id)      \
  X(ReconcileQueries, Proposals, "95bdd081233c4dde", id)

// The names match the parameters of RunAsync in IReportQueries, in the same order.
#define QX_ACCOUNTING_ReportQueries(X)                                             \
  X(ReportQueries, Run, "5f8461b48a6e924a", statement, period, basis, comparative)

#define QX_ACCOUNTING_DashboardQueries(X)                       \
  X(DashboardQueries, Load, "3dc8ffcb3cd8d8fd", asAt, period)   \
  X(DashboardQueries, RebindPeriod, "cd635eb5981d7a0d", period)

#define QX_ACCOUNTING_OrganizationQueries(X)                       \
  X(OrganizationQueries, Roster, "3b1b0c4f571108e8", query, shown) \
  X(OrganizationQueries, ByIds, "d9729a44ff71af29", ids)

#define QX_ACCOUNTING_ChargeCodeQueries(X)                       \
  X(ChargeCodeQueries, Roster, "d31e11a088f44a19", query)        \
  X(ChargeCodeQueries, AccountChoices, "418822431086ae38", kind)

#define QX_ACCOUNTING_RateQueries(X)                \
  X(RateQueries, Roster, "882b31e2ac8bb39f", query)

#define QX_ACCOUNTING_SettlementQueries(X)                           \
  X(SettlementQueries, ReceiptRoster, "6e794049b26462c3", query)     \
  X(SettlementQueries, PaymentRoster, "1b726590f8e7f855", query)     \
  X(SettlementQueries, OffsettableRoster, "94660167a267cbe9", query)

// With no arguments, __VA_OPT__ in QX_ACCOUNTING_OPERATION leaves out the comma after the
// fingerprint, so no empty argument is passed on.
#define QX_ACCOUNTING_SettingsQueries(X)              \
  X(SettingsQueries, Settings, "422388fc77c40759")    \
  X(SettingsQueries, Permissions, "e392f72f61e9f364")

#define QX_ACCOUNTING_SampleLedgerQueries(X)            \
  X(SampleLedgerQueries, Templates, "b726c38fceb8295c")

#define QX_ACCOUNTING_BookReads(X)                    \
  X(BookReads, Periods, "d4caa5bb01ece755")           \
  X(BookReads, ReconciliationIds, "bfeded2b4c3a477d")

// Every port above, in the order of the lists.
#define QX_ACCOUNTING_PORTS(P)                                                                 \
  P(InvoiceCommands) P(BillCommands) P(ContactCommands) P(AccountCommands) P(JournalCommands)  \
  P(ReconcileCommands) P(BookAdministration) P(OrganizationCommands) P(ChargeCodeCommands)     \
  P(RateCommands) P(SettlementCommands) P(InvoiceQueries) P(BillQueries) P(ContactQueries)     \
  P(AccountQueries) P(JournalQueries) P(ReconcileQueries) P(ReportQueries) P(DashboardQueries) \
  P(OrganizationQueries) P(ChargeCodeQueries) P(RateQueries) P(SettlementQueries)              \
  P(SettingsQueries) P(SampleLedgerQueries) P(BookReads)
// clang-format on

#define QX_ACCOUNTING_OPERATION(Port, Method, Fingerprint, ...) \
  QX_RELAY_OPERATION(AccountingModule, Port, Method, Fingerprint __VA_OPT__(, ) __VA_ARGS__)
// Joins the port's name to QX_ACCOUNTING_ to reach its list. ReconcileQueries becomes
// QX_ACCOUNTING_ReconcileQueries(QX_ACCOUNTING_OPERATION), which yields two operations. A port
// named in QX_ACCOUNTING_PORTS without a list of its own therefore fails to compile.
#define QX_ACCOUNTING_PORT_OPERATIONS(Port) QX_ACCOUNTING_##Port(QX_ACCOUNTING_OPERATION)
// Walks the same rows as the macro above, so the array has the constants in the order they are
// defined.
#define QX_ACCOUNTING_PORT_OPERATION_ADDRESSES(Port) QX_ACCOUNTING_##Port(QX_RELAY_OPERATION_ADDRESS)

namespace operations {
// These definitions have to come before the array, which refers to them. They sit in the
// operations namespace because the clients name them as operations::BillCommandsApprove and the
// like.
QX_ACCOUNTING_PORTS(QX_ACCOUNTING_PORT_OPERATIONS)

// Every operation above, once.
inline constexpr std::array All{QX_ACCOUNTING_PORTS(QX_ACCOUNTING_PORT_OPERATION_ADDRESSES)};
}  // namespace operations

}  // namespace modules::accounting
