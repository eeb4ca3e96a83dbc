/*
 * Adapts Fusion to zoomed lesson windows and draws the keyboard focus itself. The zoom is read
 * from the widget's window at each call and scales metrics, combo box parts and frame widths
 * alike. Where the base style paints the control, it does so first and the focus frame is laid
 * over the result, black or white by contrast with the palette colours around it. Text box panels
 * and captions go through stores kept in the style object, which the const drawing methods share.
 */
#include "lesson_style.h"

#include "color.h"
#include "control_host.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace lessons {

namespace {

// The colour a control's focus frame lies on: a push button's face, else the control's
// background.
QColor colourBehind(const QStyleOption& option, const QWidget* widget) {
    // The cast of a null widget gives null, so a call without a widget is judged against the
    // window colour.
    const bool pushButton = qobject_cast<const QPushButton*>(widget) != nullptr;
    return option.palette.color(pushButton ? QPalette::Button : QPalette::Window);
}

// A button with only an icon does not count as bare: its frame goes around the icon's place.
bool bareButton(const QStyleOptionButton& button) {
    return button.text.isEmpty() && button.icon.isNull();
}

} // namespace

// QProxyStyle takes ownership of the created style.
LessonStyle::LessonStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void LessonStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                               const QPalette& palette, bool enabled, const QString& text,
                               QPalette::ColorRole textRole) const {
    // As Fusion draws it, whatever the enabled state.
    if (!painter || text.isEmpty() || !baseStyle()->inherits("QFusionStyle")) {
        // Under a base style other than Fusion that style draws the text itself, since the drawing
        // below ignores enabled.
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    const QPen saved = painter->pen();
    // With NoRole the text keeps the pen the caller has set; otherwise only the brush changes, not
    // the pen's width.
    if (textRole != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(textRole), saved.widthF()));
    captions.drawText(*painter, rect, flags, text);
    painter->setPen(saved);
}

QColor LessonStyle::focusFrameColor(std::initializer_list<QColor> neighbours) {
    // A colour is worth its worst contrast. If black has 21 and 3 against two neighbours and white
    // has 1 and 7, black wins by 3 to 1. A tie goes to black, as does an empty list, where both
    // stay at 21.
    const auto leastContrast = [&](const QColor& c) {
        double least = 21;
        for (const QColor& n : neighbours)
            least = std::min(least, contrastRatio(c, n));
        return least;
    };
    const QColor dark(Qt::black), light(Qt::white);
    return leastContrast(dark) >= leastContrast(light) ? dark : light;
}

int LessonStyle::focusFrameWidthAt(double zoom) {
    // Zoom 1.5 gives 3 pixels; zoom 0.2 gives 0.4, which rounds to 0 and is raised to 1 so that
    // the focus stays visible.
    return std::max(1, int(std::lround(focusFrameWidth * zoom)));
}

double LessonStyle::zoomOf(const QWidget* widget) {
    // The top-level window itself must be the ControlHost. A popup or dialog is a window of its
    // own, so controls in it get 1 unless it is a host too.
    const auto* host = widget ? dynamic_cast<const ControlHost*>(widget->window()) : nullptr;
    return host ? host->zoom() : 1.0;
}

int LessonStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    const double zoom = zoomOf(widget);
    // Zero and negative metrics pass unscaled: raising them to 1 below would turn "none" or a
    // special value into a real size.
    if (zoom == 1 || base <= 0) return base;
    return std::max(1, int(std::lround(base * zoom)));
}

QRect LessonStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
    const double zoom = zoomOf(widget);
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || zoom == 1 || !combo)
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    // Fusion gives the arrow button a fixed width: in a box made smaller it would leave the
    // text a sliver ("100" shown as "0"), in one made larger a narrow strip.
    const QRect shown = option->rect;
    // The base style lays out a copy placed at the origin, so the caller's option stays as it was
    // and the parts can be scaled before being moved to the shown place.
    QStyleOptionComboBox design(*combo);
    design.rect = QRect(0, 0, int(std::lround(shown.width() / zoom)),
                        int(std::lround(shown.height() / zoom)));
    const QRect part = QProxyStyle::subControlRect(control, &design, subControl, widget);
    const auto at = [zoom](int v) { return int(std::lround(v * zoom)); };
    // Edges are scaled, not widths, so parts that touch in the design still touch after rounding.
    // At zoom 1.5 a part at left 80, 20 wide, runs from 120 to 149: its far edge, 100, becomes
    // 150, less 1 because QRect's corner points are inclusive.
    return QRect(QPoint(shown.left() + at(part.left()), shown.top() + at(part.top())),
                 QPoint(shown.left() + at(part.left() + part.width()) - 1,
                        shown.top() + at(part.top() + part.height()) - 1));
}

void LessonStyle::drawFocusFrame(QPainter& painter, const QRect& area, const QColor& colour,
                                 int width) {
    // The bars never overlap: in an area 10 by 3, a width of 2 shrinks to 1. An area less than 2
    // pixels wide or high gets no frame.
    const int w = std::min({width, area.width() / 2, area.height() / 2});
    if (w <= 0) return;
    painter.fillRect(QRect(area.left(), area.top(), area.width(), w), colour);
    painter.fillRect(QRect(area.left(), area.bottom() - w + 1, area.width(), w), colour);
    // The side bars run only between the top and bottom ones, so no corner pixel is filled twice.
    painter.fillRect(QRect(area.left(), area.top() + w, w, area.height() - 2 * w), colour);
    painter.fillRect(QRect(area.right() - w + 1, area.top() + w, w, area.height() - 2 * w), colour);
}

void LessonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    if (element == PE_FrameFocusRect) {
        // Shown whenever the control has the focus, whether it came by the keyboard or not.
        drawFocusFrame(*painter, option->rect, focusFrameColor({colourBehind(*option, widget)}),
                       focusFrameWidthAt(zoomOf(widget)));
        return;
    }
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_PanelLineEdit || !frame || !painter) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // The key holds the panel's size but not its position. The focus is part of state, so focused
    // and unfocused panels differ. A further option field that comes to affect the panel's look
    // has to be added here.
    const BackdropCopies::Drawing drawing{option->rect.width(),       option->rect.height(),
                                          qint64(option->state),      option->palette.cacheKey(),
                                          frame->lineWidth,           frame->midLineWidth,
                                          qint64(frame->features),    qint64(option->direction)};
    lineEditPanels.paint(*painter, option->rect, drawing,
                         [&](QPainter& p) { drawLineEditPanel(option, &p, widget); });
}

void LessonStyle::drawLineEditPanel(const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
    // Calls the base class directly: this class's drawPrimitive would lead back here through
    // lineEditPanels.
    QProxyStyle::drawPrimitive(PE_PanelLineEdit, option, painter, widget);
    if (option->state & State_HasFocus) {
        // A text box inside a combo box has no frame of its own; the combo box shows the focus.
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (frame && frame->lineWidth > 0)
            drawFocusFrame(*painter, option->rect,
                           focusFrameColor({option->palette.color(QPalette::Base)}),
                           focusFrameWidthAt(zoomOf(widget)));
    }
}

void LessonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (!button || !(option->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (element == CE_PushButton) {
        QProxyStyle::drawControl(element, option, painter, widget);
        drawFocusFrame(*painter,
                       baseStyle()->subElementRect(SE_PushButtonFocusRect, option, widget),
                       focusFrameColor({option->palette.color(QPalette::Button)}),
                       focusFrameWidthAt(zoomOf(widget)));
        return;
    }
    if (element == CE_CheckBox || element == CE_RadioButton) {
        QStyleOptionButton plain = *button;
        // Without the focus flag the base style adds no focus mark of its own to the one drawn
        // below.
        plain.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &plain, painter, widget);
        const bool check = element == CE_CheckBox;
        const QColor back = option->palette.color(QPalette::Window);
        if (bareButton(*button)) {
            // A box without a caption gets the frame on its own edge, between its white inside
            // and the background.
            const QRect box = baseStyle()->subElementRect(
                check ? SE_CheckBoxIndicator : SE_RadioButtonIndicator, option, widget);
            drawFocusFrame(*painter, box,
                           focusFrameColor({back, option->palette.color(QPalette::Base)}),
                           focusFrameWidthAt(zoomOf(widget)));
        } else {
            // A caption is framed around, not across.
            const int m = focusFrameWidthAt(zoomOf(widget));
            const QRect caption = baseStyle()->subElementRect(
                check ? SE_CheckBoxFocusRect : SE_RadioButtonFocusRect, option, widget);
            // The frame is painted along the inside of its area, so widening by m leaves the
            // caption clear: at m = 2, one of 60 by 16 gets a frame of 64 by 20. The cut keeps the
            // frame within the control.
            drawFocusFrame(*painter, caption.adjusted(-m, -m, m, m).intersected(option->rect),
                           focusFrameColor({back}), m);
        }
        return;
    }
    // Other focused button elements, such as a bevel or label drawn by itself, get no frame here.
    QProxyStyle::drawControl(element, option, painter, widget);
}

void LessonStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && (option->state & State_HasFocus))
        drawFocusFrame(*painter, option->rect,
                       focusFrameColor({option->palette.color(QPalette::Base)}),
                       focusFrameWidthAt(zoomOf(widget)));
}

} // namespace lessons
