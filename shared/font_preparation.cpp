#include "font_preparation.h"

#include "zoom_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <map>

namespace lessons {

namespace {

// The text a control shows: the characters whose glyphs, and whose fallback faces where the
// control's face has none, its paint takes.
QString shownText(const QWidget& control) {
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) return label->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) return edit->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control)) return group->title();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control)) {
        QString items;
        for (int i = 0; i < combo->count(); ++i)
            items += combo->itemText(i);
        return items;
    }
    return {};
}

} // namespace

FontPreparation::FontPreparation() {
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, this, &FontPreparation::loadNext);
}

std::vector<FontPreparation::Face> FontPreparation::designFaces(const QWidget& window,
                                                                const ZoomLayout& layout) {
    std::map<QString, Face> faces;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString text = shownText(*control);
        if (text.isEmpty()) continue;
        const QFont font = layout.designFont(*control);
        Face& face = faces.try_emplace(font.key(), Face{font, {}}).first->second;
        face.text += text;
    }
    std::vector<Face> result;
    for (auto& [key, face] : faces)
        result.push_back(std::move(face));
    return result;
}

void FontPreparation::prepareBetween(const QWidget& window, const ZoomLayout& layout,
                                     double from, double to) {
    struct Sized {
        double zoom;
        Face face;
    };
    std::map<QString, Sized> sizes;
    for (const Face& face : designFaces(window, layout)) {
        const int design = face.font.pixelSize();
        // A face given in points has no whole pixel sizes to list.
        if (design <= 0) continue;
        const int smallest = std::max(1, int(std::lround(design * from)));
        const int largest = int(std::lround(design * to));
        for (int pixels = smallest; pixels <= largest; ++pixels) {
            QFont font = face.font;
            font.setPixelSize(pixels);
            if (holds(font)) continue;
            Sized& sized = sizes.try_emplace(font.key(), Sized{double(pixels) / design, {font, {}}})
                               .first->second;
            sized.face.text += face.text;
        }
    }
    std::vector<Sized> byZoom;
    for (auto& [key, sized] : sizes)
        byZoom.push_back(std::move(sized));
    // The smallest zoom at the front: loaded last.
    std::stable_sort(byZoom.begin(), byZoom.end(),
                     [](const Sized& a, const Sized& b) { return a.zoom < b.zoom; });
    for (Sized& sized : byZoom)
        pending.push_back(std::move(sized.face));
    if (!pending.empty()) turn.start();
}

void FontPreparation::load(const Face& face) {
    // Measuring loads the engine of characters of no script, which a text of only kanji and
    // kana would not; shaping the text loads those of its scripts and their fallbacks.
    (void)QFontMetricsF(face.font).leading();
    QTextLayout shaped(face.text, face.font);
    shaped.beginLayout();
    shaped.createLine();
    shaped.endLayout();
    if (holds(face.font)) return;
    held.push_back(face.font);
    heldKeys.insert(face.font.key());
}

void FontPreparation::loadNext() {
    if (pending.empty()) {
        turn.stop();
        return;
    }
    const Face face = std::move(pending.back());
    pending.pop_back();
    load(face);
    if (pending.empty()) turn.stop();
}

} // namespace lessons
