/*
 * Defines the wire description of each version, release, product and channel record. Each Wire
 * method holds a function-local static table that pairs a member's name with a pointer to the
 * field, builds it on the first call and returns the same object afterwards. PlatformClientJson
 * declares these records in its context, whose camelCase policy shapes the names seen in JSON. The
 * tables follow the order of the members in the header, and a field added there needs its entry
 * here too.
 */
#include "platform-client/ReleaseRecords.h"

#include "base/wire/Member.h"

namespace platform_client {

using base::wire::Member;
using base::wire::RecordType;

// The language makes the first call's initialisation safe across threads, so callers need no lock,
// and the same holds for the other tables below.
const RecordType<VersionSummary>& VersionSummary::Wire() {
  // The quoted name is independent of the field pointer. Renaming the C++ field alone leaves the
  // JSON name as it was, while changing the string changes what is exchanged: "CreatedAt" travels
  // as "createdAt".
  static const RecordType<VersionSummary> type("VersionSummary",
                                               {
                                                   Member("Id", &VersionSummary::Id),
                                                   Member("Number", &VersionSummary::Number),
                                                   Member("CreatedAt", &VersionSummary::CreatedAt),
                                                   Member("CreatedBy", &VersionSummary::CreatedBy),
                                               });
  // The reference points to a static object, so it stays valid after the call and may be kept.
  return type;
}

// The names equal those of VersionSummary, but the pointers belong to this struct, so the two
// records cannot share one table.
const RecordType<PublishedVersionView>& PublishedVersionView::Wire() {
  static const RecordType<PublishedVersionView> type(
      "PublishedVersionView", {
                                  Member("Id", &PublishedVersionView::Id),
                                  Member("Number", &PublishedVersionView::Number),
                                  Member("CreatedAt", &PublishedVersionView::CreatedAt),
                                  Member("CreatedBy", &PublishedVersionView::CreatedBy),
                              });
  return type;
}

// DryRun starts as false in the struct, so a body whose flag is never set asks for a real
// promotion and not for a plan.
const RecordType<PromoteBody>& PromoteBody::Wire() {
  static const RecordType<PromoteBody> type("PromoteBody",
                                            {
                                                Member("ToEnvironmentId", &PromoteBody::ToEnvironmentId),
                                                Member("VersionId", &PromoteBody::VersionId),
                                                Member("DryRun", &PromoteBody::DryRun),
                                            });
  return type;
}

// The request names its version by VersionId, a text, while this answer carries Version, a number;
// the two are not interchangeable. Plan is optional, so an absent plan differs from a plan with
// nothing in it.
const RecordType<PromoteResultView>& PromoteResultView::Wire() {
  static const RecordType<PromoteResultView> type(
      "PromoteResultView", {
                               Member("DryRun", &PromoteResultView::DryRun),
                               Member("Version", &PromoteResultView::Version),
                               Member("ToEnvironment", &PromoteResultView::ToEnvironment),
                               Member("Plan", &PromoteResultView::Plan),
                           });
  return type;
}

// Holds both the version's text id and its number. VersionNumber is a plain integer starting at 0,
// so it cannot express a missing number as the nullable texts can.
const RecordType<ReleaseEntryView>& ReleaseEntryView::Wire() {
  static const RecordType<ReleaseEntryView> type(
      "ReleaseEntryView", {
                              Member("AppId", &ReleaseEntryView::AppId),
                              Member("AppName", &ReleaseEntryView::AppName),
                              Member("VersionId", &ReleaseEntryView::VersionId),
                              Member("VersionNumber", &ReleaseEntryView::VersionNumber),
                          });
  return type;
}

// Entries is a list of another record in this group. Both ReleaseEntryView and its RecordList are
// declared in PlatformClientJson, as they are distinct types there.
const RecordType<ReleaseView>& ReleaseView::Wire() {
  static const RecordType<ReleaseView> type("ReleaseView", {
                                                               Member("Id", &ReleaseView::Id),
                                                               Member("Number", &ReleaseView::Number),
                                                               Member("Name", &ReleaseView::Name),
                                                               Member("Entries", &ReleaseView::Entries),
                                                               Member("CreatedAt", &ReleaseView::CreatedAt),
                                                               Member("CreatedBy", &ReleaseView::CreatedBy),
                                                           });
  return type;
}

// Unlike PromoteBody this has no version member: the body says where to promote and whether only
// to plan, but not which release is meant. Here too an unset DryRun means a real promotion.
const RecordType<PromoteReleaseBody>& PromoteReleaseBody::Wire() {
  static const RecordType<PromoteReleaseBody> type(
      "PromoteReleaseBody", {
                                Member("ToEnvironmentId", &PromoteReleaseBody::ToEnvironmentId),
                                Member("DryRun", &PromoteReleaseBody::DryRun),
                            });
  return type;
}

// Plan belongs to the single app, so within one release some apps can carry a plan and others
// none.
const RecordType<ReleaseAppResult>& ReleaseAppResult::Wire() {
  static const RecordType<ReleaseAppResult> type("ReleaseAppResult",
                                                 {
                                                     Member("App", &ReleaseAppResult::App),
                                                     Member("AppId", &ReleaseAppResult::AppId),
                                                     Member("Version", &ReleaseAppResult::Version),
                                                     Member("Plan", &ReleaseAppResult::Plan),
                                                 });
  return type;
}

// Release is an integer and not a nested ReleaseView. Promoting release 7 with two apps would give
// Release 7 and two entries in Apps, each with its own Version.
const RecordType<ReleasePromoteResult>& ReleasePromoteResult::Wire() {
  static const RecordType<ReleasePromoteResult> type(
      "ReleasePromoteResult", {
                                  Member("DryRun", &ReleasePromoteResult::DryRun),
                                  Member("Release", &ReleasePromoteResult::Release),
                                  Member("ToEnvironment", &ReleasePromoteResult::ToEnvironment),
                                  Member("Apps", &ReleasePromoteResult::Apps),
                              });
  return type;
}

// LatestVersion is an optional integer, so a product without a version is distinct from one at
// version 0. The context writes nulls, so the empty value appears as null and is not dropped.
const RecordType<ProductRow>& ProductRow::Wire() {
  static const RecordType<ProductRow> type("ProductRow",
                                           {
                                               Member("Id", &ProductRow::Id),
                                               Member("Name", &ProductRow::Name),
                                               Member("AppId", &ProductRow::AppId),
                                               Member("AppName", &ProductRow::AppName),
                                               Member("LatestVersion", &ProductRow::LatestVersion),
                                               Member("CreatedAt", &ProductRow::CreatedAt),
                                               Member("CreatedBy", &ProductRow::CreatedBy),
                                           });
  return type;
}

// Both members are nullable texts, and one that is not set is written as null instead of being
// left out.
const RecordType<CreateProductBody>& CreateProductBody::Wire() {
  static const RecordType<CreateProductBody> type("CreateProductBody",
                                                  {
                                                      Member("Name", &CreateProductBody::Name),
                                                      Member("AppId", &CreateProductBody::AppId),
                                                  });
  return type;
}

// The count is called FileCount here but Files in ShipResultView. The names are part of the
// exchanged format, so aligning them on one side would break the match.
const RecordType<PackageRow>& PackageRow::Wire() {
  static const RecordType<PackageRow> type("PackageRow", {
                                                             Member("ProductId", &PackageRow::ProductId),
                                                             Member("Version", &PackageRow::Version),
                                                             Member("Notes", &PackageRow::Notes),
                                                             Member("FileCount", &PackageRow::FileCount),
                                                             Member("ShippedAt", &PackageRow::ShippedAt),
                                                             Member("ShippedBy", &PackageRow::ShippedBy),
                                                         });
  return type;
}

// Refers to the version by its text id; the answer, ShipResultView, reports a version number
// instead.
const RecordType<ShipBody>& ShipBody::Wire() {
  static const RecordType<ShipBody> type("ShipBody", {
                                                         Member("VersionId", &ShipBody::VersionId),
                                                         Member("Notes", &ShipBody::Notes),
                                                     });
  return type;
}

// Files is an integer, not a list of files. Warnings is a TextList, which the context declares
// along with the text map and not among the record lists.
const RecordType<ShipResultView>& ShipResultView::Wire() {
  static const RecordType<ShipResultView> type("ShipResultView",
                                               {
                                                   Member("Product", &ShipResultView::Product),
                                                   Member("Version", &ShipResultView::Version),
                                                   Member("Files", &ShipResultView::Files),
                                                   Member("Notes", &ShipResultView::Notes),
                                                   Member("ShippedAt", &ShipResultView::ShippedAt),
                                                   Member("Warnings", &ShipResultView::Warnings),
                                               });
  return type;
}

// Also serves as the optional Latest member of ProductUpdateStatus, so a change to these names
// alters that record's JSON as well.
const RecordType<ChannelReleaseView>& ChannelReleaseView::Wire() {
  static const RecordType<ChannelReleaseView> type("ChannelReleaseView",
                                                   {
                                                       Member("Version", &ChannelReleaseView::Version),
                                                       Member("Notes", &ChannelReleaseView::Notes),
                                                       Member("ShippedAt", &ChannelReleaseView::ShippedAt),
                                                   });
  return type;
}

// Version is a plain integer, so an environment with nothing installed cannot be told from version
// 0 by this record alone.
const RecordType<InstalledVersionView>& InstalledVersionView::Wire() {
  static const RecordType<InstalledVersionView> type(
      "InstalledVersionView", {
                                  Member("Environment", &InstalledVersionView::Environment),
                                  Member("Version", &InstalledVersionView::Version),
                              });
  return type;
}

// A default-made status has both flags false, Latest empty and no installed versions, which reads
// as an unreachable channel with no update. Check ChannelReachable before taking a false
// UpdateAvailable to mean that the product is current.
const RecordType<ProductUpdateStatus>& ProductUpdateStatus::Wire() {
  static const RecordType<ProductUpdateStatus> type(
      "ProductUpdateStatus", {
                                 Member("ProductId", &ProductUpdateStatus::ProductId),
                                 Member("ChannelReachable", &ProductUpdateStatus::ChannelReachable),
                                 Member("Latest", &ProductUpdateStatus::Latest),
                                 Member("Installed", &ProductUpdateStatus::Installed),
                                 Member("UpdateAvailable", &ProductUpdateStatus::UpdateAvailable),
                             });
  return type;
}

// Version is optional so that a request without a particular version can be told from one that
// names a number: an empty value is written as null, and 3 as 3. DryRun again starts as false.
const RecordType<ApplyUpdateBody>& ApplyUpdateBody::Wire() {
  static const RecordType<ApplyUpdateBody> type("ApplyUpdateBody",
                                                {
                                                    Member("Version", &ApplyUpdateBody::Version),
                                                    Member("DryRun", &ApplyUpdateBody::DryRun),
                                                });
  return type;
}

// Has no DryRun member, unlike PromoteResultView, so the caller has to remember from its own
// request whether the update was only planned.
const RecordType<ProductUpdateResult>& ProductUpdateResult::Wire() {
  static const RecordType<ProductUpdateResult> type(
      "ProductUpdateResult", {
                                 Member("Version", &ProductUpdateResult::Version),
                                 Member("Environment", &ProductUpdateResult::Environment),
                                 Member("Plan", &ProductUpdateResult::Plan),
                             });
  return type;
}

// Matches InstalledVersionView name for name, yet the types stay separate, so a member added to
// one does not appear in the other.
const RecordType<AdoptionVersionView>& AdoptionVersionView::Wire() {
  static const RecordType<AdoptionVersionView> type(
      "AdoptionVersionView", {
                                 Member("Environment", &AdoptionVersionView::Environment),
                                 Member("Version", &AdoptionVersionView::Version),
                             });
  return type;
}

// ReportedAt stands beside the Versions list and not inside its entries, so one time covers the
// whole row.
const RecordType<AdoptionRow>& AdoptionRow::Wire() {
  static const RecordType<AdoptionRow> type("AdoptionRow", {
                                                               Member("KeyId", &AdoptionRow::KeyId),
                                                               Member("Customer", &AdoptionRow::Customer),
                                                               Member("Versions", &AdoptionRow::Versions),
                                                               Member("ReportedAt", &AdoptionRow::ReportedAt),
                                                           });
  return type;
}

// NotifyWebhook is a flag: the row tells whether a webhook is set but does not carry its address.
// Products is a list of plain texts, not of ProductRow records.
const RecordType<ChannelKeyRow>& ChannelKeyRow::Wire() {
  static const RecordType<ChannelKeyRow> type("ChannelKeyRow",
                                              {
                                                  Member("Id", &ChannelKeyRow::Id),
                                                  Member("Customer", &ChannelKeyRow::Customer),
                                                  Member("Products", &ChannelKeyRow::Products),
                                                  Member("Revoked", &ChannelKeyRow::Revoked),
                                                  Member("CreatedAt", &ChannelKeyRow::CreatedAt),
                                                  Member("CreatedBy", &ChannelKeyRow::CreatedBy),
                                                  Member("NotifyWebhook", &ChannelKeyRow::NotifyWebhook),
                                              });
  return type;
}

// The request uses ProductIds and NotifyWebhookUrl where the listed row has Products and
// NotifyWebhook. The names and, for the webhook, the types differ, so a ChannelKeyRow cannot be
// sent back as this body.
const RecordType<MintKeyBody>& MintKeyBody::Wire() {
  static const RecordType<MintKeyBody> type("MintKeyBody",
                                            {
                                                Member("Customer", &MintKeyBody::Customer),
                                                Member("ProductIds", &MintKeyBody::ProductIds),
                                                Member("NotifyWebhookUrl", &MintKeyBody::NotifyWebhookUrl),
                                            });
  return type;
}

// NotInText keeps Key out of the record's text form, so logging the record does not reveal it,
// while JSON still carries it. The header marks the member the same way; keep both marks when
// either is edited.
const RecordType<MintedChannelKey>& MintedChannelKey::Wire() {
  static const RecordType<MintedChannelKey> type("MintedChannelKey",
                                                 {
                                                     Member("Id", &MintedChannelKey::Id),
                                                     Member("Key", &MintedChannelKey::Key).NotInText(),
                                                 });
  return type;
}

}  // namespace platform_client
