#pragma once

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "base/Files.h"
#include "markup/contracts/CarriedContracts.h"
#include "modules/haulvane/screens/HaulvaneContracts.h"

namespace modules::haulvane {

// Points the module's contracts at another folder for as long as a test needs.
class HaulvaneContractsTestApi {
 public:
  static void SetStandIn(const markup::CarriedContracts* contracts) {
    HaulvaneContracts::SetStandIn(contracts);
  }
};

}  // namespace modules::haulvane

namespace haulvane_screens_test {

// A private copy of the carried contracts that the module reads while this object lives: a test may
// rewrite a file of it, and the folder beside the executable (which other test programs read at the same
// time) stays as shipped. One at a time; gone, the module reads the shipped folder again.
class ContractsCopy {
 public:
  ContractsCopy() {
    static std::atomic<int> made{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("haulvane-contracts-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::copy(Shipped(), folder_, std::filesystem::copy_options::overwrite_existing);
    contracts_ = std::make_unique<markup::CarriedContracts>(
        "haulvane", modules::haulvane::HaulvaneContracts::Files(), folder_);
    modules::haulvane::HaulvaneContractsTestApi::SetStandIn(contracts_.get());
  }
  ~ContractsCopy() {
    modules::haulvane::HaulvaneContractsTestApi::SetStandIn(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  ContractsCopy(const ContractsCopy&) = delete;
  ContractsCopy& operator=(const ContractsCopy&) = delete;

  // The folder the contracts are carried in beside the executable.
  static std::filesystem::path Shipped() {
    return base::Files::ExecutableDirectory() / "contracts" / "haulvane";
  }
  // The file as it shipped.
  static std::string ShippedText(const std::string& name) {
    std::ifstream file(Shipped() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  // Replaces one file of the copy.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary | std::ios::trunc) << text;
  }
  const std::filesystem::path& Folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  std::unique_ptr<markup::CarriedContracts> contracts_;
};

}  // namespace haulvane_screens_test
