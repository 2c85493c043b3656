// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small JSON reader for tests: what the bridge sends to the page is
// compared as values, so that a test neither depends on the order of
// members nor passes on a text that merely contains the expected one.
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fsr::test {

// Reads a JSON text by recursive descent into a tree of Json values that tests query by key, index
// and type. ParseJson makes a Reader whose Document reads one value; Value picks the kind by the
// first character and comes back to itself through ObjectValue and ArrayValue. They all share the
// cursor at_, which only moves forward. Bad syntax throws from the Reader, while asking a finished
// value for the wrong kind throws from the accessor.
struct Json {
  using Array = std::vector<Json>;
  using Object = std::map<std::string, Json, std::less<>>;
  // Json is still incomplete here, so arrays and objects sit behind pointers; copies of a Json
  // therefore share them. nullptr_t comes first so that a default-made Json is null.
  std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Array>,
               std::shared_ptr<Object>>
      value;

  bool is_null() const { return std::holds_alternative<std::nullptr_t>(value); }
  // No accessor converts: std::get throws std::bad_variant_access for another kind, so number() on
  // the string "1" throws.
  bool boolean() const { return std::get<bool>(value); }
  double number() const { return std::get<double>(value); }
  const std::string& string() const { return std::get<std::string>(value); }
  const Array& array() const { return *std::get<std::shared_ptr<Array>>(value); }
  const Object& object() const { return *std::get<std::shared_ptr<Object>>(value); }
  // Throws rather than answering false when the value is not an object.
  bool has(std::string_view key) const { return object().find(key) != object().end(); }
  // A member; throws where there is none, so that a test names what is missing.
  const Json& operator[](std::string_view key) const {
    const auto found = object().find(key);
    if (found == object().end()) throw std::out_of_range("no member " + std::string(key));
    return found->second;
  }
  const Json& operator[](std::size_t i) const { return array().at(i); }
  // An array of strings as a vector.
  std::vector<std::string> strings() const {
    std::vector<std::string> out;
    for (const Json& j : array())
      out.push_back(j.string());
    return out;
  }
};

namespace json_detail {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // Blanks may follow the value, but nothing else: "1 2" fails at offset 2.
  Json Document() {
    Json j = Value();
    Blank();
    if (at_ != text_.size()) Fail("text after the value");
    return j;
  }

 private:
  // [[noreturn]] lets callers end a branch with Fail without returning a value. The offset is in
  // bytes and tells where the cursor stands, which can be just past the offending character.
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::invalid_argument("JSON at " + std::to_string(at_) + ": " + why);
  }
  void Blank() {
    while (at_ < text_.size() &&
           std::string_view(" \t\r\n").find(text_[at_]) != std::string_view::npos)
      ++at_;
  }
  // Blanks are skipped even when the character does not match.
  bool Take(char c) {
    Blank();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  void Expect(char c) {
    if (!Take(c)) Fail(std::string("expected ") + c);
  }
  // Skips no blanks and compares a prefix only: "truex" reads as true here, and the leftover x is
  // refused by whoever reads on.
  bool Word(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }
  Json Value() {
    Blank();
    if (at_ >= text_.size()) Fail("no value");
    const char c = text_[at_];
    // The opening character is only looked at, not consumed; the method called takes it itself.
    if (c == '{') return ObjectValue();
    if (c == '[') return ArrayValue();
    if (c == '"') return Json{String()};
    if (Word("true")) return Json{true};
    if (Word("false")) return Json{false};
    if (Word("null")) return Json{nullptr};
    // -? digits (. digits)? ([eE] [+-]? digits)?, as JSON writes numbers.
    const std::size_t start = at_;
    const auto digits = [&] {
      const std::size_t from = at_;
      while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
        ++at_;
      // At least one digit is required in each place, so "-", "1." and "1e" fail. A stray letter
      // or bracket also ends up here.
      if (at_ == from) Fail("not a value");
    };
    Take('-');
    digits();
    if (at_ < text_.size() && text_[at_] == '.') {
      ++at_;
      digits();
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      digits();
    }
    // from_chars, unlike strtod, reads a point whatever the locale.
    double value = 0;
    std::from_chars(text_.data() + start, text_.data() + at_, value);
    return Json{value};
  }
  Json ObjectValue() {
    Expect('{');
    auto object = std::make_shared<Json::Object>();
    // The empty object is settled before the loop, so a key must follow each comma: {"a":1,} fails
    // at the brace.
    if (!Take('}')) {
      do {
        // String, unlike Take, skips no blanks itself. Of two members with the same key the later
        // one stays.
        Blank();
        std::string key = String();
        Expect(':');
        (*object)[key] = Value();
      } while (Take(','));
      Expect('}');
    }
    return Json{object};
  }
  Json ArrayValue() {
    Expect('[');
    auto array = std::make_shared<Json::Array>();
    if (!Take(']')) {
      do {
        array->push_back(Value());
      } while (Take(','));
      Expect(']');
    }
    return Json{array};
  }
  unsigned Hex4() {
    if (at_ + 4 > text_.size()) Fail("short \\u escape");
    const unsigned v =
        static_cast<unsigned>(std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16));
    at_ += 4;
    return v;
  }
  // Appends one code point as one to four bytes: 0x20AC becomes E2 82 AC, its top 4 bits, then 6
  // and 6.
  static void Utf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  std::string String() {
    if (at_ >= text_.size() || text_[at_] != '"') Fail("expected a string");
    ++at_;
    std::string out;
    while (true) {
      if (at_ >= text_.size()) Fail("unterminated string");
      const char c = text_[at_++];
      if (c == '"') return out;
      // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and be
      // refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      if (at_ >= text_.size()) Fail("unterminated escape");
      const char e = text_[at_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'u': {
          std::uint32_t code = Hex4();
          // Code points above 0xFFFF come as two escapes: D83D and DE00 give 0x10000 + (0x3D <<
          // 10) + 0x200 = 0x1F600.
          if (code >= 0xD800 && code < 0xDC00 && Word("\\u")) {
            const std::uint32_t low = Hex4();
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
          }
          Utf8(out, code);
          break;
        }
        default:
          Fail("unknown escape");
      }
    }
  }

  // Not owned: the text must outlive the Reader. The finished Json holds copies of its strings and
  // does not need it.
  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace json_detail

// The value `text` holds; throws std::invalid_argument where it is not JSON.
inline Json ParseJson(std::string_view text) {
  return json_detail::Reader(text).Document();
}

// A file's whole text, for the tables of cases the faces' tests share;
// empty where it cannot be read (which the test then shows as no cases).
inline std::string ReadFile(const std::string& path) {
  // Binary mode keeps line ends as they are in the file on every platform.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fsr::test
