#include "table_texts_test.h"

#include "layout_clearance.h"
#include "numbers.h"
#include "window_driver.h"

namespace lessons::overlap {

namespace {

// The table surface's own size; the lesson that sets sizes of its own prints x in the size
// set after each y.
constexpr double tablePoints = 14.25;

int lastWholeX(const OverlapScenario& scenario) {
    return (scenario.endPosition() - scenario.startPosition()) / scenario.unitPixels();
}

LayoutItem frameLine(const QString& name, const LineControl& line) {
    return {name, lineArea(line.x1(), line.y1(), line.x2(), line.y2(), line.width()), false};
}

LayoutItem frameLabel(const QString& name, const Label& label) {
    return {name, QRectF(label.left(), label.top(), label.width(), label.height()), false};
}

// The table as it stands at the end of a run with a quantity shown: its frame, the row of the
// x of every whole position and the row of the quantity's y there, as the scenario places them.
struct TableLayout {
    std::vector<LayoutItem> frame, xRow, yRow;
    double yPoints = 0;

    std::vector<LayoutItem> all() const {
        std::vector<LayoutItem> items = frame;
        items.insert(items.end(), xRow.begin(), xRow.end());
        items.insert(items.end(), yRow.begin(), yRow.end());
        return items;
    }
};

TableLayout tableLayout(const WindowDriver& driver, int quantity) {
    const OverlapScenario& scenario = driver.scenario();
    const OverlapWindow& window = driver.window;
    const PictureSurface& surface = driver.c.hyo.surface;
    TableLayout table;
    table.frame = {frameLine(QStringLiteral("Line2"), window.line2()),
                   frameLine(QStringLiteral("Line3"), window.line3()),
                   frameLabel(QStringLiteral("Label5"), window.label5()),
                   frameLabel(QStringLiteral("Label7"), window.label7())};
    table.yPoints = scenario.tableValuePoints().value_or(tablePoints);
    const double xPointsLater = scenario.tablePointsAfterValue().value_or(tablePoints);
    for (int x = 0; x <= lastWholeX(scenario); ++x) {
        const int column = scenario.tableColumn(x);
        const QString xText = numberText(x);
        table.xRow.push_back({QStringLiteral("x ") + xText,
                              printedArea(surface, column, 25, tablePoints, true, xText) |
                                  printedArea(surface, column, 25, xPointsLater, true, xText),
                              true});
        const QString yText = numberText(scenario.area(quantity, x).y);
        table.yRow.push_back({QStringLiteral("y at x %1: %2").arg(x).arg(yText),
                              printedArea(surface, column + scenario.tableShift(x, quantity), 70,
                                          table.yPoints, true, yText),
                              true});
    }
    return table;
}

TEST_P(TableTexts, StayClearOfEachOtherAndOfTheTableFrame) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        WindowDriver lesson(GetParam()(), ratio);
        const PictureSurface& s = lesson.c.hyo.surface;
        for (int quantity = 0; quantity < 3; ++quantity) {
            const TableLayout table = tableLayout(lesson, quantity);
            EXPECT_EQ(collisions(table.all(), QSizeF(s.width(), s.height())), "")
                << "quantity " << quantity << ", ratio " << ratio;
            EXPECT_EQ(crowded(table.yRow, rowGap(table.yPoints)), "")
                << "quantity " << quantity << ", ratio " << ratio;
        }
        EXPECT_EQ(crowded(tableLayout(lesson, 0).xRow, rowGap(tablePoints)), "")
            << "ratio " << ratio;
    }
}

// The layout above is the table the lesson prints: every printed pixel lies within reach of
// one of its texts, and each text's glyphs fill its area.
TEST_P(TableTexts, ArePrintedWhereTheirLayoutSays) {
    for (double ratio : {1.0, 1.5, 2.0}) {
        WindowDriver lesson(GetParam()(), ratio);
        auto& w = lesson.c;
        lesson.click(w.check3);
        for (int quantity = 0; quantity < 3; ++quantity) {
            lesson.click(w.option1[std::size_t(quantity)]);
            lesson.playToTheEnd();
            const TableLayout table = tableLayout(lesson, quantity);
            std::vector<QRectF> texts;
            for (const auto* row : {&table.xRow, &table.yRow})
                for (const LayoutItem& item : *row) {
                    texts.push_back(item.area);
                    EXPECT_TRUE(paintedIn(w.hyo.surface, item.area, paletteColor(Palette::Black)))
                        << item.name << ", quantity " << quantity << ", ratio " << ratio;
                }
            const auto stray = strayPixel(w.hyo.surface, texts, paletteColor(Palette::Black));
            EXPECT_FALSE(stray) << "quantity " << quantity << ", ratio " << ratio
                                << ": a printed pixel outside every text at device pixel "
                                << stray->x() << ", " << stray->y();
        }
    }
}

} // namespace

} // namespace lessons::overlap
