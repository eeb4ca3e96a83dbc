#include "font_preparation.h"

#include "zoom_layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextLayout>
#include <QWidget>
#include <set>
#include <utility>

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

void prepareFontsAtZoom(const QWidget& window, const ZoomLayout& layout, double zoom) {
    std::set<std::pair<QString, QString>> prepared;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString text = shownText(*control);
        if (text.isEmpty()) continue;
        const QFont font = zoomedFont(layout.designFont(*control), zoom);
        if (!prepared.emplace(font.key(), text).second) continue;
        QTextLayout shaped(text, font);
        shaped.beginLayout();
        shaped.createLine();
        shaped.endLayout();
    }
}

} // namespace lessons
