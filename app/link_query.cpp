// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/link_query.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "app/form1_model.h"
#include "app/hidden_parts.h"
#include "app/number_format.h"
#include "app/setup_choices.h"
#include "scene/electron.h"

namespace fsr::app {

namespace {

// %XX escapes and '+' for a blank, as forms and browsers write them; nothing
// when an escape is broken.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '+') {
      out += ' ';
    } else if (text[i] != '%') {
      out += text[i];
    } else {
      if (i + 2 >= text.size() || !std::isxdigit(static_cast<unsigned char>(text[i + 1])) ||
          !std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
        return std::nullopt;
      }
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    }
  }
  return out;
}

// The setting a link's parameter ("voltage") names, or none.
const Setting* ForParameter(std::string_view key) {
  const Setting* setting = FindSetting(key);
  return setting && setting->link ? setting : nullptr;
}

// Why a parameter's value cannot be used for its setting, or nothing where
// it is taken into `given`.
std::optional<std::string> Take(const Setting& setting, const std::string& value,
                                const Catalogue& texts, GivenSettings& given) {
  const auto T = [&texts](const char* source) { return texts.Translate("Link", source); };
  if (setting.kind == SettingKind::kSwitch) {
    if (!value.empty())
      return Fill(T(FSR_TR_NOOP("Link", "„%1“ steht ohne Wert.")), {Quotable(setting.name)});
    given.Set(setting, true);
  } else if (Ranged(setting)) {
    NumberFault fault = NumberFault::kNone;
    const std::optional<int> steps = ReadNumber(setting, value, &fault);
    if (!steps)
      return Fill(T(FSR_TR_NOOP("Link", "erlaubt sind %1.")), {RangeText(setting, texts)});
    given.Set(setting, *steps);
  } else if (setting.kind == SettingKind::kTube) {
    const std::string fault = TubeWordFault(value, texts, DecimalSign(texts));
    if (!fault.empty()) return fault;
    given.Set(setting, value);
  } else if (setting.kind == SettingKind::kArrows) {
    if (!ArrowsFromWord(value)) return T(setting.allowed);
    given.Set(setting, value);
  } else if (setting.kind == SettingKind::kHide) {
    if (!HiddenFromWord(value)) return T(setting.allowed);
    given.Set(setting, value);
  } else if (setting.kind == SettingKind::kWords) {
    if (value != setting.words[0] && value != setting.words[1]) return T(setting.allowed);
    given.Set(setting, value);
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> FirstNotices(const std::vector<std::string>& notices, std::size_t most,
                                      const Catalogue& texts) {
  if (notices.size() <= most) return notices;
  std::vector<std::string> first(notices.begin(), notices.begin() + static_cast<long>(most));
  first.push_back(Fill(texts.Translate("Link", FSR_TR_NOOP("Link", "… und %1 weitere")),
                       {FormatInt(static_cast<int>(notices.size() - most))}));
  return first;
}

ParsedLink ParseLinkQuery(std::string_view query, const Catalogue& texts) {
  const auto T = [&texts](const char* source) { return texts.Translate("Link", source); };
  ParsedLink link;
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  if (query.size() > kLongestLinkQuery) {
    link.notices.push_back(
        Fill(T(FSR_TR_NOOP("Link",
                           "Der Link ist mit %1 Zeichen zu lang (höchstens %2); seine "
                           "Einstellungen werden ignoriert.")),
             {std::to_string(query.size()), std::to_string(kLongestLinkQuery)}));
    return link;
  }
  std::set<std::string> seen;
  std::map<std::string, std::string> given;  // each parameter used, as the link wrote it
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view item = query.substr(0, end);
    query.remove_prefix(std::min(end + 1, query.size()));
    if (item.empty()) continue;
    const std::size_t equals = item.find('=');
    const bool has_value = equals != std::string_view::npos;
    const std::optional<std::string> key = PercentDecoded(item.substr(0, equals));
    const std::optional<std::string> value =
        has_value ? PercentDecoded(item.substr(equals + 1)) : std::string();
    // The parameter as the user wrote it, decoded where it can be.
    const std::string shown =
        key && value ? *key + (has_value ? "=" + *value : std::string()) : std::string(item);
    const auto ignore = [&](const std::string& why) {
      link.notices.push_back(
          Fill(T(FSR_TR_NOOP("Link", "„%1“ wird ignoriert: %2")), {Quotable(shown), why}));
    };
    if (!key || !value) {
      ignore(T(FSR_TR_NOOP("Link", "ein %-Zeichen steht nicht vor zwei Hexadezimalziffern.")));
      continue;
    }
    if (seen.count(*key)) {
      ignore(Fill(T(FSR_TR_NOOP("Link", "„%1“ steht schon vorher im Link.")), {Quotable(*key)}));
      continue;
    }
    const Setting* setting = ForParameter(*key);
    if (!setting) {
      ignore(T(FSR_TR_NOOP("Link", "diesen Parameter kennt die Seite nicht.")));
      continue;
    }
    // A parameter that was used counts; one that was ignored may come again.
    if (const std::optional<std::string> why = Take(*setting, *value, texts, link.settings)) {
      ignore(*why);
      continue;
    }
    seen.insert(*key);
    given[*key] = shown;
  }
  // A value beyond the tube's rating is left out, as the command refuses it.
  while (const auto beyond = BeyondTheRating(link.settings, texts, DecimalSign(texts))) {
    link.notices.push_back(Fill(T(FSR_TR_NOOP("Link", "„%1“ wird ignoriert: %2")),
                                {Quotable(given[std::string(beyond->name)]), beyond->why + "."}));
    link.settings.Reset(beyond->name);
  }
  link.language = link.settings.Word("lang").value_or("");
  link.contrast = link.settings.Word("contrast").value_or("");
  return link;
}

std::string LinkQuery(const Form1Model& model, const GivenSettings& page) {
  // Only what differs from the start-up state, then the page's own.
  // The page asks for the address after every event: the set-up read once.
  const Setup setup = model.experiment().setup();
  std::string query;
  for (const Setting& setting : Settings()) {
    if (!setting.link) continue;
    const std::optional<SettingValue> now =
        KeptByModel(setting) ? ValueOf(model, setup, setting) : page.Of(setting.name);
    if (!now || now == StartValue(setting) || *now == SettingValue(false)) continue;
    const std::string value = LinkText(setting, *now);
    query.append(query.empty() ? "" : "&").append(setting.name);
    if (!value.empty() || setting.kind != SettingKind::kSwitch) query.append("=").append(value);
  }
  return query;
}

}  // namespace fsr::app
