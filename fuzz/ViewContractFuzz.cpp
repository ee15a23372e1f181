// Reads arbitrary bytes as a main-view contract. Text that is not a contract may fail only with the
// reader's, the wrong-kind or the number-format error; a contract that reads must fill its texts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "markup/contracts/MainViewContract.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::optional<markup::MainViewContract> contract;
  try {
    contract = markup::MainViewContract::Parse(text);
  } catch (const base::JsonException&) {
    return 0;
  } catch (const base::InvalidOperationException&) {
    return 0;
  } catch (const base::FormatException&) {
    return 0;
  }
  const auto resolve = [](std::string_view token) -> std::optional<std::string> {
    if (token == "count") return "1";
    if (token == "open") return "1,234";
    return std::nullopt;
  };
  contract->EmptyTitleFor("12");
  contract->EmptyBody();
  markup::MainViewContract::Fill(contract->FootLeft(), resolve);
  markup::MainViewContract::Fill(contract->Blade().Title, resolve);
  for (const auto& column : contract->Columns()) column.ShowsAt(500);
  return 0;
}
