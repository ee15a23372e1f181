/*
 * Checks how ErrorSentence turns a captured exception into a sentence fit for a user. The
 * program's own exceptions speak with their own message, while standard library failures get a
 * fixed opening and a plain description, with the system's reason in brackets where there is one.
 * The same wording must hold when a caller puts a lead in front, and Reason supplies the
 * lower-cased system text on its own.
 */
#include "base/ErrorSentence.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "base/Exceptions.h"

namespace base {
namespace {

// What the standard library itself throws when a stream is made to read a folder.
std::exception_ptr ReadingAFolder() {
  // The iterators read the stream buffer directly, so an exception it throws reaches the catch
  // below instead of becoming a state bit on the stream.
  try {
    std::ifstream folder(std::filesystem::temp_directory_path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(folder)), std::istreambuf_iterator<char>());
  } catch (...) {
    return std::current_exception();
  }
  // Null means that nothing was thrown; the table test below then fails its assertion instead of
  // taking the row for the "none" case.
  return nullptr;
}

TEST(ErrorSentence, SaysAFailureInTheProgramsWordsWithoutTypeOrLibraryNames) {
  const std::string stopped = "The program stopped what it was doing: ";
  // The "(Parameter 'args')" note that ArgumentException adds to its message must not appear, nor
  // may an inner exception be mentioned. An aggregate speaks for its first failure. A plain
  // runtime_error is repeated as it stands, but an out_of_range is replaced, since its text names
  // library internals.
  const struct {
    const char* Case;
    std::exception_ptr Failure;
    std::string Said;
  } cases[] = {
      {"ours", std::make_exception_ptr(InvalidOperationException("The window could not be opened.")),
       "The window could not be opened."},
      {"a refusal naming its parameter",
       std::make_exception_ptr(ArgumentException("'--data-dir' needs a directory.", "args")),
       "'--data-dir' needs a directory."},
      {"a null argument", std::make_exception_ptr(ArgumentNullException("path")), "Value cannot be null."},
      {"ours, with its inner one",
       std::make_exception_ptr(IOException("Could not read 'a'.", std::make_exception_ptr(std::bad_alloc()))),
       "Could not read 'a'."},
      {"many, the first",
       std::make_exception_ptr(AggregateException({std::make_exception_ptr(std::bad_alloc())})),
       stopped + "there was not enough memory for it."},
      {"out of memory", std::make_exception_ptr(std::bad_alloc()),
       stopped + "there was not enough memory for it."},
      {"a missing folder",
       std::make_exception_ptr(std::filesystem::filesystem_error(
           "temp_directory_path", "/gone", std::make_error_code(std::errc::no_such_file_or_directory))),
       stopped + "'/gone' could not be used (no such file or directory)."},
      {"a folder without a path",
       std::make_exception_ptr(std::filesystem::filesystem_error(
           "temp_directory_path", std::make_error_code(std::errc::not_a_directory))),
       stopped + "a file or folder could not be used (not a directory)."},
      {"a stream reading a folder", ReadingAFolder(),
       stopped + "a file could not be read or written (is a directory)."},
      {"the system",
       std::make_exception_ptr(
           std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again))),
       stopped + "the system refused it (resource temporarily unavailable)."},
      {"a library's check",
       std::make_exception_ptr(std::out_of_range("vector::_M_range_check: __n (which is 3)")),
       stopped + "it met a fault of its own."},
      {"a sentence of its own", std::make_exception_ptr(std::runtime_error("The model server went away.")),
       "The model server went away."},
      {"not an exception", std::make_exception_ptr(7), stopped + "it met a fault it could not name."},
      {"none", nullptr, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    // Only the "none" row may hold a null failure. Elsewhere null would mean that the failure was
    // never produced.
    ASSERT_TRUE(c.Failure || std::string(c.Case) == "none");
    const std::string said = ErrorSentence::Of(c.Failure);
    EXPECT_EQ(said, c.Said);
    // These two hold for each row, whatever its expected text: neither a type name nor a scoped
    // name may reach the user.
    EXPECT_EQ(said.find("Exception"), std::string::npos);
    EXPECT_EQ(said.find("::"), std::string::npos);
  }
}

// A failure that ends a sentence of the caller's ("The chats could not be counted"): the same words as
// alone, after the lead; a lead with nothing to add ends where it is.
TEST(ErrorSentence, AFailureAfterALeadIsSaidInTheProgramsWords) {
  // The lead is passed without closing punctuation. A failure adds a colon and its sentence, and a
  // null failure adds just the full stop.
  const struct {
    const char* Case;
    std::exception_ptr Failure;
    std::string Said;
  } cases[] = {
      {"ours", std::make_exception_ptr(IOException("The chat file is a folder.")),
       "The chats could not be counted: The chat file is a folder."},
      {"a stream reading a folder", ReadingAFolder(),
       "The chats could not be counted: The program stopped what it was doing: a file could not be read or "
       "written (is a directory)."},
      {"not an exception", std::make_exception_ptr(7),
       "The chats could not be counted: The program stopped what it was doing: it met a fault it could not "
       "name."},
      {"none", nullptr, "The chats could not be counted."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Case);
    EXPECT_EQ(ErrorSentence::Of("The chats could not be counted", c.Failure), c.Said);
  }
}

// The one rule every sentence that carries the system's reason follows: the first letter lowered, a
// word in capitals kept; errno values and error codes read alike.
TEST(ErrorSentence, TheSystemsReasonIsLowerCasedToEndASentence) {
  // Only the first letter changes: "No space left on device" becomes "no space left on device",
  // ready to stand inside a longer sentence.
  EXPECT_EQ(ErrorSentence::Reason(ENOSPC), "no space left on device");
  EXPECT_EQ(ErrorSentence::Reason(EROFS), "read-only file system");
  EXPECT_EQ(ErrorSentence::Reason(std::make_error_code(std::errc::permission_denied)), "permission denied");
  // The system category is tried as well as the generic one that make_error_code gives for an errc
  // value.
  EXPECT_EQ(ErrorSentence::Reason(std::error_code(ENOENT, std::system_category())),
            "no such file or directory");
  // A category whose message starts with a word in capitals, to show that "TLS" does not become
  // "tLS".
  struct Named : std::error_category {
    const char* name() const noexcept override { return "named"; }
    std::string message(int) const override { return "TLS handshake failed"; }
  };
  // An error_code refers to its category without owning it, so the category must outlive the codes
  // made from it.
  static const Named named;
  EXPECT_EQ(ErrorSentence::Reason(std::error_code(1, named)), "TLS handshake failed");
}

}  // namespace
}  // namespace base
