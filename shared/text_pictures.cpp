#include "text_pictures.h"

#include "aliased_text.h"

#include <QFont>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextLine>
#include <algorithm>
#include <cmath>
#include <vector>

namespace lessons {

namespace {

// Texts beyond this many device pixels from the corner, or of more pixels than this, are
// drawn by the painter each time: a picture kept is at most 2 MB.
constexpr int largestPicture = 4096;
constexpr qint64 mostPixels = qint64(1) << 19;

// Glyphs this much larger than the painter's limit for cached glyphs are surely outlines.
constexpr double outlinedMargin = 1.02;

// Whether the painter blends into an image whose pixels a picture blends into alike.
bool blendsLikeAPicture(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return false;
    const QImage::Format format = static_cast<const QImage*>(engine->paintDevice())->format();
    const QPen& pen = painter.pen();
    return (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied) &&
           painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
           pen.color().alpha() == 255 && painter.deviceTransform().type() <= QTransform::TxScale;
}

// Whether the painter fills the line's glyphs as outlines, run by run of glyphs of one font:
// each run larger than the painter caches, and no line drawn under or through them.
bool filledAsOutlines(const QList<QGlyphRun>& runs, const QTransform& device) {
    if (runs.isEmpty()) return false;
    const double scale = std::sqrt(std::fabs(device.determinant()));
    return std::all_of(runs.begin(), runs.end(), [&](const QGlyphRun& run) {
        return !run.overline() && !run.underline() && !run.strikeOut() &&
               run.rawFont().pixelSize() * scale >= outlinedGlyphPixels * outlinedMargin;
    });
}

} // namespace

bool TextPictures::runsTouch(const QList<QGlyphRun>& runs, const QTransform& device, QPointF origin,
                             const QRect& area) {
    // Each run drawn alone: a pixel inked by one run, or next to it, must not be inked by
    // another, as a pixel that two fills blend differs from one that a picture blends.
    if (runs.size() >= 255) return true;
    std::vector<quint8> owner(std::size_t(area.width()) * std::size_t(area.height()), 0);
    for (qsizetype i = 0; i < runs.size(); ++i) {
        const auto mark = quint8(i + 1);
        clearScratch(area);
        QPainter p(&scratch);
        p.setTransform(device);
        p.setPen(Qt::black);
        p.drawGlyphRun(origin, runs[i]);
        p.end();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                if (row[x] == 0) continue;
                for (int ny = std::max(y - 1, area.top()); ny <= std::min(y + 1, area.bottom());
                     ++ny)
                    for (int nx = std::max(x - 1, area.left()); nx <= std::min(x + 1, area.right());
                         ++nx) {
                        quint8& o = owner[std::size_t(ny - area.top()) * area.width() +
                                          std::size_t(nx - area.left())];
                        if (o != 0 && o != mark) return true;
                        o = mark;
                    }
            }
        }
    }
    return false;
}

void TextPictures::clearScratch(const QRect& area) {
    if (scratch.width() <= area.right() || scratch.height() <= area.bottom())
        scratch = QImage(std::max(scratch.width(), area.right() + 1),
                         std::max(scratch.height(), area.bottom() + 1),
                         QImage::Format_ARGB32_Premultiplied);
    for (int y = area.top(); y <= area.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(scratch.scanLine(y));
        std::fill(row + area.left(), row + area.right() + 1, 0u);
    }
}

namespace {

std::array<double, 10> placeOf(const QTransform& m, QRectF at) {
    return {m.m11(), m.m12(), m.m21(), m.m22(),    m.dx(),
            m.dy(),  at.x(),  at.y(),  at.width(), at.height()};
}

} // namespace

void TextPictures::draw(QPainter& painter, const QTextLine& line, QPointF origin,
                        const QString& text, const QFont& font) {
    const auto drawLine = [&](QPainter& p) { line.draw(&p, origin); };
    // A line's height is more than its glyphs' size: a line lower than the painter's limit
    // takes its glyphs from the painter's cache, and is drawn at no more cost than a picture.
    const QTransform m = painter.deviceTransform();
    if (line.height() * std::sqrt(std::fabs(m.determinant())) < outlinedGlyphPixels) {
        drawLine(painter);
        return;
    }
    const Key key{text,
                  font.key(),
                  painter.pen().color().rgba(),
                  int(painter.renderHints()),
                  painter.device() ? painter.device()->logicalDpiY() : 0,
                  -1,
                  placeOf(m, QRectF(origin, QSizeF()))};
    paint(
        painter, key, [&] { return learn(painter, line, origin); }, drawLine);
}

void TextPictures::drawText(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    const auto drawPlain = [&](QPainter& p) { p.drawText(rect, flags, text); };
    const QTransform m = painter.deviceTransform();
    const QFont font = painter.font();
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    const double pixels = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * dpi / 72;
    const int kept = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine |
                     Qt::TextShowMnemonic | Qt::TextHideMnemonic;
    if (pixels * std::sqrt(std::fabs(m.determinant())) < outlinedGlyphPixels ||
        (flags & ~kept) != 0 || text.contains(u'&') || text.contains(u'\n') ||
        text.contains(u'\t') || text.contains(QChar::LineSeparator)) {
        drawPlain(painter);
        return;
    }
    // drawText aligns by the painter's direction, kept with the render hints.
    const int hints = int(painter.renderHints()) | int(painter.layoutDirection()) << 16;
    const Key key{text,  font.key(),      painter.pen().color().rgba(), hints, dpi,
                  flags, placeOf(m, rect)};
    paint(
        painter, key, [&] { return learnText(painter, rect, flags, text); }, drawPlain);
}

void TextPictures::paint(QPainter& painter, const Key& key, const std::function<Picture()>& learn,
                         const std::function<void(QPainter&)>& paint) {
    if (!blendsLikeAPicture(painter)) {
        paint(painter);
        return;
    }
    const Picture* picture = pictures.find(key);
    if (!picture && seenOnce.find(key))
        picture = &pictures.insert(key, learn());
    else if (!picture)
        seenOnce.insert(key, true);
    if (!picture || !picture->usable || !blend(painter, *picture)) paint(painter);
}

TextPictures::Picture TextPictures::learn(const QPainter& painter, const QTextLine& line,
                                          QPointF origin) {
    const QTransform m = painter.deviceTransform();
    const QList<QGlyphRun> runs = line.glyphRuns();
    if (!filledAsOutlines(runs, m)) return {};
    // No glyph reaches a quarter of a line height beyond the line's box; ink on the edge of
    // the area learnt shows one that does.
    const double spare = line.height() / 4;
    const QRect area =
        m.mapRect(QRectF(origin.x() - spare, origin.y() - spare,
                         line.naturalTextWidth() + 2 * spare, line.height() + 2 * spare))
            .toAlignedRect()
            .intersected(QRect(0, 0, largestPicture, largestPicture));
    if (area.isEmpty() || qint64(area.width()) * area.height() > mostPixels) return {};
    if (runs.size() > 1 && runsTouch(runs, m, origin, area)) return {};
    return drawnInto(painter, area, [&](QPainter& p) { line.draw(&p, origin); });
}

TextPictures::Picture TextPictures::learnText(const QPainter& painter, const QRectF& rect,
                                              int flags, const QString& text) {
    // Laid out alone, the text shows the runs that drawText fills: one, or none kept.
    QTextLayout probe(text, painter.font(), painter.device());
    probe.beginLayout();
    probe.createLine();
    probe.endLayout();
    const QTransform m = painter.deviceTransform();
    const QList<QGlyphRun> runs = probe.glyphRuns();
    if (runs.size() != 1 || !filledAsOutlines(runs, m)) return {};
    // drawText cuts the text at the rectangle.
    const QRect area = m.mapRect(rect)
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1)
                           .intersected(QRect(0, 0, largestPicture, largestPicture));
    if (area.isEmpty() || qint64(area.width()) * area.height() > mostPixels) return {};
    return drawnInto(painter, area, [&](QPainter& p) {
        p.setFont(painter.font());
        p.drawText(rect, flags, text);
    });
}

TextPictures::Picture TextPictures::drawnInto(const QPainter& painter, const QRect& area,
                                              const std::function<void(QPainter&)>& paint) {
    // Drawn at the very device pixels of the painter, so that every outline lands where it
    // lands there, at the resolution of the painter's device, which sizes its fonts.
    clearScratch(area);
    const int dpi = painter.device() ? painter.device()->logicalDpiY() : 0;
    scratch.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    scratch.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    if (scratch.logicalDpiY() != dpi || scratch.logicalDpiX() != painter.device()->logicalDpiX())
        return {};
    QPainter p(&scratch);
    p.setRenderHints(painter.renderHints());
    p.setTransform(painter.deviceTransform());
    p.setPen(painter.pen());
    paint(p);
    p.end();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        const bool edgeRow = y == area.top() || y == area.bottom();
        for (int x = area.left(); x <= area.right(); ++x)
            if (row[x] != 0 && (edgeRow || x == area.left() || x == area.right())) return {};
    }
    return {scratch.copy(area), area.topLeft(), true};
}

bool TextPictures::blend(QPainter& painter, const Picture& picture) {
    painter.save();
    painter.resetTransform();
    // Device pixels: the painter's own transform undone, to whole pixels.
    painter.setWorldTransform(QTransform::fromTranslate(picture.at.x(), picture.at.y()) *
                              painter.deviceTransform().inverted());
    const QTransform shown = painter.deviceTransform();
    const bool whole = shown.type() <= QTransform::TxTranslate &&
                       std::fabs(shown.dx() - picture.at.x()) < 1e-6 &&
                       std::fabs(shown.dy() - picture.at.y()) < 1e-6;
    if (whole) {
        painter.drawImage(QPointF(0, 0), picture.pixels);
        ++blended;
    }
    painter.restore();
    return whole;
}

} // namespace lessons
