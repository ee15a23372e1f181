/*
 * Answers placeholder lookups from two fixed tables, one for structured values such as crumbs,
 * commands and a status, the other for plain text. Resolve asks the structured table first and the
 * text table second. Both tables and the shared instance are built on first use and never change
 * afterwards, so every caller sees the same values. The tables compare with std::less<>, which
 * lets a string_view be looked up without building a string.
 */
#include "markup/frames/SampleHostValues.h"

#include <map>

namespace markup {

namespace {

using Table = std::map<std::string, HostValue, std::less<>>;

// The keys include their braces. A key added both here and in Texts would always resolve to the
// entry here.
const Table& Structured() {
  static const Table table{
      {"{form.breadcrumb}",
       std::vector<HostCrumb>{{"Entities", {}}, {"Order", {}}, {"Forms", {}}, {"order-main", {}}}},
      {"{entity.commands.header}", std::vector<HostCommand>{{"sendReminders", "Send reminders", "Mail", true},
                                                            {"export", "Export", "Upload", true}}},
      {"{entity.commands.footer}",
       std::vector<HostCommand>{{"createInvoice", "Create invoice", "Document", true},
                                {"duplicate", "Duplicate", "Copy", true}}},
      {"{entity.status}", HostStatus{"open", "Open", {{"closed", "Close"}, {"cancelled", "Cancel"}}}},
  };
  return table;
}

// Values that are lists or counts elsewhere are ready-made text here, so "{view.ticks}" gives the
// text "2" and not a number.
const Table& Texts() {
  static const Table table{
      {"{form.title}", "order-main"},
      {"{form.subtitle}", "forms/order-main.form.json"},
      {"{form.dirty}", "no changes"},
      {"{form.state}", "Customized"},
      {"{form.saveHint}", "Saves to orders \u00B7 nothing posts"},
      {"{form.tabs}", "Order \u00B7 Lines \u00B7 Shipping"},
      {"{form.activeTab}", "Order"},
      {"{form.record}", "Order #10248"},
      {"{entity.displayName}", "Order"},
      {"{entity.plural}", "Orders"},
      {"{entity.statusTransitions}", "Close \u00B7 Cancel"},
      {"{view.title}", "Order \u00B7 Forms"},
      {"{view.counts}", "3 forms \u00B7 1 generated"},
      {"{view.selection}", "order-main"},
      {"{view.list}", "Order \u00B7 Customer \u00B7 Product \u00B7 Invoice"},
      {"{view.filters}", "All \u00B7 Generated \u00B7 Customized \u00B7 Unlisted"},
      {"{view.search}", "Search forms"},
      {"{view.footStrip}", "3 of 3 shown"},
      {"{view.ticks}", "2"},
      {"{dialog.title}", "Edit property"},
      {"{dialog.action}", "Save"},
      {"{owned.cancel}", "Cancel"},
      {"{owned.save}", "Save"},
      {"{owned.edit}", "Edit"},
      {"{owned.delete}", "Delete"},
  };
  return table;
}

}  // namespace

const SampleHostValues& SampleHostValues::Shared() {
  static const SampleHostValues shared;
  return shared;
}

// "{form.title}" misses the first table and gives "order-main" from the second; "form.title"
// without braces misses both and gives an empty HostValue.
HostValue SampleHostValues::Resolve(std::string_view placeholder) const {
  if (auto found = Structured().find(placeholder); found != Structured().end()) return found->second;
  if (auto found = Texts().find(placeholder); found != Texts().end()) return found->second;
  return {};
}

}  // namespace markup
