// SPDX-FileCopyrightText: 2026 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the pictures of the program: the two information pages in German
// and in English (text set like a page of a physics book, with formulas),
// the 16 x 14 credit picture and the application icon in its PNG sizes. Run
// it from the project root to remake assets/:
//   build/release/tools/make_pages assets
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextDocument>
#include <cmath>
#include <cstdio>

#include "app/info_pages.h"
#include "render/frame.h"
#include "sim/sim_state.h"
#include "tools/formula.h"

namespace fsr::pages {
namespace {

const QColor kAccent(24, 86, 120);  // headings and rules
const QColor kBoxFill(238, 243, 246);
constexpr int kMargin = 34;

QFont Serif(int px, bool italic = false, bool bold = false) {
  QFont f(QStringLiteral("Liberation Serif"));
  f.setPixelSize(px);
  f.setItalic(italic);
  f.setBold(bold);
  return f;
}

QFont Sans(int px, bool bold = false) {
  QFont f(QStringLiteral("Liberation Sans"));
  f.setPixelSize(px);
  f.setBold(bold);
  return f;
}

QColor Q(Rgb rgb) {
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

// The pages' paper and ink, which the window's note on them takes too.
const QColor kPaper = Q(app::kPagePaper);
const QColor kInk = Q(app::kPageInk);

using app::PageWords;

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Title, subtitle and a rule; returns the y below them.
double Heading(QPainter& p, int width, std::string_view title, std::string_view subtitle) {
  p.setPen(kAccent);
  p.setFont(Sans(25, true));
  p.drawText(QPointF(kMargin, kMargin + 22), Q(title));
  p.setPen(kInk);
  p.setFont(Serif(15, true));
  p.drawText(QPointF(kMargin, kMargin + 46), Q(subtitle));
  p.fillRect(QRectF(kMargin, kMargin + 58, width - 2 * kMargin, 1.5), kAccent);
  return kMargin + 74;
}

// Justified rich text in the page's column; returns the y below it.
double Paragraphs(QPainter& p, int width, double top, const QString& html) {
  QTextDocument doc;
  doc.setDefaultFont(Serif(15));
  doc.setDocumentMargin(0);
  doc.setDefaultStyleSheet(QStringLiteral(
      "p { margin-bottom: 7px; } h3 { font-family: 'Liberation Sans'; font-size: 13px;"
      " color: #185678; margin-top: 4px; margin-bottom: 3px; } li { margin-bottom: 2px; }"));
  doc.setHtml(QStringLiteral("<div style='color:%1' align='justify'>").arg(kInk.name()) + html +
              QStringLiteral("</div>"));
  doc.setTextWidth(width - 2 * kMargin);
  p.save();
  p.translate(kMargin, top);
  doc.drawContents(&p);
  p.restore();
  return top + doc.size().height();
}

// A shaded box with a formula centred in it and a caption on the left.
double FormulaBox(QPainter& p, int width, double top, const Part& formula, const QString& caption) {
  const double height = formula->Ascent() + formula->Descent() + 24;
  const QRectF box(kMargin, top, width - 2 * kMargin, height);
  p.fillRect(box, kBoxFill);
  p.fillRect(QRectF(box.left(), box.top(), 3, box.height()), kAccent);
  p.setPen(kAccent);
  p.setFont(Sans(12, true));
  p.drawText(QRectF(box.left() + 14, box.top(), 140, box.height()),
             Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, caption);
  p.setPen(kInk);
  const double x = box.left() + 150 + (box.width() - 150 - formula->Width()) / 2;
  formula->Draw(p, x, top + 12 + formula->Ascent());
  return top + height;
}

// A blank page of the given size and a painter on it.
struct Page {
  explicit Page(int height) : image(617, height, QImage::Format_RGB32) {
    image.fill(kPaper);
    painter.begin(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  }
  QImage image;
  QPainter painter;
};

Part Symbol(const QString& s, int px = 19) {
  return Text(s, Serif(px, true));
}
Part Upright(const QString& s, int px = 19) {
  return Text(s, Serif(px));
}
Part Index(const QString& s) {
  return Text(s, Serif(13));
}

QImage InformationPage(const PageWords& words) {
  Page sheet(617);
  const QImage& page = sheet.image;
  QPainter& p = sheet.painter;
  double y = Heading(p, page.width(), words.info_title, words.info_subtitle);
  y = Paragraphs(p, page.width(), y, Q(words.info_experiment));
  const Part em = Row({Fraction(Symbol("e"), Symbol("m"), Serif(19)), Upright(" = "),
                       Fraction(Row({Upright("2"), Sub(Symbol("U"), Index("a"), 5)}, 1),
                                Row({Sup(Symbol("B"), Index("2"), 8), Upright(" "),
                                     Sup(Symbol("r"), Index("2"), 8)}),
                                Serif(19))});
  y = FormulaBox(p, page.width(), y + 4, em, Q(words.em_caption));
  Paragraphs(p, page.width(), y + 12, Q(words.info_simulation));
  p.end();
  return page;
}

// Two coils seen obliquely from the side: radius R, spacing R, the current
// in both in the same sense, and the field along the common axis.
void DrawCoils(QPainter& p, QRectF area) {
  const double cy = area.top() + area.height() * 0.42, r = area.height() * 0.36, squash = 0.34;
  const double x1 = area.center().x() - r / 2, x2 = area.center().x() + r / 2;
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The common axis.
  QPen axis(kInk, 1, Qt::DashLine);
  p.setPen(axis);
  p.drawLine(QPointF(area.left() + 10, cy), QPointF(area.right() - 10, cy));
  for (double x : {x1, x2}) {
    QPen ring(QColor(180, 40, 30), 5);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(x, cy), r * squash, r);
    // Current arrows on the front of each winding, both pointing down.
    QPainterPath head;
    const QPointF tip(x + r * squash, cy + 6);
    head.moveTo(tip);
    head.lineTo(tip + QPointF(-6, -12));
    head.lineTo(tip + QPointF(6, -12));
    head.closeSubpath();
    p.fillPath(head, QColor(180, 40, 30));
    p.setPen(kInk);
    p.setFont(Serif(16, true));
    p.drawText(QPointF(x + r * squash + 10, cy + 22), QStringLiteral("I"));
  }
  // Radius R of the left coil and spacing R between them.
  p.setPen(QPen(kAccent, 1.5));
  p.drawLine(QPointF(x1, cy), QPointF(x1, cy - r + 3));
  p.setFont(Serif(16, true));
  p.setPen(kAccent);
  p.drawText(QPointF(x1 + 5, cy - r * 0.55), QStringLiteral("R"));
  const double ly = cy + r + 12;
  p.setPen(QPen(kAccent, 1.5));
  p.drawLine(QPointF(x1, ly), QPointF(x2, ly));
  for (double x : {x1, x2})
    p.drawLine(QPointF(x, ly - 5), QPointF(x, ly + 5));
  p.drawText(QPointF((x1 + x2) / 2 - 5, ly + 19), QStringLiteral("R"));
  // The field in the middle.
  QPen field(kInk, 2.5);
  p.setPen(field);
  const double fx0 = area.center().x() - 26, fx1 = area.center().x() + 16;
  p.drawLine(QPointF(fx0, cy), QPointF(fx1, cy));
  QPainterPath arrow;
  arrow.moveTo(fx1 + 10, cy);
  arrow.lineTo(fx1 - 4, cy - 6);
  arrow.lineTo(fx1 - 4, cy + 6);
  arrow.closeSubpath();
  p.fillPath(arrow, kInk);
  p.setFont(Serif(17, true, true));
  p.drawText(QPointF(area.center().x() - 6, cy - 12), QStringLiteral("B"));
  p.restore();
}

QImage CoilPage(const PageWords& words) {
  Page sheet(616);
  const QImage& page = sheet.image;
  QPainter& p = sheet.painter;
  double y = Heading(p, page.width(), words.coils_title, words.coils_subtitle);
  y = Paragraphs(p, page.width(), y, Q(words.coils_intro));
  DrawCoils(p, QRectF(kMargin, y, page.width() - 2 * kMargin, 190));
  y += 196;
  const QFont f = Serif(19);
  const Part formula =
      Row({Symbol("B"), Upright(" = "), Sub(Symbol("μ"), Index("0"), 5), Upright(" · "),
           Fraction(Upright("8"), Root(Upright("125"), f), f), Upright(" · "),
           Fraction(Row({Symbol("n"), Upright(" · "), Symbol("I")}), Symbol("R"), f)});
  y = FormulaBox(p, page.width(), y, formula, Q(words.field_caption));
  Paragraphs(p, page.width(), y + 10, Q(app::CoilLegend(words, DesignedApparatus())));
  p.end();
  return page;
}

// A tiny glass bulb with its circular beam.
QImage CreditPicture() {
  QImage image(16, 14, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Q(kGrey), 1));
  p.setBrush(Q(kBackground));
  p.drawEllipse(QRectF(1.5, 0.5, 13, 13));
  p.setPen(QPen(Q(kBlue), 1.3));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(4.5, 3.5, 7, 7));
  return image;
}

// The application icon at `size` pixels: the drawing of
// assets/icons/org.fadenstrahlrohr.Fadenstrahlrohr.svg (128 x 128 units).
QImage Icon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 128.0, size / 128.0);
  p.setPen(QPen(Q(kGrey), 3));
  p.setBrush(Q(kBackground));
  p.drawEllipse(QPointF(64, 64), 58, 58);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 115));  // a highlight on the glass
  p.drawEllipse(QPointF(50, 40), 26, 18);
  p.setPen(QPen(Q(kBlue), 5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(68, 62), 30, 30);
  p.setPen(QPen(Qt::black, 7, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 64), QPointF(36, 64));
  p.setPen(Qt::NoPen);
  p.setBrush(Q(kBlue));
  p.drawRoundedRect(QRectF(33, 64, 10, 18), 5, 5);
  QPainterPath arrow;
  arrow.moveTo(56, 58);
  arrow.lineTo(70, 58);
  arrow.lineTo(70, 52);
  arrow.lineTo(82, 62);
  arrow.lineTo(70, 72);
  arrow.lineTo(70, 66);
  arrow.lineTo(56, 66);
  arrow.closeSubpath();
  p.setPen(QPen(Q(kRed), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Q(kArrowFill));
  p.drawPath(arrow);
  return image;
}

}  // namespace
}  // namespace fsr::pages

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM",
          qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QGuiApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
  const QDir out(folder);
  const fsr::app::PageWords& kGerman = fsr::app::PageWordsFor(fsr::app::Language::German);
  const fsr::app::PageWords& kEnglish = fsr::app::PageWordsFor(fsr::app::Language::English);
  bool ok = fsr::pages::InformationPage(kGerman).save(out.filePath("info.jpg"), "JPEG", 92) &&
            fsr::pages::CoilPage(kGerman).save(out.filePath("coils.jpg"), "JPEG", 92) &&
            fsr::pages::InformationPage(kEnglish).save(out.filePath("info_en.jpg"), "JPEG", 92) &&
            fsr::pages::CoilPage(kEnglish).save(out.filePath("coils_en.jpg"), "JPEG", 92) &&
            fsr::pages::CreditPicture().save(out.filePath("credit.png"), "PNG");
  for (int size : {16, 32, 48, 64, 128, 256}) {
    const QString name =
        QStringLiteral("icons/org.fadenstrahlrohr.Fadenstrahlrohr-%1.png").arg(size);
    ok = ok && fsr::pages::Icon(size).save(out.filePath(name), "PNG");
  }
  if (!ok) std::fprintf(stderr, "make_pages: could not write into %s\n", qPrintable(folder));
  return ok ? 0 : 1;
}
