#include "font_preparation.h"

#include "zoom_layout.h"

#include <QFont>
#include <QTextLayout>
#include <QWidget>
#include <set>

namespace lessons {

namespace {

// Latin letters and digits, full-width forms, kana and kanji: the scripts of the lessons'
// texts, each of which may come from an engine of its own.
const QString sampleText = QStringLiteral("Ax0.－＋１（）あア秒重");

} // namespace

void prepareFontsAtZoom(const QWidget& window, const ZoomLayout& layout, double zoom) {
    std::set<QString> prepared;
    const auto prepare = [&](const QWidget& control) {
        const QFont font = zoomedFont(layout.designFont(control), zoom);
        if (!prepared.insert(font.key()).second) return;
        QTextLayout text(sampleText, font);
        text.beginLayout();
        text.createLine();
        text.endLayout();
    };
    prepare(window);
    for (const QWidget* control : window.findChildren<QWidget*>())
        prepare(*control);
}

} // namespace lessons
