// The picture box as a person meets it: one paint for everything a handler draws, every step
// of an animation on the screen, pointer moves that come faster than they are handled taken
// as one, in the order of the input.
#include "fake_event_clock.h"
#include "form_window.h"
#include "paced_wait.h"
#include "paint_recorder.h"
#include "picture_box.h"
#include "pixels.h"
#include "text_inputs.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace lessons;

namespace {

constexpr Color green = 0x008000;
constexpr Color teal = 0x808000;

// An animation as the lessons run one: each step draws the picture three times over and
// moves a marker, then waits for a frame of the screen (60 Hz); only the last picture of a
// step may ever be seen.
TEST(PictureBox, ShowsEveryStepOfAnAnimationOnceWithItsFinalPicture) {
    FormWindow window(QStringLiteral("t"), teal);
    window.setClientSize(300, 200);
    PictureBox box(window, QRect(0, 0, 200, 150), green, 0, 0);
    Label& marker = box.addLabel(QString(), 0, 100, 10, 10);
    marker.setBackColor(white);
    window.show();
    QCoreApplication::processEvents();
    PaintRecorder counter;
    box.installEventFilter(&counter);

    FakeEventClock clock;
    struct Seen {
        int paints;
        Color picture, marker;
    };
    std::vector<Seen> afterPump;
    clock.duringPump = [&](int) {
        const QImage screen = onScreen(window);
        afterPump.push_back(
            {counter.paints, colorAtLogical(screen, 5, 5), colorAtLogical(screen, 15 + 3, 103)});
    };
    const Color finals[] = {0x0000FF, 0xFF0000, 0x00FFFF, 0xFF00FF};
    int step = 0;
    for (Color final : finals) {
        for (Color drawn : {Color(0x000000), Color(0x808080), final}) {
            box.surface.backColor = drawn;
            box.surface.cls();
        }
        marker.move(15 + 20 * step, 100);
        const std::size_t pumpsBefore = afterPump.size();
        waitPaced(17, clock);
        ASSERT_GT(afterPump.size(), pumpsBefore);
        for (std::size_t i = pumpsBefore; i < afterPump.size(); ++i) {
            const Seen& seen = afterPump[i];
            EXPECT_EQ(seen.paints, step + 1) << "one paint in step " << step;
            EXPECT_EQ(ShownColor{seen.picture}, ShownColor{final}) << "step " << step;
        }
        EXPECT_EQ(ShownColor{afterPump[pumpsBefore].marker}, ShownColor{step == 0 ? white : final})
            << "the marker's first place in step " << step;
        EXPECT_EQ(ShownColor{colorAtLogical(onScreen(window), 15 + 20 * step + 3, 103)},
                  ShownColor{white})
            << "the marker at its place of step " << step;
        ++step;
    }
}

// The box of a picture smaller than itself shows the background colour around it.
TEST(PictureBox, FillsOnlyWhatTheImageDoesNotCover) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        FormWindow window(QStringLiteral("t"), teal);
        window.setClientSize(300, 200);
        PictureBox box(window, QRect(0, 0, 101, 51), green, 0, ratio);
        box.surface.backColor = white;
        box.surface.cls();
        box.surface.backColor = 0x0000FF;
        box.resize(131, 71); // larger than the surface
        const QImage seen = renderAt(box, ratio);
        EXPECT_EQ(colorAtLogical(seen, 100, 50), white) << ratio;
        EXPECT_EQ(colorAtLogical(seen, 0, 0), white) << ratio;
        // The surface's last column and row are whole here at any ratio, the next ones bare.
        EXPECT_EQ(colorAtLogical(seen, 102, 50), Color(0x0000FF)) << ratio;
        EXPECT_EQ(colorAtLogical(seen, 100, 52), Color(0x0000FF)) << ratio;
        EXPECT_EQ(colorAtLogical(seen, 130, 70), Color(0x0000FF)) << ratio;
    }
}

// The image is copied pixel for pixel, each device pixel showing the image pixel that a
// scaled drawing of the image would show there, wherever the box lies in its window.
TEST(PictureBox, ShowsItsImageAsAScaledDrawingOfItWould) {
    for (double ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        for (QPoint place : {QPoint(0, 0), QPoint(7, 5), QPoint(16, 32)}) {
            FormWindow window(QStringLiteral("t"), teal);
            window.setClientSize(120, 100);
            PictureBox box(window, QRect(place, QSize(61, 43)), green, 0, ratio);
            box.surface.backColor = white;
            box.surface.cls();
            for (int i = 0; i < 12; ++i) {
                box.surface.line({0.0 + 5 * i, 0}, {60.0 - 3 * i, 42}, {Color(0x0000FF) + i});
                box.surface.circle({30.0, 21.0}, 2.0 + 2 * i, {Color(0xFF0000) - i}, std::nullopt);
            }
            QImage drawn = renderAt(window, ratio);
            drawn.fill(Qt::magenta);
            QPainter painter(&drawn);
            painter.drawImage(QRectF(place, QSizeF(61, 43)), box.surface.image(),
                              QRectF(0, 0, 61 * ratio, 43 * ratio));
            painter.end();
            const QImage seen = renderAt(window, ratio);
            const QRect inside = QRectF(QPointF(place) * ratio, QSizeF(61, 43) * ratio)
                                     .toAlignedRect()
                                     .adjusted(1, 1, -1, -1);
            for (int y = inside.top(); y <= inside.bottom(); ++y)
                for (int x = inside.left(); x <= inside.right(); ++x)
                    ASSERT_EQ(colorAt(seen, x, y), colorAt(drawn, x, y))
                        << ratio << " at " << place.x() << "," << place.y() << ": " << x << ","
                        << y;
        }
    }
}

// A box drawn again from its model at each ratio it goes to, back and forth and to ratios it
// had before, holds the pixels of a fresh surface of that ratio drawn by the model: nothing of
// an earlier picture, its current point or its background colour is left, whatever the model
// draws over and whatever it leaves alone.
TEST(PictureBox, DrawnAgainAtEachRatioItHasThePixelsOfAFreshSurfaceDrawnByTheModel) {
    FormWindow window(QStringLiteral("t"), teal);
    window.setClientSize(120, 100);
    PictureBox box(window, QRect(4, 4, 101, 83), green, 0, 1.0);
    int drawing = 0;
    // The model leaves the surface's middle alone and starts from the current point; each
    // drawing differs from the one before, and the third changes the background colour.
    const auto drawModel = [](PictureSurface& s, int n) {
        s.lineBy({40, 30}, {Color(0x0000FF), 3});
        s.line({0, 70.0 - n}, {100, 70.0 - n}, {Color(0xFF0000) + n, 2});
        s.line({5.0 + n, 0}, {5.0 + n, 82}, {black, 1});
        s.printAt({60, 5}, QStringLiteral("χ = %1").arg(n), TextStyle{black, 14.25, true});
        if (n % 3 == 2) s.backColor = Color(0x00FFFF);
    };
    box.drawFromModel = [&](PictureSurface& s) { drawModel(s, ++drawing); };
    for (double ratio : {1.5, 2.0, 1.5, 2.0, 1.0, 2.0, 1.5, 1.0, 1.5}) {
        const Color back = box.surface.backColor;
        box.setDesignPixelRatio(ratio);
        PictureSurface fresh(101, 83, ratio, back);
        drawModel(fresh, drawing);
        ASSERT_EQ(box.surface.image(), fresh.image())
            << "ratio " << ratio << ", drawing " << drawing;
    }
}

// Records the rectangles a paint fills and the images it draws.
class PaintRecorder : public QPaintDevice {
public:
    struct Engine : QPaintEngine {
        Engine() : QPaintEngine(AllFeatures) {}
        std::vector<QRectF> filled;
        std::vector<QRectF> images;
        QTransform transform;
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override {
            if (state.state() & DirtyTransform) transform = state.transform();
        }
        void drawRects(const QRectF* rects, int count) override {
            for (int i = 0; i < count; ++i)
                filled.push_back(transform.mapRect(rects[i]));
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF& r, const QImage&, const QRectF&,
                       Qt::ImageConversionFlags) override {
            images.push_back(transform.mapRect(r));
        }
        Type type() const override { return User; }
    };
    explicit PaintRecorder(QSize size) : size(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable Engine engine;

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    QSize size;
};

// The kept image is opaque: painting the box fills nothing beneath it.
TEST(PictureBox, DrawsItsImageWithoutFillingBeneathIt) {
    FormWindow window(QStringLiteral("t"), teal);
    PictureBox box(window, QRect(0, 0, 200, 150), green, 0, 1.0);
    PaintRecorder recorder(box.size());
    box.render(&recorder);
    ASSERT_FALSE(recorder.engine.images.empty());
    // The image may come in bands of rows; together they cover the box once.
    QRectF covered;
    double area = 0;
    for (const QRectF& image : recorder.engine.images) {
        covered |= image;
        area += image.width() * image.height();
    }
    EXPECT_EQ(covered, QRectF(0, 0, 200, 150));
    EXPECT_EQ(area, 200.0 * 150);
    for (const QRectF& filled : recorder.engine.filled)
        EXPECT_FALSE(filled.intersects(QRectF(0, 0, 200, 150)))
            << "filled " << filled.x() << "," << filled.y();
}

// Pointer input as the window system delivers it, one event at a time.
void pointer(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButtons held,
             Qt::MouseButton button = Qt::NoButton, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, keys);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::instance()->notify(&widget, &event);
}

struct MouseLog {
    std::vector<std::string> calls;
    void follow(PictureBox& box) {
        const auto entry = [this](const char* kind) {
            return [this, kind](Qt::MouseButtons buttons, Qt::KeyboardModifiers, QPointF at) {
                calls.push_back(std::string(kind) + " " + std::to_string(int(at.x())) + "," +
                                std::to_string(int(at.y())) + " " + std::to_string(buttons));
            };
        };
        box.onMouseDown = entry("down");
        box.onMouseMove = entry("move");
        box.onMouseUp = entry("up");
    }
};

class MouseMoves : public testing::Test {
protected:
    void SetUp() override {
        window.setClientSize(400, 300);
        window.show();
        log.follow(box);
    }
    void move(QPointF at, Qt::MouseButtons held = Qt::LeftButton) {
        pointer(box, QEvent::MouseMove, at, held);
    }
    void press(QPointF at) {
        pointer(box, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    }
    void release(QPointF at) {
        pointer(box, QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
    }
    using Calls = std::vector<std::string>;

    FormWindow window{QStringLiteral("t"), teal};
    PictureBox box{window, QRect(0, 0, 300, 250), green, 0, 1.0};
    MouseLog log;
};

TEST_F(MouseMoves, ABurstIsHandledOnceAtItsLastPlace) {
    press({10, 10});
    for (int x = 11; x <= 20; ++x)
        move({double(x), 12});
    EXPECT_EQ(log.calls, (Calls{"down 10,10 1"})) << "nothing handled before the event loop";
    QCoreApplication::processEvents();
    EXPECT_EQ(log.calls, (Calls{"down 10,10 1", "move 20,12 1"}));
    move({30, 40});
    QCoreApplication::processEvents();
    release({30, 40});
    EXPECT_EQ(log.calls, (Calls{"down 10,10 1", "move 20,12 1", "move 30,40 1", "up 30,40 1"}));
}

TEST_F(MouseMoves, PressReleaseAndOtherInputFindEveryEarlierMoveHandled) {
    TextBox other(window, QRect(310, 10, 80, 30));
    other.onKeyPress = [&](Qt::Key) { log.calls.push_back("key"); };
    move({5, 5}, Qt::NoButton);
    move({6, 6}, Qt::NoButton);
    press({7, 7});
    move({8, 8});
    move({9, 9});
    release({9, 9});
    move({50, 60}, Qt::NoButton);
    QTest::keyClick(&other, Qt::Key_A);
    move({51, 61}, Qt::NoButton);
    move({52, 62}, Qt::RightButton); // other buttons held: a move of its own
    EXPECT_EQ(log.calls, (Calls{"move 6,6 0", "down 7,7 1", "move 9,9 1", "up 9,9 1",
                                "move 50,60 0", "key", "move 51,61 0"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(log.calls.back(), "move 52,62 2");
    EXPECT_EQ(log.calls.size(), 8u);
    QCoreApplication::processEvents();
    EXPECT_EQ(log.calls.size(), 8u) << "each move handled once";
}

TEST_F(MouseMoves, AMoveTheProgramSendsIsHandledAtOnce) {
    move({5, 5});
    QMouseEvent sent(QEvent::MouseMove, QPointF(40, 30), box.mapToGlobal(QPointF(40, 30)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &sent);
    EXPECT_EQ(log.calls, (Calls{"move 5,5 1", "move 40,30 1"}));
}

// A drag as the graph lesson takes it: the origin follows the pointer's steps and is held
// within 40 to 560 at each one, so where it ends depends on every place the pointer passed.
struct PlaneDrag {
    double origin = 300, last = 0;
    int redraws = 0;
    void down(double x) { last = x; }
    void follow(double x) {
        origin = std::clamp(origin + (x - last), 40.0, 560.0);
        last = x;
    }
    void move(double x) {
        follow(x);
        ++redraws;
    }
};

TEST_F(MouseMoves, ADragEndsWhereItEndsWithEveryMoveHandled) {
    const std::vector<double> path{280, 150, 20,   -100, -300,   -250, -240,   0,  170,
                                   400, 905, 1500, 1200, 1199.5, 700,  701.25, 300};
    PlaneDrag everyMove;
    everyMove.down(300);
    for (double x : path)
        everyMove.move(x);
    ASSERT_NE(everyMove.origin, 300 + (path.back() - 300)) << "the path passes a limit";

    PlaneDrag coalesced;
    box.onMouseDown = [&](auto, auto, QPointF at) { coalesced.down(at.x()); };
    box.onMouseMove = [&](auto, auto, QPointF at) { coalesced.move(at.x()); };
    box.onMouseMoveFolded = [&](auto, auto, QPointF at) { coalesced.follow(at.x()); };
    press({300, 100});
    int bursts = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        move({path[i], 100});
        if (i % 4 == 3) {
            QCoreApplication::processEvents();
            ++bursts;
        }
    }
    release({path.back(), 100});
    EXPECT_EQ(coalesced.origin, everyMove.origin);
    EXPECT_EQ(coalesced.redraws, bursts + 1) << "one redraw a burst";
}

} // namespace
