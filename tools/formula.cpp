// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/formula.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <algorithm>

namespace fsr::pages {

namespace {

// Lays a formula out as a tree of boxes, each reporting its width and its extents above and below
// a baseline, then drawing itself from a left edge on that baseline. Text boxes measure their font
// once, when built; the others ask their children at every call, so sizes flow up from the text
// and positions flow down through Draw. Both must use the same offsets, or neighbours overlap. The
// functions at the end build the boxes; a part passed to them must not be null, as it is
// dereferenced unchecked. The caller's pen gives the colour.
class TextPart : public Formula {
 public:
  TextPart(QString text, QFont font) : text_(std::move(text)), font_(std::move(font)) {
    // Measures the member, since the parameter has already been moved from.
    const QFontMetricsF m(font_);
    width_ = m.horizontalAdvance(text_);
    ascent_ = m.ascent() * 0.8;  // cap height and a little: tighter than the font box
    descent_ = m.descent() * 0.6;
  }
  double Width() const override { return width_; }
  double Ascent() const override { return ascent_; }
  double Descent() const override { return descent_; }
  void Draw(QPainter& p, double x, double baseline) const override {
    p.setFont(font_);
    p.drawText(QPointF(x, baseline), text_);
  }

 private:
  QString text_;
  QFont font_;
  double width_, ascent_, descent_;
};

class RowPart : public Formula {
 public:
  RowPart(std::vector<Part> parts, double gap) : parts_(std::move(parts)), gap_(gap) {}
  double Width() const override {
    double w = 0;
    for (const Part& part : parts_)
      w += part->Width();
    // Gaps lie only between parts: three parts 10 wide with gap 2 give 34. The empty case is split
    // off because size() - 1 is unsigned and would wrap.
    return w + gap_ * static_cast<double>(parts_.empty() ? 0 : parts_.size() - 1);
  }
  double Ascent() const override {
    double a = 0;
    for (const Part& part : parts_)
      a = std::max(a, part->Ascent());
    return a;
  }
  double Descent() const override {
    double d = 0;
    for (const Part& part : parts_)
      d = std::max(d, part->Descent());
    return d;
  }
  void Draw(QPainter& p, double x, double baseline) const override {
    for (const Part& part : parts_) {
      part->Draw(p, x, baseline);
      x += part->Width() + gap_;
    }
  }

 private:
  std::vector<Part> parts_;
  double gap_;
};

class FractionPart : public Formula {
 public:
  FractionPart(Part num, Part den, const QFont& font) : num_(std::move(num)), den_(std::move(den)) {
    const QFontMetricsF m(font);
    axis_ = m.xHeight() * 0.55;  // the bar sits at the height of a minus sign
    pad_ = m.xHeight() * 0.35;
    // At least one pixel, so the bar stays visible: 19 px gives about 1.19. A font sized in points
    // reports pixelSize() -1 and also gets 1.
    rule_ = std::max(1.0, font.pixelSize() / 16.0);
  }
  double Width() const override { return std::max(num_->Width(), den_->Width()) + 2 * pad_; }
  // The numerator's whole box stands pad_ above the bar. With axis_ 5.5, pad_ 3.5 and a numerator
  // of 12 up and 3 down, this is 24.
  double Ascent() const override { return axis_ + pad_ + num_->Descent() + num_->Ascent(); }
  double Descent() const override { return -axis_ + pad_ + den_->Ascent() + den_->Descent(); }
  void Draw(QPainter& p, double x, double baseline) const override {
    const double w = Width(), bar = baseline - axis_;
    num_->Draw(p, x + (w - num_->Width()) / 2, bar - pad_ - num_->Descent());
    den_->Draw(p, x + (w - den_->Width()) / 2, bar + pad_ + den_->Ascent());
    // The bar stops pad_ / 2 short of each side, so the bars of adjacent fractions don't join.
    // fillRect ignores the pen, hence its colour is passed explicitly.
    p.fillRect(QRectF(x + pad_ / 2, bar - rule_ / 2, w - pad_, rule_), p.pen().color());
  }

 private:
  Part num_, den_;
  double axis_, pad_, rule_;
};

class RootPart : public Formula {
 public:
  RootPart(Part arg, const QFont& font) : arg_(std::move(arg)) {
    const QFontMetricsF m(font);
    gap_ = m.xHeight() * 0.25;
    sign_ = m.xHeight() * 0.9;
    rule_ = std::max(1.0, font.pixelSize() / 16.0);
  }
  double Width() const override { return sign_ + arg_->Width() + gap_; }
  // One gap_ separates argument and line, the other stays free above the line. An argument of 12
  // with gap_ 2 and rule_ 1 gives 17.
  double Ascent() const override { return arg_->Ascent() + 2 * gap_ + rule_; }
  double Descent() const override { return arg_->Descent() + gap_ / 2; }
  void Draw(QPainter& p, double x, double baseline) const override {
    // The middle of the stroke, which spreads rule_ / 2 to either side.
    const double top = baseline - arg_->Ascent() - gap_ - rule_ / 2;
    const double bottom = baseline + arg_->Descent() + gap_ / 2;
    QPainterPath sign;
    sign.moveTo(x, baseline - (Ascent() + Descent()) * 0.35);
    sign.lineTo(x + sign_ * 0.3, baseline - (Ascent() + Descent()) * 0.45);
    sign.lineTo(x + sign_ * 0.6, bottom);
    sign.lineTo(x + sign_, top);
    sign.lineTo(x + Width(), top);
    QPen pen(p.pen().color(), rule_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(sign);
    // Gives the argument back the caller's pen and brush before it draws.
    p.restore();
    arg_->Draw(p, x + sign_ + gap_ / 2, baseline);
  }

 private:
  Part arg_;
  double gap_, sign_, rule_;
};

class ScriptPart : public Formula {
 public:
  ScriptPart(Part base, Part script, double shift)
      : base_(std::move(base)), script_(std::move(script)), shift_(shift) {}
  double Width() const override { return base_->Width() + 1 + script_->Width(); }
  // Painter y grows downward, so a negative shift_ raises the script: at -8, a script ascent of 8
  // reaches 16 above the baseline.
  double Ascent() const override { return std::max(base_->Ascent(), script_->Ascent() - shift_); }
  double Descent() const override {
    return std::max(base_->Descent(), script_->Descent() + shift_);
  }
  void Draw(QPainter& p, double x, double baseline) const override {
    base_->Draw(p, x, baseline);
    script_->Draw(p, x + base_->Width() + 1, baseline + shift_);
  }

 private:
  Part base_, script_;
  double shift_;  // positive: lowered
};

}  // namespace

Part Text(const QString& text, const QFont& font) {
  return std::make_shared<TextPart>(text, font);
}
Part Row(std::vector<Part> parts, double gap) {
  return std::make_shared<RowPart>(std::move(parts), gap);
}
Part Fraction(Part numerator, Part denominator, const QFont& font) {
  return std::make_shared<FractionPart>(std::move(numerator), std::move(denominator), font);
}
Part Root(Part argument, const QFont& font) {
  return std::make_shared<RootPart>(std::move(argument), font);
}
Part Sub(Part base, Part index, double drop) {
  return std::make_shared<ScriptPart>(std::move(base), std::move(index), drop);
}
Part Sup(Part base, Part exponent, double rise) {
  // The caller's positive rise becomes a negative shift. The exponent isn't scaled; its size comes
  // from the font it was built with.
  return std::make_shared<ScriptPart>(std::move(base), std::move(exponent), -rise);
}

}  // namespace fsr::pages
