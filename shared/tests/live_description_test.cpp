// A picture's live description: built from the state when it is asked for, told to a
// listening screen reader when it changed, and never built while none listens.
#include "live_description.h"
#include "picture_box.h"
#include "screen_reader.h"

#include <QAccessible>
#include <QWidget>
#include <gtest/gtest.h>

using namespace lessons;

namespace {

// The tests hand describe() to a LiveDescription as its builder. They change state to change the
// text, and built counts how often the text was really made.
struct Described : testing::Test {
    QWidget window;
    PictureBox box{window, QRect(0, 0, 40, 30), 0xFFFFFF, 0, 1.0};
    int state = 1;
    int built = 0;
    QString describe() {
        ++built;
        return QStringLiteral("状態 %1").arg(state);
    }

    // Takes the way a screen reader takes, through Qt's accessible interface. The word for a
    // missing interface differs from every description, so the two cannot be confused.
    QString asked() {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
        return face != nullptr ? face->text(QAccessible::Description) : QStringLiteral("none");
    }
};

TEST_F(Described, QAccessibleGetsTheTextOfTheStateAtTheTimeOfAsking) {
    box.setAccessibleName(QStringLiteral("図"));
    LiveDescription description(box, [this] { return describe(); });
    EXPECT_EQ(asked(), QStringLiteral("状態 1"));
    state = 2;
    EXPECT_EQ(asked(), QStringLiteral("状態 2"));
    // The name and the role are checked as well, since an interface that supplies the description
    // answers for these too.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("図"));
    EXPECT_EQ(face->role(), QAccessible::Graphic);
}

TEST_F(Described, AnInterfaceMadeBeforeGivesWay) {
    // Qt keeps the interface it made for an object, so this query leaves one in place that knows
    // nothing of the description created next.
    ASSERT_NE(QAccessible::queryAccessibleInterface(&box), nullptr);
    LiveDescription description(box, [this] { return describe(); });
    EXPECT_EQ(asked(), QStringLiteral("状態 1"));
}

TEST_F(Described, NothingIsBuiltWhileNoScreenReaderListens) {
    LiveDescription description(box, [this] { return describe(); });
    // The loop counts with the fixture's own state, so the text would differ at every update and
    // an unchanged text cannot be why nothing is built.
    for (state = 0; state < 5; ++state)
        description.update();
    EXPECT_EQ(built, 0);
}

TEST_F(Described, AListeningScreenReaderIsToldOfEachChange) {
    LiveDescription description(box, [this] { return describe(); });
    ScreenReader reader;
    if (!reader.listening()) GTEST_SKIP() << "this platform cannot switch accessibility on";
    // The first update is told although state has not moved since the description was made. The
    // counts add up over the test: 1, still 1 for the same text, then 2.
    description.update();
    EXPECT_EQ(reader.heard(box, QAccessible::DescriptionChanged), 1);
    description.update();
    EXPECT_EQ(reader.heard(box, QAccessible::DescriptionChanged), 1) << "told again unchanged";
    state = 2;
    description.update();
    EXPECT_EQ(reader.heard(box, QAccessible::DescriptionChanged), 2);
}

} // namespace
