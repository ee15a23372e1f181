/*
 * Holds a fixed table of mount contracts and answers lookups from it. Each row goes through Mount,
 * which copies its texts into owned strings and hands the input and output pairs to Parameters.
 * All builds the table on first use, and TryGet scans what All returns, so both give out views
 * into the same storage.
 */
#include "markup/patterns/PatternMounts.h"

#include <vector>

namespace markup {

namespace {

// Copies name and type pairs into owned strings, keeping their order. The list comes back const
// behind a shared pointer, so holders can share it and none can change it through that pointer.
std::shared_ptr<const std::vector<MountParameter>> Parameters(PatternMounts::Pairs pairs) {
  auto list = std::make_shared<std::vector<MountParameter>>();
  for (const auto& [name, type] : pairs) list->push_back({std::string(name), std::string(type)});
  return list;
}

}  // namespace

// The brace lists passed in live only until the call's full expression ends, so nothing from them
// may be kept by reference; every text is copied here.
MountContract PatternMounts::Mount(std::string_view name, std::string_view description, Pairs inputs,
                                   Pairs outputs, std::initializer_list<std::string_view> events) {
  // Events start empty and are filled below, because each view has to be turned into a string.
  MountContract contract{
      std::string(name), std::string(description), Parameters(inputs), Parameters(outputs), {}};
  for (auto event : events) contract.Events.emplace_back(event);
  return contract;
}

std::span<const MountContract> PatternMounts::All() {
  // A local static is initialised once even when several threads arrive together. The vector is
  // const afterwards, so the span and the pointers from TryGet stay valid until the program ends.
  static const std::vector<MountContract> table = {
      Mount("form.header", "the record band drawn by PatternFrame",
            {{"crumbs", "Breadcrumb"},
             {"title", "string"},
             {"subtitle", "string"},
             {"dirty", "string"},
             {"state", "string"},
             {"commandBar", "CommandBar"},
             {"statusBadge", "Status"}},
            {{"compact", "bool"}}, {"crumbClicked", "commandInvoked", "statusChangeRequested"}),
      Mount("form.tabs",
            "the record's tab strip \u2014 always drawn, one labelled tab when there is one body",
            {{"tabs", "string[]"}, {"activeTab", "string"}}, {}, {"tabChanged"}),
      Mount("form.footer", "save hint \u00b7 the entity\u2019s footer commands \u00b7 Cancel \u00b7 Save",
            {{"hint", "string"}, {"commandBar", "CommandBar"}, {"canSave", "bool"}}, {{"busy", "bool"}},
            {"save", "cancel", "commandInvoked"}),
      Mount("view.header",
            "title \u00b7 counts \u00b7 the entity\u2019s header commands \u00b7 the primary action",
            {{"title", "string"},
             {"counts", "string"},
             {"commandBar", "CommandBar"},
             {"primaryAction", "string"}},
            {}, {"primary", "commandInvoked"}),
      Mount("view.filters", "segments + search \u2014 the filter band",
            {{"segments", "string[]"}, {"selected", "string"}, {"query", "string"}}, {{"query", "string"}},
            {"filterChanged", "searchChanged"}),
      Mount("view.foot", "FootStrip: counts \u00b7 ticks \u00b7 the bulk bar",
            {{"counts", "string"}, {"ticks", "number"}}, {}, {"bulkDelete", "clearTicks"}),
      Mount("entity.commands.header", "the entity\u2019s header command documents",
            {{"commandBar", "CommandBar"}}, {}, {"commandInvoked"}),
      Mount("entity.commands.footer", "the entity\u2019s footer command documents",
            {{"commandBar", "CommandBar"}}, {}, {"commandInvoked"}),
      Mount("dialog.title", "the dialog\u2019s title", {{"title", "string"}}, {}, {}),
      Mount("dialog.actions", "Cancel \u00b7 the dialog\u2019s action",
            {{"actionLabel", "string"}, {"canCommit", "bool"}}, {}, {"commit", "cancel"}),
  };
  return table;
}

const MountContract* PatternMounts::TryGet(std::string_view name) {
  // The loop variable must stay a reference: the address returned has to be that of the table's
  // element, not of a local copy. Names are unique in the table, so the first match is the only
  // one.
  for (const auto& contract : All())
    if (contract.Name == name) return &contract;
  return nullptr;
}

}  // namespace markup
