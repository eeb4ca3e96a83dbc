/*
 * Builds the controls of a sliding lesson and ties them to the lesson object that holds its state.
 * A click runs a handler here, which passes the lesson the surfaces it may draw on. When the
 * lesson calls its changed hook, showLesson copies texts, label places and button states back to
 * the controls. The pictures can also be drawn anew from the lesson alone, through the
 * drawFromModel callbacks. The controls have to exist before the handlers are connected, and load
 * then sets the base size and resets the lesson.
 */
#include "overlap_window.h"

#include "lesson_font.h"
#include "overlap_board_drawing.h"
#include "overlap_keys.h"
#include "program.h"
#include "quantity_captions.h"
#include "script_l.h"
#include "view_keys.h"

namespace lessons::overlap {

namespace {

// The window's outer sizes in twips: the base, and widened or heightened for the panels.
constexpr int baseWidth = 10070;
constexpr int widthWithGraph = 15270;
constexpr int baseHeight = 8010;
constexpr int heightWithTable = 10935;

// Takes its place in twips on the window, unlike addScenarioLabel, whose places are already pixels
// of the picture that holds the label.
Label& sentenceLabel(ControlHost& host, const SentenceLabel& text) {
    Label& label = host.addLabel(text.text, twips(text.left), twips(text.top), twips(text.width),
                                 twips(text.height));
    label.setBackColor(olive);
    label.setForeColor(white);
    label.setFont(lessonFont(text.points));
    label.setAutoSize(true);
    return label;
}

/// A widget of the design, with its name in the lesson as its object name.
template <class Widget> Widget* named(Widget* widget, const char* name) {
    // Handing the widget back lets a control be created, named and stored in one expression.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

CommandButton* button(QWidget& parent, const char* name, const char16_t* caption, QRect place,
                      Color face, double points) {
    auto* b = named(new CommandButton(parent, QString::fromUtf16(caption), place, face), name);
    b->setFont(lessonFont(points));
    return b;
}

CheckBox* checkBox(QWidget& parent, const char* name, const char16_t* caption, QRect place) {
    auto* box = named(new CheckBox(parent, QString::fromUtf16(caption), place), name);
    box->setColors(white, olive);
    box->setFont(lessonFont(18));
    return box;
}

Frame* frame(QWidget& parent, const char* name, const char16_t* caption, QRect place) {
    auto* f = named(new Frame(parent, QString::fromUtf16(caption), place), name);
    f->setColors(white, olive);
    f->setFont(lessonFont(18));
    return f;
}

// Serves the board and the graph alike. The returned reference is kept for board labels only,
// because showLesson moves those, while the graph's labels stay where they are put here.
Label& addScenarioLabel(ControlHost& host, const ScenarioLabel& design) {
    Label& label = host.addLabel(design.text, design.place.left, design.place.top);
    if (design.back)
        label.setBackColor(*design.back);
    else
        label.setTransparent();
    label.setForeColor(design.place.fore);
    label.setFont(lessonFont(design.points, design.bold));
    label.setAutoSize(true);
    return label;
}

void showPlace(Label& label, const LabelPlace& place) {
    label.move(place.left, place.top);
    label.setForeColor(place.fore);
}

// The captions of both option arrays, index by index, with their colours.
struct QuantityOption {
    const char16_t* caption;
    Color back;
    Color fore;
};
// The index is the quantity number that option1Click hands to the lesson. Both arrays are filled
// from this one table, so the same index means the same quantity in the table's frame and in the
// graph's.
constexpr QuantityOption quantityOptions[3] = {
    {quantityCaptions[0], 0x0000FF, white},
    {quantityCaptions[1], 0xFFFF00, black},
    {quantityCaptions[2], 0x00FFFF, black},
};

} // namespace

// The order matters: the controls take their first places from the model, the accessibility object
// needs the three pictures, and showLesson uses that object, so it has to exist before the changed
// hook can run. The size set here holds until load replaces it with the base size.
OverlapWindow::OverlapWindow(std::unique_ptr<OverlapScenario> scenario, double devicePixelRatio)
    : FormWindow(QString::fromUtf16(u"４.関数 (by Vossel)"), olive), model(std::move(scenario)) {
    setOuterSizeTwips(15030, 10365);
    createControls(devicePixelRatio);
    accessibility = std::make_unique<OverlapAccessibility>(*this, *kokuban, *gamen, *hyo, model);
    connectControls();
    keys = overlapKeys(*this, {*susumu, *modoru, *jidou, *tomeru, *syokigamen});
    // The changed hook reports later changes only, so the state the model already has is shown
    // once by hand.
    showLesson();
    addViewKeys(*this);
}

OverlapWindow::~OverlapWindow() {
    // The controls are deleted after the lesson, with the widget: none may reach it by then.
    QObject::disconnect(combo1, nullptr, this, nullptr);
}

void OverlapWindow::createControls(double devicePixelRatio) {
    const WindowLayout& layout = model.scenario().layout();

    Label& label6 = addLabel(QString::fromUtf16(u"関数の利用"), twips(120), twips(150), twips(2775),
                             twips(555));
    label6.setBackColor(0xFF0000);
    label6.setForeColor(white);
    label6.setFont(lessonFont(27.75));
    label6.setAutoSize(true);
    syokigamen =
        button(*this, "syokigamen", u"初期画面", twipsRect(3000, 240, 1335, 495), 0xC0C0FF, 12);
    // The overlays keep plain pointers to controls that belong to the window or its pictures;
    // nothing here deletes them.
    overlays.label1 = &sentenceLabel(*this, layout.label1);
    text1 = named(new TextBox(*this, twipsRect(layout.text1Left, 240, 855, 495)), "text1");
    text1->setAlignment(Qt::AlignRight);
    text1->setFont(lessonFont(18));
    // The panels read x back from Text1, so only the steps may write it.
    text1->setReadOnly(true);
    overlays.label2 = &sentenceLabel(*this, layout.label2);
    addLine(twips(4560), twips(720), twips(7920), twips(720), 0xFF0000, 3); // Line4

    createBoard(devicePixelRatio);

    jidou = button(*this, "jidou", u"自動", twipsRect(480, 5760, 1095, 495), 0x80FF80, 12);
    tomeru = button(*this, "tomeru", u"ストップ", twipsRect(1680, 5760, 975, 495), 0xC0FFC0, 12);
    modoru = button(*this, "modoru", u"戻る", twipsRect(3120, 5760, 1095, 495), 0xFFFF00, 12);
    susumu = button(*this, "susumu", u"進む", twipsRect(4440, 5760, 1095, 495), 0x00FFFF, 12);
    check1 = checkBox(*this, "check1", u"方眼", twipsRect(6000, 5760, 1695, 390));
    end = button(*this, "end", u"終了", twipsRect(8565, 6120, 1095, 615), 0xFFC0C0, 12);
    Label& label3 =
        addLabel(QString::fromUtf16(u"表示速度"), twips(600), twips(6360), twips(1140), twips(285));
    label3.setBackColor(olive);
    label3.setForeColor(white);
    label3.setFont(lessonFont(14.25));
    label3.setAutoSize(true);
    combo1 = named(new ComboBox(*this, twipsRect(1800, 6360, 615, 315),
                                {"01", "05", "10", "20", "40"}, QStringLiteral("20")),
                   "combo1");
    combo1->setFont(lessonFont(9.75));
    check3 = checkBox(*this, "check3", u"表", twipsRect(6000, 6360, 735, 390));
    check2 = checkBox(*this, "check2", u"グラフ", twipsRect(6840, 6360, 1455, 390));

    createPanels(devicePixelRatio);
    // Sets a callback on each of the three pictures, so it has to come after createBoard and
    // createPanels, which create them.
    drawPicturesFromModel();
}

// Draws ℓ on a surface of its own, 23 by 33 pixels, at the given ratio. It needs overlays.image1,
// so createBoard adds the image first.
void OverlapWindow::showScriptL(double devicePixelRatio) {
    PictureSurface picture(23, 33, devicePixelRatio);
    drawScriptL(picture);
    overlays.image1->setPicture(picture);
}

void OverlapWindow::drawPicturesFromModel() {
    // The image of ℓ is not part of the board's surface, so it is drawn again separately, at the
    // ratio the new board surface has.
    kokuban->drawFromModel = [this](PictureSurface& board) {
        model.redrawBoard(board);
        showScriptL(board.devicePixelRatio());
    };
    gamen->drawFromModel = [this](PictureSurface& graph) {
        renderGraph(graph, model.scenario().graphScale(), model.graphPicture());
    };
    hyo->drawFromModel = [this](PictureSurface& table) { renderTable(table, model.tablePrints()); };
}

// Trimming keeps blanks around the x text out of the name.
QString OverlapWindow::pictureName() const {
    return QStringLiteral("関数の利用_x") + model.text1().trimmed();
}

// Places on the board are board pixels, while the board's own rectangle is in twips, hence the
// factor twipsPerPixel on its width and height alone.
void OverlapWindow::createBoard(double devicePixelRatio) {
    const OverlapScenario& scenario = model.scenario();
    const WindowLayout& layout = scenario.layout();
    kokuban = named(new PictureBox(*this,
                                   twipsRect(120, 1080, layout.boardWidth * twipsPerPixel,
                                             boardHeight * twipsPerPixel),
                                   boardBack, 0, devicePixelRatio),
                    "kokuban");
    prepareBoard(kokuban->surface);

    // The picture of ℓ lies beneath line ℓ: where they meet, its green background would cut
    // a notch in the line.
    overlays.image1 = &kokuban->addImage(layout.image1Left, layout.image1Top);
    showScriptL(kokuban->surface.devicePixelRatio());
    overlays.line1 = &kokuban->addLine(layout.line1[0], layout.line1[1], layout.line1[2],
                                       layout.line1[3], white, 5);
    // These ends and the label places below come from the model's present state; showLesson moves
    // the controls from then on.
    const LineEnds& bg = model.line5();
    overlays.line5 = &kokuban->addLine(bg.x1, bg.y1, bg.x2, bg.y2, 0xC00000, 5);
    for (std::size_t i = 0; i < overlays.label4.size(); ++i) {
        const LabelPlace& place = model.labels().vertices[i];
        Label& label =
            kokuban->addLabel(QString(QChar(u'A' + int(i))), place.left, place.top, 17, 25);
        label.setTransparent();
        label.setFont(lessonFont(18));
        label.setForeColor(place.fore);
        overlays.label4[i] = &label;
    }
    // The order of boardLabels is kept, since showLesson pairs these pointers by index with the
    // places in labels.scenario.
    for (const ScenarioLabel& label : scenario.boardLabels())
        overlays.scenarioLabels.push_back(&addScenarioLabel(*kokuban, label));
}

// Both panels are built whatever the check boxes say. They come into view when the window grows:
// the table picture starts at 8520 twips, below the base height of 8010, and the graph's frame
// ends at 14895, within the wider 15270.
void OverlapWindow::createPanels(double devicePixelRatio) {
    frame1 = frame(*this, "frame1", u"表　ｙ", twipsRect(120, 7440, 7215, 915));
    hyo = named(new PictureBox(
                    *this,
                    twipsRect(120, 8520, tableWidth * twipsPerPixel, tableHeight * twipsPerPixel),
                    tableBack, 0, devicePixelRatio),
                "hyo");
    overlays.line3 = &hyo->addLine(8, 56, 632, 56, black, 3);
    overlays.line2 = &hyo->addLine(42, 8, 42, 104, black, 3);
    // Each tuple holds the address of an overlay pointer, so the loop body fills in label5 and
    // then label7.
    for (auto [label, text, left, top] :
         {std::tuple{&overlays.label5, u"χ", 8, 16}, {&overlays.label7, u"ｙ", 16, 64}}) {
        *label = &hyo->addLabel(QString::fromUtf16(text), left, top);
        (*label)->setBackColor(tableBack);
        (*label)->setFont(lessonFont(24, true));
        (*label)->setAutoSize(true);
    }

    frame2 = frame(*this, "frame2", u"グラフ　ｙ", twipsRect(9840, 60, 5055, 915));
    gamen = named(new PictureBox(*this,
                                 twipsRect(9840, 1080, graphWidth * twipsPerPixel,
                                           graphHeight * twipsPerPixel),
                                 graphBack, 0, devicePixelRatio),
                  "gamen");
    for (const ScenarioLabel& label : model.scenario().graphLabels())
        addScenarioLabel(*gamen, label);

    // These places count from the corner of the frame that holds the buttons, not from that of the
    // window.
    const QRect option1Places[3] = {twipsRect(1080, 330, 1935, 495),
                                    twipsRect(3120, 330, 1935, 495),
                                    twipsRect(5160, 330, 1935, 495)};
    const QRect option4Places[3] = {twipsRect(120, 440, 1575, 375), twipsRect(1740, 440, 1575, 375),
                                    twipsRect(3380, 440, 1575, 375)};
    for (int i = 0; i < 3; ++i) {
        const auto& q = quantityOptions[i];
        QRadioButton& a = option1.add(*frame1, QString::fromUtf16(q.caption), option1Places[i]);
        a.setObjectName(QStringLiteral("option1(%1)").arg(i));
        setWidgetColors(a, q.fore, q.back);
        a.setFont(lessonFont(12));
        QRadioButton& b = option4.add(*frame2, QString::fromUtf16(q.caption), option4Places[i]);
        b.setObjectName(QStringLiteral("option4(%1)").arg(i));
        setWidgetColors(b, q.fore, q.back);
        b.setFont(defaultLessonFont());
    }
    // Quantity 0 is chosen in both arrays while their onClick handlers are still unset, so neither
    // choice reaches the window's handlers.
    option1.select(0);
    option4.select(0);
}

// The lambdas capture this window, so they may run only while it lives.
void OverlapWindow::connectControls() {
    syokigamen->onClick = [this] { syokigamenClick(); };
    susumu->onClick = [this] { susumuClick(); };
    modoru->onClick = [this] { modoruClick(); };
    jidou->onClick = [this] { jidouClick(); };
    tomeru->onClick = [this] { tomeruClick(); };
    end->onClick = [this] { endClick(); };
    check1->onClick = [this] { check1Click(); };
    check2->onClick = [this] { check2Click(); };
    check3->onClick = [this] { check3Click(); };
    option1.onClick = [this](int i) { option1Click(i); };
    option4.onClick = [this](int i) { option4Click(i); };
    // The signal below reports edits only, so the text the box starts with is passed on here;
    // otherwise the model would not get it until the first edit.
    model.setSpeedText(combo1->text());
    QObject::connect(combo1, &QComboBox::editTextChanged, this,
                     [this](const QString& text) { model.setSpeedText(text); });
    model.changed = [this] { showLesson(); };
}

OverlapSurfaces OverlapWindow::surfaces() {
    return {kokuban->surface, gamen->surface, hyo->surface};
}

// Copies in one direction, from the model to the controls, and is run by the constructor and by
// the changed hook. What a control shows is therefore replaced at the next change unless the model
// holds it too.
void OverlapWindow::showLesson() {
    // Writing Text1 moves its cursor and drops its selection, so it is written only as often
    // as the lesson writes it.
    if (model.text1Writes() != text1WritesShown) {
        text1->setText(model.text1());
        text1WritesShown = model.text1Writes();
    }
    const BoardLabels& labels = model.labels();
    for (std::size_t i = 0; i < overlays.label4.size(); ++i)
        showPlace(*overlays.label4[i], labels.vertices[i]);
    // The model needs a place for every scenario label; with fewer, at() throws std::out_of_range.
    for (std::size_t i = 0; i < overlays.scenarioLabels.size(); ++i)
        showPlace(*overlays.scenarioLabels[i], labels.scenario.at(i));
    const LineEnds& bg = model.line5();
    overlays.line5->setEnds(bg.x1, bg.y1, bg.x2, bg.y2);
    const ButtonStates& enabled = model.buttons();
    susumu->setEnabled(enabled.susumu);
    modoru->setEnabled(enabled.modoru);
    syokigamen->setEnabled(enabled.syokigamen);
    jidou->setEnabled(enabled.jidou);
    tomeru->setEnabled(enabled.tomeru);
    // Comes last, when the controls above already have their new state.
    accessibility->update();
}

// Runs after the constructor, whose larger size it replaces. The reset comes last, with the grid,
// graph and table boxes already cleared.
void OverlapWindow::load() {
    setOuterSizeTwips(baseWidth, baseHeight);
    check1->setChecked(false);
    check2->setChecked(false);
    check3->setChecked(false);
    syokigamenClick();
}

// Like the steps and auto-play, the reset gets all three surfaces, since one change of x can
// concern the board, the graph and the table.
void OverlapWindow::syokigamenClick() {
    model.reset(surfaces());
}

void OverlapWindow::susumuClick() {
    model.stepForward(surfaces());
}

void OverlapWindow::modoruClick() {
    model.stepBack(surfaces());
}

void OverlapWindow::jidouClick() {
    model.autoPlay(surfaces());
}

void OverlapWindow::tomeruClick() {
    model.stop();
}

void OverlapWindow::check1Click() {
    model.setGridShown(check1->isChecked(), surfaces());
}

// Changes the width only and keeps the present height, so the two panels open independently: with
// both shown the window is 15270 by 10935 twips.
void OverlapWindow::check2Click() {
    const bool shown = check2->isChecked();
    model.setGraphShown(shown, gamen->surface);
    setOuterSizeTwips(shown ? widthWithGraph : baseWidth, outerHeightTwips());
}

// The counterpart of check2Click: it changes the height and keeps the present width.
void OverlapWindow::check3Click() {
    const bool shown = check3->isChecked();
    setOuterSizeTwips(outerWidthTwips(), shown ? heightWithTable : baseHeight);
    model.setTableShown(shown, hyo->surface);
}

// Marks the same index in the graph's frame before the lesson changes quantity, so both frames
// agree on the choice.
void OverlapWindow::option1Click(int index) {
    option4.select(index);
    model.chooseQuantity(index, surfaces());
}

void OverlapWindow::option4Click(int index) {
    option1.select(index);
}

void OverlapWindow::endClick() {
    endProgram();
}

} // namespace lessons::overlap
