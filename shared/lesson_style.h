#pragma once

#include "backdrop_copies.h"
#include "text_pictures.h"

#include <QProxyStyle>
#include <initializer_list>

namespace lessons {

/// The look of every control of the lessons: the Fusion style, with the keyboard focus shown
/// on every control that takes it as a solid frame focusFrameWidth pixels wide, black or
/// white, whichever stands out more from the colour it lies on.
class LessonStyle : public QProxyStyle {
public:
    LessonStyle();

    static constexpr int focusFrameWidth = 2;
    /// The focus frame's width in a lesson shown at zoom: focusFrameWidth × zoom, at least 1.
    static int focusFrameWidthAt(double zoom);
    /// The zoom of the lesson window that widget lies in; 1 outside one.
    static double zoomOf(const QWidget* widget);

    /// Black or white, whichever stands out more from every one of the colours that a focus
    /// frame lies between.
    static QColor focusFrameColor(std::initializer_list<QColor> neighbours);
    /// Paints a focus frame along the inside of area.
    static void drawFocusFrame(QPainter& painter, const QRect& area, const QColor& colour,
                               int width = focusFrameWidth);

    /// The metrics of the base style, times the zoom of the widget's lesson.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    /// The base style's parts of a control, a combo box's laid out at its design size and
    /// scaled by the zoom of the widget's lesson.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    /// Fusion's text of a control, a large one blended in from its picture when drawn again.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

private:
    void drawLineEditPanel(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const;

    // A text box's rounded panel, drawn again whenever its text changes or it moves.
    mutable BackdropCopies lineEditPanels;
    // The buttons' and frames' captions, drawn again at every paint of a zoomed window.
    mutable TextPictures captions;
};

} // namespace lessons
