// The scale texts of the graph frame: clear of each other and of the frame's lines, painted
// where that layout says, and covered by the value labels that stand on them; and the captions
// of the check boxes.
#include "layout_clearance.h"
#include "numbers.h"
#include "travel_fixture.h"

#include <QRegularExpression>
#include <algorithm>

namespace lessons::travel {

namespace {

const QString timeScale = QStringLiteral("0    10  20  30  40  50  60");
constexpr double timePoints = 23;

QString minutesName(int minutes) {
    return QStringLiteral("minutes %1").arg(minutes);
}
QString distanceName(double metres) {
    return QStringLiteral("distance %1").arg(metres);
}

// The numbers of the time axis' one string, each an item of its own.
std::vector<LayoutItem> timeNumbers(const PictureSurface& gamen) {
    std::vector<LayoutItem> row;
    for (const QRegularExpressionMatch& m :
         QRegularExpression(QStringLiteral("\\d+")).globalMatch(timeScale))
        row.push_back({minutesName(m.captured().toInt()),
                       printedArea(gamen, 50, 445, timePoints, false, timeScale, m.capturedStart(),
                                   m.capturedLength()),
                       true});
    return row;
}

// The frame of the reset screen on gamen: its lines, 2 pixels wide, and its scale texts.
std::vector<LayoutItem> frameLayout(const PictureSurface& gamen) {
    std::vector<LayoutItem> items = timeNumbers(gamen);
    auto line = [&](const QString& name, double x1, double y1, double x2, double y2) {
        items.push_back({name, lineArea(x1, y1, x2, y2, 2), false});
    };
    for (int i = 0; i <= 12; ++i)
        line(QStringLiteral("grid line of %1 m").arg(100 * i), 70, 440 - 33 * i, 410, 440 - 33 * i);
    for (int i = 0; i <= 6; ++i)
        line(QStringLiteral("grid line of minute %1").arg(10 * i), 70 + 50 * i, 440, 70 + 50 * i,
             10);
    line(QStringLiteral("time axis"), 70, 441, 410, 441);
    line(QStringLiteral("distance axis"), 69, 441, 69, 10);

    for (int i = 1; i <= 6; ++i)
        items.push_back(
            {distanceName(200 * i),
             printedArea(gamen, i < 5 ? 15 : 0, 425 - 66 * i, 21, false, numberText(200.0 * i)),
             true});
    items.push_back(
        {QStringLiteral("(m)"), printedArea(gamen, 35, 5, 16, false, QStringLiteral("(m)")), true});
    items.push_back({QStringLiteral("(分)"),
                     printedArea(gamen, 390, 455, 16, false, QStringLiteral("(分)")), true});
    return items;
}

QRectF areaOf(const std::vector<LayoutItem>& items, const QString& name) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const LayoutItem& item) { return item.name == name; });
    return found == items.end() ? QRectF() : found->area;
}

class TravelFrameAtRatio : public testing::TestWithParam<double> {};

const PictureSurface& gamenOf(const TravelWindow& window) {
    return window.findChild<PictureBox*>(QStringLiteral("gamen"))->surface;
}

TEST_P(TravelFrameAtRatio, ScaleTextsStayClearOfEachOtherAndOfTheLines) {
    TravelWindow window(GetParam());
    const PictureSurface& s = gamenOf(window);
    EXPECT_EQ(collisions(frameLayout(s), QSizeF(s.width(), s.height())), "");
    EXPECT_EQ(crowded(timeNumbers(s), rowGap(timePoints)), "");
}

// The layout above is the frame the reset screen draws: every dark pixel lies within reach of
// one of its texts, every green one of one of its lines, and each text's glyphs fill its area.
TEST_P(TravelFrameAtRatio, IsDrawnWhereItsLayoutSays) {
    TravelWindow window(GetParam());
    const PictureSurface& s = gamenOf(window);
    std::vector<QRectF> texts, lines;
    for (const LayoutItem& item : frameLayout(s)) {
        (item.text ? texts : lines).push_back(item.area);
        if (!item.text) continue;
        EXPECT_TRUE(paintedIn(s, item.area, ink)) << item.name;
    }
    const auto strayInk = strayPixel(s, texts, ink);
    EXPECT_FALSE(strayInk) << "text at device pixel " << strayInk->x() << ", " << strayInk->y();
    const auto strayLine = strayPixel(s, lines, frameGreen);
    EXPECT_FALSE(strayLine) << "line at device pixel " << strayLine->x() << ", " << strayLine->y();
}

INSTANTIATE_TEST_SUITE_P(Ratios, TravelFrameAtRatio, testing::Values(1.0, 1.5, 2.0));

// A run with every check box ticked puts the time label over the scale number of every tenth
// minute, and the train's distance label over the scale number of 600 m and of 1200 m, where
// the train passes their grid lines: the labels hide every pixel of those numbers.
TEST_F(TravelTest, ValueLabelsCoverTheScaleNumbersTheyStandOn) {
    const PictureSurface frame = gamen().surface;
    const std::vector<LayoutItem> layout = frameLayout(frame);
    auto covers = [&](const QWidget* label, const QString& number) {
        const QRectF painted = inkBounds(frame, areaOf(layout, number).adjusted(-3, -3, 3, 3), ink);
        return !painted.isEmpty() && QRectF(label->geometry()).contains(painted);
    };
    tickAll();
    TravelRun run{.vehicles = Vehicles::Train, .trainOffset = 34};
    window.lesson().resetScreen(gamen().surface);
    int distancesCovered = 0;
    for (int t = 0; t <= lastMinute; ++t) {
        window.lesson().stepMinute(run, t, gamen().surface);
        if (t % 10 == 0) {
            EXPECT_TRUE(covers(textBox("Text2"), minutesName(t))) << "minute " << t;
        }
        const double metres = trainDistance(t);
        if (t > 0 && std::fmod(metres, 200) == 0) {
            EXPECT_TRUE(covers(textBox("Text3"), distanceName(metres)))
                << metres << " m at minute " << t;
            ++distancesCovered;
        }
    }
    EXPECT_EQ(distancesCovered, 2);
}

TEST(TravelCaptions, EndBeforeTheirCheckBoxes) {
    TravelWindow window(1.0);
    for (auto [caption, box] : {std::pair{"Label11", "sen"},
                                {"Label7", "iti"},
                                {"Label19", "atai2"},
                                {"Label9", "jikan"},
                                {"Label10", "atai"}}) {
        const Label& label = window.label(QString::fromLatin1(caption));
        const QWidget* check = window.findChild<QWidget*>(QString::fromLatin1(box));
        ASSERT_NE(check, nullptr) << box;
        EXPECT_LE(label.left() + label.width(), check->geometry().left()) << label.text();
    }
}

} // namespace

} // namespace lessons::travel
