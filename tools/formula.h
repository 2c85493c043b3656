// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A small formula setter for the information pages: rows of symbols,
// fractions, square roots and subscripts, laid out as boxes around a common
// baseline and drawn with QPainter.
#include <QFont>
#include <QPainter>
#include <QString>
#include <memory>
#include <vector>

namespace fsr::pages {

class Formula {
 public:
  virtual ~Formula() = default;
  virtual double Width() const = 0;
  virtual double Ascent() const = 0;   // above the baseline
  virtual double Descent() const = 0;  // below the baseline
  virtual void Draw(QPainter& p, double x, double baseline) const = 0;
};
using Part = std::shared_ptr<Formula>;

// Text in one font (symbols in italic as mathematics sets them).
Part Text(const QString& text, const QFont& font);
// Parts side by side, separated by `gap` pixels.
Part Row(std::vector<Part> parts, double gap = 0);
// Numerator over denominator with a bar on the maths axis of `font`.
Part Fraction(Part numerator, Part denominator, const QFont& font);
// A radical sign over its argument.
Part Root(Part argument, const QFont& font);
// A base with a lowered, smaller index.
Part Sub(Part base, Part index, double drop);
// A base with a raised, smaller exponent.
Part Sup(Part base, Part exponent, double rise);

}  // namespace fsr::pages
