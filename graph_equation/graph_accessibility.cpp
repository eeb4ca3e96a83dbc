/*
 * Gives the window's controls their accessible names and descriptions once, at construction,
 * finding them by design name. The plane's description is the exception: it is built from the
 * lesson's current state by a callback handed to the live description.
 */
#include "graph_accessibility.h"

#include "accessible_names.h"
#include "plane_description.h"

#include <QWidget>

namespace lessons::graph_equation {

namespace {

// Where no control has the design name nothing happens, so a control renamed in the window
// silently loses its texts here.
void name(QWidget& window, const QString& designName, const QString& text,
          const QString& description = {}) {
    if (QWidget* control = namedChild(window, designName)) nameControl(*control, text, description);
}

// Sets the description alone and leaves the accessible name as it is.
void describe(QWidget& window, const QString& designName, const QString& description) {
    if (QWidget* control = namedChild(window, designName))
        control->setAccessibleDescription(description);
}

} // namespace

// The callback holds the lesson by reference, so the lesson must outlive this object.
GraphAccessibility::GraphAccessibility(QWidget& window, QWidget& picture1,
                                       const GraphLesson& lesson)
    : plane(picture1, [&lesson] { return planeDescription(lesson.state()); }) {
    const QString sizes = QStringLiteral("座標平面の大きさ");
    const QString twoGraphs = QStringLiteral("２本のグラフ");
    const QString equation = QStringLiteral("２次方程式");
    nameControl(picture1, QStringLiteral("座標平面"));
    for (int i = 0; i < 5; ++i)
        describe(window, QStringLiteral("Command3(%1)").arg(i), sizes);
    // The boxes stand in the equations of their panels: ｙ＝□χ+□ and χ²+□χ+□=0.
    name(window, QStringLiteral("Text1(0)"), QStringLiteral("ｙ＝aχ+b の a"), twoGraphs);
    name(window, QStringLiteral("Text1(1)"), QStringLiteral("ｙ＝aχ+b の b"), twoGraphs);
    // The sign belongs to the number typed: x² + 2x - 3 = 0 has p = 2 and q = -3.
    name(window, QStringLiteral("Text2(0)"), QStringLiteral("χ²+pχ+q=0 の p"), equation);
    name(window, QStringLiteral("Text2(1)"), QStringLiteral("χ²+pχ+q=0 の q"), equation);
    describe(window, QStringLiteral("Command8(0)"), QStringLiteral("b を 0.5 増やす"));
    describe(window, QStringLiteral("Command8(1)"), QStringLiteral("b を 0.5 減らす"));
    for (const char* button : {"Command4", "Command5"})
        describe(window, QString::fromLatin1(button), twoGraphs);
    for (const char* button : {"Command6", "Command7"})
        describe(window, QString::fromLatin1(button), equation);
    // Without the ideographic space that spreads the caption.
    name(window, QStringLiteral("Command1"), QStringLiteral("終了"));
}

} // namespace lessons::graph_equation
