/*
 * Checks the CSV export of the message log and the service that selects its messages. Row turns a
 * message into twelve plain cells, Field guards and quotes one cell, and WriteAsync sends the
 * header and the rows to a line writer. MessageLogService asks the store for the roster and
 * exports the same selection. One test hands an awkward export to Python's csv module, so that the
 * quoting is not judged by its own rules alone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "CommunicationsFakes.h"
#include "base/Exceptions.h"
#include "modules/communications/services/MessageLogCsv.h"
#include "modules/communications/services/MessageLogService.h"
#include "support/RunProgram.h"

namespace modules::communications {
namespace {

using fakes::Utc;

// The name, ResolvedAt and LastResponse are left unset, so their cells come out empty unless a
// test fills them.
Message Sample(std::string subject) {
  return Message{.Id = "m1",
                 .Module = "haulvane",
                 .To = {"ops@example.com", std::nullopt},
                 .Subject = std::move(subject),
                 .Body = "B",
                 .ChannelId = "smtp-1",
                 .State = MessageState::Delivered,
                 .AcceptedAt = Utc(2024, 5, 1, 8)};
}

TEST(MessageLogCsv, CellsAndTheirGuard) {
  // The apostrophe alone does not call for quotes. They are added when the cell holds a comma,
  // semicolon, tab, quote or line break, as in the next case.
  EXPECT_EQ(MessageLogCsv::Field("=SUM(A1)"), "'=SUM(A1)");
  EXPECT_EQ(MessageLogCsv::Field("-a,b"), "\"'-a,b\"");
  EXPECT_EQ(MessageLogCsv::Field("+1"), "'+1");
  EXPECT_EQ(MessageLogCsv::Field("@cmd"), "'@cmd");
  // Spreadsheets run these as formulas too, so they get the apostrophe as well.
  EXPECT_EQ(MessageLogCsv::Field("\t=1+1"), "\"'\t'=1+1\"");
  EXPECT_EQ(MessageLogCsv::Field("\r=1+1"), "\"'\r'=1+1\"");
  // Read with ';' or tab as separator, a cell starts after each of them, and a row after each line
  // break (that reader takes our quotes for text): quoted and guarded there.
  struct FieldCase {
    const char* value;
    const char* field;
  };
  // The guard goes in front of a formula character that directly follows a separator or line
  // break. In "a; =1" a blank comes between, so the cell is quoted but not guarded. A quote before
  // the formula character does not hide it: the apostrophe goes before the quote. In "a\r\r=1" the
  // second \r both starts a row and is itself a guarded character, hence two apostrophes.
  for (const FieldCase& c :
       {FieldCase{"a;=1+1", "\"a;'=1+1\""}, FieldCase{"a\t-1", "\"a\t'-1\""},
        FieldCase{"a;;@b", "\"a;;'@b\""}, FieldCase{"=a;+b", "\"'=a;'+b\""},
        FieldCase{"x;\"=1\"", "\"x;'\"\"=1\"\"\""}, FieldCase{"a;\t=1", "\"a;'\t'=1\""},
        FieldCase{"a;b", "\"a;b\""}, FieldCase{"end;", "\"end;\""}, FieldCase{"a; =1", "\"a; =1\""},
        FieldCase{"x\n=1+1;", "\"x\n'=1+1;\""},
        FieldCase{"x\r=cmd|' /C calc'!A0;", "\"x\r'=cmd|' /C calc'!A0;\""},
        FieldCase{"two\r\n-lines", "\"two\r\n'-lines\""}, FieldCase{"a\n\"=1\"", "\"a\n'\"\"=1\"\"\""},
        FieldCase{"\n\n@b", "\"\n\n'@b\""}, FieldCase{"a\r\r=1", "\"a\r'\r'=1\""},
        FieldCase{"a\nb", "\"a\nb\""}, FieldCase{"end\n", "\"end\n\""}})
    EXPECT_EQ(MessageLogCsv::Field(c.value), c.field) << c.value;
  EXPECT_EQ(MessageLogCsv::Field("He said \"hi\"\nbye"), "\"He said \"\"hi\"\"\nbye\"");
  // Formula characters in the middle of a cell, with no separator or line break before them, stay
  // as they are.
  EXPECT_EQ(MessageLogCsv::Field("a-b = c"), "a-b = c");
  EXPECT_EQ(MessageLogCsv::Field(""), "");

  Message message = Sample("Booking");
  message.AcceptedAt = base::DateTimeOffset(2024, 5, 1, 10, 0, 0, base::TimeSpan(2, 0, 0)) +
                       base::TimeSpan::FromMilliseconds(750);
  // 10:00:00.750 at +02:00 becomes 08:00:00Z: converted to UTC, with the fraction cut off rather
  // than rounded up to the next second.
  EXPECT_EQ(MessageLogCsv::Row(message)[1], "2024-05-01T08:00:00Z");
  struct Case {
    double latencyMs;
    const char* cell;
  };
  // Latency is cut toward zero to whole milliseconds: 999.9 gives 999, and -0.6 gives 0 without a
  // minus sign. It is negative when a message was resolved before it was accepted.
  for (const Case& c : {Case{999.9, "999"}, Case{-250, "-250"}, Case{0.4, "0"}, Case{-0.6, "0"}}) {
    message.ResolvedAt = message.AcceptedAt + base::TimeSpan::FromMilliseconds(c.latencyMs);
    EXPECT_EQ(MessageLogCsv::Row(message)[10], c.cell) << c.latencyMs;
  }
  EXPECT_EQ(MessageLogCsv::Field(MessageLogCsv::Row(message)[10]), "0");
  message.ResolvedAt = message.AcceptedAt - base::TimeSpan::FromMilliseconds(250);
  // Row gives the bare value and Field adds the guard. Field sees just text, so a negative number
  // gets the apostrophe like a formula would.
  EXPECT_EQ(MessageLogCsv::Field(MessageLogCsv::Row(message)[10]), "'-250");

  // A state without a name is exported as its number.
  message.State = static_cast<MessageState>(7);
  EXPECT_EQ(MessageLogCsv::Row(message)[7], "7");
  const auto bare = MessageLogCsv::Row(Sample("S"));
  // These are the name, the resolved time, the latency and the last response. The index counts
  // from 0, so the failure text adds 1 to give the column's position.
  for (std::size_t cell : {5u, 9u, 10u, 11u}) EXPECT_EQ(bare[cell], "") << cell + 1;
  EXPECT_EQ(bare[8], "0");
}

TEST(MessageLogCsv, WritesTheHeaderThenARowPerMessage) {
  auto writer = std::make_shared<fakes::LineWriter>();
  // The result counts messages and leaves out the header, so an empty export returns 0 although
  // one line was written.
  EXPECT_EQ(MessageLogCsv::WriteAsync(base::wire::EmptyList<Message>(), writer, {}).Result(), 0);
  ASSERT_EQ(writer->Lines.size(), 1u);
  EXPECT_EQ(writer->Lines[0],
            "Id,Accepted,Module,Channel,To,Name,Subject,State,Attempts,Resolved,Latency ms,Last response");
  EXPECT_TRUE(writer->Flushed);

  Message named = Sample("=SUM(A1)");
  named.To.Name = "Ops, Night";
  named.Attempts = 12345;
  named.ResolvedAt = Utc(2024, 5, 1, 8, 0, 2);
  named.LastResponse = "250 OK";
  writer = std::make_shared<fakes::LineWriter>();
  EXPECT_EQ(
      MessageLogCsv::WriteAsync(base::wire::MakeList<Message>({named, Sample("-a,b")}), writer, {}).Result(),
      2);
  // Resolved at 08:00:02 and accepted at 08:00:00 gives 2000 ms. The comma in the name calls for
  // quotes, and the attempts carry no thousands separator.
  EXPECT_EQ(
      writer->Lines[1],
      "m1,2024-05-01T08:00:00Z,haulvane,smtp-1,ops@example.com,\"Ops, Night\",'=SUM(A1),Delivered,12345,"
      "2024-05-01T08:00:02Z,2000,250 OK");
  EXPECT_EQ(writer->Lines[2],
            "m1,2024-05-01T08:00:00Z,haulvane,smtp-1,ops@example.com,,\"'-a,b\",Delivered,0,,,");

  // Cancellation is seen before each row: the header is written, then the export fails.
  base::CancellationTokenSource cancelled;
  cancelled.Cancel();
  writer = std::make_shared<fakes::LineWriter>();
  EXPECT_THROW(
      MessageLogCsv::WriteAsync(base::wire::MakeList<Message>({named}), writer, cancelled.Token()).Result(),
      base::OperationCanceledException);
  EXPECT_EQ(writer->Lines.size(), 1u);
  EXPECT_FALSE(writer->Flushed);

  // A failing write ends the export; what was written stays.
  writer = std::make_shared<fakes::LineWriter>();
  // The two lines let through are the header and the first row, so the second row is the one that
  // fails.
  writer->FailAfter = 2;
  EXPECT_THROW(
      MessageLogCsv::WriteAsync(base::wire::MakeList<Message>({named, named, named}), writer, {}).Result(),
      base::IOException);
  EXPECT_EQ(writer->Lines.size(), 2u);

  // Missing arguments fail the task, not the call, and write nothing.
  auto missing = MessageLogCsv::WriteAsync(nullptr, writer, {});
  EXPECT_THROW(missing.Result(), base::ArgumentNullException);
  EXPECT_THROW(MessageLogCsv::WriteAsync(base::wire::EmptyList<Message>(), nullptr, {}).Result(),
               base::ArgumentNullException);
}

// Python's csv module, a reader written by other people, reads an awkward export back into exactly the
// cells the rows hold once guarded; read with ';' or tab as separator, quotes honoured or every line
// split bare, no cell opens a formula.
TEST(MessageLogCsv, AnIndependentCsvReaderReadsTheCellsBack) {
  if (!test_support::HasPython())
    GTEST_SKIP() << "python3 is not installed; the independent check is skipped.";
  struct Case {
    const char* subject;
    const char* guarded;  // the cell a reader splitting on ',' gives back
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"a,b", "a,b"},
      {"say \"hi\"", "say \"hi\""},
      {"two\r\nlines", "two\r\nlines"},
      {"lf\nonly", "lf\nonly"},
      {"=1+1", "'=1+1"},
      {"-5", "'-5"},
      {"+5", "'+5"},
      {"@me", "'@me"},
      {"\tx", "'\tx"},
      {"\rx", "'\rx"},
      {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"},
      {" spaced ", " spaced "},
      {"", ""},
      {"\"", "\""},
      {",", ","},
      {"'quoted'", "'quoted'"},
      {"a;=1+1", "a;'=1+1"},
      {"a\t=1+1", "a\t'=1+1"},
      {"x;\"=1\"", "x;'\"=1\""},
      {";@a;-b", ";'@a;'-b"},
      {"a;;+b", "a;;'+b"},
      {"\t-x\t", "'\t'-x\t"},
      {"end;", "end;"},
      {"x\n=1+1;", "x\n'=1+1;"},
      {"x\r=cmd|' /C calc'!A0;", "x\r'=cmd|' /C calc'!A0;"},
      {"two\r\n-lines", "two\r\n'-lines"},
      {"a\n\"=1\"", "a\n'\"=1\""},
      {"\n\n@b;\n", "\n\n'@b;\n"},
      {"a\r\r=1\r", "a\r'\r'=1\r"},
  };
  std::vector<Message> messages;
  std::string expected;
  for (const Case& c : cases) {
    Message message = Sample(c.subject);
    // The same text also goes into the last column, with a bar behind it, so each case is tried in
    // the middle of a row and at its end.
    message.LastResponse = std::string(c.subject) + "|";
    messages.push_back(message);
    MessageLogCsv::Cells cells = MessageLogCsv::Row(message);
    // Row gives unguarded cells, while the reader gives back guarded ones. Subject and last
    // response are the two the guard can change here, so they are replaced by the expected text.
    cells[6] = c.guarded;
    cells[11] = std::string(c.guarded) + "|";
    // Control characters that occur in none of the cases mark the end of each cell and row. A cell
    // split or joined in the wrong place therefore changes the text compared.
    for (const std::string& cell : cells) expected += cell + '\x1f';
    expected += '\x1e';
  }
  auto writer = std::make_shared<fakes::LineWriter>();
  MessageLogCsv::WriteAsync(base::wire::MakeList(std::move(messages)), writer, {}).Result();

  // Exit code 4 means the cells differ, 5 that some cell opens a formula, so the code tells which
  // check failed. newline='' keeps Python from altering line breaks inside cells. The pattern
  // lists \r\n first so that the pair counts as one break, and c[:1] is simply empty for an empty
  // cell, where c[0] would raise an error.
  const std::string script =
      "import csv, io, re, sys\n"
      "data = open(sys.argv[1], 'rb').read().decode('utf-8')\n"
      "rows = list(csv.reader(io.StringIO(data, newline='')))[1:]\n"
      "text = ''.join(''.join(c + '\\x1f' for c in row) + '\\x1e' for row in rows)\n"
      "if text != open(sys.argv[2], 'rb').read().decode('utf-8'): sys.exit(4)\n"
      "for sep in ';\\t':\n"
      "  cells = [c for row in csv.reader(io.StringIO(data, newline=''), delimiter=sep) for c in row]\n"
      "  cells += [c for line in re.split('\\r\\n|\\r|\\n', data) for c in line.split(sep)]\n"
      "  bad = [c for c in cells if c[:1] in ('+', '-', '=', '@', '\\t', '\\r')]\n"
      "  if bad: print(repr(sep), bad, file=sys.stderr); sys.exit(5)\n";
  const std::string folder = ::testing::TempDir();
  const std::string csvPath = folder + "/messages.csv";
  const std::string expectedPath = folder + "/expected.txt";
  // Each stream is a temporary that closes at the end of its statement, so both files are complete
  // before Python opens them. Binary mode keeps the line breaks as they are.
  std::ofstream(csvPath, std::ios::binary) << writer->Text();
  std::ofstream(expectedPath, std::ios::binary) << expected;
  EXPECT_EQ(test_support::RunProgram("/usr/bin/python3", {"-c", script, csvPath, expectedPath}), 0);
}

TEST(MessageLogService, RosterAsksForTheLatestTwoHundredOfTheFilter) {
  auto store = std::make_shared<fakes::MessageStore>();
  MessageLogService service(store);
  struct Case {
    std::optional<MessageState> state;
    std::optional<std::string> search;
    std::optional<std::string> asked;
  };
  // The search text is trimmed before it is passed on. One that is empty or holds nothing but
  // blanks becomes no filter at all instead of a search for blanks.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt},
      {MessageState::Failed, "   ", std::nullopt},
      {std::nullopt, "", std::nullopt},
      {std::nullopt, " word ", "word"},
      {std::nullopt, "\t two words\n", "two words"},
  };
  for (const Case& c : cases) {
    service.RosterAsync(c.state, c.search, {}).Result();
    EXPECT_EQ(store->Queries.back(), (MessageQuery{c.state, std::nullopt, c.asked, 200}))
        << c.search.value_or("-");
  }
  // A missing store is refused when the service is built, not at the first query.
  EXPECT_THROW(MessageLogService(nullptr), base::ArgumentNullException);
}

TEST(MessageLogService, ExportWritesExactlyTheRoster) {
  auto store = std::make_shared<fakes::MessageStore>();
  store->Messages = base::wire::MakeList<Message>({Sample("one"), Sample("two")});
  MessageLogService service(store);
  auto writer = std::make_shared<fakes::LineWriter>();
  EXPECT_EQ(service.ExportAsync(MessageState::Delivered, " x ", writer, {}).Result(), 2);
  // The export sends the query RosterAsync would send for these filters, with the search trimmed
  // and the same limit of 200, so the file holds what the roster shows. Two messages and the
  // header make three lines.
  EXPECT_EQ(store->Queries.back(), (MessageQuery{MessageState::Delivered, std::nullopt, "x", 200}));
  EXPECT_EQ(writer->Lines.size(), 3u);

  // A store failure ends the export before anything is written.
  store->Failure = std::make_exception_ptr(base::TimeoutException("Too slow."));
  writer = std::make_shared<fakes::LineWriter>();
  // The roster has to be read in full before the header goes out. Writing the header first would
  // leave a file that looks like an empty log whenever the store fails.
  EXPECT_THROW(service.ExportAsync(std::nullopt, std::nullopt, writer, {}).Result(), base::TimeoutException);
  EXPECT_TRUE(writer->Lines.empty());
}

}  // namespace
}  // namespace modules::communications
