// The window as it opens and as 初期画面 leaves it: the design's places, the empty graph on
// gamen, the markers at their stations and the guides and labels parked; where the markers
// and guides are painted; and gamen rendered again from the lesson.
#include "travel_fixture.h"
#include "travel_graph_drawing.h"

namespace lessons::travel {

namespace {

using lessons::colorAt;
using lessons::colorAtLogical;
using lessons::ShownColor;

// Holds the check shared by the test of the window as it opens and the test after 初期画面, so both
// are measured against the same numbers and a change to the reset positions is made here once.
class TravelWindowTest : public TravelTest {
protected:
    void expectStationsAndParking() {
        // The marker tops are compared as floats, which allows a few units in the last place,
        // while the whole-number positions below must match exactly.
        EXPECT_FLOAT_EQ(float(window.scene().trainMarker().top()), 488.0f);
        EXPECT_FLOAT_EQ(float(window.scene().bicycleMarker().top()), 60.0f);
        EXPECT_EQ(window.scene().trainMarker().left(), 272);
        EXPECT_EQ(window.scene().bicycleMarker().left(), 328);
        // A top of 512 puts the labels below gamen's drawing area, which is 509 pixels high, so
        // they are out of sight without being hidden.
        EXPECT_EQ(textBox("Text2")->pos(), QPoint(160, 512));
        EXPECT_EQ(textBox("Text3")->pos(), QPoint(208, 512));
        EXPECT_EQ(textBox("Text4")->pos(), QPoint(280, 512));
        auto ends = [](const LineControl& l) {
            return std::array<double, 4>{l.x1(), l.y1(), l.x2(), l.y2()};
        };
        // The window's guides are not parked out of sight: each rests as a 24-pixel stroke in the
        // panel, where the drawing order test finds it at (52, 472) and (100, 472).
        EXPECT_EQ(ends(window.scene().bicycleGuide()), (std::array<double, 4>{40, 472, 64, 472}));
        EXPECT_EQ(ends(window.scene().trainGuide()), (std::array<double, 4>{88, 472, 112, 472}));
        // The guides on gamen rest at 520. They count as parked only below the drawing height plus
        // their own width, so 509 leaves room for a line up to 10 pixels wide.
        EXPECT_EQ(ends(window.graph().bicycleGuide()), (std::array<double, 4>{8, 520, 32, 520}));
        EXPECT_EQ(ends(window.graph().trainGuide()), (std::array<double, 4>{40, 520, 64, 520}));
        EXPECT_EQ(ends(window.graph().timeGuide()), (std::array<double, 4>{104, 520, 128, 520}));
        EXPECT_FALSE(nextEnabled());
    }
};

TEST_F(TravelWindowTest, OpensWithTheEmptyGraphTheMarkersAtTheirStationsAndNothingOnGamen) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("４.関数 (by Vossel)"));
    EXPECT_EQ(window.size(), QSize(853, 620));
    EXPECT_EQ(minutesShown(), QStringLiteral("0"));
    // The text in the list and the pause the lesson holds are checked separately, because the
    // window could show 100 while the lesson still had another value.
    EXPECT_EQ(combo1()->text(), QStringLiteral("100"));
    EXPECT_EQ(window.lesson().state().nextRequested, 1);
    EXPECT_EQ(window.lesson().pauseMilliseconds(), 100);
    expectStationsAndParking();
    for (const char* name : checkBoxes)
        EXPECT_FALSE(box(name)->isChecked()) << name;
    // Parking is tested again against the surface's real height, so a taller gamen fails here even
    // if the fixed positions above still hold.
    for (const char* name : {"Text2", "Text3", "Text4"})
        EXPECT_TRUE(parked(textBox(name))) << name;
    for (const LineControl* line : {&window.graph().bicycleGuide(), &window.graph().trainGuide(),
                                    &window.graph().timeGuide()})
        EXPECT_TRUE(parked(*line));

    // What a person sees of gamen: only the frame's green, the paper and the black texts.
    const QImage seen = gamen().snapshot();
    for (int y = 0; y < seen.height(); ++y) {
        // These are device pixels, read one by one. A blended shade at the edge of a glyph or line
        // fails too, so the frame has to be painted without smoothing. ASSERT stops at the first
        // wrong pixel instead of reporting thousands.
        for (int x = 0; x < seen.width(); ++x) {
            const lessons::Color c = colorAt(seen, x, y);
            ASSERT_TRUE(c == paleYellow || c == frameGreen || c == ink)
                << x << "," << y << " " << ShownColor{c};
        }
    }
}

TEST_F(TravelTest, PlacesTheControlsAsDesigned) {
    struct Place {
        const QWidget* control;
        QRect rect;
        const char16_t* text;
    };
    // The last row measures gamen's outer widget, 433 by 513, which is 4 pixels larger each way
    // than the 429 by 509 drawing surface checked after the loop.
    const Place places[] = {
        {control("syoki"), {16, 64, 81, 33}, u"初期画面"},
        {control("Frame1"), {8, 112, 105, 169}, u"自動"},
        {control("a1"), {16, 144, 65, 33}, u"電車"},
        {control("b1"), {16, 184, 65, 33}, u"自転車"},
        {control("ab1"), {16, 224, 89, 41}, u"電車・自転車"},
        {control("Frame2"), {120, 112, 97, 209}, u"手動"},
        {control("a2"), {128, 144, 65, 33}, u"電車"},
        {control("b2"), {128, 184, 65, 33}, u"自転車"},
        {control("ab2"), {128, 224, 81, 41}, u"電車・自転車"},
        {control("tugihe"), {152, 280, 57, 33}, u"次"},
        {control("end"), {728, 576, 105, 33}, u"終了"},
        {control("sen"), {96, 424, 17, 17}, u""},
        {control("iti"), {96, 488, 17, 17}, u""},
        {control("atai2"), {160, 488, 17, 17}, u""},
        {control("jikan"), {96, 528, 17, 17}, u""},
        {control("atai"), {160, 528, 17, 17}, u""},
        {control("Text1"), {736, 8, 73, 33}, u"0"},
        {control("Combo1"), {512, 584, 49, 21}, u"100"},
        {&gamen().outer(), {408, 48, 433, 513}, u""},
    };
    for (const Place& p : places) {
        EXPECT_EQ(p.control->geometry(), p.rect) << QString::fromUtf16(p.text);
        QString text;
        // The four Qt classes do not derive from one another, so at most one cast succeeds and
        // sets the text. A control that is none of them, such as gamen's outer widget, keeps the
        // empty string its row expects.
        if (auto* button = qobject_cast<const QAbstractButton*>(p.control)) text = button->text();
        if (auto* frame = qobject_cast<const QGroupBox*>(p.control)) text = frame->title();
        if (auto* box = qobject_cast<const QLineEdit*>(p.control)) text = box->text();
        if (auto* combo = qobject_cast<const QComboBox*>(p.control)) text = combo->currentText();
        EXPECT_EQ(text, QString::fromUtf16(p.text));
    }
    EXPECT_EQ(gamen().surface.width(), 429);
    EXPECT_EQ(gamen().surface.height(), 509);
    QStringList items;
    for (int i = 0; i < combo1()->count(); ++i)
        items << combo1()->itemText(i);
    // The order matters as well as the values: the test of the pause list chooses index 1 and
    // expects 50.
    EXPECT_EQ(items, QStringList({"10", "50", "100", "150", "200", "250"}));
    EXPECT_EQ(window.label("Label11").text(), QStringLiteral("グ　ラ　フ"));
    // The escapes make the two ideographic spaces visible next to the ordinary space that follows
    // them.
    EXPECT_EQ(window.label("Label7").text(), QString::fromUtf16(u"位\u3000\u3000 置"));
    EXPECT_EQ(window.label("Label9").text(), QStringLiteral("時　　間"));
    EXPECT_EQ(window.label("Label1").text(), QStringLiteral("電車が発車してからの時間"));
}

TEST_F(TravelTest, TheSceneShowsInItsDrawingOrder) {
    const QImage seen = window.snapshot();
    struct Spot {
        int x, y;
        lessons::Color color;
        const char* what;
    };
    // Each spot lies where one item should be on top. The guide spots are the middles of the
    // parked strokes: 52 between 40 and 64, and 100 between 88 and 112.
    const Spot spots[] = {
        {265, 300, 0xE0E0E0, "ground between the stations"},
        {265, 92, 0x0000FF, "Q's station line"},
        {265, 488, 0x0000FF, "P's station line"},
        {370, 92, 0x0000FF, "Q's station line beside the bicycle"},
        {280, 300, 0x000000, "a rail"},
        {296, 300, 0x000000, "the other rail"},
        {300, 520, 0xFFFF00, "the train marker lies over the rail"},
        {348, 77, 0x00FFFF, "the bicycle marker"},
        {52, 472, 0x008080, "the bicycle's guide stroke in the panel"},
        {100, 472, 0xFF0000, "the train's guide stroke in the panel"},
        {240, 600, 0x008000, "the window's background"},
    };
    for (const Spot& s : spots)
        EXPECT_EQ(ShownColor{colorAtLogical(seen, s.x, s.y)}, ShownColor{s.color}) << s.what;
    // The sleepers: the dashed lines between the rails leave stripes of ground and of black,
    // one of each every 6 pixels, read down the device pixels of a column.
    const double r = seen.devicePixelRatio();
    // Column 288 is midway between the rails at 280 and 296. The scan goes by device pixels
    // because stepping by logical ones could skip part of a dash at a higher ratio.
    const int x = int(288 * r), top = int(100 * r), bottom = int(400 * r);
    int dark = 0, groundStripes = 0;
    for (int y = top; y < bottom; ++y) {
        const bool black = colorAt(seen, x, y) == 0x000000;
        dark += black;
        // A stripe is counted at its first pixel, meaning one that is not black and either starts
        // the scan or follows a black one. Ground, ground, black, ground gives 2.
        groundStripes += !black && (y == top || colorAt(seen, x, y - 1) == 0x000000);
    }
    // The stripe count alone would accept hairlines: one black row in every 6 makes 50 dark rows
    // out of 300, which is below the 60 that must be exceeded here.
    EXPECT_GT(dark, (bottom - top) / 5);
    // 300 logical rows at 6 to a stripe pair make 50 stripes. The tolerance of 1 covers a stripe
    // cut by either end of the scan.
    EXPECT_NEAR(groundStripes, 50, 1);
}

TEST_F(TravelTest, TheFrameHasItsGridAxesAndScaleTexts) {
    const lessons::PictureSurface& s = gamen().surface;
    // x = 395 lies between the last upright line at 370 and the grid's end at 410, so green there
    // comes from a level line and not from a crossing.
    for (int i = 0; i <= 12; ++i)
        EXPECT_EQ(ShownColor{s.pointColor(395, 440 - 33 * i)}, ShownColor{frameGreen}) << i;
    // Row 200 lies between the level lines at 209 and 176, so here green can only come from the
    // upright lines.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(ShownColor{s.pointColor(70 + 50 * i, 200)}, ShownColor{frameGreen}) << i;
    EXPECT_EQ(ShownColor{s.pointColor(69, 270)}, ShownColor{frameGreen}) << "distance axis";
    EXPECT_EQ(ShownColor{s.pointColor(395, 441)}, ShownColor{frameGreen}) << "time axis";
    EXPECT_EQ(ShownColor{s.pointColor(95, 300)}, ShownColor{paleYellow});
    EXPECT_EQ(ShownColor{s.pointColor(415, 300)}, ShownColor{paleYellow}) << "grid ends at 410";
    EXPECT_EQ(ShownColor{s.pointColor(200, 5)}, ShownColor{paleYellow}) << "grid ends at 10";

    // Counts the pixels of exactly the ink colour, with both edges of the rectangle included. The
    // limits below are loose minimums, so they don't depend on the exact shape of the glyphs.
    auto inkIn = [&](int left, int top, int right, int bottom) {
        int n = 0;
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                n += s.pointColor(x, y) == ink;
        return n;
    };
    // ‹ 1200› is printed from (0, 29), where a vehicle's label at 1200 m is placed.
    EXPECT_GT(inkIn(0, 29, 64, 56), 20);
    // Stops at x = 30 because (m) is printed from x = 35 in the same rows.
    EXPECT_EQ(inkIn(0, 0, 30, 28), 0);
    // The text for 200 m times i is printed from row 425 - 66 * i: i = 4 gives 161, and i = 6
    // gives the 29 used above. Up to 800 m it starts at x = 15, the longer numbers at 0.
    EXPECT_GT(inkIn(15, 161, 64, 188), 20) << "‹ 800›";
    EXPECT_EQ(inkIn(0, 161, 14, 188), 0) << "‹ 800› starts at x = 15";
    EXPECT_GT(inkIn(50, 445, 100, 475), 10) << "the minutes under the time axis";
    EXPECT_GT(inkIn(35, 5, 70, 26), 5) << "(m)";
    EXPECT_GT(inkIn(390, 455, 428, 476), 5) << "(分)";
    // The pen is read directly, since the empty frame has no segment to measure.
    EXPECT_EQ(segmentPen.width, 5);
}

TEST_F(TravelWindowTest, InitialScreenAfterAFullRunRestoresTheResetScreenAndKeepsTheMinute) {
    const QImage emptyFrame = gamen().surface.image();
    tickAll();
    typePause(QStringLiteral("0"));
    click("ab1");
    ASSERT_EQ(minutesShown(), QStringLiteral(" 60"));
    // Without this, a run that drew nothing would let the comparison after 初期画面 pass.
    ASSERT_NE(gamen().surface.image(), emptyFrame);

    click("syoki");
    EXPECT_EQ(gamen().surface.image(), emptyFrame);
    expectStationsAndParking();
    // The reset leaves the minutes display alone, so it still shows the run's last minute and not
    // the 0 of a newly opened window.
    EXPECT_EQ(minutesShown(), QStringLiteral(" 60"));
    EXPECT_EQ(window.lesson().state().nextRequested, 1);
    for (const char* name : checkBoxes)
        EXPECT_TRUE(box(name)->isChecked()) << "the check boxes stay as they are";
    // The boxes could stay ticked while the lesson lost its own copy of the ticks, so the first
    // and last of them are read from the lesson too.
    EXPECT_TRUE(window.lesson().checks().sen && window.lesson().checks().atai);
}

// The rows a vehicle's marker top and its two guide halves are painted on.
struct PaintedVehicle {
    int markerTop;
    int windowGuide;
    // Counted from the top of gamen's surface, unlike the other two rows, which are counted in the
    // window.
    int graphGuide;
};

struct PaintedMinute {
    int t;
    PaintedVehicle train;
    PaintedVehicle bicycle;
};

// GoogleTest finds this by argument type and names a failing case by its minute instead of dumping
// the struct's bytes.
void PrintTo(const PaintedMinute& row, std::ostream* out) {
    *out << "minute " << row.t;
}

// The first row from `top` down to `bottom` where column x of an image has the colour, or -1.
int firstRow(const QImage& image, int x, int top, int bottom, lessons::Color colour) {
    for (int y = top; y <= bottom; ++y)
        if (lessons::colorAtLogical(image, x, y) == colour) return y;
    // A marker missing after the run fails as well: -1 minus its start row is far from the
    // expected movement.
    return -1;
}

// TravelTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class PaintedRows : public TravelTest, public testing::WithParamInterface<PaintedMinute> {};

// A marker's Top and a guide's row become the nearest whole pixel row, a half going to the
// even one.
TEST_P(PaintedRows, MarkersAndGuidesLieOnTheNearestWholeRow) {
    const PaintedMinute& row = GetParam();
    constexpr lessons::Color trainBorder = 0x400000, bicycleBorder = 0x004040;
    constexpr int trainColumn = 289, bicycleColumn = 348; // the middles of the markers
    const QImage start = window.snapshot();
    // The border's starting row is measured, and only the movement from it is compared, so the
    // test doesn't depend on how far the border lies from the marker's Top. At minute 9 the train
    // must be 472 - 488, or 16 rows higher.
    const int trainStart = firstRow(start, trainColumn, 470, 500, trainBorder);
    const int bicycleStart = firstRow(start, bicycleColumn, 40, 80, bicycleBorder);
    ASSERT_GE(trainStart, 0);
    ASSERT_GE(bicycleStart, 0);

    clickBox(box("iti"));
    // The offsets are those of the ab1 run, whose guides start at 272 + 34 = 306 and 328 + 20 =
    // 348.
    TravelRun run{.vehicles = Vehicles::Both, .trainOffset = 34, .bicycleOffset = 20};
    // The minutes are stepped directly, with no button or clock, so the picture stays at the
    // chosen minute instead of running on to 60.
    for (int t = 0; t <= row.t; ++t)
        window.lesson().stepMinute(run, t, gamen().surface);
    const QImage seen = window.snapshot(), graph = gamen().snapshot();

    EXPECT_EQ(firstRow(seen, trainColumn, 80, 500, trainBorder) - trainStart,
              row.train.markerTop - 488);
    // Minute 25 is the half case: Top 109.5 becomes 110. The bicycle's guide rows are then 142 and
    // 94, 48 apart where the other cases have 49, because each is rounded on its own.
    EXPECT_EQ(firstRow(seen, bicycleColumn, 40, 200, bicycleBorder) - bicycleStart,
              row.bicycle.markerTop - 60);
    // Each guide is three pixels wide around its row: in the window between the ground and
    // gamen, and on gamen left of the distance axis.
    const struct {
        const QImage& image;
        int x, row;
        lessons::Color colour;
        const char* name;
    } guides[] = {{seen, 400, row.train.windowGuide, lessons::blue, "train, window"},
                  {graph, 40, row.train.graphGuide, lessons::blue, "train, graph"},
                  {seen, 400, row.bicycle.windowGuide, lessons::olive, "bicycle, window"},
                  {graph, 40, row.bicycle.graphGuide, lessons::olive, "bicycle, graph"}};
    for (const auto& g : guides) {
        // The rows two away must not have the colour, which fixes both width and position. For row
        // 473, rows 472 to 474 are coloured and 471 and 475 are not.
        for (int dy = -2; dy <= 2; ++dy)
            EXPECT_EQ(lessons::colorAtLogical(g.image, g.x, g.row + dy) == g.colour,
                      std::abs(dy) <= 1)
                << g.name << " guide, row " << g.row + dy;
    }
}

// Tops 471.96, 408.8, 400.88, 369.2 for the train; 77.82, 99.6, 101.58, 109.5 for the bicycle.
INSTANTIATE_TEST_SUITE_P(Minutes, PaintedRows,
                         testing::Values(PaintedMinute{9, {472, 473, 424}, {78, 111, 62}},
                                         PaintedMinute{20, {409, 410, 361}, {100, 133, 84}},
                                         PaintedMinute{21, {401, 402, 353}, {102, 135, 86}},
                                         PaintedMinute{25, {369, 370, 321}, {110, 142, 94}}));

// Not built on TravelTest, whose window is fixed at ratio 1.0. Here each case opens its own window
// at the ratio under test.
class RenderedWindowGraph : public testing::TestWithParam<double> {};

// The window's gamen, played through its buttons, renders again alike.
TEST_P(RenderedWindowGraph, HasThePixelsOfTheWindowsGamen) {
    TravelWindow window(GetParam());
    auto* combo = window.findChild<ComboBox*>(QStringLiteral("Combo1"));
    // No fake clock is set in this test, so a pause of 0 keeps the 61 minutes from taking real
    // time.
    combo->setText(QStringLiteral("0"));
    for (const char* name : {"sen", "jikan"})
        window.findChild<CheckBox*>(QString::fromLatin1(name))->setChecked(true);
    window.findChild<CommandButton*>(QStringLiteral("ab1"))->click();
    const PictureSurface& gamen = window.findChild<PictureBox*>(QStringLiteral("gamen"))->surface;
    // Two vehicles over the 61 minutes from 0 to 60 make 122 segments. The check comes first
    // because two empty graphs would also be equal.
    ASSERT_EQ(window.lesson().segments().size(), 122u);
    PictureSurface fresh = gamenSurface(GetParam());
    renderTravelGraph(fresh, window.lesson());
    EXPECT_EQ(fresh.image(), gamen.image());
}

INSTANTIATE_TEST_SUITE_P(Ratios, RenderedWindowGraph, testing::Values(1.0, 1.5, 2.0));

// EXPECT_EXIT runs each block in a child process. If closing or quitting returns instead of ending
// the program, abort kills the child and the expected exit code 0 is not met.
TEST(TravelWindowExit, ClosingTheWindowOrTheQuitButtonEndsTheProgram) {
    EXPECT_EXIT(
        {
            TravelWindow window(1.0);
            window.show();
            window.close();
            std::abort();
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EXIT(
        {
            TravelWindow window(1.0);
            window.show();
            QTest::mouseClick(window.findChild<QWidget*>("end"), Qt::LeftButton);
            std::abort();
        },
        testing::ExitedWithCode(0), "");
}

} // namespace

} // namespace lessons::travel
