// The minutes display, the value labels on gamen and the pause list show their whole text: a
// text wider than its box is drawn smaller, never with its first characters scrolled away.
#include "shown_text.h"
#include "travel_fixture.h"

namespace lessons::travel {

namespace {

using lessons::DrawnSize;

struct BoxText {
    const char* box;
    const char* text;
    DrawnSize size;
};

void PrintTo(const BoxText& c, std::ostream* out) {
    *out << c.box << " ‹" << c.text << "›";
}

// The pixel size of the design's font of a box: 18 points, 20.25 for Text2, 9.75 for the list.
int designPixels(const std::string& name) {
    if (name == "Text2") return 27;
    if (name == "Combo1") return 13;
    return 24;
}

class TravelBoxText : public TravelTest, public ::testing::WithParamInterface<BoxText> {
protected:
    QLineEdit* boxNamed(const std::string& name) {
        if (name == "Combo1") return combo1()->lineEdit();
        return textBox(name.c_str());
    }
};

// The labels are written by code as the runs write them; the pause is typed.
TEST_P(TravelBoxText, ShowsWholeAtEveryRatioInTheLargestSizeThatFits) {
    const BoxText& c = GetParam();
    QLineEdit* box = boxNamed(c.box);
    const QRect place = box->geometry();
    const QString text = QString::fromLatin1(c.text);
    if (box == combo1()->lineEdit())
        typePause(text);
    else
        box->setText(text);
    box->clearFocus();
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->geometry(), place);
    lessons::expectDrawnWhole(*box, designPixels(c.box), c.size);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TravelBoxText,
                         testing::Values(BoxText{"Text1", " 60", DrawnSize::design},
                                         BoxText{"Text1", "-1234567", DrawnSize::smaller},
                                         BoxText{"Text2", " 20", DrawnSize::smaller},
                                         BoxText{"Text2", " 5", DrawnSize::design},
                                         BoxText{"Text3", " 1200", DrawnSize::fitted},
                                         BoxText{"Text3", " 912", DrawnSize::design},
                                         BoxText{"Text3", "123456789", DrawnSize::smaller},
                                         BoxText{"Text4", " 840", DrawnSize::design},
                                         BoxText{"Combo1", "100", DrawnSize::fitted},
                                         BoxText{"Combo1", "12345", DrawnSize::smaller},
                                         BoxText{"Combo1", "99999999999999999999",
                                                 DrawnSize::smallest}));

TEST_F(TravelTest, AfterABothRunEveryLabelShowsItsWholeText) {
    tickAll();
    typePause(QStringLiteral("10"));
    click("ab1");
    ASSERT_EQ(textBox("Text2")->text(), QStringLiteral(" 60"));
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        for (double ratio : {1.0, 1.5, 2.0})
            EXPECT_TRUE(lessons::showsWholeText(*textBox(name), ratio)) << name << " " << ratio;
    EXPECT_LT(textBox("Text2")->font().pixelSize(), designPixels("Text2"))
        << "‹ 60› is wider than the 41-pixel box at 27 pixels";
}

} // namespace

} // namespace lessons::travel
