// SPDX-FileCopyrightText: 2027 The Fadenstrahlrohr developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "snapshot/worksheet_pdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <variant>
#include <vector>

#include "ui/widgets.h"

namespace fsr::snapshot {

namespace {

// The writer's device pixels: 600 to the inch.
constexpr int kDotsPerInch = 600;
constexpr double kDotsPerMm = kDotsPerInch / 25.4;
constexpr double kMarginMm = 15;

QString Q(const std::string& text) {
  return QString::fromStdString(text);
}

QFont Font(double points, bool bold = false) {
  QFont font(QString::fromLatin1(fsr::ui::kPageFont));
  font.setPointSizeF(points);
  font.setBold(bold);
  // Text as it is, without the hinting of a screen.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// Lays the blocks out down the page and begins a new page (under the same
// heading) where the next does not fit.
class Layout {
 public:
  Layout(QPdfWriter& writer, QPainter& painter) : writer_(writer), painter_(painter) {
    const QRect page = writer.pageLayout().paintRectPixels(kDotsPerInch);
    width_ = page.width();
    bottom_ = page.height();
  }

  void Page(const app::SheetPage& page, bool first) {
    heading_ = Q(page.heading);
    if (!first) writer_.newPage();
    Heading();
    for (const app::SheetBlock& block : page.blocks) {
      std::visit([this](const auto& b) { Draw(b); }, block);
    }
  }

 private:
  static double Mm(double mm) { return mm * kDotsPerMm; }

  void Heading() {
    y_ = 0;
    painter_.setFont(Font(15, true));
    const QRectF box(0, 0, width_, Mm(12));
    painter_.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, heading_);
    y_ = Mm(12);
  }

  // Room for `height` more, on a new page where this one is full.
  void Need(double height) {
    if (y_ + height <= bottom_ || y_ <= Mm(12)) return;
    writer_.newPage();
    Heading();
  }

  void Draw(const app::SheetText& text) {
    const QFont font = Font(10.5, text.strong);
    painter_.setFont(font);
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF room(0, 0, width_, bottom_);
    const QRectF used = painter_.boundingRect(room, flags, Q(text.text));
    const double gap = text.strong ? Mm(3) : Mm(1.5);
    // A line in bold heads what follows: it goes with the start of it.
    Need(used.height() + gap + (text.strong ? Mm(20) : 0));
    painter_.setFont(font);  // a new page's heading has set its own
    painter_.drawText(QRectF(0, y_ + (text.strong ? Mm(1.5) : 0), width_, used.height()), flags,
                      Q(text.text));
    y_ += used.height() + gap;
  }

  static QImage ImageOf(const app::SheetPicture& picture) {
    QImage image(picture.size, picture.size, QImage::Format_RGB32);
    for (int row = 0; row < picture.size; ++row) {
      auto* line = reinterpret_cast<Rgb*>(image.scanLine(row));
      std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(row) * picture.size,
                  picture.size, line);
    }
    return image;
  }
  // At print_scale times its true size: the beam's plane at 1 cm per cm.
  static double SideOf(const app::SheetPicture& picture) {
    return Mm(picture.size / picture.pixels_per_cm * 10 * picture.print_scale);
  }

  void Draw(const app::SheetPicture& picture) { Draw(app::SheetPictures{{picture}}); }

  // The pictures side by side, centred, each with its caption beneath.
  void Draw(const app::SheetPictures& pictures) {
    if (pictures.row.empty()) return;
    const double gap = Mm(6);
    double total = gap * static_cast<double>(pictures.row.size() - 1);
    for (const app::SheetPicture& p : pictures.row)
      total += SideOf(p);
    painter_.setFont(Font(9));
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    double tallest = 0;
    for (const app::SheetPicture& p : pictures.row) {
      const double width = pictures.row.size() == 1 ? width_ : SideOf(p);
      const QRectF caption =
          painter_.boundingRect(QRectF(0, 0, width, bottom_), flags, Q(p.caption));
      tallest = std::max(tallest, SideOf(p) + Mm(1) + caption.height());
    }
    Need(tallest + Mm(4));
    painter_.setFont(Font(9));
    y_ += Mm(1);
    double left = (width_ - total) / 2;
    for (const app::SheetPicture& p : pictures.row) {
      const double side = SideOf(p);
      painter_.drawImage(QRectF(left, y_, side, side), ImageOf(p));
      const double width = pictures.row.size() == 1 ? width_ : side;
      const double x = pictures.row.size() == 1 ? 0 : left;
      painter_.drawText(QRectF(x, y_ + side + Mm(1), width, bottom_ - y_ - side), flags,
                        Q(p.caption));
      left += side + gap;
    }
    y_ += tallest + Mm(3);
  }

  // A table row by row, as wide as the page: each column takes a share of
  // it by its longest text (counted in characters, at least one and a half
  // times its longest word, within 6 and 60), so that a column of long
  // words may still wrap one where the page is too narrow for them all;
  // each row as high as its most wrapped cell; where a row does not fit,
  // the table goes on on the next page under its header again.
  void Draw(const app::SheetTable& table) {
    if (table.rows.empty()) return;
    const std::size_t columns = table.rows.front().size();
    std::vector<double> widths(columns, 0);
    double sum = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      // Its longest text, and room for its longest word.
      double longest = 4, word = 0;
      for (const auto& row : table.rows) {
        if (c >= row.size()) continue;
        const QString text = Q(row[c]);
        longest = std::max(longest, static_cast<double>(text.size()));
        for (const QString& w : text.split(QLatin1Char(' ')))
          word = std::max(word, static_cast<double>(w.size()));
      }
      widths[c] = std::clamp(std::max(longest, word * 1.5 + 2), 6.0, 60.0);
      sum += widths[c];
    }
    for (double& w : widths)
      w *= width_ / sum;
    const auto height_of = [&](const std::vector<std::string>& row, bool header) {
      painter_.setFont(Font(9.5, header));
      double tallest = Mm(8);
      for (std::size_t c = 0; c < columns && c < row.size(); ++c) {
        const QRectF room(0, 0, widths[c] - Mm(2), bottom_);
        const QRectF used =
            painter_.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, Q(row[c]));
        tallest = std::max(tallest, used.height() + Mm(3));
      }
      return tallest;
    };
    const auto draw_row = [&](const std::vector<std::string>& row, bool header, double height) {
      painter_.setFont(Font(9.5, header));
      QPen pen(Qt::black);
      pen.setWidthF(Mm(0.25));
      painter_.setPen(pen);
      double x = 0;
      for (std::size_t c = 0; c < columns; ++c) {
        const QRectF cell(x, y_, widths[c], height);
        painter_.drawRect(cell);
        if (c < row.size()) {
          painter_.drawText(cell.adjusted(Mm(1), 0, -Mm(1), 0), Qt::AlignCenter | Qt::TextWordWrap,
                            Q(row[c]));
        }
        x += widths[c];
      }
      y_ += height;
    };
    const double header_height = height_of(table.rows.front(), true);
    Need(header_height + (table.rows.size() > 1 ? height_of(table.rows[1], false) : 0));
    draw_row(table.rows.front(), true, header_height);
    for (std::size_t r = 1; r < table.rows.size(); ++r) {
      const double height = height_of(table.rows[r], false);
      if (y_ + height > bottom_) {
        writer_.newPage();
        Heading();
        draw_row(table.rows.front(), true, header_height);
      }
      draw_row(table.rows[r], false, height);
    }
    y_ += Mm(3);
  }

  void Draw(const app::SheetWorking& working) {
    Need(Mm(25));
    painter_.setFont(Font(10.5, true));
    painter_.drawText(QRectF(0, y_, width_, Mm(6)), Qt::AlignLeft | Qt::AlignTop, Q(working.label));
    QPen pen(Qt::gray);
    pen.setWidthF(Mm(0.25));
    painter_.setPen(pen);
    painter_.drawRect(QRectF(0, y_ + Mm(6), width_, bottom_ - y_ - Mm(6)));
    painter_.setPen(Qt::black);
    y_ = bottom_;
  }

  QPdfWriter& writer_;
  QPainter& painter_;
  double width_ = 0, bottom_ = 0, y_ = 0;
  QString heading_;
};

// The document's metadata as XMP of our own: without it the writer makes up
// a document identifier at random.
QByteArray Metadata(const QString& title) {
  return QStringLiteral(
             "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
             "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
             "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
             "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
             "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
             "</rdf:Description>\n"
             "</rdf:RDF>\n"
             "</x:xmpmeta>\n"
             "<?xpacket end='w'?>")
      .arg(title.toHtmlEscaped())
      .toUtf8();
}

// The time of making in the file's information, every digit of it set to
// the same fixed date, so that the byte offsets the file's index keeps stay
// as they are.
void FixTheDate(QByteArray& pdf) {
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:([0-9+\\-Z']+)\\)"));
  const QString text = QString::fromLatin1(pdf);
  QRegularExpressionMatchIterator it = date.globalMatch(text);
  const QByteArray fixed = "20270101000000";
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    qsizetype digit = 0;
    for (qsizetype i = m.capturedStart(1); i < m.capturedEnd(1); ++i) {
      if (pdf[i] >= '0' && pdf[i] <= '9') {
        pdf[i] = digit < fixed.size() ? fixed[digit] : '0';
        ++digit;
      }
    }
  }
}

}  // namespace

QByteArray WorksheetPdf(const app::Worksheets& sheets) {
  QByteArray pdf;
  {
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDotsPerInch);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    writer.setTitle(Q(sheets.title));
    writer.setCreator(QStringLiteral("Fadenstrahlrohr"));
    writer.setDocumentXmpMetadata(Metadata(Q(sheets.title)));
    QPainter painter(&writer);
    // The frames as they are, pixel for pixel: not as JPEG, whose blur
    // would soften the lines a student measures.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    Layout layout(writer, painter);
    for (std::size_t i = 0; i < sheets.pages.size(); ++i)
      layout.Page(sheets.pages[i], i == 0);
  }
  FixTheDate(pdf);
  return pdf;
}

}  // namespace fsr::snapshot
