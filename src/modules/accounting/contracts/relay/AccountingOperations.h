#pragma once

#include <array>

#include "application/relay/RelayOperation.h"

namespace modules::accounting {

// The module key every accounting port travels under.
inline constexpr const char* AccountingModule = "accounting";

// The 53 operations of the accounting ports, commands first, each port's in its declaration order.
namespace operations {
inline constexpr application::RelayOperation InvoiceCommandsCreateDraft{
    AccountingModule,
    "IInvoiceCommands",
    "CreateDraftAsync",
    "38a4b0aa8a126d0c",
    {"customerId", "issued", "lines", "due"}};
inline constexpr application::RelayOperation InvoiceCommandsUpdateDraft{
    AccountingModule,
    "IInvoiceCommands",
    "UpdateDraftAsync",
    "42f3818e93491675",
    {"number", "customerId", "issued", "lines", "due"}};
inline constexpr application::RelayOperation InvoiceCommandsSend{
    AccountingModule, "IInvoiceCommands", "SendAsync", "dbbcb75643bd41b5", {"number", "toAddress"}};
inline constexpr application::RelayOperation InvoiceCommandsSendEach{
    AccountingModule, "IInvoiceCommands", "SendEachAsync", "c3dc496052c51402", {"numbers"}};
inline constexpr application::RelayOperation InvoiceCommandsRecordPayment{
    AccountingModule, "IInvoiceCommands", "RecordPaymentAsync", "7376e00ad79dff89", {"number", "amount"}};
inline constexpr application::RelayOperation InvoiceCommandsVoid{
    AccountingModule, "IInvoiceCommands", "VoidAsync", "0e02db6a6dc94cc8", {"number"}};
inline constexpr application::RelayOperation InvoiceCommandsDelete{
    AccountingModule, "IInvoiceCommands", "DeleteAsync", "14a7056905c67d1d", {"number"}};
inline constexpr application::RelayOperation BillCommandsApprove{
    AccountingModule, "IBillCommands", "ApproveAsync", "2c1a8cd456a82e77", {"number"}};
inline constexpr application::RelayOperation BillCommandsCommitPayRun{
    AccountingModule, "IBillCommands", "CommitPayRunAsync", "e9fc3e2ff99b4f87", {"numbers"}};
inline constexpr application::RelayOperation ContactCommandsSave{
    AccountingModule, "IContactCommands", "SaveAsync", "9d9cd35c6f71122a", {"contact", "links"}};
inline constexpr application::RelayOperation ContactCommandsArchive{
    AccountingModule, "IContactCommands", "ArchiveAsync", "82e504c135f1cd39", {"id"}};
inline constexpr application::RelayOperation AccountCommandsDelete{
    AccountingModule, "IAccountCommands", "DeleteAsync", "3f47274f115e008d", {"code"}};
inline constexpr application::RelayOperation AccountCommandsArchive{
    AccountingModule, "IAccountCommands", "ArchiveAsync", "abdf779e820f839c", {"code"}};
inline constexpr application::RelayOperation JournalCommandsReverse{
    AccountingModule, "IJournalCommands", "ReverseAsync", "487c984551682720", {"entryId", "month", "on"}};
inline constexpr application::RelayOperation ReconcileCommandsFinish{
    AccountingModule, "IReconcileCommands", "FinishAsync", "b9b792af6cbee88d", {"id", "matches"}};
inline constexpr application::RelayOperation BookAdministrationSetPermission{
    AccountingModule, "IBookAdministration", "SetPermissionAsync", "acd4ad5846559773", {"action", "granted"}};
inline constexpr application::RelayOperation BookAdministrationCreateBooks{
    AccountingModule, "IBookAdministration", "CreateBooksAsync", "f8375382ec4d21d0", {"templateId"}};
inline constexpr application::RelayOperation OrganizationCommandsSave{
    AccountingModule, "IOrganizationCommands", "SaveAsync", "2b1f12326256fc5e", {"organization"}};
inline constexpr application::RelayOperation OrganizationCommandsArchive{
    AccountingModule, "IOrganizationCommands", "ArchiveAsync", "1cc3a3c8df536be3", {"organizationId"}};
inline constexpr application::RelayOperation ChargeCodeCommandsSave{
    AccountingModule, "IChargeCodeCommands", "SaveAsync", "29fa7156da064dfa", {"code"}};
inline constexpr application::RelayOperation ChargeCodeCommandsRetire{
    AccountingModule, "IChargeCodeCommands", "RetireAsync", "bbca296c0fc06a97", {"id"}};
inline constexpr application::RelayOperation RateCommandsSaveNewVersion{
    AccountingModule,
    "IRateCommands",
    "SaveNewVersionAsync",
    "78c442b0645e5e76",
    {"tariffId", "from", "rateText", "unit"}};
inline constexpr application::RelayOperation RateCommandsEndDate{
    AccountingModule, "IRateCommands", "EndDateAsync", "1597d785c54e5ff2", {"tariffId", "on"}};
inline constexpr application::RelayOperation SettlementCommandsOffset{
    AccountingModule, "ISettlementCommands", "OffsetAsync", "9236dd6fff63b49c", {"offset"}};
inline constexpr application::RelayOperation SettlementCommandsReverse{
    AccountingModule, "ISettlementCommands", "ReverseAsync", "d534c7af4460bd77", {"kind", "id"}};
inline constexpr application::RelayOperation InvoiceQueriesRoster{
    AccountingModule, "IInvoiceQueries", "RosterAsync", "ba7dc94d9150469d", {"filter", "query", "today"}};
inline constexpr application::RelayOperation InvoiceQueriesTotals{AccountingModule, "IInvoiceQueries",
                                                                  "TotalsAsync", "c06d3c9bb37e98aa"};
inline constexpr application::RelayOperation InvoiceQueriesOpen{
    AccountingModule, "IInvoiceQueries", "OpenAsync", "b855451e3fbe86cb", {"number"}};
inline constexpr application::RelayOperation InvoiceQueriesCustomerChoices{
    AccountingModule, "IInvoiceQueries", "CustomerChoicesAsync", "06e950318b68f53c"};
inline constexpr application::RelayOperation BillQueriesRoster{
    AccountingModule, "IBillQueries", "RosterAsync", "d95f73d529914d2d", {"status", "query"}};
inline constexpr application::RelayOperation ContactQueriesRoster{
    AccountingModule, "IContactQueries", "RosterAsync", "7c2172184840af4a", {"query", "shown"}};
inline constexpr application::RelayOperation ContactQueriesOpen{
    AccountingModule, "IContactQueries", "OpenAsync", "8d14883f4bad4c88", {"id"}};
inline constexpr application::RelayOperation ContactQueriesForOrganization{
    AccountingModule, "IContactQueries", "ForOrganizationAsync", "dd68d665df32be78", {"organizationId"}};
inline constexpr application::RelayOperation AccountQueriesTree{
    AccountingModule, "IAccountQueries", "TreeAsync", "215ae024acc7beb1", {"filter", "query"}};
inline constexpr application::RelayOperation JournalQueriesMonth{
    AccountingModule, "IJournalQueries", "MonthAsync", "7aa211d97d8c911a", {"month"}};
inline constexpr application::RelayOperation ReconcileQueriesOpen{
    AccountingModule, "IReconcileQueries", "OpenAsync", "6b72cd4b73005561", {"id"}};
inline constexpr application::RelayOperation ReconcileQueriesProposals{
    AccountingModule, "IReconcileQueries", "ProposalsAsync", "95bdd081233c4dde", {"id"}};
inline constexpr application::RelayOperation ReportQueriesRun{
    AccountingModule,
    "IReportQueries",
    "RunAsync",
    "5f8461b48a6e924a",
    {"statement", "period", "basis", "comparative"}};
inline constexpr application::RelayOperation DashboardQueriesLoad{
    AccountingModule, "IDashboardQueries", "LoadAsync", "3dc8ffcb3cd8d8fd", {"asAt", "period"}};
inline constexpr application::RelayOperation DashboardQueriesRebindPeriod{
    AccountingModule, "IDashboardQueries", "RebindPeriodAsync", "cd635eb5981d7a0d", {"period"}};
inline constexpr application::RelayOperation OrganizationQueriesRoster{
    AccountingModule, "IOrganizationQueries", "RosterAsync", "3b1b0c4f571108e8", {"query", "shown"}};
inline constexpr application::RelayOperation OrganizationQueriesByIds{
    AccountingModule, "IOrganizationQueries", "ByIdsAsync", "d9729a44ff71af29", {"ids"}};
inline constexpr application::RelayOperation ChargeCodeQueriesRoster{
    AccountingModule, "IChargeCodeQueries", "RosterAsync", "d31e11a088f44a19", {"query"}};
inline constexpr application::RelayOperation ChargeCodeQueriesAccountChoices{
    AccountingModule, "IChargeCodeQueries", "AccountChoicesAsync", "418822431086ae38", {"kind"}};
inline constexpr application::RelayOperation RateQueriesRoster{
    AccountingModule, "IRateQueries", "RosterAsync", "882b31e2ac8bb39f", {"query"}};
inline constexpr application::RelayOperation SettlementQueriesReceiptRoster{
    AccountingModule, "ISettlementQueries", "ReceiptRosterAsync", "6e794049b26462c3", {"query"}};
inline constexpr application::RelayOperation SettlementQueriesPaymentRoster{
    AccountingModule, "ISettlementQueries", "PaymentRosterAsync", "1b726590f8e7f855", {"query"}};
inline constexpr application::RelayOperation SettlementQueriesOffsettableRoster{
    AccountingModule, "ISettlementQueries", "OffsettableRosterAsync", "94660167a267cbe9", {"query"}};
inline constexpr application::RelayOperation SettingsQueriesSettings{AccountingModule, "ISettingsQueries",
                                                                     "SettingsAsync", "422388fc77c40759"};
inline constexpr application::RelayOperation SettingsQueriesPermissions{
    AccountingModule, "ISettingsQueries", "PermissionsAsync", "e392f72f61e9f364"};
inline constexpr application::RelayOperation SampleLedgerQueriesTemplates{
    AccountingModule, "ISampleLedgerQueries", "TemplatesAsync", "b726c38fceb8295c"};
inline constexpr application::RelayOperation BookReadsPeriods{AccountingModule, "IBookReads", "PeriodsAsync",
                                                              "d4caa5bb01ece755"};
inline constexpr application::RelayOperation BookReadsReconciliationIds{
    AccountingModule, "IBookReads", "ReconciliationIdsAsync", "bfeded2b4c3a477d"};

inline constexpr std::array<const application::RelayOperation*, 53> All{
    &InvoiceCommandsCreateDraft,
    &InvoiceCommandsUpdateDraft,
    &InvoiceCommandsSend,
    &InvoiceCommandsSendEach,
    &InvoiceCommandsRecordPayment,
    &InvoiceCommandsVoid,
    &InvoiceCommandsDelete,
    &BillCommandsApprove,
    &BillCommandsCommitPayRun,
    &ContactCommandsSave,
    &ContactCommandsArchive,
    &AccountCommandsDelete,
    &AccountCommandsArchive,
    &JournalCommandsReverse,
    &ReconcileCommandsFinish,
    &BookAdministrationSetPermission,
    &BookAdministrationCreateBooks,
    &OrganizationCommandsSave,
    &OrganizationCommandsArchive,
    &ChargeCodeCommandsSave,
    &ChargeCodeCommandsRetire,
    &RateCommandsSaveNewVersion,
    &RateCommandsEndDate,
    &SettlementCommandsOffset,
    &SettlementCommandsReverse,
    &InvoiceQueriesRoster,
    &InvoiceQueriesTotals,
    &InvoiceQueriesOpen,
    &InvoiceQueriesCustomerChoices,
    &BillQueriesRoster,
    &ContactQueriesRoster,
    &ContactQueriesOpen,
    &ContactQueriesForOrganization,
    &AccountQueriesTree,
    &JournalQueriesMonth,
    &ReconcileQueriesOpen,
    &ReconcileQueriesProposals,
    &ReportQueriesRun,
    &DashboardQueriesLoad,
    &DashboardQueriesRebindPeriod,
    &OrganizationQueriesRoster,
    &OrganizationQueriesByIds,
    &ChargeCodeQueriesRoster,
    &ChargeCodeQueriesAccountChoices,
    &RateQueriesRoster,
    &SettlementQueriesReceiptRoster,
    &SettlementQueriesPaymentRoster,
    &SettlementQueriesOffsettableRoster,
    &SettingsQueriesSettings,
    &SettingsQueriesPermissions,
    &SampleLedgerQueriesTemplates,
    &BookReadsPeriods,
    &BookReadsReconciliationIds,
};
}  // namespace operations

}  // namespace modules::accounting
