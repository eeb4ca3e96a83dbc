#include "overlap_window.h"

#include "lesson_font.h"
#include "program.h"
#include "script_l.h"

namespace lessons::overlap {

namespace {

// The window's outer sizes in twips: the base, and widened or heightened for the panels.
constexpr int baseWidth = 10070;
constexpr int graphWidth = 15270;
constexpr int baseHeight = 8010;
constexpr int tableHeight = 10935;

Label& sentenceLabel(ControlHost& host, const SentenceLabel& text) {
    Label& label = host.addLabel(text.text, twips(text.left), twips(text.top), twips(text.width),
                                 twips(text.height));
    label.setBackColor(olive);
    label.setForeColor(white);
    label.setFont(lessonFont(text.points));
    label.setAutoSize(true);
    return label;
}

CommandButton* button(QWidget& parent, const char16_t* caption, QRect place, Color face,
                      double points) {
    auto* b = new CommandButton(parent, QString::fromUtf16(caption), place, face);
    b->setFont(lessonFont(points));
    return b;
}

CheckBox* checkBox(QWidget& parent, const char16_t* caption, QRect place) {
    auto* box = new CheckBox(parent, QString::fromUtf16(caption), place);
    box->setColors(white, olive);
    box->setFont(lessonFont(18));
    return box;
}

Frame* frame(QWidget& parent, const char16_t* caption, QRect place) {
    auto* f = new Frame(parent, QString::fromUtf16(caption), place);
    f->setColors(white, olive);
    f->setFont(lessonFont(18));
    return f;
}

// The captions of both option arrays, index by index, with their colours.
struct QuantityOption {
    const char16_t* caption;
    Color back;
    Color fore;
};
constexpr QuantityOption quantityOptions[3] = {
    {u"重なってできる図形の面積(赤)", 0x0000FF, white},
    {u"重なっていない図形の面積(青)", 0xFFFF00, black},
    {u"重なっていない図形の面積(黄)", 0x00FFFF, black},
};

} // namespace

OverlapWindow::OverlapWindow(std::unique_ptr<OverlapScenario> s, double devicePixelRatio)
    : FormWindow(QString::fromUtf16(u"４.関数 (by Vossel)"), olive), scenario(std::move(s)) {
    setOuterSizeTwips(15030, 10365);
    createControls(devicePixelRatio);
}

void OverlapWindow::createControls(double devicePixelRatio) {
    const WindowLayout& layout = scenario->layout();

    label6 = &addLabel(QString::fromUtf16(u"関数の利用"), twips(120), twips(150), twips(2775),
                       twips(555));
    label6->setBackColor(0xFF0000);
    label6->setForeColor(white);
    label6->setFont(lessonFont(27.75));
    label6->setAutoSize(true);
    syokigamen = button(*this, u"初期画面", twipsRect(3000, 240, 1335, 495), 0xC0C0FF, 12);
    label1 = &sentenceLabel(*this, layout.label1);
    text1 = new TextBox(*this, twipsRect(layout.text1Left, 240, 855, 495));
    text1->setAlignment(Qt::AlignRight);
    text1->setFont(lessonFont(18));
    // The panels read x back from Text1, so only the steps may write it.
    text1->setReadOnly(true);
    label2 = &sentenceLabel(*this, layout.label2);
    line4 = &addLine(twips(4560), twips(720), twips(7920), twips(720), 0xFF0000, 3);

    createBoard(devicePixelRatio);

    jidou = button(*this, u"自動", twipsRect(480, 5760, 1095, 495), 0x80FF80, 12);
    tomeru = button(*this, u"ストップ", twipsRect(1680, 5760, 975, 495), 0xC0FFC0, 12);
    modoru = button(*this, u"戻る", twipsRect(3120, 5760, 1095, 495), 0xFFFF00, 12);
    susumu = button(*this, u"進む", twipsRect(4440, 5760, 1095, 495), 0x00FFFF, 12);
    check1 = checkBox(*this, u"方眼", twipsRect(6000, 5760, 1695, 390));
    end = button(*this, u"終了", twipsRect(8565, 6120, 1095, 615), 0xFFC0C0, 12);
    label3 = &addLabel(QString::fromUtf16(u"表示速度"), twips(600), twips(6360), twips(1140),
                       twips(285));
    label3->setBackColor(olive);
    label3->setForeColor(white);
    label3->setFont(lessonFont(14.25));
    label3->setAutoSize(true);
    combo1 = new ComboBox(*this, twipsRect(1800, 6360, 615, 315), {"01", "05", "10", "20", "40"},
                          QStringLiteral("20"));
    combo1->setFont(lessonFont(9.75));
    check3 = checkBox(*this, u"表", twipsRect(6000, 6360, 735, 390));
    check2 = checkBox(*this, u"グラフ", twipsRect(6840, 6360, 1455, 390));

    createPanels(devicePixelRatio);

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
}

void OverlapWindow::createBoard(double devicePixelRatio) {
    const WindowLayout& layout = scenario->layout();
    kokuban = new PictureBox(*this, twipsRect(120, 1080, layout.boardWidth, 4455), darkGreen, 0,
                             devicePixelRatio);
    kokuban->surface.foreColor = white;
    kokuban->surface.fillColor = olive;
    kokuban->surface.drawWidth = 3;

    // The picture of ℓ lies beneath line ℓ: where they meet, its green background would cut
    // a notch in the line.
    image1 = &kokuban->addImage(layout.image1Left, layout.image1Top);
    PictureSurface picture(23, 33, kokuban->surface.devicePixelRatio());
    drawScriptL(picture);
    image1->setPicture(picture);
    line1 = &kokuban->addLine(layout.line1[0], layout.line1[1], layout.line1[2], layout.line1[3],
                              white, 5);
    line5 = &kokuban->addLine(168, 320, 192, 320, 0xC00000, 5);
    for (int i = 0; i < 9; ++i) {
        Label& label = kokuban->addLabel(QString(QChar(u'A' + i)), 240 + 32 * i, 312, 17, 25);
        label.setTransparent();
        label.setFont(lessonFont(18));
        label.setForeColor(i == 7 ? black : white);
        label4[std::size_t(i)] = &label;
    }
    scenario->addBoardControls(*kokuban);
}

void OverlapWindow::createPanels(double devicePixelRatio) {
    frame1 = frame(*this, u"表　ｙ", twipsRect(120, 7440, 7215, 915));
    hyo = new PictureBox(*this, twipsRect(120, 8520, 9615, 1695), tableBack, 0, devicePixelRatio);
    hyo->surface.fontSize = 14.25;
    hyo->surface.fontBold = true;
    line3 = &hyo->addLine(8, 56, 632, 56, black, 3);
    line2 = &hyo->addLine(42, 8, 42, 104, black, 3);
    for (auto [label, text, left, top] :
         {std::tuple{&label5, u"χ", 8, 16}, {&label7, u"ｙ", 16, 64}}) {
        *label = &hyo->addLabel(QString::fromUtf16(text), left, top);
        (*label)->setBackColor(tableBack);
        (*label)->setFont(lessonFont(24, true));
        (*label)->setAutoSize(true);
    }

    frame2 = frame(*this, u"グラフ　ｙ", twipsRect(9840, 60, 5055, 915));
    gamen =
        new PictureBox(*this, twipsRect(9840, 1080, 5055, 6255), graphBack, 0, devicePixelRatio);
    gamen->surface.fontSize = 9;
    scenario->addGraphControls(*gamen);

    const QRect option1Places[3] = {twipsRect(1080, 330, 1935, 495),
                                    twipsRect(3120, 330, 1935, 495),
                                    twipsRect(5160, 330, 1935, 495)};
    const QRect option4Places[3] = {twipsRect(120, 440, 1575, 375), twipsRect(1740, 440, 1575, 375),
                                    twipsRect(3380, 440, 1575, 375)};
    for (int i = 0; i < 3; ++i) {
        const auto& q = quantityOptions[i];
        QRadioButton& a = option1.add(*frame1, QString::fromUtf16(q.caption), option1Places[i]);
        setWidgetColors(a, q.fore, q.back);
        a.setFont(lessonFont(12));
        QRadioButton& b = option4.add(*frame2, QString::fromUtf16(q.caption), option4Places[i]);
        setWidgetColors(b, q.fore, q.back);
        b.setFont(defaultLessonFont());
    }
    option1.select(0);
    option4.select(0);
}

void OverlapWindow::load() {
    setOuterSizeTwips(baseWidth, baseHeight);
    check1->setValue(0);
    check2->setValue(0);
    check3->setValue(0);
    syokigamenClick();
}

int OverlapWindow::quantity() const {
    return option1.selected();
}

double OverlapWindow::shownX() const {
    return leadingNumber(text1->text());
}

void OverlapWindow::setLine5() {
    line5->setX1(scenario->gX(movingX));
    line5->setX2(scenario->bX());
}

void OverlapWindow::syokigamenClick() {
    text1->setText(QStringLiteral("0.0"));
    scenario->resetFigures();
    movingX = scenario->startPosition();
    scenario->drawOutlines(kokuban->surface, movingX);
    scenario->paintRegions(kokuban->surface, movingX);
    scenario->placeResetLabels(label4, movingX);
    tomeru->setEnabled(false);
    plotX = 35;
    plotY = roundToInt16(380 - scenario->graphScale().yScale * scenario->area(quantity(), 0).y);
    line5->setEnds(scenario->gX(movingX), scenario->baseY(), scenario->bX(), scenario->baseY());
    if (check1->value() == 1) scenario->drawGrid(kokuban->surface);
}

void OverlapWindow::check2Click() {
    if (check2->value() == 1) {
        gamen->surface.cls();
        drawGraphFrame(false);
        setOuterSizeTwips(graphWidth, outerHeightTwips());
    } else {
        setOuterSizeTwips(baseWidth, outerHeightTwips());
    }
}

void OverlapWindow::check3Click() {
    if (check3->value() == 1) {
        setOuterSizeTwips(outerWidthTwips(), tableHeight);
        hyo->surface.cls();
        drawTableColumn(false);
    } else {
        setOuterSizeTwips(outerWidthTwips(), baseHeight);
    }
}

void OverlapWindow::endClick() {
    endProgram();
}

} // namespace lessons::overlap
