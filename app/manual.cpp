// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/manual.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

#include "app/settings.h"

namespace fsr::app {

namespace {

// The roff name of a character beyond ASCII: German letters and quotation
// marks by their names, anything else by its code point.
std::string RoffCharacter(std::uint32_t c) {
  // Named escapes keep the page plain ASCII. The default writes at least four upper-case hex
  // digits, so 0x20AC becomes \[u20AC]; sixteen bytes hold even eight digits with the terminator.
  switch (c) {
    case 0xE4:
      return "\\(:a";
    case 0xF6:
      return "\\(:o";
    case 0xFC:
      return "\\(:u";
    case 0xC4:
      return "\\(:A";
    case 0xD6:
      return "\\(:O";
    case 0xDC:
      return "\\(:U";
    case 0xDF:
      return "\\(ss";
    case 0x201E:
      return "\\(Bq";
    case 0x201C:
      return "\\(lq";
    case 0x201D:
      return "\\(rq";
    case 0x2013:
      return "\\(en";
    case 0xB5:
      return "\\(*m";
    case 0xB0:
      return "\\(de";
    default: {
      char name[16];
      std::snprintf(name, sizeof name, "\\[u%04X]", static_cast<unsigned>(c));
      return name;
    }
  }
}

// The code point of the UTF-8 sequence at `text[i]`, and its length.
std::uint32_t CodePoint(std::string_view text, std::size_t i, std::size_t* length) {
  // Plain char may be signed; without the cast a lead byte such as 0xC3 could compare as negative
  // and shift wrongly.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  const unsigned char lead = byte(0);
  *length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text gives the replacement character and length 1, so no
  // byte beyond the view is read and the caller still moves on.
  if (i + *length > text.size()) {
    *length = 1;
    return 0xFFFD;
  }
  // The mask strips the length bits from the lead byte, and each further byte adds six bits: C3 A4
  // gives 3, then 3 * 64 + 0x24 = 0xE4, the letter ä.
  std::uint32_t c = lead & (lead < 0xE0 ? 0x1F : lead < 0xF0 ? 0x0F : 0x07);
  for (std::size_t k = 1; k < *length; ++k)
    c = (c << 6) | (byte(k) & 0x3F);
  return c;
}

// Breaks roff text into lines of at most `width` characters at blanks, but
// not between a number and its unit ("300 V", "16 cm"); a line that would
// begin with a control character is kept from being one.
std::string Wrapped(const std::string& text, std::size_t width) {
  std::string out, line;
  std::size_t start = 0;
  const auto flush = [&] {
    if (line.empty()) return;
    // roff takes a leading point or apostrophe as a request and would swallow the line; the
    // zero-width \& in front makes it text.
    if (line.front() == '.' || line.front() == '\'') line.insert(0, "\\&");
    out += line + "\n";
    line.clear();
  };
  // The last word ends at text.size(), which puts start one beyond it and ends the loop; an empty
  // text passes once with an empty word.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(start, end - start);
    // A unit stays with its number.
    while (end < text.size() && !word.empty() && word.back() >= '0' && word.back() <= '9') {
      // In "300 V at" the word grows from "300" to "300 V" before its width is tested, so both
      // move to the next line together. Up to three bytes beginning with a letter count as a unit,
      // which also holds short words after a number.
      const std::size_t after = std::min(text.find(' ', end + 1), text.size());
      const std::string unit = text.substr(end + 1, after - end - 1);
      if (unit.empty() || unit.size() > 3 || !std::isalpha(static_cast<unsigned char>(unit[0])))
        break;
      word += " " + unit;
      end = after;
    }
    // The 1 is the joining blank. Words are not split, so one longer than the width gets a line of
    // its own.
    if (!line.empty() && line.size() + 1 + word.size() > width) flush();
    // Empty words come from doubled or trailing blanks and are dropped, which leaves single blanks
    // between words.
    if (!word.empty()) line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  flush();
  return out;
}

// The markup as roff, on one line.
std::string Converted(std::string_view marked) {
  std::string out;
  bool bold = false, italic = false;
  for (std::size_t i = 0; i < marked.size(); ++i) {
    const char c = marked[i];
    const char next = i + 1 < marked.size() ? marked[i + 1] : '\0';
    const bool word_start = i == 0 || marked[i - 1] == ' ' || marked[i - 1] == '(';
    // Each star toggles bold. Within italics it is an ordinary character, as an underscore is
    // within bold, so the two never nest and \fR can end either.
    if (c == '*' && !italic) {
      bold = !bold;
      out += bold ? "\\fB" : "\\fR";
    } else if (c == '_' && !bold) {
      italic = !italic;
      out += italic ? "\\fI" : "\\fR";
    } else if (c == '\\') {
      // A bare backslash would start an escape; \e prints one.
      out += "\\e";
    } else if (c == '-' &&
               (bold || italic || next == '-' || (word_start && next >= '0' && next <= '9') ||
                (i > 0 && marked[i - 1] == '-'))) {
      // roff may set a plain - as a hyphen. Options and signs need \-: within marked words, in a
      // double dash and before a digit at a word's start. "-5" thus gets a minus, while "5-10"
      // keeps its hyphen.
      out += "\\-";
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      std::size_t length = 1;
      out += RoffCharacter(CodePoint(marked, i, &length));
      // The loop's own ++i takes the last byte of the sequence.
      i += length - 1;
    } else {
      out += c;
    }
  }
  return out;
}

// "--voltage" as the head of an entry: bold, its value's name italic, or a
// list of words bold.
std::string EntryHead(const Setting& s, const Catalogue& texts) {
  const std::string flag = Converted("*--" + std::string(s.name) + "*");
  // Both font escapes are three characters long: "\fB\-\-voltage\fR" loses three at each end,
  // since the macro chosen below sets the font itself.
  const std::string bare = flag.substr(3, flag.size() - 6);  // without \fB and \fR
  if (!*s.metavar) return ".B " + bare;
  // .BI and .BR join their arguments without a blank, so the one before the value's name stands
  // inside the quotes.
  return (s.kind == SettingKind::kWords ? ".BR " : ".BI ") + bare + " \" " +
         Converted(texts.Translate("Snapshot", s.metavar)) + "\"";
}

}  // namespace

std::string Roff(std::string_view marked) {
  // Conversion comes first, so the width counts the escapes as written and the wrapping sees the
  // final first character of each line.
  return Wrapped(Converted(marked), 78);
}

std::string ManualOptions(const Catalogue& texts) {
  std::string section;
  for (const Setting& s : Settings()) {
    // Settings that are no option of the command stay out of its page, here and in the synopsis.
    if (!s.command_line) continue;
    section += ".TP\n" + EntryHead(s, texts) + "\n" + Roff(ManualText(s, texts));
  }
  return section;
}

std::string ManualSynopsis(const Catalogue& texts) {
  const std::string command = ".B fadenstrahlrohr-snapshot\n";
  std::string synopsis = command;
  for (const Setting& s : Settings()) {
    // Help excludes the other options and gets its own line at the end.
    if (!s.command_line || s.kind == SettingKind::kHelp) continue;
    const std::string flag = Converted("*--" + std::string(s.name) + "*");
    const std::string bare = flag.substr(3, flag.size() - 6);
    const bool required = s.kind == SettingKind::kOut;
    // An optional flag opens its bracket here and closes it at once only if it takes no value;
    // otherwise the value's line below closes it. The required output option has no brackets.
    synopsis += (required ? ".B " : ".RB [ ") + bare + (*s.metavar || required ? "" : " ]") + "\n";
    if (s.kind == SettingKind::kWords) {
      synopsis += ".BR " + std::string(s.words[0]) + " | " + std::string(s.words[1]) + " ]\n";
    } else if (*s.metavar) {
      synopsis += (required ? ".I " : ".IR ") + Converted(texts.Translate("Snapshot", s.metavar)) +
                  (required ? "" : " ]") + "\n";
    }
  }
  // The command's line break is cut off so that --help joins the same .B line.
  return synopsis + ".br\n" + command.substr(0, command.size() - 1) + " \\-\\-help\n";
}

std::optional<std::string> WithSection(std::string_view page, std::string_view heading,
                                       std::string_view body) {
  const std::string head = std::string(heading) + "\n";
  // The heading must fill a whole line: it is looked for at the very start of the page, then only
  // after a line break.
  std::size_t start = page.rfind(head, 0) == 0 ? 0 : page.find("\n" + head);
  if (start == std::string_view::npos) return std::nullopt;
  if (start != 0) ++start;
  start += head.size();
  // Searching from the heading's own line break also finds a section that follows at once, when
  // the old body is empty.
  std::size_t end = page.find("\n.SH ", start - 1);
  // The line break before the next .SH goes with the old body, so `body` has to end with one
  // itself. Without a next section everything to the end is replaced.
  end = end == std::string_view::npos ? page.size() : end + 1;
  return std::string(page.substr(0, start)) + std::string(body) + std::string(page.substr(end));
}

}  // namespace fsr::app
