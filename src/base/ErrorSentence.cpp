#include "base/ErrorSentence.h"

#include <filesystem>
#include <ios>
#include <new>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "base/Exceptions.h"

namespace base {
namespace {

constexpr std::string_view kStoppedSentence = "The program stopped what it was doing: ";

// The first letter lowered unless the second is a capital too ("EOF", "TLS" stay as they are).
std::string SentenceReason(std::string text) {
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' &&
      !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

// The standard library's streams say "basic_filebuf::underflow error reading the file: Is a directory":
// only what follows the last ": " is the system's reason.
std::string StreamSentenceReason(std::string_view what) {
  const auto colon = what.rfind(": ");
  if (colon == std::string_view::npos) return {};
  return SentenceReason(std::string(what.substr(colon + 2)));
}

}  // namespace

std::string ErrorSentence::Reason(const std::error_code& error) {
  return SentenceReason(error.message());
}

std::string ErrorSentence::Reason(int error) {
  return Reason(std::error_code(error, std::system_category()));
}

std::string ErrorSentence::Of(const std::exception_ptr& failure) {
  if (!failure) return {};
  try {
    std::rethrow_exception(failure);
  } catch (const AggregateException& many) {
    if (!many.InnerExceptions().empty()) return Of(many.InnerExceptions().front());
    return many.Message();
  } catch (const ArgumentException& refused) {
    // The parameter a refusal names is the program's, not the person's.
    std::string sentence = refused.Message();
    const std::string named = " (Parameter '" + refused.ParamName() + "')";
    if (!refused.ParamName().empty() && sentence.ends_with(named))
      sentence.resize(sentence.size() - named.size());
    return sentence;
  } catch (const Exception& ours) {
    return ours.Message();
  } catch (const std::bad_alloc&) {
    return std::string(kStoppedSentence) + "there was not enough memory for it.";
  } catch (const std::filesystem::filesystem_error& refused) {
    const std::string reason = Reason(refused.code());
    if (refused.path1().empty())
      return std::string(kStoppedSentence) + "a file or folder could not be used (" + reason + ").";
    return std::string(kStoppedSentence) + "'" + refused.path1().string() + "' could not be used (" + reason +
           ").";
  } catch (const std::ios_base::failure& refused) {
    const std::string reason = StreamSentenceReason(refused.what());
    return std::string(kStoppedSentence) + "a file could not be read or written" +
           (reason.empty() ? "" : " (" + reason + ")") + ".";
  } catch (const std::system_error& refused) {
    return std::string(kStoppedSentence) + "the system refused it (" + Reason(refused.code()) + ").";
  } catch (const std::logic_error&) {
    // A check inside a library the program called (an index out of range, a bad argument): its text
    // names functions, not what happened.
    return std::string(kStoppedSentence) + "it met a fault of its own.";
  } catch (const std::exception& other) {
    return other.what();
  } catch (...) {
    return std::string(kStoppedSentence) + "it met a fault it could not name.";
  }
}

std::string ErrorSentence::Of(const std::string& lead, const std::exception_ptr& failure) {
  const std::string said = Of(failure);
  return said.empty() ? lead + "." : lead + ": " + said;
}

}  // namespace base
