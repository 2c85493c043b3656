// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/bridge.h"

#include <cstdio>

#include "app/accessible_texts.h"
#include "app/form_design.h"
#include "app/info_pages.h"
#include "web/json.h"

// The window's design as the page builds it.

namespace fsr::web {

namespace {

// Builds one JSON object from which the page can create the window: the client area's size, the
// array of controls and the roles under which the page knows some of them. DesignJson appends all
// of it to a single string, while two small helpers turn a control's kind into a word and a colour
// into a JSON value. Captions and the texts for pictures and screen readers depend on texts_, so
// the result belongs to one language. Values that change while the program runs come from
// StateJson.
const char* KindName(app::Kind kind) {
  switch (kind) {
    case app::Kind::Form:
      return "form";
    case app::Kind::Panel:
      return "panel";
    case app::Kind::PaintBox:
      return "paintbox";
    case app::Kind::ScrollBar:
      return "scrollbar";
    case app::Kind::Button:
      return "button";
    case app::Kind::Label:
      return "label";
    case app::Kind::Edit:
      return "edit";
    case app::Kind::CheckBox:
      return "checkbox";
    case app::Kind::RadioButton:
      return "radio";
    case app::Kind::Image:
      return "image";
  }
  // The switch has no default, so a compiler that warns about unhandled enumerators can point out
  // a kind added later.
  return "";
}

// "#rrggbb", or null for the platform's colour.
std::string Colour(const std::optional<Rgb>& colour) {
  if (!colour) return "null";
  // The longest result needs 10 bytes: two quotes, the hash, six digits and the terminating zero.
  // Red 255, green 128, blue 0 gives "#ff8000" with its quotes.
  char text[16];
  std::snprintf(text, sizeof text, "\"#%02x%02x%02x\"", RedOf(*colour), GreenOf(*colour),
                BlueOf(*colour));
  return text;
}

}  // namespace

std::string Bridge::DesignJson() const {
  const app::Size client = app::ClientAreaNeeded();
  std::string out;
  out.reserve(32768);
  // Writes the comma, the quoted key and the colon, then returns out so that the value can be
  // chained on. Because the comma comes first, it cannot write an object's first member; those are
  // spelled out by hand, as with "client", "name", "size" and "vertical".
  const auto member = [&out](const char* key) -> std::string& {
    return out.append(",\"").append(key).append("\":");
  };
  out.append("{\"client\":{\"width\":");
  AppendInt(out, client.width);
  AppendInt(member("height"), client.height);
  out.append("},\"controls\":[");
  bool first = true;
  // The order of this array matters: StateJson sends its values as plain arrays in design order,
  // without names.
  for (const app::ControlDesign& c : app::Form1Design()) {
    if (!first) out.push_back(',');
    first = false;
    out.append("{\"name\":");
    AppendJsonString(out, c.name);
    member("kind").append("\"").append(KindName(c.kind)).append("\"");
    member("parent");
    AppendJsonString(out, c.parent);
    AppendInt(member("left"), c.left);
    AppendInt(member("top"), c.top);
    AppendInt(member("width"), c.width);
    AppendInt(member("height"), c.height);
    member("caption");
    AppendJsonString(out, texts_.Translate("Form1", c.caption));
    member("text").append(Colour(c.text));
    member("textHigh").append(Colour(app::TextColour(c, true)));
    member("face").append(Colour(c.face));
    AppendInt(member("font").append("{\"size\":"), c.font.pixel_size);
    member("bold").append(Flag(c.font.bold));
    member("spacing").append(Number(c.font.letter_spacing)).append("}");
    member("range").append("{\"vertical\":").append(Flag(c.range.vertical));
    AppendInt(member("min"), c.range.min);
    AppendInt(member("max"), c.range.max);
    AppendInt(member("small"), c.range.small_step);
    AppendInt(member("page"), c.range.page_step);
    AppendInt(member("start"), c.range.start);
    out.push_back('}');
    member("checked").append(Flag(c.checked));
    member("visible").append(Flag(c.visible));
    AppendInt(member("tab"), c.tab);
    member("picture");
    AppendJsonString(out, app::PictureFile(c, texts_.language()));
    member("access");
    AppendJsonString(out, app::AccessibleName(c.id, texts_));
    member("alt");
    AppendJsonString(out, app::PictureText(c, texts_.language()));
    out.push_back('}');
  }
  // The controls the page itself names, by what they are to it.
  const std::pair<const char*, app::Id> roles[] = {{"root", app::Id::Window},
                                                   {"picture", app::Id::Picture},
                                                   {"logButton", app::Id::LogButton},
                                                   {"credit", app::Id::Credit},
                                                   {"firstFocus", app::Id::RotXSlider}};
  out.append("],\"roles\":{");
  for (const auto& [role, id] : roles) {
    // An opening brace at the end of the string means that no role has been written yet, so the
    // first one gets no comma.
    if (out.back() != '{') out.push_back(',');
    AppendJsonString(out, role);
    out.push_back(':');
    AppendJsonString(out, app::NameOf(id));
  }
  out.append("}}");
  return out;
}

}  // namespace fsr::web
