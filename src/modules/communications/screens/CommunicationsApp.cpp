/*
 * Renders the app as record text in which each pointer member stands as a fixed type name when set
 * and as empty text when null, so none of the pages is asked for its content.
 */
#include "modules/communications/screens/CommunicationsApp.h"

#include "base/RecordText.h"

namespace modules::communications {

namespace {

// Returns a view of the caller's text, so pass a literal.
std::string_view ObjectText(const void* object, std::string_view typeName) {
  return object ? typeName : std::string_view{};
}

}  // namespace

std::string CommunicationsApp::ToString() const {
  return base::RecordText("CommunicationsApp")
      .Add("Shell", ObjectText(Shell.get(), "CommunicationsShell"))
      .Add("Overview", ObjectText(Overview.get(), "OverviewPage"))
      .Add("MessageLog", ObjectText(MessageLog.get(), "MessageLogPage"))
      .Add("Channels", ObjectText(Channels.get(), "ChannelsPage"))
      .Add("Reporting", ObjectText(Reporting.get(), "ReportingPage"))
      .Add("Pages", "PageMap")
      .Add("Pending", ObjectText(Pending.get(), "PendingWork"))
      .Build();
}

}  // namespace modules::communications
