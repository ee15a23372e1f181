#pragma once

#include "platform-client/AppRecords.h"
#include "platform-client/WireTypes.h"

namespace platform_client {

// The platform's records of versions, releases, products and channels.
// A numbered version with its creation.
struct VersionSummary {
  QX_WIRE_RECORD(VersionSummary);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(std::int32_t, Number) = 0;
  QX_MEMBER(base::DateTime, CreatedAt);
  QX_MEMBER(NullableText, CreatedBy);
};

// A published version; the same members as VersionSummary, a distinct record.
struct PublishedVersionView {
  QX_WIRE_RECORD(PublishedVersionView);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(std::int32_t, Number) = 0;
  QX_MEMBER(base::DateTime, CreatedAt);
  QX_MEMBER(NullableText, CreatedBy);
};

// Promotes a version to an environment, or only plans it as a dry run.
struct PromoteBody {
  QX_WIRE_RECORD(PromoteBody);
  QX_MEMBER(NullableText, ToEnvironmentId);
  QX_MEMBER(NullableText, VersionId);
  QX_MEMBER(bool, DryRun) = false;
};

// The outcome of a promotion with its schema plan.
struct PromoteResultView {
  QX_WIRE_RECORD(PromoteResultView);
  QX_MEMBER(bool, DryRun) = false;
  QX_MEMBER(std::int32_t, Version) = 0;
  QX_MEMBER(NullableText, ToEnvironment);
  QX_MEMBER(std::optional<SchemaPlanView>, Plan);
};

// One app version in a release.
struct ReleaseEntryView {
  QX_WIRE_RECORD(ReleaseEntryView);
  QX_MEMBER(NullableText, AppId);
  QX_MEMBER(NullableText, AppName);
  QX_MEMBER(NullableText, VersionId);
  QX_MEMBER(std::int32_t, VersionNumber) = 0;
};

// A numbered release with its entries.
struct ReleaseView {
  QX_WIRE_RECORD(ReleaseView);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(std::int32_t, Number) = 0;
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(RecordList<ReleaseEntryView>, Entries);
  QX_MEMBER(base::DateTime, CreatedAt);
  QX_MEMBER(NullableText, CreatedBy);
};

// Promotes a whole release, or only plans it.
struct PromoteReleaseBody {
  QX_WIRE_RECORD(PromoteReleaseBody);
  QX_MEMBER(NullableText, ToEnvironmentId);
  QX_MEMBER(bool, DryRun) = false;
};

// One app's part of a release's promotion.
struct ReleaseAppResult {
  QX_WIRE_RECORD(ReleaseAppResult);
  QX_MEMBER(NullableText, App);
  QX_MEMBER(NullableText, AppId);
  QX_MEMBER(std::int32_t, Version) = 0;
  QX_MEMBER(std::optional<SchemaPlanView>, Plan);
};

// The outcome of a release's promotion; Release is the release number.
struct ReleasePromoteResult {
  QX_WIRE_RECORD(ReleasePromoteResult);
  QX_MEMBER(bool, DryRun) = false;
  QX_MEMBER(std::int32_t, Release) = 0;
  QX_MEMBER(NullableText, ToEnvironment);
  QX_MEMBER(RecordList<ReleaseAppResult>, Apps);
};

// A product made from an app, with its latest version number if there is one.
struct ProductRow {
  QX_WIRE_RECORD(ProductRow);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, AppId);
  QX_MEMBER(NullableText, AppName);
  QX_MEMBER(std::optional<std::int32_t>, LatestVersion);
  QX_MEMBER(base::DateTime, CreatedAt);
  QX_MEMBER(NullableText, CreatedBy);
};

// Names a new product and the app it is made from.
struct CreateProductBody {
  QX_WIRE_RECORD(CreateProductBody);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, AppId);
};

// One shipped package of a product.
struct PackageRow {
  QX_WIRE_RECORD(PackageRow);
  QX_MEMBER(NullableText, ProductId);
  QX_MEMBER(std::int32_t, Version) = 0;
  QX_MEMBER(NullableText, Notes);
  QX_MEMBER(std::int32_t, FileCount) = 0;
  QX_MEMBER(base::DateTime, ShippedAt);
  QX_MEMBER(NullableText, ShippedBy);
};

// Ships a version with notes.
struct ShipBody {
  QX_WIRE_RECORD(ShipBody);
  QX_MEMBER(NullableText, VersionId);
  QX_MEMBER(NullableText, Notes);
};

// The outcome of shipping; "files" is a count.
struct ShipResultView {
  QX_WIRE_RECORD(ShipResultView);
  QX_MEMBER(NullableText, Product);
  QX_MEMBER(std::int32_t, Version) = 0;
  QX_MEMBER(std::int32_t, Files) = 0;
  QX_MEMBER(NullableText, Notes);
  QX_MEMBER(base::DateTime, ShippedAt);
  QX_MEMBER(TextList, Warnings);
};

// A release on a product channel.
struct ChannelReleaseView {
  QX_WIRE_RECORD(ChannelReleaseView);
  QX_MEMBER(std::int32_t, Version) = 0;
  QX_MEMBER(NullableText, Notes);
  QX_MEMBER(base::DateTime, ShippedAt);
};

// The version installed in one environment.
struct InstalledVersionView {
  QX_WIRE_RECORD(InstalledVersionView);
  QX_MEMBER(NullableText, Environment);
  QX_MEMBER(std::int32_t, Version) = 0;
};

// Whether an update of a product is available; Latest is null when the channel has no release.
struct ProductUpdateStatus {
  QX_WIRE_RECORD(ProductUpdateStatus);
  QX_MEMBER(NullableText, ProductId);
  QX_MEMBER(bool, ChannelReachable) = false;
  QX_MEMBER(std::optional<ChannelReleaseView>, Latest);
  QX_MEMBER(RecordList<InstalledVersionView>, Installed);
  QX_MEMBER(bool, UpdateAvailable) = false;
};

// Applies a product update, optionally of one version, optionally as a dry run.
struct ApplyUpdateBody {
  QX_WIRE_RECORD(ApplyUpdateBody);
  QX_MEMBER(std::optional<std::int32_t>, Version);
  QX_MEMBER(bool, DryRun) = false;
};

// The outcome of applying an update.
struct ProductUpdateResult {
  QX_WIRE_RECORD(ProductUpdateResult);
  QX_MEMBER(std::int32_t, Version) = 0;
  QX_MEMBER(NullableText, Environment);
  QX_MEMBER(std::optional<SchemaPlanView>, Plan);
};

// One environment's version number in an adoption report; a distinct record from InstalledVersionView.
struct AdoptionVersionView {
  QX_WIRE_RECORD(AdoptionVersionView);
  QX_MEMBER(NullableText, Environment);
  QX_MEMBER(std::int32_t, Version) = 0;
};

// What one channel key's customer reported as installed, and when.
struct AdoptionRow {
  QX_WIRE_RECORD(AdoptionRow);
  QX_MEMBER(NullableText, KeyId);
  QX_MEMBER(NullableText, Customer);
  QX_MEMBER(RecordList<AdoptionVersionView>, Versions);
  QX_MEMBER(base::DateTime, ReportedAt);
};

// A channel key as listed, without the key's text.
struct ChannelKeyRow {
  QX_WIRE_RECORD(ChannelKeyRow);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Customer);
  QX_MEMBER(TextList, Products);
  QX_MEMBER(bool, Revoked) = false;
  QX_MEMBER(base::DateTime, CreatedAt);
  QX_MEMBER(NullableText, CreatedBy);
  QX_MEMBER(bool, NotifyWebhook) = false;
};

// Asks for a new channel key for a customer and products, with an optional webhook to notify.
struct MintKeyBody {
  QX_WIRE_RECORD(MintKeyBody);
  QX_MEMBER(NullableText, Customer);
  QX_MEMBER(TextList, ProductIds);
  QX_MEMBER(NullableText, NotifyWebhookUrl);
};

// The newly made key; its text travels only in JSON, never in the text form.
struct MintedChannelKey {
  QX_WIRE_RECORD(MintedChannelKey);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, Key, NotInText());
};

}  // namespace platform_client

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(platform_client::VersionSummary);
QX_WIRE_DESCRIBED_ONCE(platform_client::PublishedVersionView);
QX_WIRE_DESCRIBED_ONCE(platform_client::PromoteBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::PromoteResultView);
QX_WIRE_DESCRIBED_ONCE(platform_client::ReleaseEntryView);
QX_WIRE_DESCRIBED_ONCE(platform_client::ReleaseView);
QX_WIRE_DESCRIBED_ONCE(platform_client::PromoteReleaseBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::ReleaseAppResult);
QX_WIRE_DESCRIBED_ONCE(platform_client::ReleasePromoteResult);
QX_WIRE_DESCRIBED_ONCE(platform_client::ProductRow);
QX_WIRE_DESCRIBED_ONCE(platform_client::CreateProductBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::PackageRow);
QX_WIRE_DESCRIBED_ONCE(platform_client::ShipBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::ShipResultView);
QX_WIRE_DESCRIBED_ONCE(platform_client::ChannelReleaseView);
QX_WIRE_DESCRIBED_ONCE(platform_client::InstalledVersionView);
QX_WIRE_DESCRIBED_ONCE(platform_client::ProductUpdateStatus);
QX_WIRE_DESCRIBED_ONCE(platform_client::ApplyUpdateBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::ProductUpdateResult);
QX_WIRE_DESCRIBED_ONCE(platform_client::AdoptionVersionView);
QX_WIRE_DESCRIBED_ONCE(platform_client::AdoptionRow);
QX_WIRE_DESCRIBED_ONCE(platform_client::ChannelKeyRow);
QX_WIRE_DESCRIBED_ONCE(platform_client::MintKeyBody);
QX_WIRE_DESCRIBED_ONCE(platform_client::MintedChannelKey);
