/*
 * Puts the two platform answers into one line of text for display and, in ToString, into a record
 * that includes that line.
 */
#include "modules/administration/services/SecurityOverview.h"

#include "base/RecordText.h"

namespace modules::administration {

std::string SecurityOverview::Summary() const {
  // The test for a missing value guards the dereference in the next branch, even for an answer
  // marked as answered.
  std::string enforcement = !Config.IsAnswered() || !Config.Value ? "Enforcement unknown"
                            : Config.Value->Enforcement           ? "Enforcement on"
                                                                  : "Enforcement off";
  // Enabled is tested before Granted, so a fallback that is switched off reads "Graph fallback
  // off" even when consent was granted.
  const char* consent = !Consent.IsAnswered() || !Consent.Value ? "Graph consent unknown"
                        : !Consent.Value->Enabled               ? "Graph fallback off"
                        : Consent.Value->Granted                ? "Graph consent granted"
                                                                : "Graph consent missing";
  return enforcement + " · " + consent;
}

std::string SecurityOverview::ToString() const {
  return base::RecordText("SecurityOverview")
      .Add("Config", Config.ToString())
      .Add("Consent", Consent.ToString())
      .Add("Summary", Summary())
      .Build();
}

}  // namespace modules::administration
