// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser page reads of the model: JSON it can parse and the frame
// as canvas pixels.
#include "web/bridge.h"
#include "web/json.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/form_design.h"
#include "app/settings.h"
#include "render/frame.h"
#include "tests/json.h"
#include "tests/setup_support.h"

namespace fsr::web {
namespace {

// Quotes and backslashes get a backslash, a newline its short form and other control characters
// four hex digits. Characters beyond ASCII pass through as they are, so German text stays readable
// in the JSON. The \x01 stands last in its literal because a hex escape takes in every hex digit
// that follows it.
TEST(JsonString, EscapesWhatWouldEndOrBreakTheString) {
  EXPECT_EQ(JsonString("plain"), "\"plain\"");
  EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(JsonString("line\nnext\x01"), "\"line\\nnext\\u0001\"");
  EXPECT_EQ(JsonString("\u201evoltage\u201c"), "\"\u201evoltage\u201c\"");
}

// The design is asked of a bridge that was never started: names, places, ranges and colours come
// from the form's design and not from a running model.
TEST(Bridge, DesignNamesEveryControlWithItsPlace) {
  const test::Json design = test::ParseJson(Bridge(",").DesignJson());
  EXPECT_EQ(design["client"]["width"].number(), 1018);
  EXPECT_EQ(design["client"]["height"].number(), 763);
  std::map<std::string, test::Json, std::less<>> controls;
  // The controls come as an array; keyed by name they can be looked up below. Two controls of one
  // name would fall together here and show up as a wrong count.
  for (const test::Json& c : design["controls"].array())
    controls[c["name"].string()] = c;
  // Counted before the lookups by name, since operator[] on the map adds an empty entry for a name
  // that is lacking and would change the size.
  EXPECT_EQ(controls.size(), app::Form1Design().size());
  const test::Json& current = controls["ScrollBar3"];
  EXPECT_EQ(current["kind"].string(), "scrollbar");
  EXPECT_EQ(current["parent"].string(), "Panel1");
  EXPECT_EQ(current["left"].number(), 8);
  EXPECT_EQ(current["top"].number(), 124);
  EXPECT_EQ(current["width"].number(), 345);
  EXPECT_EQ(current["height"].number(), 12);
  EXPECT_FALSE(current["range"]["vertical"].boolean());
  // The bar counts in thousandths of an ampere: -5000 to 5000 is -5 A to 5 A, and the start at
  // 1100 is the 1,1 A that the state shows in the current's field.
  EXPECT_EQ(current["range"]["min"].number(), -5000);
  EXPECT_EQ(current["range"]["max"].number(), 5000);
  EXPECT_EQ(current["range"]["small"].number(), 1);
  EXPECT_EQ(current["range"]["page"].number(), 5);
  EXPECT_EQ(current["range"]["start"].number(), 1100);
  // Each caption's colour in the designed and in the high-contrast view.
  const test::Json& axes = controls[std::string(app::NameOf(app::Id::AxesBox))];
  EXPECT_EQ(axes["caption"].string(), "Koordinatensystem");
  EXPECT_EQ(axes["text"].string(), "#ffffff");
  EXPECT_EQ(axes["textHigh"].string(), "#000000");
  EXPECT_EQ(axes["face"].string(), "#a7a7a7");
  // The controls the page names by their part in it, the window first.
  const test::Json& roles = design["roles"];
  EXPECT_EQ(roles["root"].string(), "Form1");
  EXPECT_EQ(roles["picture"].string(), "PaintBox1");
  EXPECT_EQ(roles["logButton"].string(), "Button9");
  EXPECT_EQ(roles["credit"].string(), "Label8");
  EXPECT_EQ(roles["firstFocus"].string(), "ScrollBar1");
}

TEST(Bridge, StateFollowsTheModelAndTheLinkFollowsTheSettings) {
  Bridge bridge(",");
  bridge.Start();
  // Each call parses a fresh copy, so a value kept in a variable does not follow the model and has
  // to be fetched again after an action.
  const auto state = [&bridge] { return test::ParseJson(bridge.StateJson()); };
  test::Json now = state();
  // The link names only what differs from the designed start, so it is empty here.
  EXPECT_EQ(now["link"].string(), "");
  EXPECT_EQ(now["frames"].number(), 1);
  EXPECT_EQ(now["runs"].number(), 2);
  for (const char* flag : {"log_open", "asking", "unsaved", "high_contrast", "closed"})
    EXPECT_FALSE(now[flag].boolean()) << flag;
  bridge.model().SetHighContrast(true);
  EXPECT_TRUE(state()["high_contrast"].boolean());
  bridge.model().MoveScrollBar("ScrollBar4", 300);
  bridge.model().Click("Button7");
  now = state();
  // Texts and values come as arrays without names; a control's place in them is its index. The
  // page has to count in the same order.
  const auto at = [](app::Id id) { return static_cast<std::size_t>(app::IndexOf(id)); };
  // Moving the voltage slider changes the text of its edit field as well, while the untouched
  // current keeps its designed value, written with the decimal sign the bridge was made with.
  EXPECT_EQ(now["text"][at(app::Id::VoltageEdit)].string(), "300");
  EXPECT_EQ(now["text"][at(app::Id::CurrentEdit)].string(), "1,1");
  EXPECT_EQ(now["value"][at(app::Id::VoltageSlider)].number(), 300);
  EXPECT_EQ(now["page"].string(), "coils");
  EXPECT_EQ(now["link"].string(), "voltage=300&page=coils");
  // This button ends the program: the model then reports itself closed until Restart, which also
  // brings the slider back from 300 to the designed 250.
  bridge.model().Click("Button2");
  EXPECT_TRUE(state()["closed"].boolean());
  bridge.Restart();
  EXPECT_FALSE(state()["closed"].boolean());
  EXPECT_EQ(bridge.model().Position("ScrollBar4"), 250);
}

// A test's link stays a test after "ENDE" and "Neu starten": what it hides,
// the new start hides too, and the address still says so.
TEST(Bridge, ATestsLinkOutlastsANewStart) {
  Bridge bridge(",");
  bridge.Start();
  // An empty array means that no part of the link was refused. The leading question mark is
  // optional, as the links without one in the other tests show.
  EXPECT_EQ(bridge.ApplyLink("?hide=measure,coils&voltage=300"), "[]");
  bridge.model().Click("Button2");
  bridge.Restart();
  EXPECT_EQ(bridge.model().Position("ScrollBar4"), 250) << "a new start is the designed one";
  EXPECT_TRUE(bridge.model().hidden().measure);
  EXPECT_TRUE(bridge.model().hidden().coils);
  // Hiding a part takes away the button that leads to it too, so the page offers no way there.
  EXPECT_FALSE(bridge.model().Visible(app::Id::CoilsButton));
  EXPECT_NE(test::ParseJson(bridge.StateJson())["link"].string().find("hide=measure,coils"),
            std::string::npos);
}

TEST(Bridge, ALinkAppliesAndItsNoticesComeAsAnArray) {
  Bridge bridge(".");
  bridge.Start();
  // A switch needs no value: its bare name ticks the box.
  EXPECT_EQ(bridge.ApplyLink("?voltage=200&axes"), "[]");
  EXPECT_EQ(bridge.model().Position("ScrollBar4"), 200);
  EXPECT_TRUE(bridge.model().Ticked("CheckBox1"));
  // Both parts are wrong, a width out of range and an unknown name, and each gives a notice of its
  // own in the link's order. The second holds a quotation mark, which would break the array if it
  // were not escaped.
  const test::Json notices = test::ParseJson(bridge.ApplyLink("beam-width=9&x=\""));
  // An ASSERT, since the next check reads the second notice and must not run without it.
  ASSERT_EQ(notices.array().size(), 2u);
  EXPECT_TRUE(notices[1].string().starts_with("\u201ex=\"\u201c wird ignoriert"))
      << notices[1].string();
}

// The address the page writes keeps the language and view its link chose,
// after the settings, and follows the settings as they change.
TEST(Bridge, TheAddressKeepsTheLinksLanguageAndView) {
  Bridge bridge(".");
  bridge.Start();
  const auto link = [&bridge] { return test::ParseJson(bridge.StateJson())["link"].string(); };
  EXPECT_EQ(bridge.ApplyLink("contrast=high&voltage=200&lang=en"), "[]");
  // The order of writing is fixed and not taken from the link: settings come first, then language,
  // then contrast, although the link began with contrast.
  EXPECT_EQ(link(), "voltage=200&lang=en&contrast=high");
  bridge.model().MoveScrollBar("ScrollBar4", 250);
  // 250 V is the designed voltage, so the setting drops out of the address while the link's
  // language and view stay.
  EXPECT_EQ(link(), "lang=en&contrast=high");
}

// Two rows are taken, one with a usable diameter and one with text that is no number, so that one
// log shows both an evaluated row and a refused one. The expected figures hold for the designed
// start of 250 V and 1,1 A.
TEST(Bridge, TheLogComesWithItsCellsEvaluationAndPlot) {
  Bridge bridge(",");
  bridge.Start();
  const test::Json texts = test::ParseJson(bridge.LogTextsJson());
  EXPECT_EQ(texts["columns"].strings(), app::ColumnTitles());
  EXPECT_EQ(texts["discardQuestion"].string(), "Messprotokoll verwerfen?");
  EXPECT_EQ(texts["diameterColumn"].number(), app::kDiameterColumn);
  // The window's colours, for the page's style and plot.
  EXPECT_EQ(texts["colours"]["marked"].string(), "#a03c00");
  EXPECT_EQ(texts["colours"]["failure"].string(), "#b00000");
  bridge.model().Click("Button9");
  bridge.model().TakeMeasurement();
  // The first argument is the row, counted from 0, and the text is passed as typed, with the
  // page's decimal sign.
  bridge.model().SetDiameter(0, "14,1");
  bridge.model().TakeMeasurement();
  bridge.model().SetDiameter(1, "x");
  const test::Json log = test::ParseJson(bridge.LogJson());
  const test::Json& first = log["rows"][0];
  // By hand: r = 14,1 / 2 = 7,05 cm, so e/m = 2·250 / (0,0705·0,0007616)² = 1,734·10¹¹. The
  // relative terms 1/250 = 0,0040, 2·0,01/1,1 = 0,0182 and 2·0,1/14,1 = 0,0142 give 0,0234 in
  // squares, hence 2,3 % and 0,041. The current's term is the largest, which the last cell names.
  EXPECT_EQ(first["cells"].strings(),
            (std::vector<std::string>{
                "250", "1,1", "0,7616", "0", "14,1", "", "7,05", "1,734", "0,041", "2,3", "",
                "erwartete Abweichung von e/m: -0,02 %; größter Beitrag: Spulenstrom"}));
  EXPECT_EQ(first["name"].string(), "Zeile 1");
  EXPECT_TRUE(first["circle"].boolean());
  EXPECT_EQ(first["message"].string(), "");
  // The refused entry is reported in its own row; the first row's message stays empty and its
  // figures stand.
  EXPECT_TRUE(log["rows"][1]["message"].string().starts_with("\u201ex\u201c ist keine Zahl"))
      << log["rows"][1]["message"].string();
  EXPECT_TRUE(
      log["lines"][0].string().starts_with("Aus Zeile 1: e/m = (1,734 ± 0,041) · 10¹¹ C/kg — "
                                           "verträglich mit dem Literaturwert; "))
      << log["lines"][0].string();
  // x = r^2 B^2 in 1e-9 T^2 m^2: (0.0705 m * 0.7616 mT)^2 = 2.883e-9.
  EXPECT_NEAR(log["plot"]["points"][0][0].number(), 2.88293, 1e-5);
  // The plot's y is 2U, here 2·250 V = 500 V, so the slope of a line through the origin is e/m.
  EXPECT_EQ(log["plot"]["points"][0][1].number(), 500);
  EXPECT_TRUE(log["plot"]["title"].string().starts_with("2·Uₐ in V über r²·B²"));
  EXPECT_TRUE(log["canMeasure"].boolean());
  EXPECT_EQ(log["full"].string(), "");
  const test::Json state = test::ParseJson(bridge.StateJson());
  EXPECT_TRUE(state["log_open"].boolean());
  EXPECT_FALSE(state["asking"].boolean());
  EXPECT_TRUE(state["unsaved"].boolean());
  EXPECT_EQ(state["spoken"]["ScrollBar3"].string(), "Spulenstrom 1,1 A");
  EXPECT_EQ(state["spoken"]["PaintBox1"].string(),
            "Elektronenstrahl: eine Kreisbahn mit 7 cm Radius");
  // The file starts with the UTF-8 byte order mark, by which spreadsheet programs recognise the
  // encoding. The escape \xBF ends before the M only because M is no hex digit; a text beginning
  // with A to F would need a split literal.
  EXPECT_TRUE(bridge.LogCsv().starts_with("\xEF\xBB\xBFMessunsicherheit;gum;"));
  // The semicolon parts the cells because the comma is the decimal sign here. Lines end in CR LF
  // in the CSV, while the tab-separated text is checked for a plain line feed.
  EXPECT_NE(bridge.LogCsv().find("\r\nU_a (V);"), std::string::npos);
  EXPECT_NE(bridge.LogTabSeparated().find("\nU_a (V)\tI (A)"), std::string::npos);
}

// While the log is open the page asks for it after every action, also for
// every frame of the moving electron: the bridge makes it anew only where
// something it shows has changed, and says so with an empty answer.
TEST(Bridge, TheLogIsMadeAnewOnlyWhereItHasChanged) {
  Bridge bridge(",");
  bridge.Start();
  bridge.model().Click("Button9");
  struct Step {
    const char* what;
    std::function<void(Bridge&)> act;
    bool changed;
  };
  // The steps run in this order on one bridge and build on each other: the diameters need the row
  // taken before them, and that row must still be there to be deleted.
  const Step steps[] = {
      {"first asked", [](Bridge&) {}, true},
      {"asked again", [](Bridge&) {}, false},
      {"a view turned", [](Bridge& b) { b.model().MoveScrollBar("ScrollBar2", -20); }, false},
      {"the electron shown", [](Bridge& b) { b.model().electron().ShowAt(3); }, false},
      {"a row taken", [](Bridge& b) { b.model().TakeMeasurement(); }, true},
      {"a diameter typed", [](Bridge& b) { b.model().SetDiameter(0, "14,1"); }, true},
      {"the same diameter again", [](Bridge& b) { b.model().SetDiameter(0, "14,1"); }, false},
      {"a diameter refused", [](Bridge& b) { b.model().SetDiameter(0, "x"); }, true},
      {"no current: nothing to measure",
       [](Bridge& b) { b.model().MoveScrollBar("ScrollBar3", 0); }, true},
      {"the row deleted", [](Bridge& b) { b.model().DeleteMeasurement(0); }, true},
      {"started anew", [](Bridge& b) { b.Restart(); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act(bridge);
    // Asked exactly once per step, because the answer given becomes what the next call is compared
    // with; a second call here would come back empty.
    const std::string json = bridge.LogJsonIfChanged();
    if (step.changed) {
      // A change sends the whole log and not just the part that differs, so the page can replace
      // what it shows.
      EXPECT_EQ(json, bridge.LogJson());
    } else {
      EXPECT_EQ(json, "");
    }
  }
}

TEST(Bridge, AnEnglishPageGetsItsTextsFromTheCatalogueItIsGiven) {
  Bridge bridge(".", true);
  bridge.AddText("Form1", "ENDE", "END");
  bridge.AddText("Log", "Messwert übernehmen", "Take reading");
  // Notices are put together from nested texts: for current=9 the range fills %1 of the "allowed"
  // text, and that sentence fills %2 of this one. All three need their translation for the notice
  // below to be English throughout.
  bridge.AddText("Link", "„%1“ wird ignoriert: %2", "“%1” is ignored: %2");
  bridge.AddText("Link", "erlaubt sind %1.", "allowed: %1.");
  bridge.AddText("Range", "%1 bis %2 Ampere in Schritten von %3",
                 "%1 to %2 amperes in steps of %3");
  bridge.Start();
  const test::Json design = test::ParseJson(bridge.DesignJson());
  std::map<std::string, test::Json, std::less<>> controls;
  for (const test::Json& c : design["controls"].array())
    controls[c["name"].string()] = c;
  EXPECT_EQ(controls[std::string(app::NameOf(app::Id::EndButton))]["caption"].string(), "END");
  // The pictures have text in them, so an English page is given files of its own names.
  EXPECT_EQ(controls[std::string(app::NameOf(app::Id::InfoPage))]["picture"].string(),
            "info_en.jpg");
  EXPECT_EQ(controls[std::string(app::NameOf(app::Id::CoilsPage))]["picture"].string(),
            "coils_en.jpg");
  EXPECT_EQ(test::ParseJson(bridge.LogTextsJson())["take"].string(), "Take reading");
  EXPECT_EQ(test::ParseJson(bridge.PageTextsJson())["lang"].string(), "en");
  // Ranges in English with decimal points; a text the catalogue lacks stays German.
  EXPECT_EQ(bridge.ApplyLink("current=9&lang=en"),
            "[\"\u201ccurrent=9\u201d is ignored: allowed: -5 to 5 amperes in steps of "
            "0.001.\"]");
  // The "Info" button keeps its caption, which the catalogue does not translate.
  const test::Json again = test::ParseJson(bridge.DesignJson());
  // Name and caption must match on the same control; the flag stays set once one has been found.
  bool info = false;
  for (const test::Json& c : again["controls"].array())
    info = info || (c["name"].string() == app::NameOf(app::Id::InfoButton) &&
                    c["caption"].string() == "Info");
  EXPECT_TRUE(info);
}

// The set-up beside the log: its choices with the page's decimal sign, and
// the state the page mirrors into them, with the address a link would give.
TEST(Bridge, TheSetUpComesWithItsChoicesAndItsState) {
  Bridge bridge(",");
  const test::Json setup = test::ParseJson(bridge.SetupJson());
  // Each preset by its id in the page's number format, then a tube of
  // one's own without one.
  std::map<std::string, std::string> tubes;
  // Each tube is a pair of id and shown text. Keyed by id, two presets with the same id would make
  // the count below fall short.
  for (const test::Json& tube : setup["tubes"].array())
    tubes[tube[0].string()] = tube[1].string();
  ASSERT_EQ(tubes.size(), TubePresets().size() + 1);
  EXPECT_EQ(tubes["designed"], "wie entworfen: R = 200 mm, 154 Windungen, Kolben 20 cm");
  EXPECT_EQ(tubes["r147-n124"], "R = 147,5 mm, 124 Windungen, Kolben 16 cm");
  EXPECT_EQ(tubes[""], "eigene Röhre …");
  // The entry for one's own tube comes last, at the index TubePresets().size(), by which it is
  // chosen further down.
  EXPECT_EQ(setup["tubes"].array().back()[0].string(), "");
  // Every row of the set-up, in the order the faces show them, each with
  // what its control needs.
  std::vector<std::string> names;
  for (const app::Setting* s : app::SetupRows())
    names.push_back(std::string(s->name));
  std::map<std::string, test::Json, std::less<>> rows;
  std::vector<std::string> sent;
  // The map sorts by name and so loses the order sent, which is why the names are also collected
  // in a list.
  for (const test::Json& row : setup["rows"].array()) {
    sent.push_back(row["name"].string());
    rows[row["name"].string()] = row;
  }
  EXPECT_EQ(sent, names);
  EXPECT_EQ(rows["earth-field"]["kind"].string(), "switch");
  EXPECT_EQ(rows["earth-field"]["caption"].string(), "Erdfeld hinzunehmen (49 µT, 66°)");
  EXPECT_EQ(rows["field"]["kind"].string(), "choice");
  // A choice is a pair as well: first the word that links and state use, then the text shown.
  EXPECT_EQ(rows["field"]["choices"][1][0].string(), "coils");
  EXPECT_EQ(rows["field"]["choices"][1][1].string(), "wirkliches Feld der Spulen");
  EXPECT_EQ(rows["heading"]["kind"].string(), "number");
  EXPECT_EQ(rows["heading"]["max"].number(), 359);
  EXPECT_EQ(rows["heading"]["unit"].string(), "°");

  bridge.Start();
  const auto setup_state = [&bridge] { return test::ParseJson(bridge.StateJson())["setup"]; };
  test::Json now = setup_state();
  // The tube is given by its index in the list of tubes, not by its id; 0 is the designed one.
  EXPECT_EQ(now["tube"].number(), 0);
  EXPECT_EQ(now["word"].string(), "designed");
  EXPECT_FALSE(now["own"].boolean());
  EXPECT_EQ(now["values"]["field"].string(), "homogeneous");
  EXPECT_FALSE(now["values"]["marks"].boolean());
  EXPECT_FALSE(now["enabled"]["marks"].boolean()) << "the designed tube has no marks";
  // The heading matters only with the earth's field, so its control stays disabled until that
  // switch is on.
  EXPECT_FALSE(now["enabled"]["heading"].boolean());
  EXPECT_EQ(now["notes"]["integrator"].string(), "");

  bridge.model().experiment().SetTube("r147-n124");
  test::ChangeSetting(bridge.model(), "marks", "1");
  test::ChangeSetting(bridge.model(), "earth-field", "1");
  test::ChangeSetting(bridge.model(), "heading", "400");  // clamped
  now = setup_state();
  EXPECT_EQ(now["tube"].number(), 2);
  EXPECT_TRUE(now["enabled"]["marks"].boolean());
  EXPECT_TRUE(now["values"]["marks"].boolean());
  EXPECT_TRUE(now["values"]["earth-field"].boolean());
  EXPECT_TRUE(now["enabled"]["heading"].boolean());
  // The value is limited to the row's maximum of 359, and the address carries the limited value,
  // not the 400 asked for.
  EXPECT_EQ(now["values"]["heading"].number(), 359);
  EXPECT_EQ(test::ParseJson(bridge.StateJson())["link"].string(),
            "tube=r147-n124&marks&earth-field&heading=359");
  // Refused numbers of one's own tube: the tube stays, the state says why.
  bridge.model().experiment().ChooseTube(
      static_cast<int>(TubePresets().size()));  // the last: one's own
  bridge.model().experiment().SetOwnTube(std::vector<std::string>{"147,5", "124", "160", "x"});
  now = setup_state();
  // The three good numbers are taken over, and in place of the refused "x" the fourth keeps 50.
  // The word is written with a decimal point, as links need it, while the fields show the page's
  // comma.
  EXPECT_EQ(now["word"].string(), "r147.5-n124-b160-g50");
  EXPECT_TRUE(now["own"].boolean());
  EXPECT_EQ(now["ownFields"].strings(), (std::vector<std::string>{"147,5", "124", "160", "50"}));
  EXPECT_EQ(now["ownMessage"].string(), "Kanone bis Mitte (mm): „x“ ist keine Zahl.");
}

TEST(Bridge, FrameComesAsRgbaBytes) {
  Bridge bridge(".");
  bridge.Start();
  const std::uint8_t* rgba = bridge.FrameRgba();
  // Pixel in row 300 and column 300 of a picture 600 wide, at four bytes each: (300·600 + 300)·4 =
  // 721200.
  const std::size_t centre = (300u * 600u + 300u) * 4u;
  EXPECT_EQ(rgba[centre], RedOf(kArrowFill));
  EXPECT_EQ(rgba[centre + 1], GreenOf(kArrowFill));
  EXPECT_EQ(rgba[centre + 2], BlueOf(kArrowFill));
  // The fourth byte is the opacity; at 0 the canvas would show nothing of the pixel.
  EXPECT_EQ(rgba[centre + 3], 255);
}

}  // namespace
}  // namespace fsr::web
