/*
 * Renders a column as record text, turning Track, Floor and From into strings first; a From that
 * is not set becomes an empty string, which keeps it apart from 0.
 */
#include "markup/contracts/MainViewColumn.h"

#include "base/RecordText.h"
#include "base/RoundTrip.h"
#include "markup/contracts/ContractRecordText.h"

namespace markup {

std::string MainViewColumn::ToString() const {
  return base::RecordText("MainViewColumn")
      .Add("Key", Key)
      .Add("Label", Label)
      .Add("Width", Width)
      .Add("Track", Track.ToString())
      .Add("Floor", base::FormatRoundTrip(Floor))
      .Add("Keep", Keep)
      .Add("From", From ? std::to_string(*From) : std::string())
      .Add("Right", Right)
      .Add("Mono", Mono)
      .Add("Dot", OptionalText(Dot))
      .Build();
}

}  // namespace markup
