// The font engines a window loads ahead for the zooms it has not shown: every pixel size of
// every control's text from the zoom shown to full screen, loaded a size at a time while the
// lesson goes on answering.
#include "buttons.h"
#include "form_window.h"
#include "lesson_font.h"
#include "text_inputs.h"
#include "zoom_layout.h"

#include <QCoreApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using namespace lessons;

namespace {

// A window of 120 x 90 design pixels on the test screen of 800 x 600 device pixels: full
// screen is more than twice the design up to ratio 3. Its controls show a caption, a frame title of
// kanji alone, a list's items and a text box's number.
struct FontLesson {
    FontLesson() : window(QStringLiteral("文字の大きさ"), 0x008080) {
        window.setClientSize(120, 90);
        controls.push_back(new CommandButton(window, QStringLiteral("進む"), QRect(5, 5, 50, 20)));
        controls.back()->setFont(lessonFont(9));
        controls.push_back(new Frame(window, QStringLiteral("手動"), QRect(60, 5, 55, 40)));
        controls.back()->setFont(lessonFont(14.25, true));
        controls.push_back(new ComboBox(window, QRect(5, 50, 50, 20),
                                        {QStringLiteral("1"), QStringLiteral("10")},
                                        QStringLiteral("1")));
        controls.back()->setFont(lessonFont(10));
        controls.push_back(new TextBox(window, QRect(60, 50, 55, 30), QStringLiteral("12")));
        controls.back()->setFont(lessonFont(18));
    }

    // Runs the turns of the event loop until the preparation has loaded every size; false if
    // it never finishes.
    bool waitForPreparation() {
        for (int turn = 0; turn < 100000 && !window.largeSizesPrepared(); ++turn)
            QCoreApplication::processEvents();
        return window.largeSizesPrepared();
    }

    FormWindow window;
    std::vector<QWidget*> controls;
};

double fullScreenZoom(const FormWindow& window) {
    const QSize screen = window.screen()->geometry().size();
    const QSize design = window.designSize();
    return std::min(double(screen.width()) / design.width(),
                    double(screen.height()) / design.height());
}

} // namespace

TEST(FontPreparation, HoldsEveryControlsFontAtEveryZoomUpToFullScreen) {
    FontLesson lesson;
    lesson.window.show();
    QCoreApplication::processEvents();
    const double shown = lesson.window.zoom();
    const double full = fullScreenZoom(lesson.window);
    ASSERT_GT(full, shown + 0.5);
    lesson.window.prepareLargeSizes();
    ASSERT_TRUE(lesson.waitForPreparation());
    const FontPreparation& fonts = lesson.window.fontPreparation();
    // Every zoom a window edge dragged may give, in steps finer than a pixel of any size.
    std::vector<double> zooms;
    for (double zoom = shown; zoom < full; zoom += 0.01)
        zooms.push_back(zoom);
    zooms.push_back(full);
    for (double zoom : zooms)
        for (const QWidget* control : lesson.controls) {
            const QFont font = zoomedFont(lesson.window.zoomLayout().designFont(*control), zoom);
            EXPECT_TRUE(fonts.holds(font))
                << control->metaObject()->className() << " at zoom " << zoom << ", "
                << font.pixelSize() << " px";
        }
    // Past full screen no window of this screen goes.
    const QFont past = zoomedFont(lessonFont(18), full + 0.5);
    EXPECT_FALSE(fonts.holds(past));
}

TEST(FontPreparation, LetsTheLessonAnswerBetweenSizes) {
    FontLesson lesson;
    lesson.window.show();
    QCoreApplication::processEvents();
    FontPreparation fonts;
    fonts.prepareBetween(lesson.window, lesson.window.zoomLayout(), 1, 4);
    ASSERT_FALSE(fonts.finished());
    // Something the lesson has to do, asked for after the preparation began.
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(fonts.finished());
    for (int turn = 0; turn < 100000 && !fonts.finished(); ++turn)
        QCoreApplication::processEvents();
    EXPECT_TRUE(fonts.finished());
    EXPECT_TRUE(fonts.holds(zoomedFont(lessonFont(18), 4)));
}
