/*
 * Turns the session state into the shell's one-line texts, returning new strings and keeping
 * nothing between calls. Title, TitleTooltip and Status test for a missing state and for NoEdition
 * first, so that edition and organisation are used only when an edition is known.
 */
#include "modules/administration/screens/ShellLines.h"

#include "base/Text.h"
#include "base/http/Uri.h"

namespace modules::administration {

namespace {

constexpr const char* Product = "Tirsane Administration";
constexpr const char* Dot = " · ";

}  // namespace

// A Factory state whose organisation is named Example Org gives the product name followed by
// "Example Org · factory install". Without an organisation the middle part is dropped.
std::string ShellLines::Title(const std::optional<SessionState>& state) {
  if (!state) return Product;
  if (state->Mode == SessionMode::NoEdition)
    return std::string(Product) + " · no edition · " + NoEditionReason(state->Reach);
  const std::string install = state->Edition == AdministrationEdition::Factory
                                  ? "factory install"
                                  : "your install · customer edition";
  if (!state->Organisation) return std::string(Product) + Dot + install;
  const auto& name = state->Organisation->Name;
  return std::string(Product) + Dot + (name && !name->empty() ? *name : "organisation name not read") + Dot +
         install;
}

// Speaks only when Title shows "organisation name not read", so its conditions have to match those
// in Title.
std::optional<std::string> ShellLines::TitleTooltip(const std::optional<SessionState>& state) {
  if (!state || state->Mode == SessionMode::NoEdition || !state->Organisation) return std::nullopt;
  const auto& organisation = *state->Organisation;
  if (organisation.Name && !organisation.Name->empty()) return std::nullopt;
  return organisation.Reason.value_or("The platform did not say why the organisation name was not read.");
}

std::string ShellLines::Status(const std::optional<SessionState>& state) {
  if (!state) return "Reading the platform…";
  // Without an edition the address appears as it was given; below, only its host does.
  if (state->Mode == SessionMode::NoEdition)
    return state->Address ? *state->Address + Dot + NoEditionStatus(state->Reach) : "no platform bound";
  std::vector<std::string> parts;
  std::optional<base::http::Uri> address;
  // An address that does not parse gives the same text as a missing one.
  if (state->Address) address = base::http::Uri::TryParse(*state->Address);
  parts.push_back(address ? address->Host : "no platform bound");
  parts.push_back(state->Edition == AdministrationEdition::Factory ? "factory edition" : "customer edition");
  // Tested before the account, so an account still held in the state is not shown. With neither,
  // the line has two parts.
  if (state->Reach == PlatformReach::SignedOut)
    parts.push_back("not signed in");
  else if (state->Account)
    parts.push_back(*state->Account +
                    (state->Mode == SessionMode::Locked ? " (no Tenant Admin role)" : " (Tenant Admin)"));
  return base::Join(Dot, parts);
}

std::string ShellLines::HubSources(const std::vector<std::string>& names) {
  return "hub sources: " + (names.empty() ? std::string("none bound") : base::Join(Dot, names));
}

// Unreachable has no case of its own and takes the default.
std::string ShellLines::NoEditionReason(PlatformReach reach) {
  switch (reach) {
    case PlatformReach::Refused:
      return "platform refused this account";
    case PlatformReach::SignedOut:
      return "sign-in needed";
    case PlatformReach::Failed:
      return "platform named no edition";
    default:
      return "platform unreachable";
  }
}

// Covers the same cases as NoEditionReason but is worded to follow an address; a new reach needs
// both.
std::string ShellLines::NoEditionStatus(PlatformReach reach) {
  switch (reach) {
    case PlatformReach::Refused:
      return "refused this account";
    case PlatformReach::SignedOut:
      return "needs a signed-in account";
    case PlatformReach::Failed:
      return "named no edition";
    default:
      return "not answering";
  }
}

}  // namespace modules::administration
