// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/info_pages.h"

#include <cstddef>
#include <utility>

#include "app/number_format.h"
#include "sim/sim_state.h"
#include "sim/trajectory.h"

namespace fsr::app {

namespace {

// Supplies the words of the information pages in two languages and a plain-text form of them. Each
// language is one constant record whose texts carry numbered places such as %1; CoilLegend and
// TubeNote fill these with a tube's figures, written with that language's decimal sign.
// PictureText picks a page by its picture's file name and joins headings, texts and formulas,
// passing the marked-up parts through PlainText. The records are initialised by position, so both
// must list their texts in the same order.
constexpr PageWords kGerman{
    ",",
    "Das Fadenstrahlrohr",
    "Bestimmung der spezifischen Ladung e/m des Elektrons",
    "<h3>Der Versuch</h3>"
    "<p>In einem kugelförmigen Glaskolben befindet sich etwas Wasserstoff oder Argon unter "
    "geringem Druck. Eine Elektronenkanone erzeugt darin einen gut gebündelten "
    "Elektronenstrahl. Die Elektronen stoßen mit den Gasatomen zusammen und regen sie zum "
    "Leuchten an: So wird der Strahl als feiner, leuchtender Faden sichtbar.</p>"
    "<p>Ein Paar Helmholtz-Spulen erzeugt ein homogenes Magnetfeld, das senkrecht auf der "
    "Ebene des Strahls steht. Die Lorentzkraft lenkt die Elektronen auf eine Kreisbahn; aus "
    "ihrem Radius <i>r</i> folgt die spezifische Ladung:</p>",
    "Kreisbahn im Magnetfeld",
    "<h3>Die Simulation</h3>"
    "<p>Das Programm verfolgt ein einzelnes Elektron: In kleinen Zeitschritten werden "
    "Beschleunigung, Geschwindigkeit und Ort immer wieder neu berechnet.</p>"
    "<ul style='margin-left: -18px'>"
    "<li>Mit den Schiebereglern lassen sich die Beschleunigungsspannung "
    "<i>U</i><sub>a</sub>, "
    "die Stromstärke <i>I</i> in den Spulen und der Winkel <i>φ</i> der Elektronenkanone "
    "gegen die Senkrechte verändern.</li>"
    "<li>Die ganze Anordnung lässt sich um zwei Achsen drehen.</li>"
    "<li>Zum Ausmessen der Bahn kann ein Koordinatensystem mit Zentimeter-Einteilung "
    "eingeblendet werden.</li></ul>",
    "Die Helmholtz-Spulen",
    "Informationen zum Magnetfeld der Spulen",
    "<p>Zwei gleiche, kreisförmige Spulen stehen sich im Abstand ihres Radius <i>R</i> "
    "gegenüber und werden in gleicher Richtung vom Strom <i>I</i> durchflossen. In dem "
    "Raum zwischen ihnen ist das Magnetfeld nahezu homogen.</p>",
    "Feld in der Mitte des Spulenpaars",
    "<table cellspacing='0' cellpadding='1'>"
    "<tr><td width='40'><i>n</i></td><td>Windungszahl einer Spule</td></tr>"
    "<tr><td><i>I</i></td><td>Stromstärke in den Spulen</td></tr>"
    "<tr><td><i>R</i></td><td>Radius der Spulen (gleich ihrem Abstand)</td></tr>"
    "<tr><td><i>μ</i><sub>0</sub></td><td>magnetische Feldkonstante, "
    "%1 · 10<sup>−6</sup> V·s/(A·m)</td></tr></table>"
    "<h3>Daten der simulierten Spulen</h3>"
    "<p><i>n</i> = %2 Windungen, &nbsp; <i>R</i> = %3 m &nbsp; (1 A ergibt "
    "<i>B</i> ≈ %4 mT)</p>",
    "e/m = 2·Uₐ / (B²·r²)",
    "B = μ₀ · 8/√125 · n·I/R",
    "Gewählte Röhre: n = %1 Windungen,  R = %2 m  (1 A ergibt B ≈ %3 mT)",
};

// The numbered places must mean the same as in the German record, because one argument list fills
// both. A translation may move %2 within its sentence but not renumber it.
constexpr PageWords kEnglish{
    ".",
    "The Fine-Beam Tube",
    "Determining the specific charge e/m of the electron",
    "<h3>The experiment</h3>"
    "<p>A spherical glass bulb holds a little hydrogen or argon at low pressure. An "
    "electron gun inside it produces a well-focused beam of electrons. The electrons "
    "collide with the gas atoms and make them glow, so that the beam becomes visible as a "
    "fine, luminous thread.</p>"
    "<p>A pair of Helmholtz coils produces a uniform magnetic field perpendicular to the "
    "plane of the beam. The Lorentz force bends the electrons into a circle; its radius "
    "<i>r</i> gives the specific charge:</p>",
    "Circular path in a magnetic field",
    "<h3>The simulation</h3>"
    "<p>The program follows a single electron: in small time steps its acceleration, "
    "velocity and position are calculated again and again.</p>"
    "<ul style='margin-left: -18px'>"
    "<li>The sliders set the accelerating voltage <i>U</i><sub>a</sub>, the current "
    "<i>I</i> in the coils and the angle <i>φ</i> of the electron gun to the "
    "perpendicular.</li>"
    "<li>The whole apparatus can be turned about two axes.</li>"
    "<li>To measure the path, a coordinate system with a centimetre scale can be "
    "shown.</li></ul>",
    "The Helmholtz Coils",
    "About the magnetic field of the coils",
    "<p>Two equal circular coils face each other at a distance equal to their radius "
    "<i>R</i> and carry the current <i>I</i> in the same direction. In the space between "
    "them the magnetic field is nearly uniform.</p>",
    "Field at the centre of the coil pair",
    "<table cellspacing='0' cellpadding='1'>"
    "<tr><td width='40'><i>n</i></td><td>number of turns of each coil</td></tr>"
    "<tr><td><i>I</i></td><td>current in the coils</td></tr>"
    "<tr><td><i>R</i></td><td>radius of the coils (equal to their spacing)</td></tr>"
    "<tr><td><i>μ</i><sub>0</sub></td><td>magnetic constant, "
    "%1 · 10<sup>−6</sup> V·s/(A·m)</td></tr></table>"
    "<h3>The simulated coils</h3>"
    "<p><i>n</i> = %2 turns, &nbsp; <i>R</i> = %3 m &nbsp; (1 A gives "
    "<i>B</i> ≈ %4 mT)</p>",
    "e/m = 2·Uₐ / (B²·r²)",
    "B = μ₀ · 8/√125 · n·I/R",
    "Chosen tube: n = %1 turns,  R = %2 m  (1 A gives B ≈ %3 mT)",
};

// FluxDensity is asked for a current of 1 A and its result in tesla is multiplied by 1000. Two
// decimals are kept, with the sign given by the language.
std::string MilliteslaOfOneAmpere(const Apparatus& apparatus, std::string_view sign) {
  return FormatFixed(static_cast<double>(FluxDensity(apparatus, 1.0L) * 1000), 2, sign);
}

}  // namespace

// German also serves any value other than English. The reference is to a constant record and stays
// valid for the whole run.
const PageWords& PageWordsFor(Language language) {
  return language == Language::English ? kEnglish : kGerman;
}

// The result still contains markup; PictureText sends it through PlainText before use.
std::string CoilLegend(const PageWords& words, const Apparatus& apparatus) {
  const std::string_view sign = words.decimal_sign;
  // The order of the list is the numbering in the text: constant, turns, radius, millitesla. The
  // constant is multiplied by a million because the text itself writes "· 10<sup>−6</sup>";
  // 1.2566e-6 appears as "1,2566" in German.
  return Fill(words.coils_legend,
              {FormatFixed(static_cast<double>(kMagneticConstant * 1e6L), 4, sign),
               FormatInt(apparatus.turns_per_coil), FormatFloat(apparatus.coil_radius, sign),
               MilliteslaOfOneAmpere(apparatus, sign)});
}

std::string TubeNote(const PageWords& words, const Apparatus& apparatus) {
  const std::string_view sign = words.decimal_sign;
  // Numbered on its own, without the constant: here %1 is the turns, %2 the radius and %3 the
  // millitesla.
  return Fill(words.tube_note,
              {FormatInt(apparatus.turns_per_coil), FormatFloat(apparatus.coil_radius, sign),
               MilliteslaOfOneAmpere(apparatus, sign)});
}

// Compares the designed file name, not the one PictureFile derives, so the language has to come in
// as an argument.
std::string PictureText(const ControlDesign& image, Language language) {
  const PageWords& w = PageWordsFor(language);
  // The full stops separate title and subtitle, which would otherwise run together once the layout
  // is gone.
  const auto heading = [](std::string_view title, std::string_view subtitle) {
    return std::string(title) + ". " + std::string(subtitle) + ".\n";
  };
  const auto formula = [](std::string_view caption, std::string_view formula) {
    return std::string(caption) + ": " + std::string(formula) + "\n";
  };
  if (image.picture == "info.jpg") {
    // The formula stands between the two texts because the first ends by announcing it. PlainText
    // closes its last line, so the parts need no separator.
    return heading(w.info_title, w.info_subtitle) + PlainText(w.info_experiment) +
           formula(w.em_caption, w.em_formula) + PlainText(w.info_simulation);
  }
  if (image.picture == "coils.jpg") {
    // The figures are those of the designed tube, whichever tube is chosen; TubeNote words the
    // figures of another one.
    return heading(w.coils_title, w.coils_subtitle) + PlainText(w.coils_intro) +
           formula(w.field_caption, w.field_formula) +
           PlainText(CoilLegend(w, DesignedApparatus()));
  }
  // A picture without a page of words, such as the credit's, yields an empty string.
  return {};
}

namespace {

// Superscript digits and signs; anything else stays as it is.
std::string Superscript(std::string_view text) {
  // Both the true minus sign and the hyphen map to the superscript minus. The keys are strings,
  // not characters, because the true minus takes three bytes in UTF-8.
  static constexpr std::pair<std::string_view, std::string_view> kSuper[] = {
      {"0", "⁰"}, {"1", "¹"}, {"2", "²"}, {"3", "³"}, {"4", "⁴"}, {"5", "⁵"}, {"6", "⁶"},
      {"7", "⁷"}, {"8", "⁸"}, {"9", "⁹"}, {"−", "⁻"}, {"-", "⁻"}, {"+", "⁺"},
  };
  std::string out;
  while (!text.empty()) {
    bool found = false;
    for (const auto& [plain, super] : kSuper) {
      // substr shortens itself at the end of the text, so a key longer than what is left simply
      // does not match.
      if (text.substr(0, plain.size()) != plain) continue;
      out += super;
      text.remove_prefix(plain.size());
      found = true;
      // The text has moved on, so the remaining keys must not be tried on it; the outer loop
      // starts afresh. "−6" takes two rounds and gives "⁻⁶".
      break;
    }
    if (!found) {
      // Copies one byte. A longer UTF-8 character passes through in several rounds and comes out
      // whole, since no key begins with a continuation byte.
      out += text.front();
      text.remove_prefix(1);
    }
  }
  return out;
}

// Spaces collapsed, each line trimmed, empty lines left out.
std::string Tidy(std::string_view text) {
  std::string out, line;
  // Closes the current line: at most one trailing space is there to remove, and a line with
  // nothing left adds no line break.
  const auto end_line = [&] {
    while (!line.empty() && line.back() == ' ')
      line.pop_back();
    if (!line.empty()) out += line + "\n";
    line.clear();
  };
  for (const char c : text) {
    if (c == '\n') {
      end_line();
    } else if (c == ' ' || c == '\t') {
      // A space is added only after something else, which drops leading spaces and shrinks runs to
      // one. "  a  b " becomes "a b".
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += c;
    }
  }
  // Text that does not end in a line break still has its last line pending. After this call every
  // line of the result ends in one.
  end_line();
  return out;
}

}  // namespace

// Handles the markup used by the pages rather than HTML in general. Of the entities only &nbsp; is
// translated; tags without a rule below vanish and leave their content, so U<sub>a</sub> becomes
// "Ua".
std::string PlainText(std::string_view html) {
  std::string out;
  std::size_t i = 0;
  while (i < html.size()) {
    // compare stops at the end of the text, so this is in range even for the last few characters.
    if (html.compare(i, 6, "&nbsp;") == 0) {
      out += ' ';
      i += 6;
      continue;
    }
    if (html[i] != '<') {
      out += html[i++];
      continue;
    }
    const std::size_t close = html.find('>', i);
    // A "<" that is never closed ends the conversion, and the rest is dropped.
    if (close == std::string_view::npos) break;
    std::string_view tag = html.substr(i + 1, close - i - 1);
    // Cuts off attributes, so "td width='40'" is matched as "td". Without a space the whole tag
    // remains.
    tag = tag.substr(0, tag.find(' '));
    // Moves past the tag before the branches, since two of them look at the text that follows it.
    i = close + 1;
    if (tag == "sup") {
      const std::size_t end = html.find("</sup>", i);
      // Without a closing tag the count becomes huge and substr limits it to the rest of the text.
      out += Superscript(html.substr(i, end - i));
      // The 6 is the length of "</sup>", so the closing tag is not read again as a tag.
      i = end == std::string_view::npos ? html.size() : end + 6;
    } else if (tag == "/h3" || tag == "/p" || tag == "/li" || tag == "/tr" || tag == "br") {
      out += '\n';
    } else if (tag == "li") {
      out += "• ";
    } else if (tag == "/td" && html.compare(i, 3, "<td") == 0) {
      // Added only between two cells, which turns a table row into "n: Windungszahl einer Spule".
      // The last cell is followed by "</tr>", which ends the line.
      out += ": ";
    }
  }
  // The rules above may leave doubled spaces and empty lines; Tidy removes both.
  return Tidy(out);
}

}  // namespace fsr::app
