// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the OPTIONS sections of the snapshot command's manual pages from
// the settings table, in English and German. Run it from the project root
// after changing a setting:
//   build/release/tools/make_manuals docs
// With --check it changes nothing and fails where a page is not as the
// table makes it (a test runs it so).
#include <QCoreApplication>
#include <QTranslator>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/manual.h"
#include "ui/texts.h"

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::strcmp(argv[2], "--check") == 0;
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: %s DOCS [--check]\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  const std::unique_ptr<QTranslator> english(fsr::ui::LoadEnglishTexts(nullptr));
  if (!english) {
    std::fprintf(stderr, "make_manuals: the English texts could not be loaded\n");
    return 1;
  }
  const fsr::ui::QtCatalogue english_texts(*english);
  const struct {
    const char* file;
    const char* synopsis;  // the sections' headings in the page's language
    const char* options;
    const fsr::app::Catalogue& texts;
  } pages[] = {
      {"fadenstrahlrohr-snapshot.1", ".SH SYNOPSIS", ".SH OPTIONS", english_texts},
      {"fadenstrahlrohr-snapshot.de.1", ".SH \\(:UBERSICHT", ".SH OPTIONEN", fsr::app::German()}};
  int status = 0;
  for (const auto& page : pages) {
    const std::string path = std::string(argv[1]) + "/" + page.file;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto made =
        fsr::app::WithSection(text.str(), page.synopsis, fsr::app::ManualSynopsis(page.texts));
    if (made)
      made = fsr::app::WithSection(*made, page.options, fsr::app::ManualOptions(page.texts));
    if (!in || !made) {
      std::fprintf(stderr, "make_manuals: %s lacks its sections %s and %s\n", path.c_str(),
                   page.synopsis, page.options);
      return 1;
    }
    if (*made == text.str()) continue;
    if (check) {
      std::fprintf(stderr, "make_manuals: %s is not as the settings table makes it\n",
                   path.c_str());
      status = 1;
      continue;
    }
    std::ofstream(path) << *made;
  }
  return status;
}
