// One minute of a run: the motion laws, and where the markers, graph points, guides and
// labels of each vehicle go as the check boxes ask.
#include "lesson_fixture.h"
#include "numbers.h"

#include <algorithm>

namespace lessons::travel {

namespace {

// What one vehicle should show at a minute, in pixels. labelTop is the graph point's y less 15,
// rounded to a whole pixel: for the train at minute 1, 439.802 − 15 = 424.802 gives 425. A change
// to y in a row therefore needs a matching labelTop.
struct VehicleRow {
    double markerTop;
    double y;
    const char* label;
    int labelTop;
};

struct MinuteRow {
    int t;
    VehicleRow train;
    VehicleRow bicycle;
    double timeGuideTop; // both running: the higher of the two points
};

// GoogleTest finds this overload by argument-dependent lookup, so a failing row is reported by its
// minute instead of as raw bytes.
void PrintTo(const MinuteRow& row, std::ostream* out) {
    *out << "minute " << row.t;
}

class MinuteTable : public TravelLessonTest, public testing::WithParamInterface<MinuteRow> {};

// Plays a both-vehicle run up to the row's minute with every check box ticked.
TEST_P(MinuteTable, PlacesBothVehiclesTheirGuidesAndLabels) {
    const MinuteRow& row = GetParam();
    const double x = 70 + 5 * row.t;

    // The placement functions are checked by themselves first, so a wrong motion law shows up
    // here, apart from any failure in how the lesson puts the result on the screen.
    const Placement train = trainPlacement(row.t);
    const Placement bicycle = bicyclePlacement(row.t);
    EXPECT_NEAR(train.markerTop, row.train.markerTop, 1e-9);
    EXPECT_NEAR(train.y, row.train.y, 1e-9);
    EXPECT_NEAR(bicycle.markerTop, row.bicycle.markerTop, 1e-9);
    EXPECT_NEAR(bicycle.y, row.bicycle.y, 1e-9);
    EXPECT_DOUBLE_EQ(train.x, x);
    EXPECT_DOUBLE_EQ(bicycle.x, x);
    // Both graph points lie at 440 − 0.33·d.
    EXPECT_NEAR(train.y, 440 - 0.33 * trainDistance(row.t), 1e-9);
    EXPECT_NEAR(bicycle.y, 440 - 0.33 * bicycleDistance(row.t), 1e-9);

    lesson.setChecks(everyBoxTicked);
    // The offsets shift the left ends of the position guides, which are expected below at 272 + 34
    // = 306 for the train and 328 + 20 = 348 for the bicycle.
    TravelRun run{.vehicles = Vehicles::Both, .trainOffset = 34, .bicycleOffset = 20};
    lesson.resetScreen(gamen);
    // Every minute from 0 is stepped, not just the row's own, because run carries each vehicle's
    // last point from one step to the next as the start of the following segment. The row for
    // minute 60 thus takes 61 steps.
    for (int t = 0; t <= row.t; ++t)
        lesson.stepMinute(run, t, gamen);

    EXPECT_EQ(shown().minutes.text, lessons::numberText(row.t));
    // Screen positions are compared in float precision, where EXPECT_FLOAT_EQ allows 4 units in
    // the last place. The placements above are held to 1e-9 as doubles.
    EXPECT_FLOAT_EQ(float(shown().train.markerTop), float(row.train.markerTop));
    EXPECT_FLOAT_EQ(float(shown().bicycle.markerTop), float(row.bicycle.markerTop));
    // stepMinute has to leave this minute's points in run, since the next minute's segments start
    // from them.
    EXPECT_FLOAT_EQ(run.trainLast.x, float(x));
    EXPECT_FLOAT_EQ(run.trainLast.y, float(row.train.y));
    EXPECT_FLOAT_EQ(run.bicycleLast.x, float(x));
    EXPECT_FLOAT_EQ(run.bicycleLast.y, float(row.bicycle.y));
    EXPECT_TRUE(inked(x, row.train.y)) << "the train's graph point";
    EXPECT_TRUE(inked(x, row.bicycle.y)) << "the bicycle's graph point";

    auto place = [](const LabelBox& label) { return QPoint(label.left, label.top); };
    EXPECT_EQ(shown().distanceLabel.text.text, QString::fromUtf8(row.train.label));
    EXPECT_EQ(place(shown().distanceLabel), QPoint(0, row.train.labelTop));
    EXPECT_EQ(shown().secondDistanceLabel.text.text, QString::fromUtf8(row.bicycle.label));
    EXPECT_EQ(place(shown().secondDistanceLabel), QPoint(0, row.bicycle.labelTop));
    // The time label's left edge is 25 pixels left of the graph point's x: at minute 60, x is 370
    // and the label stands at 345.
    EXPECT_EQ(shown().timeLabel.text.text, lessons::numberText(row.t));
    EXPECT_EQ(place(shown().timeLabel), QPoint(45 + 5 * row.t, 444));

    // Each position guide runs across from its marker to the graph point.
    const LineEnds& trainGuide = shown().train.windowGuide;
    EXPECT_FLOAT_EQ(float(trainGuide.x1), 272 + 34);
    EXPECT_FLOAT_EQ(float(trainGuide.x2), 408);
    EXPECT_FLOAT_EQ(float(trainGuide.y1), float(row.train.y + 49));
    EXPECT_EQ(trainGuide.y2, trainGuide.y1);
    const LineEnds& bicycleGuide = shown().bicycle.windowGuide;
    EXPECT_FLOAT_EQ(float(bicycleGuide.x1), 328 + 20);
    EXPECT_FLOAT_EQ(float(bicycleGuide.y1), float(row.bicycle.y + 49));
    // The graph guides are horizontal lines from the left edge of the drawing area to the point,
    // so both ends share the point's y.
    for (auto [graphGuide, y] : {std::pair{shown().train.graphGuide, row.train.y},
                                 std::pair{shown().bicycle.graphGuide, row.bicycle.y}}) {
        EXPECT_EQ(graphGuide.x1, 0);
        EXPECT_FLOAT_EQ(float(graphGuide.x2), float(x));
        EXPECT_FLOAT_EQ(float(graphGuide.y1), float(y));
        EXPECT_EQ(graphGuide.y2, graphGuide.y1);
    }
    const LineEnds& timeGuide = shown().timeGuide;
    EXPECT_FLOAT_EQ(float(timeGuide.x1), float(x));
    EXPECT_FLOAT_EQ(float(timeGuide.x2), float(x));
    // The smaller y is the higher point. Until the meeting at minute 48 that is the bicycle's,
    // afterwards the train's: at minute 55 the train's 83.6 wins over the bicycle's 152.9.
    EXPECT_FLOAT_EQ(float(timeGuide.y1), float(row.timeGuideTop));
    EXPECT_EQ(timeGuide.y2, 440);
}

// Minutes 20 and 21 lie on either side of the change in the train's motion: 0.6·20² = 240 ends the
// accelerating part, and the next minute adds a steady 24 to give 264. At minute 48 both vehicles
// are at 912, so their points and label tops coincide. Minutes 0 and 60 are the ends of a run.
INSTANTIATE_TEST_SUITE_P(
    Minutes, MinuteTable,
    testing::Values(
        MinuteRow{0, {488, 440, " 0", 425}, {60, 44, " 1200", 29}, 44},
        MinuteRow{1, {487.802, 439.802, "0.6", 425}, {61.98, 45.98, " 1194", 31}, 45.98},
        MinuteRow{3, {486.218, 438.218, " 5.4", 423}, {65.94, 49.94, " 1182", 35}, 49.94},
        MinuteRow{20, {408.8, 360.8, " 240", 346}, {99.6, 83.6, " 1080", 69}, 83.6},
        MinuteRow{21, {400.88, 352.88, " 264", 338}, {101.58, 85.58, " 1074", 71}, 85.58},
        MinuteRow{48, {187.04, 139.04, " 912", 124}, {155.04, 139.04, " 912", 124}, 139.04},
        MinuteRow{55, {131.6, 83.6, " 1080", 69}, {168.9, 152.9, " 870", 138}, 83.6},
        MinuteRow{60, {92, 44, " 1200", 29}, {178.8, 162.8, " 840", 148}, 44}));

TEST(MotionLaws, TheTrainGoesOnWithoutAJumpAndMeetsTheBicycleAtMinute48) {
    EXPECT_DOUBLE_EQ(trainDistance(20), 240);
    EXPECT_DOUBLE_EQ(trainDistance(21), 264);
    EXPECT_DOUBLE_EQ(trainDistance(60), 1200);
    EXPECT_DOUBLE_EQ(bicycleDistance(60), 840);
    for (int t = 0; t <= 60; ++t) {
        // The distances are compared exactly, not within a tolerance, so both laws must yield the
        // very same double at minute 48 and different ones at each other minute.
        EXPECT_EQ(trainDistance(t) == bicycleDistance(t), t == 48) << t;
        if (t > 0) {
            EXPECT_GT(trainDistance(t), trainDistance(t - 1)) << t;
        }
        // The train's marker is 48 pixels below its graph point, the bicycle's 16.
        EXPECT_NEAR(trainPlacement(t).markerTop - trainPlacement(t).y, 48, 1e-9) << t;
        EXPECT_NEAR(bicyclePlacement(t).markerTop - bicyclePlacement(t).y, 16, 1e-9) << t;
    }
    // The distances 0.6·t² as text. The leading space is part of what is compared; 0.6 is the one
    // text here without it.
    const char* firstTexts[] = {" 0", "0.6", " 2.4", " 5.4", " 9.6", " 15"};
    for (int t = 0; t < 6; ++t)
        EXPECT_EQ(trainPlacement(t).distanceText, firstTexts[t]) << t;
}

TEST_F(TravelLessonTest, MinuteZeroDrawsADotAtEachVehiclesStartingPoint) {
    // With sen alone ticked, the two dots are the sole change expected in the image, which is what
    // lets the pixel count below demand zero changes elsewhere.
    lesson.setChecks({.sen = true});
    const QImage before = gamen.image();
    TravelRun run{.vehicles = Vehicles::Both, .trainOffset = 34, .bicycleOffset = 20};
    lesson.stepMinute(run, 0, gamen);
    const QImage after = gamen.image();
    // The line from the point before minute 0 to itself: a dot of width 5 and nothing else.
    const QPoint dots[] = {{70, 440}, {70, 44}};
    for (QPoint c : dots) {
        for (QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            EXPECT_TRUE(inked(c.x() + d.x(), c.y() + d.y())) << c.y() << " " << d.x() << d.y();
    }
    // Each changed pixel is assigned to the dot whose 7 × 7 neighbourhood holds it. The dots are
    // 396 pixels apart, so the neighbourhoods cannot overlap.
    int changedNearDots = 0, changedElsewhere = 0;
    QRect dotBoxes[2];
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) == before.pixel(x, y)) continue;
            const auto near = std::find_if(std::begin(dots), std::end(dots), [&](QPoint c) {
                return std::abs(x - c.x()) <= 3 && std::abs(y - c.y()) <= 3;
            });
            ++(near != std::end(dots) ? changedNearDots : changedElsewhere);
            // Uniting one-pixel rectangles grows the bounding box of each dot. The box starts as a
            // null QRect, which leaves the other operand unchanged in a union, so the first pixel
            // sets it.
            if (near != std::end(dots)) dotBoxes[near - std::begin(dots)] |= QRect(x, y, 1, 1);
        }
    }
    // The lower bound rules out a dot that is missing or a mere speck; the upper one is the full
    // area of both neighbourhoods, 49 pixels each.
    EXPECT_GE(changedNearDots, 2 * 12);
    EXPECT_LE(changedNearDots, 2 * 49);
    EXPECT_EQ(changedElsewhere, 0);
    // Each dot is five pixels across, as wide as the pen, both ways.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(dotBoxes[i], QRect(dots[i] - QPoint(2, 2), QSize(5, 5))) << dots[i].y();
}

// offset belongs to the vehicle that moves, and the test gives the other one 0. name becomes the
// suffix of the test's name, so it must be unique and made of letters, digits or underscores.
struct SingleRunRow {
    const char* name;
    Vehicles vehicles;
    double offset;
};

class SingleVehicleRun : public TravelLessonTest,
                         public testing::WithParamInterface<SingleRunRow> {};

TEST_P(SingleVehicleRun, LeavesTheOtherVehicleAtItsStationWithItsGuidesParked) {
    const bool train = GetParam().vehicles == Vehicles::Train;
    lesson.setChecks(everyBoxTicked);
    TravelRun run{.vehicles = GetParam().vehicles,
                  .trainOffset = train ? GetParam().offset : 0,
                  .bicycleOffset = train ? 0 : GetParam().offset};
    for (int t = 0; t <= 60; ++t)
        lesson.stepMinute(run, t, gamen);

    // The expected end of the run: y 44 and marker top 92 for the train, 162.8 and 178.8 for the
    // bicycle. The resting vehicle must still have its minute 0 marker top, 60 or 488.
    const Placement mine = train ? trainPlacement(60) : bicyclePlacement(60);
    const VehicleShown& moving = train ? shown().train : shown().bicycle;
    const VehicleShown& resting = train ? shown().bicycle : shown().train;
    EXPECT_FLOAT_EQ(float(moving.markerTop), float(mine.markerTop));
    EXPECT_FLOAT_EQ(float(resting.markerTop), train ? 60.0f : 488.0f);
    // A single vehicle's distance shows in Text3; Text4 stays parked.
    EXPECT_EQ(shown().distanceLabel.text.text, mine.distanceText);
    EXPECT_EQ(QPoint(shown().distanceLabel.left, shown().distanceLabel.top),
              QPoint(0, lessons::roundToInt32(float(mine.y - 15))));
    EXPECT_TRUE(parked(shown().secondDistanceLabel));
    EXPECT_FLOAT_EQ(float(shown().timeGuide.y1), float(mine.y)) << "the time guide";

    const double movingLeft = train ? trainMarkerLeft : bicycleMarkerLeft;
    EXPECT_FLOAT_EQ(float(moving.windowGuide.x1), float(movingLeft + GetParam().offset));
    EXPECT_FLOAT_EQ(float(moving.graphGuide.y1), float(mine.y));
    EXPECT_EQ(resting.windowGuide.y1, 472) << "the other guide stays in the panel row";
    EXPECT_EQ(resting.windowGuide.y2, 472);
    EXPECT_TRUE(parked(resting.graphGuide));

    // Minute 30 keeps the two graphs well apart, at y 281.6 for the train and 103.4 for the
    // bicycle, so the moving vehicle's line cannot ink the pixel tested. Near minute 48 the curves
    // meet and the check would fail.
    const Placement other = train ? bicyclePlacement(30) : trainPlacement(30);
    EXPECT_FALSE(inked(other.x, other.y)) << "no graph of the other vehicle";
    EXPECT_TRUE(inked(mine.x, mine.y));
}

INSTANTIATE_TEST_SUITE_P(Alone, SingleVehicleRun,
                         testing::Values(SingleRunRow{"train", Vehicles::Train, 34},
                                         SingleRunRow{"bicycle", Vehicles::Bicycle, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

// No check box is set here, so the test relies on a newly loaded lesson having them all unticked.
TEST_F(TravelLessonTest, WithEveryBoxUntickedAMinuteMovesOnlyTheMarkersAndTheMinutesDisplay) {
    const QImage emptyFrame = gamen.image();
    TravelRun run{.vehicles = Vehicles::Both, .trainOffset = 34, .bicycleOffset = 20};
    for (int t = 0; t <= 30; ++t)
        lesson.stepMinute(run, t, gamen);
    EXPECT_EQ(shown().minutes.text, QStringLiteral(" 30"));
    EXPECT_FLOAT_EQ(float(shown().train.markerTop), float(trainPlacement(30).markerTop));
    EXPECT_FLOAT_EQ(float(shown().bicycle.markerTop), float(bicyclePlacement(30).markerTop));
    EXPECT_EQ(gamen.image(), emptyFrame);
    EXPECT_TRUE(lesson.segments().empty());
    for (const LabelBox* label :
         {&shown().timeLabel, &shown().distanceLabel, &shown().secondDistanceLabel})
        EXPECT_TRUE(parked(*label));
    for (const LineEnds* line :
         {&shown().bicycle.graphGuide, &shown().train.graphGuide, &shown().timeGuide})
        EXPECT_TRUE(parked(*line));
    // The last point advances even while nothing is drawn. Ticking sen later in a run therefore
    // continues from the previous minute's point instead of joining up with an old one.
    EXPECT_FLOAT_EQ(float(run.trainLast.y), float(trainPlacement(30).y));
}

} // namespace

} // namespace lessons::travel
