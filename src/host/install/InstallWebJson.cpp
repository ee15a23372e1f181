/*
 * Reads the JSON an install and the company directory send, leniently about letter case and absent
 * members. Both readers go through one shared context and the Wire tables, and both turn a literal
 * null into an empty result, so callers get a value or an exception. Nothing here checks that
 * needed members are present; that is left to the caller.
 */
#include "host/install/InstallWebJson.h"

#include "base/wire/Context.h"
#include "base/wire/Kinds.h"
#include "base/wire/Member.h"

namespace host {

namespace {

// What the install and the directory send: names in any letter case, unknown members ignored.
const base::wire::Context& WebJson() {
  static const base::wire::Context context("InstallWebJson", {.CaseInsensitive = true});
  return context;
}

}  // namespace

using base::wire::Member;
using Document = InstallConnection::Document;

const base::wire::RecordType<Document>& Document::Wire() {
  static const base::wire::RecordType<Document> type(
      "Document", {Member("Name", &Document::Name), Member("TenantId", &Document::TenantId),
                   Member("SignInClientId", &Document::SignInClientId), Member("Scopes", &Document::Scopes),
                   Member("DataUrl", &Document::DataUrl), Member("ApiUrl", &Document::ApiUrl)});
  return type;
}

const base::wire::RecordType<InstallWebJson::CompanyEntry>& InstallWebJson::CompanyEntry::Wire() {
  static const base::wire::RecordType<CompanyEntry> type(
      "CompanyEntry", {Member("Name", &CompanyEntry::Name), Member("Host", &CompanyEntry::Host)});
  return type;
}

Document InstallWebJson::ReadDocument(std::string_view json) {
  // The optional exists to take the literal null; {} and null therefore give the same Document,
  // one with no member set.
  return WebJson().Deserialize<std::optional<Document>>(json).value_or(Document{});
}

std::vector<InstallWebJson::CompanyEntry> InstallWebJson::ReadCompanies(std::string_view json) {
  auto entries = WebJson().Deserialize<std::optional<std::vector<std::optional<CompanyEntry>>>>(json);
  std::vector<CompanyEntry> companies;
  if (!entries) return companies;
  companies.reserve(entries->size());
  // A null entry becomes a blank company rather than being dropped, unlike in
  // InstallFileJson::ReadList, so count and positions match the answer: [null, {"name": "A"}]
  // gives two entries, the first with neither name nor host.
  for (auto& entry : *entries) companies.push_back(entry ? std::move(*entry) : CompanyEntry{});
  return companies;
}

}  // namespace host
