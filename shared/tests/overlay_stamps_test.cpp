// Lines and shapes painted again from the stamps kept of them, and lines along a row or a
// column painted from stamps of their ends, show the same pixels as the painter's own
// drawing, wherever they move and however long they grow, at every scaled ratio; and a stamp is learnt
// from the painter only for a drawing seen twice.
#include "control_host.h"
#include "overlay_stamps.h"
#include "pixels.h"

#include <QPainter>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using namespace lessons;

namespace {

// A control of the table, added to a host with its place shifted by (dx, dy), or shifted
// there when it is already on the host.
struct Control {
    const char* name;
    std::function<OverlayControl&(ControlHost&, OverlayControl*, double dx, double dy)> place;
};

Control line(const char* name, QLineF at, Color colour, int width, bool dashed = false) {
    return {name, [=](ControlHost& host, OverlayControl* shown, double dx, double dy)
                      -> OverlayControl& {
                const QLineF ends = at.translated(dx, dy);
                if (auto* l = static_cast<LineControl*>(shown)) {
                    l->setEnds(ends.x1(), ends.y1(), ends.x2(), ends.y2());
                    return *l;
                }
                LineControl& l =
                    host.addLine(ends.x1(), ends.y1(), ends.x2(), ends.y2(), colour, width);
                if (dashed) l.setStyle(LineControl::Style::Dashed);
                return l;
            }};
}

// A line whose far end moves with the place while its first end stays, as a guide to a
// moving point does.
Control growing(const char* name, QLineF at, Color colour, int width) {
    return {name, [=](ControlHost& host, OverlayControl* shown, double dx, double dy)
                      -> OverlayControl& {
                const QLineF ends(at.p1(), at.p2() + QPointF(at.dx() == 0 ? 0 : 5 * dx + dy,
                                                             at.dy() == 0 ? 0 : 5 * dy - dx));
                if (auto* l = static_cast<LineControl*>(shown)) {
                    l->setEnds(ends.x1(), ends.y1(), ends.x2(), ends.y2());
                    return *l;
                }
                return host.addLine(ends.x1(), ends.y1(), ends.x2(), ends.y2(), colour, width);
            }};
}

Control shape(const char* name, ShapeControl::Kind kind, QRectF at, int border) {
    return {name, [=](ControlHost& host, OverlayControl* shown, double dx, double dy)
                      -> OverlayControl& {
                const QRectF area = at.translated(dx, dy);
                if (auto* s = static_cast<ShapeControl*>(shown)) {
                    s->move(area.x(), area.y());
                    return *s;
                }
                ShapeControl& s =
                    host.addShape(kind, area.x(), area.y(), area.width(), area.height());
                s.setFill(0x00FFFF);
                if (border > 0)
                    s.setBorder(0x004040, border);
                else
                    s.setNoBorder();
                return s;
            }};
}

const Control controls[] = {
    line("rail", QLineF(80, 10, 80, 180), black, 3),
    line("guide", QLineF(10, 90, 200, 90), blue, 3),
    line("station line", QLineF(220, 40, 60, 40), red, 5),
    line("slant", QLineF(30, 20, 170, 130), 0x008000, 2),
    line("thin", QLineF(40, 150, 160, 150), black, 1),
    growing("growing guide", QLineF(0, 71, 150, 71), blue, 3),
    growing("time guide", QLineF(141, 30, 141, 160), 0x00C000, 3),
    growing("shrinking station line", QLineF(230, 100, 60, 100), red, 5),
    line("sleeper", QLineF(101, 20, 101, 170), black, 1, true),
    line("road", QLineF(20, 120, 200, 120), black, 1, true),
    shape("train marker", ShapeControl::Kind::Rectangle, QRectF(60, 70, 34, 58), 1),
    shape("bicycle marker", ShapeControl::Kind::Oval, QRectF(120, 50, 40, 34), 1),
    shape("wide oval", ShapeControl::Kind::Oval, QRectF(30, 30, 71, 45), 3),
    shape("ground", ShapeControl::Kind::Rectangle, QRectF(20, 20, 121, 95), 0),
};

// Moves of whole host pixels: at a ratio such as 1.5 an odd one lands the drawing at the
// other place within a device pixel, and the next one back at the first.
const QPointF moves[] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {3, 5}, {-7, -2}, {0, 1}};

struct Host : ControlHost {
    Host() {
        resize(260, 200);
        setBackColor(0xC0FFFF);
    }
};

class OverlayStampPixels : public testing::TestWithParam<double> {};

TEST_P(OverlayStampPixels, PaintedAgainAndMovedShowsThePaintersOwnPixels) {
    const double ratio = GetParam();
    for (const Control& control : controls) {
        Host host;
        OverlayControl* shown = &control.place(host, nullptr, 0, 0);
        double dx = 0, dy = 0;
        for (const QPointF& move : moves) {
            dx += move.x();
            dy += move.y();
            control.place(host, shown, dx, dy);
            // The painter's own drawing.
            Host fresh;
            control.place(fresh, nullptr, dx, dy);
            const QImage expected = renderDirectly(fresh, ratio);
            for (int paint = 0; paint < 3; ++paint)
                EXPECT_TRUE(renderAt(host, ratio) == expected)
                    << control.name << " at +" << dx << ",+" << dy << ", paint " << paint;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, OverlayStampPixels, testing::Values(1.0, 1.25, 1.5, 2.0, 3.0));

// The painter draws a drawing the first time it is seen and once more into its stamp; after
// that, and wherever it moves by whole device pixels, the stamp serves.
TEST(OverlayStamps, TheSecondSightIsLearntAndLaterOnesCopied) {
    QImage target(200, 200, QImage::Format_RGB32);
    target.setDevicePixelRatio(2);
    OverlayStamps stamps;
    int drawn = 0;
    auto paintAt = [&](double x, double width) {
        QPainter painter(&target);
        const QRectF area(x, 20, width, 10);
        stamps.paint(painter, area.topLeft(), area, {width}, [&](QPainter& p) {
            ++drawn;
            p.fillRect(area, Qt::black);
        });
    };
    paintAt(10, 30);
    paintAt(10, 30);
    EXPECT_EQ(drawn, 2) << "drawn directly, then into the stamp";
    paintAt(10, 30);
    paintAt(14, 30);
    paintAt(40, 30);
    EXPECT_EQ(drawn, 2) << "copied from the stamp";
    paintAt(10, 31);
    paintAt(10, 32);
    paintAt(10, 33);
    EXPECT_EQ(drawn, 5) << "a drawing that changes at every paint is drawn directly";
}

} // namespace
