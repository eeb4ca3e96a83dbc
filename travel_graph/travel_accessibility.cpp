#include "travel_accessibility.h"

#include "accessible_names.h"
#include "travel_description.h"

#include <QWidget>
#include <utility>

namespace lessons::travel {

namespace {

// Over the stations, the track, the road and the name plates.
QWidget* sceneStandIn(QWidget& window) {
    auto* scene = new QWidget(&window);
    scene->setObjectName(QStringLiteral("scene"));
    scene->setGeometry(200, 20, 185, 591);
    scene->setAttribute(Qt::WA_TransparentForMouseEvents);
    scene->setAttribute(Qt::WA_NoSystemBackground);
    scene->setFocusPolicy(Qt::NoFocus);
    return scene;
}

void name(QWidget& window, const char* objectName, const QString& text,
          const QString& description = {}) {
    if (QWidget* control = namedChild(window, QString::fromLatin1(objectName)))
        nameControl(*control, text, description);
}

} // namespace

TravelAccessibility::TravelAccessibility(QWidget& window, QWidget& gamen,
                                         const TravelLesson& lesson)
    : scene(sceneStandIn(window)),
      sceneText(*scene, [&lesson] { return sceneDescription(lesson); }),
      graphText(gamen, [&lesson] { return graphDescription(lesson); }) {
    window.setAccessibleDescription(QStringLiteral("関数の利用２"));
    nameControl(*scene, QStringLiteral("電車と自転車"));
    nameControl(gamen, QStringLiteral("グラフ"));
    // The run buttons of both group boxes have the same captions; the group tells them apart.
    for (auto [run, group] : {std::pair{"a1", u"自動"},
                              {"b1", u"自動"},
                              {"ab1", u"自動"},
                              {"a2", u"手動"},
                              {"b2", u"手動"},
                              {"ab2", u"手動"}})
        if (QWidget* button = namedChild(window, QString::fromLatin1(run)))
            button->setAccessibleDescription(QString::fromUtf16(group));
    // The check boxes have no captions: the labels beside them name them, without the spacing
    // that stretches the labels.
    name(window, "sen", QStringLiteral("グラフ"));
    name(window, "iti", QStringLiteral("位置"));
    name(window, "atai2", QStringLiteral("位置の値"));
    name(window, "jikan", QStringLiteral("時間"));
    name(window, "atai", QStringLiteral("時間の値"));
    name(window, "Text1", QStringLiteral("電車が発車してからの時間"), QStringLiteral("分"));
    name(window, "Combo1", QStringLiteral("表示速度"));
    // The text boxes on gamen that a run writes as labels.
    name(window, "Text2", QStringLiteral("時間の値"), QStringLiteral("分"));
    name(window, "Text3", QStringLiteral("位置の値"), QStringLiteral("m"));
    name(window, "Text4", QStringLiteral("自転車の位置の値"), QStringLiteral("m"));
}

void TravelAccessibility::update() {
    sceneText.update();
    graphText.update();
}

} // namespace lessons::travel
