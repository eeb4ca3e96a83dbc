// The coefficient boxes show their whole text, typed or written by ▲ and ▼: a number wider
// than its box is drawn smaller, so its minus sign never scrolls out of sight.
#include "graph_driver.h"
#include "intercept_text.h"
#include "shown_text.h"

#include <gtest/gtest.h>

using namespace lessons;
using namespace lessons::graph_equation;

namespace {

constexpr int designPixels = 27; // 20.25 points

struct Typed {
    Box box;
    const char16_t* text;
    DrawnSize size;
};

void PrintTo(const Typed& t, std::ostream* out) {
    const char* names[] = {"a", "b", "p", "q"};
    *out << names[int(t.box)] << " ‹" << QString::fromUtf16(t.text).toStdString() << "›";
}

TextBox* boxOf(GraphDriver& lesson, Box box) {
    switch (box) {
    case Box::a:
        return lesson.text1[0];
    case Box::b:
        return lesson.text1[1];
    case Box::p:
        return lesson.text2[0];
    case Box::q:
        return lesson.text2[1];
    }
    return nullptr;
}

class TypedCoefficient : public ::testing::TestWithParam<Typed> {};

TEST_P(TypedCoefficient, ShowsWholeAtEveryRatioAndTheBoxKeepsItsPlace) {
    GraphDriver lesson;
    TextBox* box = boxOf(lesson, GetParam().box);
    const QRect place = box->geometry();
    const QString text = QString::fromUtf16(GetParam().text);
    lesson.type(box, text);
    box->clearFocus();
    EXPECT_EQ(box->text(), text);
    expectDrawnWhole(*box, designPixels, GetParam().size);
    EXPECT_EQ(box->geometry(), place);
    EXPECT_TRUE(box->font().bold());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TypedCoefficient,
    testing::Values(
        Typed{Box::a, u"-0.5", DrawnSize::smaller}, Typed{Box::a, u"-12.25", DrawnSize::smaller},
        Typed{Box::a, u"-1.5E+20", DrawnSize::smaller}, Typed{Box::a, u"２", DrawnSize::design},
        Typed{Box::a, u"1", DrawnSize::design}, Typed{Box::b, u"-12.25", DrawnSize::smaller},
        Typed{Box::b, u"-0.5", DrawnSize::design}, Typed{Box::b, u"123456", DrawnSize::smaller},
        Typed{Box::b, u"-1.5E+20", DrawnSize::smaller}, Typed{Box::p, u"-0.5", DrawnSize::smaller},
        Typed{Box::p, u"-3", DrawnSize::design}, Typed{Box::q, u"-12.25", DrawnSize::smaller},
        Typed{Box::q, u"-1.5E+20", DrawnSize::smaller},
        Typed{Box::q, u"１２３４", DrawnSize::smaller}));

TEST(CoefficientBoxes, BWrittenByTheStepButtonsShowsWhole) {
    GraphDriver lesson;
    lesson.type(lesson.text1[0], QStringLiteral("1"));
    lesson.type(lesson.text1[1], QStringLiteral("-12.25"));
    lesson.click(lesson.command8[0]);
    lesson.text1[1]->clearFocus();
    EXPECT_EQ(lesson.text1[1]->text(), interceptText(-11.75f));
    for (double ratio : {1.0, 1.5, 2.0})
        EXPECT_TRUE(showsWholeText(*lesson.text1[1], ratio));
    lesson.erase(lesson.text1[1]);
    lesson.click(lesson.command8[1]);
    EXPECT_EQ(lesson.text1[1]->text(), interceptText(-0.5f));
    EXPECT_EQ(lesson.text1[1]->font().pixelSize(), designPixels) << "a short b at the design size";
}

} // namespace
