/*
 * Builds the lesson's controls at fixed pixel positions and ties them to the lesson object, which
 * holds the state they show. A click or an edited pause text goes to the lesson as a request. The
 * lesson reports back through its change callback, and one method then copies the whole shown
 * state to the minutes box, the scene, the graph and the 次 button. Handlers therefore don't touch
 * the display themselves. Construction has a fixed order, because the callback and the graph
 * surface both rely on objects made earlier.
 */
#include "travel_window.h"

#include "lesson_font.h"
#include "program.h"
#include "travel_controls.h"
#include "travel_keys.h"
#include "travel_graph_drawing.h"
#include "view_keys.h"

namespace lessons::travel {

// The order of steps matters. gamen() dereferences graphPanel, so buildRightSide must come before
// travel.load. showLesson dereferences track, Text1, graphPanel and accessibility, so all four
// must exist before connectHandlers installs it as the callback. travelKeys needs the buttons that
// buildPanel creates.
TravelWindow::TravelWindow(double devicePixelRatio)
    : FormWindow(QStringLiteral("４.関数 (by Vossel)"), darkGreen) {
    setClientSize(853, 620);
    // Only the markers and the guides of the scene move.
    setKeepsStillLayer(true);
    buildPanel();
    track = std::make_unique<TravelScene>(*this);
    buildRightSide(devicePixelRatio);
    accessibility = std::make_unique<TravelAccessibility>(*this, graphPanel->widget(), travel);
    connectHandlers();
    keys = travelKeys(*this, *tugihe, *syoki);
    travel.load(gamen());
    addViewKeys(*this);
    // Draws the lesson's current state on whichever surface is passed in, which need not be the
    // one gamen() returns.
    graphPanel->picture().drawFromModel = [this](PictureSurface& surface) {
        renderTravelGraph(surface, travel);
    };
}

// Spaces around the minutes are dropped, so a text of " 12" still gives 関数の利用２_12分.
QString TravelWindow::pictureName() const {
    return QStringLiteral("関数の利用２_%1分").arg(travel.shown().minutes.text.trimmed());
}

// Files the label under its design name for label(), which throws std::out_of_range for a name
// that was not filed. A repeated name would replace the earlier entry. The same label is returned
// so that the caller can go on setting it up.
Label& TravelWindow::namedLabel(const QString& name, Label& label) {
    labels[name] = &label;
    return label;
}

void TravelWindow::buildPanel() {
    namedLabel("Label6",
               autoLabel(*this, QStringLiteral("関数の利用２"), 8, 8, 20.25, white, blue));
    syoki = boldButton(*this, "syoki", QStringLiteral("初期画面"), QRect(16, 64, 81, 33), 0x80FF80,
                       11.25);

    // The group boxes come first, so that the buttons placed over them lie above them.
    groupBox(*this, "Frame1", QStringLiteral("自動"), QRect(8, 112, 105, 169), 0xC00000, 0x00C0C0);
    // Spans y 112 to 321, which is 40 pixels lower than Frame1, to make room for 次, whose bottom
    // edge is at 313.
    groupBox(*this, "Frame2", QStringLiteral("手動"), QRect(120, 112, 97, 209), 0x0000C0, 0xC0C000);
    const QString train = QStringLiteral("電車"), bicycle = QStringLiteral("自転車"),
                  both = QStringLiteral("電車・自転車");
    a1 = boldButton(*this, "a1", train, QRect(16, 144, 65, 33), 0x80FFFF, 12);
    b1 = boldButton(*this, "b1", bicycle, QRect(16, 184, 65, 33), 0x80FFFF, 12);
    ab1 = boldButton(*this, "ab1", both, QRect(16, 224, 89, 41), 0x80FFFF, 9.75);
    a2 = boldButton(*this, "a2", train, QRect(128, 144, 65, 33), 0xFFFF00, 12);
    b2 = boldButton(*this, "b2", bicycle, QRect(128, 184, 65, 33), 0xFFFF00, 12);
    ab2 = boldButton(*this, "ab2", both, QRect(128, 224, 81, 41), 0xFFFF00, 9);
    tugihe = plainButton(*this, "tugihe", QStringLiteral("次"), QRect(152, 280, 57, 33), 0x80C0FF);

    auto caption = [&](const char* name, const QString& text, double left, double top) {
        namedLabel(name, autoLabel(*this, text, left, top, 14.25, white, darkGreen));
    };
    caption("Label11", QStringLiteral("グ　ラ　フ"), 16, 424);
    sen = bareCheckBox(*this, "sen", 96, 424);
    caption("Label7", QStringLiteral("位　　 置"), 16, 488);
    iti = bareCheckBox(*this, "iti", 96, 488);
    caption("Label19", QStringLiteral("値"), 128, 488);
    atai2 = bareCheckBox(*this, "atai2", 160, 488);
    // Kept on one line: in the installed face these four characters need more than 73
    // pixels, and a label of that width would wrap them.
    Label& Label9 = namedLabel("Label9", addLabel(QStringLiteral("時　　間"), 16, 528, 73, 25));
    Label9.setAutoSize(true);
    Label9.setFont(lessonFont(15.75));
    Label9.setForeColor(white);
    Label9.setBackColor(darkGreen);
    jikan = bareCheckBox(*this, "jikan", 96, 528);
    caption("Label10", QStringLiteral("値"), 128, 528);
    atai = bareCheckBox(*this, "atai", 160, 528);
}

void TravelWindow::buildRightSide(double devicePixelRatio) {
    namedLabel("Label1", autoLabel(*this, QStringLiteral("電車が発車してからの時間"), 416, 14,
                                   20.25, white, darkGreen));
    // The text of a default TravelShown fills the box until showLesson first runs.
    Text1 = std::make_unique<TextBoxView>(
        *labelBox(*this, "Text1", QRect(736, 8, 73, 33), TravelShown().minutes.text, 18));
    namedLabel("Label2", autoLabel(*this, QStringLiteral("分"), 816, 13, 20.25, white, darkGreen));

    graphPanel = std::make_unique<TravelGraphPanel>(*this, devicePixelRatio);

    namedLabel("Label3",
               autoLabel(*this, QStringLiteral("表示速度"), 432, 588, 12, white, darkGreen));
    Combo1 = new ComboBox(*this, QRect(512, 584, 49, 21),
                          {QStringLiteral("10"), QStringLiteral("50"), QStringLiteral("100"),
                           QStringLiteral("150"), QStringLiteral("200"), QStringLiteral("250")},
                          QStringLiteral("100"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(lessonFont(9.75));
    end = plainButton(*this, "end", QStringLiteral("終了"), QRect(728, 576, 105, 33));
}

void TravelWindow::connectHandlers() {
    travel.changed = [this] { showLesson(); };
    syoki->onClick = [this] { travel.showInitialScreen(gamen()); };
    tugihe->onClick = [this] { travel.requestNext(); };
    end->onClick = [] { endProgram(); };
    // The handler copies the button's run but asks for gamen() only at the click.
    for (auto [button, run] : {std::pair{a1, a1Run},
                               {b1, b1Run},
                               {ab1, ab1Run},
                               {a2, a2Run},
                               {b2, b2Run},
                               {ab2, ab2Run}}) {
        button->onClick = [this, run] { travel.requestRun(run, gamen()); };
    }
    // Whichever box is clicked, the states of all five are read again and sent together.
    for (CheckBox* box : {sen, iti, atai2, jikan, atai})
        box->onClick = [this] { travel.setChecks(checksShown()); };
    // Typing in the list's edit field triggers this as well as choosing an entry, so setPauseText
    // can receive partly typed text.
    QObject::connect(Combo1, &QComboBox::editTextChanged, this,
                     [this] { travel.setPauseText(Combo1->text()); });
    // The preset "100" was entered before the connection existed, so it has to be passed on here.
    travel.setPauseText(Combo1->text());
}

// Designated initializers must keep the order in which TravelChecks declares its fields.
TravelChecks TravelWindow::checksShown() const {
    return {.sen = sen->isChecked(),
            .iti = iti->isChecked(),
            .atai2 = atai2->isChecked(),
            .jikan = jikan->isChecked(),
            .atai = atai->isChecked()};
}

// Copies everything on each change, without working out what differs. The accessibility update
// comes last, when the controls already show the new state.
void TravelWindow::showLesson() {
    const TravelShown& shown = travel.shown();
    Text1->show(shown.minutes);
    track->show(shown);
    graphPanel->show(shown);
    // 次 pressed from the keyboard disables itself; the next Space must find it again.
    tugiheFocus.setEnabled(*tugihe, shown.tugiheEnabled);
    accessibility->update();
}

} // namespace lessons::travel
