// What the controls look like: the keyboard focus framed on every kind of control, and a
// coloured button plainly dimmed while it is disabled.
#include "buttons.h"
#include "form_window.h"
#include "lesson_font.h"
#include "lesson_style.h"
#include "picture_box.h"
#include "pixels.h"
#include "text_inputs.h"

#include <QApplication>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace lessons;

namespace {

// What a frame must stand out from, as the ratio of relative luminances.
constexpr double frameContrast = 3;

struct ControlCase {
    const char* name;
    Color surroundings; // the window around the control
    std::function<QWidget*(FormWindow&)> create;
};

const ControlCase controlCases[] = {
    {"coloured button", olive,
     [](FormWindow& w) {
         auto* b = new CommandButton(w, QStringLiteral("自動"), QRect(10, 10, 73, 33), 0x80FF80);
         b->setFont(lessonFont(12));
         return b;
     }},
    {"standard button", darkGreen,
     [](FormWindow& w) {
         return new CommandButton(w, QStringLiteral("終了"), {10, 10, 105, 33});
     }},
    {"check box", olive,
     [](FormWindow& w) {
         auto* box = new CheckBox(w, QStringLiteral("方眼"), QRect(10, 10, 113, 26));
         box->setColors(white, olive);
         box->setFont(lessonFont(18));
         return box;
     }},
    {"bare check box", darkGreen,
     [](FormWindow& w) {
         auto* box = new CheckBox(w, QString(), QRect(10, 10, 17, 17));
         box->setColors(black, darkGreen);
         return box;
     }},
    {"option button", olive,
     [](FormWindow& w) {
         static OptionArray options;
         QRadioButton& b =
             options.add(w, QStringLiteral("重なってできる図形の面積(赤)"), {10, 10, 129, 33});
         setWidgetColors(b, white, red);
         b.setFont(lessonFont(12));
         return &b;
     }},
    {"text box", olive,
     [](FormWindow& w) {
         auto* box = new TextBox(w, QRect(10, 10, 57, 33), QStringLiteral("0.0"));
         box->setFont(lessonFont(18));
         return box;
     }},
    {"combo box", darkGreen,
     [](FormWindow& w) {
         return new ComboBox(w, QRect(10, 10, 49, 21), {"10", "50"}, QStringLiteral("100"));
     }},
    {"picture box", darkGreen,
     [](FormWindow& w) {
         auto* box = new PictureBox(w, QRect(10, 10, 100, 80), 0xC0FFFF, 0, 1.0);
         box->setFocusPolicy(Qt::StrongFocus);
         return box;
     }},
};

// A run of device pixels of one colour, met walking in from an edge of a control.
struct Run {
    int start;
    int length;
    QRgb colour;
};

// Walking `count` device pixels from `from` by `step`: the first run of two or more pixels of
// one colour that the focus put there.
std::optional<Run> focusRun(const QImage& focused, const QImage& plain, QPoint from, QPoint step,
                            int count) {
    const auto changed = [&](int i) {
        const QPoint p = from + step * i;
        return focused.pixel(p) != plain.pixel(p);
    };
    for (int i = 0; i < count;) {
        if (!changed(i)) {
            ++i;
            continue;
        }
        const QRgb colour = focused.pixel(from + step * i);
        int end = i;
        while (end < count && changed(end) && focused.pixel(from + step * end) == colour)
            ++end;
        if (end - i >= 2) return Run{i, end - i, colour};
        i = end;
    }
    return std::nullopt;
}

class FocusFrame : public testing::TestWithParam<double> {};

// Every control that takes the focus shows it as a frame at least two device pixels wide,
// in a colour that stands out from what lies on either side of it, on all four sides.
TEST_P(FocusFrame, IsShownOnEveryKindOfControl) {
    ASSERT_NE(dynamic_cast<const LessonStyle*>(QApplication::style()), nullptr)
        << "the tests see the lessons' style";
    const double ratio = GetParam();
    for (const ControlCase& c : controlCases) {
        FormWindow window(QStringLiteral("t"), c.surroundings);
        window.setClientSize(160, 120);
        QWidget* control = c.create(window);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        control->clearFocus();
        const QImage plain = renderAt(window, ratio);
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus()) << c.name;
        const QImage focused = renderAt(window, ratio);

        const QRect g = control->geometry();
        const int left = int(g.left() * ratio), top = int(g.top() * ratio);
        const int right = int((g.right() + 1) * ratio) - 1;
        const int bottom = int((g.bottom() + 1) * ratio) - 1;
        const int midX = (left + right) / 2, midY = (top + bottom) / 2;
        const struct {
            const char* side;
            QPoint from, step;
            int count;
        } sides[] = {{"left", {left, midY}, {1, 0}, midX - left},
                     {"right", {right, midY}, {-1, 0}, right - midX},
                     {"top", {midX, top}, {0, 1}, midY - top},
                     {"bottom", {midX, bottom}, {0, -1}, bottom - midY}};
        for (const auto& s : sides) {
            const auto run = focusRun(focused, plain, s.from, s.step, s.count);
            if (!run) {
                ADD_FAILURE() << c.name << ": no frame on the " << s.side << " side at ratio "
                              << ratio;
                continue;
            }
            const QColor frame = QColor::fromRgb(run->colour);
            const QColor outside =
                run->start == 0
                    ? toQColor(c.surroundings)
                    : QColor::fromRgb(focused.pixel(s.from + s.step * (run->start - 1)));
            const QColor inside =
                QColor::fromRgb(focused.pixel(s.from + s.step * (run->start + run->length)));
            EXPECT_GE(contrastRatio(frame, outside), frameContrast)
                << c.name << ", " << s.side << ": " << frame.name() << " on " << outside.name();
            EXPECT_GE(contrastRatio(frame, inside), frameContrast)
                << c.name << ", " << s.side << ": " << frame.name() << " on " << inside.name();
            EXPECT_GE(run->length, std::max(2, int(2 * ratio) - 1))
                << c.name << ", " << s.side << " side at ratio " << ratio;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, FocusFrame, testing::Values(1.0, 1.5, 2.0));

// The colours a person sees of a coloured button, as device pixels at logical places.
struct ButtonLook {
    QColor face, border, caption;
};

// Of some pixels of an image, the one that stands out most from a colour.
QColor mostApart(const QImage& image, const QColor& from, const std::vector<QPoint>& pixels) {
    QColor most = from;
    for (QPoint p : pixels) {
        const QColor c = QColor::fromRgb(image.pixel(p));
        if (contrastRatio(c, from) > contrastRatio(most, from)) most = c;
    }
    return most;
}

ButtonLook lookOf(CommandButton& button, double ratio) {
    const QImage seen = renderAt(button, ratio);
    const int w = button.width(), h = button.height();
    const auto device = [&](int x, int y) {
        return QPoint(int(std::floor(x * ratio)), int(std::floor(y * ratio)));
    };
    ButtonLook look;
    look.face = toQColor(colorAtLogical(seen, 6, 4));
    // The border, two pixels wide: the middle of whichever side stands out most, the shadow
    // of a raised one.
    look.border =
        mostApart(seen, look.face,
                  {device(1, h / 2), device(w - 1, h / 2), device(w / 2, 1), device(w / 2, h - 1)});
    // The caption's ink: the pixel of the middle that stands out most from the face.
    std::vector<QPoint> middle;
    for (int y = int(6 * ratio); y < int((button.height() - 6) * ratio); ++y)
        for (int x = int(12 * ratio); x < int((button.width() - 12) * ratio); ++x)
            middle.emplace_back(x, y);
    look.caption = mostApart(seen, look.face, middle);
    return look;
}

class DisabledButton : public testing::TestWithParam<double> {};

// While disabled, a coloured button keeps the hue of its face, but its caption and border
// fade towards the face, so that it reads as out of use at a glance.
TEST_P(DisabledButton, FadesItsCaptionAndBorderAndKeepsTheHueOfItsFace) {
    const double ratio = GetParam();
    for (Color face : {Color(0x00FFFF), Color(0xFFFF00), Color(0x80FF80), Color(0xC0C0FF)}) {
        FormWindow window(QStringLiteral("t"), olive);
        window.setClientSize(100, 60);
        CommandButton button(window, QStringLiteral("進む"), QRect(10, 10, 73, 33), face);
        button.setFont(lessonFont(12));
        button.setFocusPolicy(Qt::NoFocus);
        window.show();
        const ButtonLook enabled = lookOf(button, ratio);
        button.setEnabled(false);
        const ButtonLook disabled = lookOf(button, ratio);
        const QString name = toQColor(face).name();

        EXPECT_EQ(enabled.face, toQColor(face)) << name;
        EXPECT_NEAR(disabled.face.hsvHue(), enabled.face.hsvHue(), 2) << name;
        EXPECT_LT(disabled.face.hsvSaturation(), enabled.face.hsvSaturation()) << name;
        const double captionOn = contrastRatio(enabled.caption, enabled.face);
        const double captionOff = contrastRatio(disabled.caption, disabled.face);
        EXPECT_GT(captionOn, 7) << name;
        EXPECT_LT(captionOff, captionOn / 3) << name;
        EXPECT_GT(captionOff, 1.8) << name << ": the caption can still be read";
        const double borderOn = contrastRatio(enabled.border, enabled.face);
        const double borderOff = contrastRatio(disabled.border, disabled.face);
        EXPECT_LT(borderOff, 0.75 * borderOn) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, DisabledButton, testing::Values(1.0, 1.5, 2.0));

} // namespace
