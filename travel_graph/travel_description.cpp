#include "travel_description.h"

#include "stretches.h"

#include <QStringList>
#include <cmath>
#include <utility>
#include <vector>

namespace lessons::travel {

namespace {

using Placer = Placement (*)(int t);

// The minute whose place puts a vehicle's marker at top; its station's minute 0 when none does.
int minuteOfMarker(double top, Placer place) {
    for (int t = 0; t <= lastMinute; ++t)
        if (std::abs(place(t).markerTop - top) < 0.01) return t;
    return 0;
}

QString distanceOf(double markerTop, Placer place) {
    return place(minuteOfMarker(markerTop, place)).distanceText.trimmed();
}

// The minute of a graph point, and whether the vehicle's line passes through it then.
int minuteAt(GraphPoint p) {
    return int(std::lround((p.x - minuteX(0)) / 5));
}
bool onLine(GraphPoint p, Placer place) {
    const int t = minuteAt(p);
    return t >= 0 && t <= lastMinute && std::abs(place(t).y - p.y) < 0.01;
}

// The stretches of minutes that a vehicle's segments cover, from left to right: the segment
// of minute t runs from minute t - 1, the first one is a dot at minute 0.
QString minutesDrawn(const std::vector<GraphSegment>& segments, Placer place) {
    std::vector<Stretch<int>> stretches;
    for (const GraphSegment& s : segments)
        if (onLine(s.from, place) && onLine(s.to, place))
            stretches.emplace_back(minuteAt(s.from), minuteAt(s.to));
    QStringList parts;
    for (const auto& [from, to] : joinedStretches(std::move(stretches)))
        parts << (from == to ? QStringLiteral("%1 分の点").arg(from)
                             : QStringLiteral("%1 分から %2 分まで").arg(from).arg(to));
    return parts.join(QStringLiteral("、"));
}

} // namespace

QString sceneDescription(const TravelLesson& lesson) {
    const TravelShown& shown = lesson.shown();
    return QStringLiteral(
               "電車が発車してから %1 分。電車は Ｐ駅から %2 m、自転車は Ｐ駅から %3 m。")
        .arg(shown.minutes.text.trimmed(), distanceOf(shown.train.markerTop, trainPlacement),
             distanceOf(shown.bicycle.markerTop, bicyclePlacement));
}

QString graphDescription(const TravelLesson& lesson) {
    QString text = QStringLiteral("位置と時間のグラフ。横軸 電車が発車してからの時間 0 から 60 "
                                  "分、縦軸 Ｐ駅からの距離 0 から "
                                  "1200 m。");
    QStringList lines;
    for (auto [vehicle, place] : {std::pair{QStringLiteral("電車"), &trainPlacement},
                                  std::pair{QStringLiteral("自転車"), &bicyclePlacement}}) {
        const QString minutes = minutesDrawn(lesson.segments(), place);
        if (!minutes.isEmpty()) lines << QStringLiteral("%1の線 %2").arg(vehicle, minutes);
    }
    if (lines.isEmpty()) return text + QStringLiteral("線はまだ描かれていません。");
    return text + lines.join(QStringLiteral("、")) + QStringLiteral("。");
}

} // namespace lessons::travel
