// The x box and the speed list of the sliding lessons show their whole text: a text wider than
// its box is drawn smaller, never with its first characters scrolled away.
#include "shown_text.h"
#include "trapezoid_scenario.h"
#include "typing.h"
#include "window_driver.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::overlap;

namespace {

constexpr int text1Pixels = 24;  // 18 points
constexpr int combo1Pixels = 13; // 9.75 points

struct BoxText {
    bool speed; // Combo1, else Text1
    const char* text;
    DrawnSize size;
};

void PrintTo(const BoxText& c, std::ostream* out) {
    *out << (c.speed ? "Combo1" : "Text1") << " ‹" << c.text << "›";
}

class SlideBoxText : public ::testing::TestWithParam<BoxText> {};

// Text1, which only the steps write, gets its texts by code; the speed is typed.
TEST_P(SlideBoxText, ShowsWholeAtEveryRatioInTheLargestSizeThatFits) {
    const BoxText& c = GetParam();
    WindowDriver lesson(std::make_unique<TrapezoidScenario>());
    auto& w = lesson.c;
    QLineEdit* box = c.speed ? w.combo1.lineEdit() : &w.text1;
    const QRect place = box->geometry();
    const QString text = QString::fromLatin1(c.text);
    if (c.speed)
        typeInPlace(*box, text);
    else
        box->setText(text);
    box->clearFocus();
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->geometry(), place);
    expectDrawnWhole(*box, c.speed ? combo1Pixels : text1Pixels, c.size);
}

INSTANTIATE_TEST_SUITE_P(Boxes, SlideBoxText,
                         testing::Values(BoxText{false, " 17.0", DrawnSize::fitted},
                                         BoxText{false, "-123.45", DrawnSize::smaller},
                                         BoxText{false, "12345678", DrawnSize::smaller},
                                         BoxText{true, "20", DrawnSize::fitted},
                                         BoxText{true, "100", DrawnSize::smaller},
                                         BoxText{true, "99999999999999999999",
                                                 DrawnSize::smallest}));

} // namespace
