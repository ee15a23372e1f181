/*
 * Keeps the wording of the Monitor tools apart from the code that runs them; MonitorToolset::Build
 * hands these constants to the tool descriptors.
 */
#pragma once

namespace modules::monitor {

// What the model reads about each Monitor tool, and the one question the user is asked.
struct MonitorToolTexts {
  static constexpr const char* ListFaults =
      "Lists open fault groups, worst first as the store orders them. Optional app filter; optional "
      "min_level: "
      "warning, error, critical.";
  // The order promised here comes from the store: the toolset prints entries as it receives them
  // and does not sort.
  static constexpr const char* FaultOccurrences =
      "The individual occurrences inside one fault group, newest first, by fingerprint.";
  static constexpr const char* FaultCounts =
      "Every figure the Overview states \u2014 open groups by level, new and still-arriving, awaiting "
      "acknowledgement \u2014 counted over ALL open groups, not a page of them.";
  static constexpr const char* AcknowledgeFault =
      "Marks a fault group as seen, by fingerprint. Reversible bookkeeping; it does not stop the fault "
      "recurring.";
  static constexpr const char* ResolveFault =
      "Marks a fault group resolved \u2014 a claim the cause is gone. A later occurrence reopens it.";
  // The question spells out the tool name, so renaming resolve_fault in Build means changing this
  // text too.
  static constexpr const char* ResolveQuestion = "Mark this fault group resolved \u2014 allow resolve_fault?";
};

}  // namespace modules::monitor
