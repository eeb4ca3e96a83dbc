/*
 * Shows a window's controls at a zoom and offset while the lesson goes on working in design
 * coordinates. A record for each adopted control holds its design values and those last shown;
 * place computes the second from the first, so repeated zooming gathers no rounding error. apply
 * adopts new children and places every record. eventFilter takes changes made on the controls
 * themselves as new design values, telling them from this class's own by the applying flag and the
 * shown values.
 */
#include "zoom_layout.h"

#include "control_host.h"
#include "fitting_line_edit.h"

#include <QChildEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace lessons {

namespace {

// The widgets whose children the lesson places: the window, its picture boxes, frames and
// the plain frame around a bordered box. A combo box or a text box places its own parts.
const char* const outOfZoom = "lessonsOutOfZoom";

bool leftAlone(const QWidget& control) {
    return control.isWindow() || control.property(outOfZoom).toBool();
}

// Of the frames only an exact QFrame counts, so its class is compared: labels and text editors
// derive from QFrame too and would pass a cast.
bool holdsPlacedControls(const QWidget& widget) {
    return dynamic_cast<const ControlHost*>(&widget) != nullptr ||
           qobject_cast<const QGroupBox*>(&widget) != nullptr ||
           widget.metaObject() == &QFrame::staticMetaObject;
}

// The font the lesson gave a control: a text box that draws its text smaller keeps it apart.
QFont lessonFontOf(const QWidget& control) {
    if (const auto* edit = dynamic_cast<const FittingLineEdit*>(&control))
        return edit->designFont();
    return control.font();
}

int scaled(double v, double zoom) {
    return int(std::lround(v * zoom));
}

} // namespace

QFont zoomedFont(const QFont& font, double zoom) {
    QFont result = font;
    if (font.pixelSize() > 0)
        result.setPixelSize(std::max(1, scaled(font.pixelSize(), zoom)));
    else if (font.pointSizeF() > 0)
        result.setPointSizeF(font.pointSizeF() * zoom);
    return result;
}

// Each length is rounded to whole pixels, at least 1: 12.5px at zoom 1.5 gives 18.75, written
// 19px. A minus sign stays outside the match, so -2px becomes -3px.
QString zoomedStyleSheet(const QString& sheet, double zoom) {
    if (zoom == 1 || !sheet.contains(QStringLiteral("px"))) return sheet;
    static const QRegularExpression length(QStringLiteral("(\\d+(?:\\.\\d+)?)px"));
    QString result;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& m : length.globalMatch(sheet)) {
        result += sheet.mid(from, m.capturedStart() - from);
        result += QStringLiteral("%1px").arg(std::max(1, scaled(m.captured(1).toDouble(), zoom)));
        from = m.capturedEnd();
    }
    return result + sheet.mid(from);
}

ZoomLayout::ZoomLayout(ControlHost& window) : window(window) {}

ZoomLayout::~ZoomLayout() {
    for (auto& [control, placed] : controls)
        control->removeEventFilter(this);
}

QRect ZoomLayout::designGeometry(const QWidget& control) const {
    const auto found = controls.find(const_cast<QWidget*>(&control));
    return found == controls.end() ? control.geometry() : found->second.design;
}

QFont ZoomLayout::designFont(const QWidget& control) const {
    const auto found = controls.find(const_cast<QWidget*>(&control));
    return found == controls.end() ? lessonFontOf(control) : found->second.font;
}

void ZoomLayout::setDesignFont(QWidget& control, const QFont& font) {
    const auto found = controls.find(&control);
    if (found == controls.end()) {
        control.setFont(font);
        return;
    }
    found->second.font = font;
    place(control, found->second);
}

void ZoomLayout::moveDesign(QWidget& control, QPoint at) {
    const auto found = controls.find(&control);
    if (found == controls.end()) {
        control.move(at);
        return;
    }
    found->second.design.moveTopLeft(at);
    place(control, found->second);
}

void ZoomLayout::apply(double zoom, QPointF offset, QSize design) {
    // Until a first zoom or offset nothing is adopted, and the controls' own values are the
    // design. Once active, zoom 1 takes the full path too, which puts the design sizes back.
    if (!active && zoom == 1 && offset.isNull()) return;
    if (!active) {
        active = true;
        window.installEventFilter(this);
    }
    scale = zoom;
    shift = offset;
    designSize = design;
    adoptChildren(window);
    applying = true;
    window.setZoom(zoom, offset);
    window.setShownArea(shownGeometry(window, QRect(QPoint(), design)));
    for (auto& [control, placed] : controls)
        place(*control, placed);
    maskBeyondTheDesign();
    applying = false;
}

// Cuts only the window's direct children, as deeper controls are clipped by their parents. With a
// lesson 800 pixels wide from x 0, a control at 780 and 50 wide keeps its left 20 pixels. A
// control wholly outside gets a region that is not empty, so that the isEmpty test here finds a
// mask to clear when it returns.
void ZoomLayout::maskBeyondTheDesign() {
    const QRect lesson = window.shownArea();
    for (auto& [control, placed] : controls) {
        if (control->parentWidget() != &window) continue;
        const QRect shown = control->geometry();
        if (lesson.contains(shown)) {
            if (!control->mask().isEmpty()) control->clearMask();
            continue;
        }
        const QRect inside = lesson.intersected(shown).translated(-shown.topLeft());
        // A control wholly beyond the edges keeps a mask of one pixel outside itself.
        control->setMask(inside.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(inside));
    }
}

void ZoomLayout::adoptChildren(QWidget& container) {
    for (QObject* child : container.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || leftAlone(*control)) continue;
        // A known control is not adopted again, as its zoomed geometry would become its design,
        // but its children are still searched for new ones.
        if (!controls.contains(control)) adopt(*control);
        if (holdsPlacedControls(*control)) adoptChildren(*control);
    }
}

void ZoomLayout::adopt(QWidget& control) {
    Placed placed{control.geometry(),   lessonFontOf(control), 0,
                  control.styleSheet(), control.geometry(),    lessonFontOf(control),
                  control.styleSheet()};
    // Only a plain QFrame can get a line width above 0 here, and place relies on that for its cast
    // to QFrame.
    if (control.metaObject() == &QFrame::staticMetaObject)
        placed.lineWidth = static_cast<QFrame&>(control).lineWidth();
    controls.emplace(&control, placed);
    control.installEventFilter(this);
    // The record must go with its control, because apply dereferences the pointers it keeps. At
    // this point the address serves only as a key.
    QObject::connect(&control, &QObject::destroyed, this,
                     [this, gone = &control] { controls.erase(gone); });
}

QRect ZoomLayout::shownGeometry(const QWidget& control, const QRect& design) const {
    // The window's own children, and the design itself, lie at the offset.
    const QPointF by = &control == &window || control.parentWidget() == &window ? shift : QPointF();
    // Edges are scaled, not sizes, so controls that touch in the design still touch. At zoom 1.25,
    // x 10 and width 10 give edges 12.5 and 25, rounded to 13 and 25, where a neighbour at x 20
    // starts; a width scaled alone would be 13 and overlap it.
    const int left = scaled(design.x(), scale) + int(by.x());
    const int top = scaled(design.y(), scale) + int(by.y());
    const int right = scaled(design.x() + design.width(), scale) + int(by.x());
    const int bottom = scaled(design.y() + design.height(), scale) + int(by.y());
    return QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
}

void ZoomLayout::place(QWidget& control, Placed& placed) {
    // Restoring the earlier value keeps the flag set throughout apply, which masks once after its
    // loop; a call from elsewhere does its own masking.
    const bool before = applying;
    applying = true;
    // Stored before the setters run: a hidden widget gets its move and resize events when it is
    // shown, after applying is cleared, and must then match these values.
    placed.shown = shownGeometry(control, placed.design);
    placed.shownFont = zoomedFont(placed.font, scale);
    // A text box fits its text to its width: a growing one takes its new width before its
    // larger font, a shrinking one its smaller font first, so that it never tries its text at
    // sizes that neither zoom shows, each a face to set up.
    if (placed.shown.width() > control.width() && control.geometry() != placed.shown)
        control.setGeometry(placed.shown);
    if (lessonFontOf(control) != placed.shownFont) control.setFont(placed.shownFont);
    placed.shownStyleSheet = zoomedStyleSheet(placed.styleSheet, scale);
    if (control.styleSheet() != placed.shownStyleSheet)
        control.setStyleSheet(placed.shownStyleSheet);
    if (placed.lineWidth > 0)
        static_cast<QFrame&>(control).setLineWidth(std::max(1, scaled(placed.lineWidth, scale)));
    if (control.geometry() != placed.shown) control.setGeometry(placed.shown);
    if (auto* host = dynamic_cast<ControlHost*>(&control)) host->setZoom(scale);
    if (!before) maskBeyondTheDesign();
    applying = before;
}

// A control is made before the lesson places it: it is taken up when the event loop next runs.
void ZoomLayout::adoptLater(const QChildEvent& event) {
    // The QPointer turns null if the child is deleted before the timer fires. When several
    // children arrive together, the first apply can adopt them all, and the other timers then do
    // nothing.
    QTimer::singleShot(0, this, [this, child = QPointer<QObject>(event.child())] {
        auto* added = qobject_cast<QWidget*>(child.data());
        if (added && !leftAlone(*added) && !controls.contains(added))
            apply(scale, shift, designSize);
    });
}

// Only observes, returning false so that events still reach their control. At zoom 2 without an
// offset, a lesson's move to (30, 40) differs from the shown corner, becomes the design corner,
// and place moves the control to (60, 80); the events of that second move are ignored while
// applying is set.
bool ZoomLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window || applying) {
        if (watched == &window && event->type() == QEvent::ChildAdded)
            adoptLater(static_cast<QChildEvent&>(*event));
        return false;
    }
    auto* control = qobject_cast<QWidget*>(watched);
    const auto found = control ? controls.find(control) : controls.end();
    if (found == controls.end()) return false;
    Placed& placed = found->second;
    switch (event->type()) {
    case QEvent::Move:
        if (control->pos() != placed.shown.topLeft()) {
            placed.design.moveTopLeft(control->pos());
            place(*control, placed);
        }
        break;
    case QEvent::Resize:
        if (control->size() != placed.shown.size()) {
            placed.design.setSize(control->size());
            place(*control, placed);
        }
        break;
    case QEvent::FontChange: {
        const QFont now = lessonFontOf(*control);
        if (now != placed.shownFont) {
            placed.font = now;
            place(*control, placed);
        }
        break;
    }
    case QEvent::StyleChange:
        if (control->styleSheet() != placed.shownStyleSheet) {
            placed.styleSheet = control->styleSheet();
            place(*control, placed);
        }
        break;
    case QEvent::ChildAdded:
        if (holdsPlacedControls(*control)) adoptLater(static_cast<QChildEvent&>(*event));
        break;
    default:
        break;
    }
    return false;
}

// The mark is read while children are searched, so it must be set before the control is adopted;
// one already recorded is still placed. The control's own children are skipped with it.
void keepOutOfZoom(QWidget& control) {
    control.setProperty(outOfZoom, true);
}

} // namespace lessons
