/*
 * Vets the command line and then hands it to HaulvaneAppOptions::FromCommandLine, which relies on
 * these checks. Parse stops at the first problem by throwing; Connect is a separate question, as
 * the options do not carry that flag.
 */
#include "host/launch/HaulvaneLaunch.h"

#include <algorithm>
#include <array>

#include "base/Exceptions.h"
#include "base/Text.h"

namespace host {

namespace {

// In ordinal order, as the refusal lists them.
constexpr std::array<std::string_view, 4> Accepted = {"--allow-remote", "--connect", "--data-dir",
                                                      "--screen-walk"};

[[noreturn]] void Refuse(std::string sentence) {
  throw base::ArgumentException(std::move(sentence), "args");
}

}  // namespace

HaulvaneAppOptions HaulvaneLaunch::Parse(std::span<const std::string> args,
                                         std::string_view profileDirectory) {
  // Searches the whole line first, so "--db" is named even after another bad argument or as the
  // value of "--data-dir".
  if (std::ranges::find(args, "--db") != args.end())
    Refuse(
        "'--db' is not a Quarnix flag: this app reaches its data through an install (Connect, or data.url "
        "for a "
        "local data API). Remove it, or use '--data-dir <dir>' for an isolated launch.");
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--data-dir") {
      // The bounds test must come first, since the others read args[i + 1]. A folder whose name
      // starts with "--" can still be given as "./--name".
      if (i + 1 >= args.size() || args[i + 1].starts_with("--") || base::IsBlank(args[i + 1]))
        Refuse("'--data-dir' needs a directory: '--data-dir <dir>'.");
      ++i;
    } else if (arg.starts_with("--") && std::ranges::find(Accepted, arg) == Accepted.end()) {
      // Only arguments starting with "--" get here; a stray word such as "foo" passes and is
      // ignored.
      std::string list;
      for (auto flag : Accepted) {
        if (!list.empty()) list += ", ";
        list += flag;
      }
      Refuse("Unknown argument '" + arg + "'. This launch accepts: " + list + ".");
    }
  }
  return HaulvaneAppOptions::FromCommandLine(args, profileDirectory);
}

bool HaulvaneLaunch::Connect(std::span<const std::string> args) {
  return std::ranges::find(args, "--connect") != args.end();
}

}  // namespace host
