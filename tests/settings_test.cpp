// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings table: the snapshot command's options and the links, without
// Qt and without running either.
#include "app/settings.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/apply_settings.h"
#include "app/command_line.h"
#include "app/form1_model.h"
#include "app/form_design.h"
#include "app/link_query.h"

namespace fsr::app {
namespace {

TEST(ParseSteps, ReadsPointOrCommaExactly) {
  const struct {
    const char* text;
    int places;
    long long value;
  } good[] = {{"1.1", 3, 1100}, {"1,1", 3, 1100},  {"-0,25", 3, -250}, {"5", 3, 5000},
              {"+2", 0, 2},     {".5", 1, 5},      {"-90.0", 1, -900}, {"1.1000", 3, 1100},
              {"0", 0, 0},      {"4.999", 3, 4999}};
  for (const auto& c : good) {
    bool off_step = true;
    EXPECT_EQ(ParseSteps(c.text, c.places, &off_step), c.value) << c.text;
    EXPECT_FALSE(off_step) << c.text;
  }
  for (const char* bad : {"", "-", ".", "1..1", "1.1.", "1e3", " 1", "0x10", "1,1,1", "--1"}) {
    bool off_step = true;
    EXPECT_FALSE(ParseSteps(bad, 3, &off_step)) << bad;
    EXPECT_FALSE(off_step) << bad;
  }
  bool off_step = false;
  EXPECT_FALSE(ParseSteps("1.0001", 3, &off_step));
  EXPECT_TRUE(off_step);
}

ParsedSnapshot Parse(std::vector<std::string> args) {
  return ParseSnapshotArguments(args);
}

TEST(ParseSnapshotArguments, ReadsEverySettingInTheSlidersUnits) {
  const ParsedSnapshot p = Parse(
      {"--out",  "a.PNG",       "--voltage", "10",      "--current", "-4,999",       "--angle",
       "-90",    "--rot-x",     "180",       "--rot-y", "-180",      "--beam-width", "5",
       "--axes", "--no-y-axis", "--no-cube", "--coils", "--page",    "coils"});
  ASSERT_TRUE(p.options) << p.error;
  const SnapshotOptions& o = *p.options;
  EXPECT_EQ(o.format, "png");
  const GivenSettings& g = o.settings;
  EXPECT_EQ(g.Number("voltage"), 10);
  EXPECT_EQ(g.Number("current"), -4999);
  EXPECT_EQ(g.Number("angle"), -900);
  EXPECT_EQ(g.Number("rot-x"), 180);
  EXPECT_EQ(g.Number("rot-y"), -180);
  EXPECT_EQ(g.Number("beam-width"), 5);
  EXPECT_TRUE(g.On("axes") && g.On("no-y-axis") && g.On("no-cube") && g.On("coils"));
  EXPECT_FALSE(g.On("no-x-axis") || g.On("no-z-axis") || o.window);
  EXPECT_EQ(g.Word("page"), "coils");
}

// The limits of every ranged option are the design's: the ends are taken,
// one step beyond them is refused with the allowed range.
TEST(ParseSnapshotArguments, RangesAreTheSlidersRanges) {
  const struct {
    const char* flag;
    const char* slider;  // none: the beam-width buttons
    int places;
  } options[] = {{"--voltage", "ScrollBar4", 0}, {"--current", "ScrollBar3", 3},
                 {"--angle", "ScrollBar5", 1},   {"--rot-x", "ScrollBar1", 0},
                 {"--rot-y", "ScrollBar2", 0},   {"--beam-width", nullptr, 0}};
  // A count of steps as the user types it: -5001 steps of 0.001 is "-5.001".
  const auto text = [](int steps, int places) {
    char typed[32];
    std::snprintf(typed, sizeof typed, "%.*f", places, steps / std::pow(10.0, places));
    return std::string(typed);
  };
  for (const auto& o : options) {
    const int min = o.slider ? app::Design(o.slider).range.min : 1;
    const int max = o.slider ? app::Design(o.slider).range.max : app::kBeamWidths;
    for (int steps : {min, max}) {
      const ParsedSnapshot ok = Parse({"--out", "a.png", o.flag, text(steps, o.places)});
      EXPECT_TRUE(ok.options) << o.flag << " " << text(steps, o.places) << ": " << ok.error;
    }
    for (int steps : {min - 1, max + 1}) {
      const ParsedSnapshot bad = Parse({"--out", "a.png", o.flag, text(steps, o.places)});
      EXPECT_FALSE(bad.options) << o.flag << " " << text(steps, o.places);
      EXPECT_NE(bad.error.find("liegt außerhalb des Bereichs; erlaubt: "), std::string::npos)
          << bad.error;
    }
  }
}

TEST(ParseSnapshotArguments, SaysWhatIsWrong) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--out", "a.png", "--colour"}, "--colour: unbekannte Option; siehe --help"},
      {{"--out", "a.png", "--voltage"}, "--voltage: Wert fehlt"},
      {{"--out", "a.png", "--voltage", "401"},
       "--voltage: „401“ liegt außerhalb des Bereichs; erlaubt: 10 bis 400 Volt in ganzen Volt"},
      {{"--out", "a.png", "--current", "0.0005"},
       "„0.0005“ liegt zwischen zwei Schritten des Reglers; erlaubt: -5 bis 5 Ampere in "
       "Schritten von 0,001 (1,1 oder 1.1)"},
      {{"--out", "a.png", "--angle", "x"}, "„x“ ist keine Zahl; erlaubt: -90 bis 90 Grad"},
      {{"--out", "a.png", "--beam-width", "6"}, "erlaubt: 1 bis 5 Pixel"},
      {{"--out", "a.png", "--axes", "--axes"}, "--axes: zweimal angegeben"},
      {{"--out", "a.png", "--page", "help"}, "erlaubt: info oder coils"},
      {{"--out", "a.gif"}, "„a.gif“ hat keine bekannte Endung"},
      {{"--voltage", "300"}, "--out: fehlt"},
      {{"--out", "a.png", "--path-csv", ""}, "--path-csv: der Name ist leer"},
      {{"--out", "", "--path-csv", "a.csv"}, "--out: der Name ist leer"},
      {{"--out", "a.png", "--path-csv", "./a.png"}, "nennen dieselbe Datei „./a.png“"},
      {{"--out", "-", "--path-csv", "-"}, "nennen dieselbe Datei „-“"},
  };
  for (const auto& c : cases) {
    const ParsedSnapshot p = Parse(c.args);
    EXPECT_FALSE(p.options) << c.message;
    EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
  }
}

// A value is echoed cut to 40 characters and with its control characters
// made visible: 120 KB pasted into a terminal, or an escape sequence that
// would colour it, stay out of the message.
TEST(ParseSnapshotArguments, EchoesAValueShortAndHarmless) {
  const std::string long_value(120'000, '7');
  const std::string escape = "\x1b[31mred";
  const std::vector<std::vector<std::string>> cases = {
      {"--out", "a.png", "--voltage", long_value},
      {"--out", "a.png", "--page", escape + long_value},
      {"--out", escape + long_value + ".gif"},
      {"--out", "a.png", escape + long_value},
      {"--out", "a.png", "--angle", escape},
  };
  for (const auto& args : cases) {
    const ParsedSnapshot p = Parse(args);
    ASSERT_FALSE(p.options);
    EXPECT_LT(p.error.size(), 400u) << p.error.substr(0, 200);
    EXPECT_EQ(p.error.find('\x1b'), std::string::npos) << p.error;
  }
}

TEST(CommandLanguage, GermanInAGermanLocaleOnly) {
  const struct {
    const char* locale;
    app::Language language;
  } cases[] = {{"de_DE.UTF-8", app::Language::German}, {"de", app::Language::German},
               {"de_AT", app::Language::German},       {"de_CH.UTF-8@euro", app::Language::German},
               {"C", app::Language::English},          {"C.UTF-8", app::Language::English},
               {"", app::Language::English},           {"en_US.UTF-8", app::Language::English},
               {"fr_FR", app::Language::English},      {"dex", app::Language::English},
               {"nl_DE", app::Language::English}};
  for (const auto& c : cases) {
    EXPECT_EQ(CommandLanguage(c.locale), c.language) << c.locale;
  }
}

TEST(SnapshotUsage, ListsEveryOptionWithRangeAndStartValue) {
  const std::string usage = SnapshotUsage();
  for (const char* line :
       {"  --voltage V        Beschleunigungsspannung, 10 bis 400 Volt in ganzen Volt (250)\n",
        "  --current A        Spulenstrom, -5 bis 5 Ampere in Schritten von 0,001; Dezimalkomma\n"
        "                     oder -punkt (1,1)\n",
        "  --angle GRAD       Winkel der Kanone gegen die Senkrechte, -90 bis 90 Grad in Schritten "
        "von 0,1 (0)\n",
        "  --rot-x GRAD       Ansichtsregler „um die x-Achse“, -180 bis 180 ganze Grad (7)\n",
        "  --rot-y GRAD       Ansichtsregler „links <-> rechts“, -180 bis 180 ganze Grad (-16)\n",
        "  --beam-width N     Strahlbreite, 1 bis 5 Pixel (2)\n", "  --page info|coils  ",
        "  --help             diesen Text zeigen\n"}) {
    EXPECT_NE(usage.find(line), std::string::npos) << line;
  }
}

// The options a manual page describes, as "--name": every "\-\-name" on the
// lines that head an entry of its OPTIONS section.
std::set<std::string> ManualOptions(const std::string& file) {
  std::ifstream in(std::string(FSR_DOCS) + "/" + file);
  EXPECT_TRUE(in) << file;
  std::set<std::string> options;
  bool in_options = false, heading = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(".SH", 0) == 0) in_options = line.find("OPTION") != std::string::npos;
    if (!in_options) continue;
    if (line == ".TP") {
      heading = true;
      continue;
    }
    if (!heading) continue;
    heading = false;
    std::string plain;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line.compare(i, 2, "\\-") == 0) ++i;  // a roff minus
      plain += line[i];
    }
    for (std::size_t at = plain.find("--"); at != std::string::npos; at = plain.find("--", at)) {
      std::size_t end = at + 2;
      while (end < plain.size() &&
             (std::islower(static_cast<unsigned char>(plain[end])) || plain[end] == '-'))
        ++end;
      options.insert(plain.substr(at, end - at));
      at = end;
    }
  }
  return options;
}

// The manual pages list exactly the options the command takes.
TEST(Settings, ManualPagesListEveryOptionOfTheCommand) {
  std::set<std::string> taken;
  for (const Setting& o : Settings())
    if (o.command_line) taken.insert("--" + std::string(o.name));
  for (const char* page : {"fadenstrahlrohr-snapshot.1", "fadenstrahlrohr-snapshot.de.1"})
    EXPECT_EQ(ManualOptions(page), taken) << page;
}

// Whatever a link sets, the page's own address for the result is a link that
// sets the same: every option of the links goes through the table both ways.
TEST(Settings, EveryLinkSettingComesBackInTheAddress) {
  // A value other than the start value for each setting with a value (as the
  // address writes it: a comma, no trailing zeros).
  const std::map<std::string, std::string, std::less<>> values = {
      {"voltage", "300"},       {"current", "-2,5"},      {"angle", "-45,5"},
      {"rot-x", "-3"},          {"rot-y", "170"},         {"beam-width", "4"},
      {"page", "coils"},        {"tube", "r150-n130"},    {"field", "coils"},
      {"integrator", "exact"},  {"heading", "90"},        {"electron-at", "12,5"},
      {"arrows", "v,B"},        {"method", "worst-case"}, {"du", "0,5"},
      {"di", "0,002"},          {"dd", "0,05"},           {"dk", "1,5"},
      {"hide", "measure,coils"}};
  for (const Setting& o : Settings()) {
    if (!o.link || o.name == "lang" || o.name == "contrast")
      continue;  // not settings of the window
    std::string query(o.name);
    if (o.kind != SettingKind::kSwitch) {
      const auto value = values.find(o.name);
      ASSERT_NE(value, values.end()) << "no test value for " << o.name;
      query += "=" + value->second;
    }
    const ParsedLink link = ParseLinkQuery(query);
    ASSERT_TRUE(link.notices.empty()) << query;
    app::Form1Model model;
    model.WindowActivated();
    ApplySettings(model, link.settings);
    EXPECT_EQ(LinkQuery(model), query);
  }
}

// A link's notice quotes what it ignores without letting it change the line:
// a direction override (U+202E, "%E2%80%AE") would show the rest reversed.
TEST(ParseLinkQuery, NoticesShowDirectionOverridesAsQuestionMarks) {
  const ParsedLink link = ParseLinkQuery("voltage=%E2%80%AE052&tube=%E2%81%A6r1");
  ASSERT_EQ(link.notices.size(), 2u);
  for (const std::string& notice : link.notices) {
    EXPECT_EQ(notice.find("\u202E"), std::string::npos) << notice;
    EXPECT_EQ(notice.find("\u2066"), std::string::npos) << notice;
  }
  EXPECT_NE(link.notices[0].find("„voltage=?052“"), std::string::npos) << link.notices[0];
  EXPECT_NE(link.notices[1].find("?r1"), std::string::npos) << link.notices[1];
}

// A tube of one's own comes through a link and back into the address; one
// with a number out of its range is ignored with the reason.
TEST(ParseLinkQuery, TakesATubeOfOnesOwnWithinItsRanges) {
  const ParsedLink own = ParseLinkQuery("tube=r147.5-n124-b160-g50");
  ASSERT_TRUE(own.notices.empty());
  app::Form1Model model;
  model.WindowActivated();
  ApplySettings(model, own.settings);
  EXPECT_EQ(model.experiment().tube(), "r147.5-n124-b160-g50");
  EXPECT_EQ(LinkQuery(model), "tube=r147.5-n124-b160-g50");

  const ParsedLink wide = ParseLinkQuery("tube=r90-n124-b160-g50");
  EXPECT_FALSE(wide.settings.Word("tube"));
  ASSERT_EQ(wide.notices.size(), 1u);
  EXPECT_EQ(wide.notices[0],
            "„tube=r90-n124-b160-g50“ wird ignoriert: Der Spulenradius muss zwischen 100 und "
            "200 mm liegen.");
}

// A link that asks a school set for more than it is rated for: the value is
// left out with a notice (the command refuses it), whichever comes first.
TEST(ParseLinkQuery, LeavesOutWhatTheTubeIsNotRatedFor) {
  const ParsedLink link = ParseLinkQuery("voltage=350&current=-3,8&tube=r150-n130&angle=20");
  EXPECT_EQ(link.settings.Word("tube"), "r150-n130");
  EXPECT_FALSE(link.settings.Number("voltage"));
  EXPECT_FALSE(link.settings.Number("current"));
  EXPECT_EQ(link.settings.Number("angle"), 200);
  EXPECT_EQ(link.notices,
            (std::vector<std::string>{
                "„voltage=350“ wird ignoriert: die Röhre r150-n130 ist für höchstens 300 V "
                "ausgelegt.",
                "„current=-3,8“ wird ignoriert: die Röhre r150-n130 ist für höchstens 3,5 A "
                "ausgelegt."}));
  EXPECT_TRUE(ParseLinkQuery("tube=r147-n124&current=4,5&voltage=300").notices.empty());
}

// A face's change of one setting as its control gives it: what cannot be
// read or may not be changed now changes nothing; a number is rounded to a
// step and put back within its range.
TEST(SetSetting, TakesWhatAFaceGivesAndRefusesTheRest) {
  Form1Model model;
  model.WindowActivated();
  const struct {
    const char* name;
    const char* typed;
    bool taken;
    const char* now;  // the setting's value afterwards, as a link writes it
  } cases[] = {
      {"heading", "90", false, "0"},  // only with the earth's field
      {"earth-field", "yes", false, ""},      {"earth-field", "1", true, ""},
      {"heading", "45", true, "45"},          {"heading", "720", true, "359"},
      {"heading", "4294967386", true, "359"},  // clamped before it is a whole number
      {"heading", "-1", true, "0"},           {"heading", "12,6", true, "13"},
      {"heading", "", false, "13"},           {"heading", "abc", false, "13"},
      {"heading", "1e3", false, "13"},        {"field", "magnetic", false, "homogeneous"},
      {"field", "coils", true, "coils"},      {"current", "1,25", true, "1,25"},
      {"current", "2.5", true, "2,5"},        {"current", "9", true, "5"},
  };
  for (const auto& c : cases) {
    const Setting& setting = *FindSetting(c.name);
    EXPECT_EQ(SetSetting(model, setting, c.typed), c.taken) << c.name << " " << c.typed;
    EXPECT_EQ(LinkText(setting, *ValueOf(model, setting)), c.now) << c.name << " " << c.typed;
  }
  EXPECT_TRUE(model.experiment().physics().earth.on);
  EXPECT_EQ(model.Position(Id::CurrentSlider), 5000);
}

// The options reach the model through its controls: the frame and fields
// are those of the same settings made by hand.
TEST(ApplySettings, SetsTheControlsAsAUserWould) {
  const ParsedSnapshot p =
      Parse({"--out", "a.png", "--voltage", "200", "--current", "1,5", "--angle", "-2.5", "--rot-x",
             "0", "--axes", "--no-z-axis", "--beam-width", "3", "--page", "info"});
  ASSERT_TRUE(p.options) << p.error;
  app::Form1Model model;
  model.WindowActivated();
  ApplySettings(model, p.options->settings);
  EXPECT_EQ(model.Text("Edit1"), "200");
  EXPECT_EQ(model.Text("Edit2"), "1.5");
  EXPECT_EQ(model.Text("Edit3"), "-2.5");
  EXPECT_EQ(model.Text("Edit7"), "0");
  EXPECT_EQ(model.Text("Edit8"), "-16");
  EXPECT_TRUE(model.Ticked("CheckBox1"));
  EXPECT_TRUE(model.Visible("CheckBox4"));
  EXPECT_FALSE(model.Ticked("CheckBox4"));
  EXPECT_EQ(model.SelectedBeamWidth(), 3);
  EXPECT_EQ(model.page(), app::Page::Information);

  app::Form1Model by_hand;
  by_hand.WindowActivated();
  by_hand.MoveScrollBar("ScrollBar4", 200);
  by_hand.MoveScrollBar("ScrollBar3", 1500);
  by_hand.MoveScrollBar("ScrollBar5", -25);
  by_hand.MoveScrollBar("ScrollBar1", 0);
  by_hand.SetTicked("CheckBox1", true);
  by_hand.SetTicked("CheckBox4", false);
  by_hand.Select("RadioButton3");
  EXPECT_EQ(model.frames_drawn(), by_hand.frames_drawn());
  const Raster& a = model.frame();
  const Raster& b = by_hand.frame();
  EXPECT_TRUE(std::equal(a.data(), a.data() + a.width() * a.height(), b.data()));
}

TEST(ParseLinkQuery, ReadsTheSettingsOfALink) {
  const ParsedLink link = ParseLinkQuery(
      "?voltage=200&current=1,5&axes&no-z-axis&rot-x=0&rot-y=0&beam-width=3&page=info");
  EXPECT_TRUE(link.notices.empty());
  const GivenSettings& o = link.settings;
  EXPECT_EQ(o.Number("voltage"), 200);
  EXPECT_EQ(o.Number("current"), 1500);
  EXPECT_EQ(o.Number("rot-x"), 0);
  EXPECT_EQ(o.Number("rot-y"), 0);
  EXPECT_EQ(o.Number("beam-width"), 3);
  EXPECT_TRUE(o.On("axes") && o.On("no-z-axis"));
  EXPECT_FALSE(o.On("no-x-axis") || o.On("no-y-axis") || o.On("no-cube") || o.On("coils"));
  EXPECT_EQ(o.Word("page"), "info");
  EXPECT_EQ(ParseLinkQuery("current=-1%2C25&&angle=-2.5").settings.Number("current"), -1250);
  EXPECT_EQ(ParseLinkQuery("current=-1%2C25&&angle=-2.5").settings.Number("angle"), -25);
  EXPECT_TRUE(ParseLinkQuery("").notices.empty());
  const ParsedLink view = ParseLinkQuery("contrast=high&lang=en");
  EXPECT_TRUE(view.notices.empty());
  EXPECT_EQ(view.contrast, "high");
  EXPECT_EQ(view.language, "en");
  EXPECT_EQ(ParseLinkQuery("contrast=normal").contrast, "normal");
}

// A link longer than any real one is refused whole, with one short notice:
// parsing it costs nothing, and the notice names its length, not its text.
TEST(ParseLinkQuery, RefusesAnOverlongLinkWhole) {
  std::string longest(kLongestLinkQuery, 'x');
  longest.replace(0, 20, "voltage=200&lang=en&");
  ASSERT_EQ(longest.size(), kLongestLinkQuery);
  EXPECT_EQ(ParseLinkQuery(longest).settings.Number("voltage"), 200);
  std::string too_long = "?";
  too_long.append(longest).push_back('x');
  const ParsedLink refused = ParseLinkQuery(too_long);
  EXPECT_FALSE(refused.settings.Number("voltage"));
  EXPECT_EQ(refused.language, "");
  ASSERT_EQ(refused.notices.size(), 1u);
  EXPECT_EQ(refused.notices[0],
            "Der Link ist mit 65537 Zeichen zu lang (höchstens 65536); seine Einstellungen werden "
            "ignoriert.");
}

// A parameter given twice: the first value that can be used wins, one that
// was ignored does not count (the page reads "lang" and "contrast" so too).
TEST(ParseLinkQuery, TakesTheFirstUsableValueOfARepeatedParameter) {
  const struct {
    const char* query;
    const char* language;
    const char* contrast;
    std::size_t notices;
  } cases[] = {
      {"lang=xx&lang=de", "de", "", 1},
      {"lang=en&lang=de", "en", "", 1},
      {"contrast=dark&contrast=high&contrast=normal", "", "high", 2},
      {"l%61ng=en&lang=de", "en", "", 1},
  };
  for (const auto& c : cases) {
    const ParsedLink link = ParseLinkQuery(c.query);
    EXPECT_EQ(link.language, c.language) << c.query;
    EXPECT_EQ(link.contrast, c.contrast) << c.query;
    EXPECT_EQ(link.notices.size(), c.notices) << c.query;
  }
}

// A parameter that cannot be used is left out with one German notice that
// names it and what is allowed; the parameters beside it still apply.
TEST(ParseLinkQuery, IgnoresABadParameterWithANotice) {
  const struct {
    const char* query;
    const char* notice;
  } cases[] = {
      {"voltage=401&axes",
       "\u201evoltage=401\u201c wird ignoriert: erlaubt sind 10 bis 400 Volt in "
       "ganzen Volt."},
      {"current=0.0005&axes", "erlaubt sind -5 bis 5 Ampere in Schritten von 0,001."},
      {"angle=x&axes", "erlaubt sind -90 bis 90 Grad in Schritten von 0,1."},
      {"rot-x=1.5&axes", "erlaubt sind -180 bis 180 ganze Grad."},
      {"beam-width=0&axes", "erlaubt sind 1 bis 5 Pixel."},
      {"voltage&axes", "\u201evoltage\u201c wird ignoriert: erlaubt sind 10 bis 400 Volt"},
      {"page=help&axes", "erlaubt sind info und coils."},
      {"contrast=dark&axes",
       "\u201econtrast=dark\u201c wird ignoriert: erlaubt sind high und normal."},
      {"colour=red&axes",
       "\u201ecolour=red\u201c wird ignoriert: diesen Parameter kennt die Seite"},
      {"out=a.png&axes", "diesen Parameter kennt die Seite nicht."},
      {"window&axes", "diesen Parameter kennt die Seite nicht."},
      {"coils=yes&axes", "\u201ecoils\u201c steht ohne Wert."},
      {"voltage=%zz&axes", "ein %-Zeichen steht nicht vor zwei Hexadezimalziffern."},
      {"axes&axes", "\u201eaxes\u201c steht schon vorher im Link."},
      // Quoted decoded, with control characters as "?" and cut after 40.
      {"voltage=%0a1&axes", "\u201evoltage=?1\u201c"},
      {"gr%C3%B6%C3%9Fe=1&axes", "\u201egr\u00f6\u00dfe=1\u201c wird ignoriert"},
      {"x=12345678901234567890123456789012345678901234567890&axes",
       "\u201ex=12345678901234567890123456789012345678\u2026\u201c"},
  };
  for (const auto& c : cases) {
    const ParsedLink link = ParseLinkQuery(c.query);
    ASSERT_EQ(link.notices.size(), 1u) << c.query;
    EXPECT_NE(link.notices[0].find(c.notice), std::string::npos) << link.notices[0];
    EXPECT_TRUE(link.settings.On("axes")) << c.query;
    EXPECT_FALSE(link.settings.Number("voltage")) << c.query;
  }
  // A link full of mistakes gives a short notice.
  std::string many = "axes";
  for (int i = 0; i < 3000; ++i)
    many += "&x" + std::to_string(i) + "=1";
  const std::vector<std::string> first = FirstNotices(ParseLinkQuery(many).notices, 3);
  ASSERT_EQ(first.size(), 4u);
  EXPECT_NE(first[2].find("\u201ex2=1\u201c"), std::string::npos) << first[2];
  EXPECT_EQ(first[3], "\u2026 und 2997 weitere");
  EXPECT_EQ(FirstNotices({"a", "b", "c"}, 3).size(), 3u);

  // Of two values the first that can be used counts.
  const ParsedLink twice = ParseLinkQuery("voltage=100&voltage=200");
  EXPECT_EQ(twice.settings.Number("voltage"), 100);
  EXPECT_EQ(twice.notices.size(), 1u);
  const ParsedLink corrected = ParseLinkQuery("voltage=1000&voltage=200");
  EXPECT_EQ(corrected.settings.Number("voltage"), 200);
  EXPECT_EQ(corrected.notices.size(), 1u);
  // Bytes that are no printable ASCII are not quoted as they are.
  const ParsedLink control = ParseLinkQuery("page=%1b%5b2J");
  ASSERT_EQ(control.notices.size(), 1u);
  EXPECT_EQ(control.notices[0].find('\x1b'), std::string::npos);
}

// The address follows the settings: the query of any state, applied to a
// fresh model, brings it to the same controls, texts and page.
TEST(LinkQuery, BringsAFreshModelToTheSameState) {
  app::Form1Model start;
  EXPECT_EQ(LinkQuery(start), "");
  std::mt19937 random(7);
  const auto pick = [&random](int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(random);
  };
  for (int round = 0; round < 40; ++round) {
    app::Form1Model model;
    model.WindowActivated();
    for (const char* bar : {"ScrollBar1", "ScrollBar2", "ScrollBar3", "ScrollBar4", "ScrollBar5"}) {
      const app::ScrollRange& r = app::Design(bar).range;
      if (pick(0, 2) > 0) model.MoveScrollBar(bar, pick(r.min, r.max));
    }
    for (int box = 1; box <= 6; ++box)
      model.SetTicked("CheckBox" + std::to_string(box), pick(0, 1) == 1);
    model.Select("RadioButton" + std::to_string(pick(1, app::kBeamWidths)));
    const char* pages[] = {"Button1", "Button7", "Button3"};
    model.Click(pages[pick(0, 2)]);

    const std::string query = LinkQuery(model);
    const ParsedLink link = ParseLinkQuery(query);
    EXPECT_TRUE(link.notices.empty()) << query;
    app::Form1Model fresh;
    fresh.WindowActivated();
    ApplySettings(fresh, link.settings);
    EXPECT_EQ(fresh.state().value, model.state().value) << query;
    EXPECT_EQ(fresh.state().text, model.state().text) << query;
    EXPECT_EQ(fresh.page(), model.page()) << query;
  }
}

// The fuzzer starts from its corpus: the seeds named command_line* must be
// valid command lines (arguments separated by NUL bytes) and those named
// link* or escapes valid links, or the fuzzer may never reach the success
// path; mistakes* are seeds for the error paths.
TEST(FuzzCorpus, HoldsValidCommandLinesAndLinks) {
  const char* folder = std::getenv("FSR_FUZZ_CORPUS");
  ASSERT_NE(folder, nullptr) << "FSR_FUZZ_CORPUS names the fuzzer's corpus";
  int command_lines = 0;
  int links = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (name.starts_with("command_line")) {
      std::vector<std::string> args(1);
      for (const char c : text) {
        if (c == '\0')
          args.emplace_back();
        else
          args.back() += c;
      }
      const ParsedSnapshot parsed = ParseSnapshotArguments(args);
      EXPECT_TRUE(parsed.options.has_value()) << name << ": " << parsed.error;
      ++command_lines;
    } else if (name.starts_with("link") || name == "escapes") {
      const ParsedLink link = ParseLinkQuery(text);
      EXPECT_TRUE(link.notices.empty())
          << name << ": " << (link.notices.empty() ? "" : link.notices[0]);
      ++links;
    } else {
      EXPECT_TRUE(name.starts_with("mistakes")) << name << " is none of the corpus's kinds";
    }
  }
  EXPECT_GE(command_lines, 1);
  EXPECT_GE(links, 1);
}

}  // namespace
}  // namespace fsr::app
