#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace base {

// The name of an object member, read as a std::string_view. A name inside a parsed document views the
// document's text and lives in its arena, which never destroys it; every other name (built, copied or
// moved out of a document) owns a copy of its text, so it outlives the document.
class JsonName : public std::string_view {
 public:
  JsonName() noexcept = default;
  JsonName(std::string_view text);  // NOLINT: names are written as plain strings
  JsonName(const std::string& text) : JsonName(std::string_view(text)) {}
  JsonName(const char* text) : JsonName(std::string_view(text)) {}
  JsonName(const JsonName& other) : JsonName(std::string_view(other)) {}
  JsonName(JsonName&& other) noexcept : std::string_view(other) {
    static_cast<std::string_view&>(other) = {};
  }
  JsonName& operator=(const JsonName& other);
  JsonName& operator=(JsonName&& other) noexcept;
  ~JsonName() { delete[] data(); }

  std::string_view View() const noexcept { return *this; }
  operator std::string() const { return std::string(data(), size()); }  // NOLINT

  friend std::string operator+(const std::string& a, const JsonName& b) { return a + std::string(b); }
  friend std::string operator+(const JsonName& a, const std::string& b) { return std::string(a) + b; }
  friend std::string operator+(const char* a, const JsonName& b) { return a + std::string(b); }
  friend std::string operator+(const JsonName& a, const char* b) { return std::string(a) + b; }

 private:
  friend class JsonReader;
  struct Borrow {};
  // Only for names placed in an arena.
  JsonName(Borrow, const char* data, std::uint32_t size) noexcept : std::string_view(data, size) {}
};

}  // namespace base
