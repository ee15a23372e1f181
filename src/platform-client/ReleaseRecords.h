#pragma once

#include "platform-client/AppRecords.h"
#include "platform-client/WireTypes.h"

namespace platform_client {

// The platform's records of versions, releases, products and channels.
// A numbered version with its creation.
struct VersionSummary {
  NullableText Id;
  std::int32_t Number = 0;
  base::DateTime CreatedAt;
  NullableText CreatedBy;
  QX_WIRE_RECORD(VersionSummary)
};

// A published version; the same members as VersionSummary, a distinct record.
struct PublishedVersionView {
  NullableText Id;
  std::int32_t Number = 0;
  base::DateTime CreatedAt;
  NullableText CreatedBy;
  QX_WIRE_RECORD(PublishedVersionView)
};

// Promotes a version to an environment, or only plans it as a dry run.
struct PromoteBody {
  NullableText ToEnvironmentId;
  NullableText VersionId;
  bool DryRun = false;
  QX_WIRE_RECORD(PromoteBody)
};

// The outcome of a promotion with its schema plan.
struct PromoteResultView {
  bool DryRun = false;
  std::int32_t Version = 0;
  NullableText ToEnvironment;
  std::optional<SchemaPlanView> Plan;
  QX_WIRE_RECORD(PromoteResultView)
};

// One app version in a release.
struct ReleaseEntryView {
  NullableText AppId;
  NullableText AppName;
  NullableText VersionId;
  std::int32_t VersionNumber = 0;
  QX_WIRE_RECORD(ReleaseEntryView)
};

// A numbered release with its entries.
struct ReleaseView {
  NullableText Id;
  std::int32_t Number = 0;
  NullableText Name;
  RecordList<ReleaseEntryView> Entries;
  base::DateTime CreatedAt;
  NullableText CreatedBy;
  QX_WIRE_RECORD(ReleaseView)
};

// Promotes a whole release, or only plans it.
struct PromoteReleaseBody {
  NullableText ToEnvironmentId;
  bool DryRun = false;
  QX_WIRE_RECORD(PromoteReleaseBody)
};

// One app's part of a release's promotion.
struct ReleaseAppResult {
  NullableText App;
  NullableText AppId;
  std::int32_t Version = 0;
  std::optional<SchemaPlanView> Plan;
  QX_WIRE_RECORD(ReleaseAppResult)
};

// The outcome of a release's promotion; Release is the release number.
struct ReleasePromoteResult {
  bool DryRun = false;
  std::int32_t Release = 0;
  NullableText ToEnvironment;
  RecordList<ReleaseAppResult> Apps;
  QX_WIRE_RECORD(ReleasePromoteResult)
};

// A product made from an app, with its latest version number if there is one.
struct ProductRow {
  NullableText Id;
  NullableText Name;
  NullableText AppId;
  NullableText AppName;
  std::optional<std::int32_t> LatestVersion;
  base::DateTime CreatedAt;
  NullableText CreatedBy;
  QX_WIRE_RECORD(ProductRow)
};

// Names a new product and the app it is made from.
struct CreateProductBody {
  NullableText Name;
  NullableText AppId;
  QX_WIRE_RECORD(CreateProductBody)
};

// One shipped package of a product.
struct PackageRow {
  NullableText ProductId;
  std::int32_t Version = 0;
  NullableText Notes;
  std::int32_t FileCount = 0;
  base::DateTime ShippedAt;
  NullableText ShippedBy;
  QX_WIRE_RECORD(PackageRow)
};

// Ships a version with notes.
struct ShipBody {
  NullableText VersionId;
  NullableText Notes;
  QX_WIRE_RECORD(ShipBody)
};

// The outcome of shipping; "files" is a count.
struct ShipResultView {
  NullableText Product;
  std::int32_t Version = 0;
  std::int32_t Files = 0;
  NullableText Notes;
  base::DateTime ShippedAt;
  TextList Warnings;
  QX_WIRE_RECORD(ShipResultView)
};

// A release on a product channel.
struct ChannelReleaseView {
  std::int32_t Version = 0;
  NullableText Notes;
  base::DateTime ShippedAt;
  QX_WIRE_RECORD(ChannelReleaseView)
};

// The version installed in one environment.
struct InstalledVersionView {
  NullableText Environment;
  std::int32_t Version = 0;
  QX_WIRE_RECORD(InstalledVersionView)
};

// Whether an update of a product is available; Latest is null when the channel has no release.
struct ProductUpdateStatus {
  NullableText ProductId;
  bool ChannelReachable = false;
  std::optional<ChannelReleaseView> Latest;
  RecordList<InstalledVersionView> Installed;
  bool UpdateAvailable = false;
  QX_WIRE_RECORD(ProductUpdateStatus)
};

// Applies a product update, optionally of one version, optionally as a dry run.
struct ApplyUpdateBody {
  std::optional<std::int32_t> Version;
  bool DryRun = false;
  QX_WIRE_RECORD(ApplyUpdateBody)
};

// The outcome of applying an update.
struct ProductUpdateResult {
  std::int32_t Version = 0;
  NullableText Environment;
  std::optional<SchemaPlanView> Plan;
  QX_WIRE_RECORD(ProductUpdateResult)
};

// One environment's version number in an adoption report; a distinct record from InstalledVersionView.
struct AdoptionVersionView {
  NullableText Environment;
  std::int32_t Version = 0;
  QX_WIRE_RECORD(AdoptionVersionView)
};

// What one channel key's customer reported as installed, and when.
struct AdoptionRow {
  NullableText KeyId;
  NullableText Customer;
  RecordList<AdoptionVersionView> Versions;
  base::DateTime ReportedAt;
  QX_WIRE_RECORD(AdoptionRow)
};

// A channel key as listed, without the key's text.
struct ChannelKeyRow {
  NullableText Id;
  NullableText Customer;
  TextList Products;
  bool Revoked = false;
  base::DateTime CreatedAt;
  NullableText CreatedBy;
  bool NotifyWebhook = false;
  QX_WIRE_RECORD(ChannelKeyRow)
};

// Asks for a new channel key for a customer and products, with an optional webhook to notify.
struct MintKeyBody {
  NullableText Customer;
  TextList ProductIds;
  NullableText NotifyWebhookUrl;
  QX_WIRE_RECORD(MintKeyBody)
};

// The newly made key; its text travels only in JSON, never in the text form.
struct MintedChannelKey {
  NullableText Id;
  NullableText Key;
  QX_WIRE_RECORD(MintedChannelKey)
};

}  // namespace platform_client
