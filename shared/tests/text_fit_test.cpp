// Text boxes and the speed list show their whole text: a text wider than the box is drawn in a
// smaller size of the same face; typing, selection and the caret work as before.
#include "form_window.h"
#include "lesson_font.h"
#include "pixels.h"
#include "shown_text.h"
#include "text_inputs.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace lessons;

namespace {

// One row of the WholeText table. The size is in points and the checks below are in pixels, a
// third larger: 20.25 points are 27 pixels, 18 points are 24.
struct BoxCase {
    QRect place;
    double points;
    bool bold;
    Qt::Alignment alignment;
    const char* text;
    // What expectDrawnWhole is to find when it compares the size drawn with the design size.
    DrawnSize size;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside BoxCase; a failing
// case then names its text and box instead of printing raw bytes.
void PrintTo(const BoxCase& c, std::ostream* out) {
    *out << "‹" << c.text << "› in " << c.place.width() << "×" << c.place.height();
}

class FitTest : public ::testing::Test {
protected:
    // A failed ASSERT here ends the setup and GoogleTest skips the test's body, so no test
    // measures a window that never appeared.
    void SetUp() override {
        window.setClientSize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The font goes in through setFont, which makes it the design font that later fits start from.
    // The box needs its own show() because the window is already on screen by then.
    TextBox& makeBox(QRect place, double points, bool bold, Qt::Alignment alignment) {
        auto* box = new TextBox(window, place);
        box->setFont(lessonFont(points, bold));
        box->setAlignment(alignment);
        box->show();
        return *box;
    }

    FormWindow window{QStringLiteral("t"), 0x008000};
};

// Joins the window fixture to the table, so that each row runs in a fresh window.
class WholeText : public FitTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(WholeText, ShowsAtEveryRatioInTheDesignFaceAtMostAtTheDesignSize) {
    const BoxCase& c = GetParam();
    TextBox& box = makeBox(c.place, c.points, c.bold, c.alignment);
    const QFont design = lessonFont(c.points, c.bold);
    box.setText(QString::fromLatin1(c.text));
    expectDrawnWhole(box, design.pixelSize(), c.size);
    EXPECT_EQ(box.geometry(), c.place);
    EXPECT_EQ(box.font().family(), design.family());
    EXPECT_EQ(box.font().bold(), c.bold);
    // font() is the size now drawn, while designFont() must still be what setFont was given,
    // however far the text was shrunk.
    EXPECT_EQ(box.designFont(), design);
    // One digit fits the narrowest box of the table. The size has to be worked out from the design
    // font each time: starting from the last shrunk size, it would never grow back.
    box.setText(QStringLiteral("1"));
    EXPECT_EQ(box.font(), design) << "a short text shows at the design size again";
}

// The same 65×33 box takes "2" at 27 pixels but "-12.25" only smaller. Blanks count as text too:
// "1200  " has two at its end and is expected to shrink.
INSTANTIATE_TEST_SUITE_P(
    Boxes, WholeText,
    testing::Values(
        BoxCase{{0, 0, 65, 33}, 20.25, true, Qt::AlignCenter, "-12.25", DrawnSize::smaller},
        BoxCase{{0, 0, 41, 31}, 20.25, true, Qt::AlignCenter, "-0.5", DrawnSize::smaller},
        BoxCase{{0, 0, 41, 31}, 20.25, true, Qt::AlignCenter, "-1.5E+20", DrawnSize::smaller},
        BoxCase{{0, 0, 65, 33}, 20.25, true, Qt::AlignCenter, "2", DrawnSize::design},
        BoxCase{{0, 0, 65, 28}, 18, false, Qt::AlignRight, "-12345", DrawnSize::smaller},
        BoxCase{{0, 0, 65, 28}, 18, false, Qt::AlignRight, " 1200", DrawnSize::fitted},
        BoxCase{{0, 0, 41, 28}, 20.25, false, Qt::AlignRight, " 20", DrawnSize::smaller},
        BoxCase{{0, 0, 65, 28}, 18, false, Qt::AlignLeft, "1200  ", DrawnSize::smaller}));

// Where the glyphs of a box's text lie, in the box's pixels.
QRect glyphsOf(QLineEdit& box) {
    // At ratio 1 a pixel of the picture is a pixel of the widget, so the rectangle can serve
    // directly for mouse positions.
    return darkExtent(drawnBox(box, 1.0), 1);
}

// Sends press, move and release straight to the widget, so the selection is complete when this
// returns.
void drag(QWidget& widget, QPoint from, QPoint to) {
    // The button is the one that changed and held is what is down afterwards: a move changes none
    // but holds the left one, a release changes the left one and holds none.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

TEST_F(FitTest, TypingAndSelectingInAShrunkBoxWorkOnTheTextAsDrawn) {
    TextBox& box = makeBox({10, 10, 65, 33}, 20.25, true, Qt::AlignCenter);
    box.setText(QStringLiteral("-12.25"));
    const int shrunk = box.font().pixelSize();
    // Guards the rest of the test: if the text fitted at the design's 27 pixels, nothing below
    // would be tried on a shrunk font.
    ASSERT_LT(shrunk, 27);

    const QRect glyphs = glyphsOf(box);
    // The ends come from the drawn glyphs, not from the design font's widths. The drag starts one
    // pixel before the minus sign and, as QRect::right() is still inside the rectangle, ends two
    // past it to clear the last digit.
    drag(box, {glyphs.left() - 1, glyphs.center().y()}, {glyphs.right() + 2, glyphs.center().y()});
    EXPECT_EQ(box.selectedText(), QStringLiteral("-12.25")) << "from the minus sign to the end";

    box.setFocus();
    // The caret stands after the minus sign, so "9" gives "-912.25" with the caret at 2;
    // Shift+Home then selects "-9", and Backspace leaves "12.25".
    box.setCursorPosition(1);
    QTest::keyClicks(&box, QStringLiteral("9"));
    EXPECT_EQ(box.text(), QStringLiteral("-912.25"));
    EXPECT_EQ(box.cursorPosition(), 2);
    QTest::keyClick(&box, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(box.selectedText(), QStringLiteral("-9"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("12.25"));
    EXPECT_EQ(box.geometry(), QRect(10, 10, 65, 33));

    QApplication::clipboard()->setText(QStringLiteral("-1234"));
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("-1234"));
    // A line edit without focus draws no caret, so only the text is left in the picture that is
    // judged.
    box.clearFocus();
    EXPECT_TRUE(showsWholeText(box, 1.0)) << "after a paste";
}

TEST_F(FitTest, TheInputMethodsTextBeingComposedShowsWhole) {
    TextBox& box = makeBox({10, 10, 65, 33}, 20.25, true, Qt::AlignCenter);
    box.setFocus();
    // Text being composed is not yet part of text(), so a fit that measured only text() would
    // leave the font at 27 pixels here.
    QInputMethodEvent composing(QString::fromUtf16(u"１２３４"), {});
    QApplication::sendEvent(&box, &composing);
    EXPECT_LT(box.font().pixelSize(), 27) << "four full-width digits are wider than the box";
    // This event has no composed text, so it ends the composition as it commits one digit, which
    // fits at the full 27 pixels again.
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf16(u"１"));
    QApplication::sendEvent(&box, &committed);
    EXPECT_EQ(box.text(), QString::fromUtf16(u"１"));
    EXPECT_EQ(box.font().pixelSize(), 27);
}

// The text stays "-12.25" throughout, so each change of size comes from setFont or from a resize
// alone.
TEST_F(FitTest, AFontSetLaterIsTheNewDesignAndAResizeFitsAgain) {
    TextBox& box = makeBox({10, 10, 65, 33}, 20.25, true, Qt::AlignCenter);
    box.setText(QStringLiteral("-12.25"));
    box.setFont(lessonFont(9));
    EXPECT_EQ(box.designFont(), lessonFont(9));
    EXPECT_EQ(box.font(), lessonFont(9)) << "fits at 12 pixels";
    box.setFont(lessonFont(20.25, true));
    EXPECT_LT(box.font().pixelSize(), 27);

    // At 120 pixels wide the text fits at the design size; at 30 it has to shrink below what 65
    // allowed, and the design font stays the same through both.
    box.resize(120, 33);
    EXPECT_EQ(box.font(), lessonFont(20.25, true));
    box.resize(30, 33);
    EXPECT_TRUE(showsWholeText(box, 1.0));
    EXPECT_EQ(box.designFont(), lessonFont(20.25, true));
}

// Twenty digits in 41 pixels leave about two pixels for each, so shrinking stops at
// smallestPixelSize; the text is kept in full though only part of it shows.
TEST_F(FitTest, ATextTooWideEvenAtTheSmallestSizeScrollsThere) {
    TextBox& box = makeBox({10, 10, 41, 21}, 9.75, false, Qt::AlignLeft);
    box.setText(QStringLiteral("99999999999999999999"));
    EXPECT_EQ(box.font().pixelSize(), FittingLineEdit::smallestPixelSize);
    EXPECT_FALSE(showsWholeText(box, 1.0));
    EXPECT_EQ(box.text(), QStringLiteral("99999999999999999999"));
}

TEST_F(FitTest, TheSpeedListShowsWhatWasTypedAndKeepsItsListFont) {
    ComboBox combo(window, {10, 60, 49, 21}, {"10", "100"}, QStringLiteral("10"));
    combo.setFont(lessonFont(9.75));
    combo.show();
    // The edit inside the list has a font of its own, which may shrink while the list's font stays
    // at the design size.
    QLineEdit& edit = *combo.lineEdit();
    EXPECT_EQ(edit.font(), lessonFont(9.75));
    EXPECT_TRUE(showsWholeText(edit, 1.0));

    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, QStringLiteral("123456"));
    EXPECT_EQ(combo.text(), QStringLiteral("123456"));
    edit.clearFocus();
    for (double ratio : {1.0, 1.5, 2.0})
        EXPECT_TRUE(showsWholeText(edit, ratio));
    EXPECT_EQ(combo.font(), lessonFont(9.75)) << "the list keeps the design font";
    EXPECT_EQ(combo.geometry(), QRect(10, 60, 49, 21));

    // The new font arrives while the edit still holds "123456", so it is at once shrunk to fit.
    combo.setFont(lessonFont(12));
    EXPECT_TRUE(showsWholeText(edit, 1.0));
    // Choosing the first entry puts the short "10" back, which fits, so the edit now shows the
    // 12-point font itself and not a size left over from the long text.
    combo.setCurrentIndex(0);
    EXPECT_EQ(edit.font(), lessonFont(12)) << "the list's font set later reaches its text";
}

} // namespace
