/*
 * Connects widgets to callbacks that describe them to screen readers. Each LiveDescription enters
 * itself in a map shared by the whole process; the factory given to Qt makes a DescribedPicture
 * only for widgets in that map, and this looks the callback up at each request. Changes are
 * announced separately, through update().
 */
#include "live_description.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <map>

namespace lessons {

namespace {

std::map<const QObject*, const LiveDescription*>& descriptions() {
    static std::map<const QObject*, const LiveDescription*> byWidget;
    return byWidget;
}

// A widget with a live description: the description is built when it is asked for.
class DescribedPicture : public QAccessibleWidget {
public:
    explicit DescribedPicture(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) {
            // Looked up each time because the interface may outlast the LiveDescription; the
            // widget's ordinary description then serves.
            const auto found = descriptions().find(object());
            if (found != descriptions().end()) return found->second->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* describedPictures(const QString&, QObject* object) {
    // Null leaves the object to Qt's other factories.
    if (object == nullptr || !object->isWidgetType() || !descriptions().contains(object))
        return nullptr;
    return new DescribedPicture(static_cast<QWidget*>(object));
}

} // namespace

LiveDescription::LiveDescription(QWidget& widget, std::function<QString()> describe)
    : widget(widget), describe(std::move(describe)) {
    static const bool installed = [] {
        QAccessible::installFactory(describedPictures);
        return true;
    }();
    (void)installed;
    // Must come before the query below, which may call the factory, and that refuses widgets not
    // in the map.
    descriptions()[&widget] = this;
    // An interface Qt made for the widget before has no live description: it gives way.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&widget);
    if (made != nullptr && dynamic_cast<DescribedPicture*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

LiveDescription::~LiveDescription() {
    const auto found = descriptions().find(&widget);
    // A later LiveDescription for the same widget may have taken the entry, which must then stay.
    if (found != descriptions().end() && found->second == this) descriptions().erase(found);
}

void LiveDescription::update() {
    if (!QAccessible::isActive()) return;
    QString now = describe();
    // told starts empty, so a first text that is not empty is announced.
    if (now == told) return;
    told = std::move(now);
    QAccessibleEvent event(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace lessons
