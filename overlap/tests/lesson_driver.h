#pragma once

// Drives a sliding lesson's window as a user would, for the tests of both lessons.
#include "fake_event_clock.h"
#include "overlap_window.h"
#include "pixels.h"
#include "typing.h"

#include <QTest>
#include <memory>

namespace lessons::overlap {

class LessonDriver {
public:
    explicit LessonDriver(std::unique_ptr<OverlapScenario> scenario, double ratio = 1.0)
        : window(std::move(scenario), ratio) {
        window.clock = &clock;
        window.load();
        window.show();
    }

    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 6));
    }
    void click(QAbstractButton& button) { click(&button); }
    void forward(int steps) {
        for (int i = 0; i < steps; ++i)
            click(window.susumu);
    }
    void back(int steps) {
        for (int i = 0; i < steps; ++i)
            click(window.modoru);
    }
    /// Moves to a position of the board with clicks on "進む" from the start.
    void goTo(int movingX) {
        click(window.syokigamen);
        forward((movingX - window.scenarioInUse().startPosition()) /
                window.scenarioInUse().stepSize());
    }
    Color board(int x, int y) const { return window.kokuban->surface.pointColor(x, y); }
    /// Types a speed into 表示速度 in place of its text.
    void typeSpeed(const QString& text) { typeInPlace(*window.combo1->lineEdit(), text); }

    /// The number of pixels of a surface's area that differ from its background.
    static int inkIn(const PictureSurface& s, QRect area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ink += s.pointColor(x, y) != s.backColor;
        return ink;
    }

    /// The enabled states of 進む, 戻る, 初期画面, 自動 and ストップ, as a string of 0 and 1.
    std::string buttonStates() const {
        std::string s;
        for (auto* b :
             {window.susumu, window.modoru, window.syokigamen, window.jidou, window.tomeru})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }

    /// One column of the table as it must read: its x, the shift and the text of its y.
    struct Column {
        int x;
        int shift;
        const char* y;
    };

    /// The table as it must look once every column of `columns` was printed, drawn on a
    /// fresh surface of the same kind: x texts at (column, 25), y texts shifted at (column, 70).
    QImage expectedTable(const std::vector<Column>& columns, double valuePoints) const {
        const PictureSurface& table = window.hyo->surface;
        PictureSurface expected(table.width(), table.height(), table.devicePixelRatio(),
                                table.backColor);
        expected.fontBold = true;
        for (const auto& c : columns) {
            const int column = window.scenarioInUse().tableColumn(c.x);
            expected.fontSize = 14.25;
            expected.currentX = column;
            expected.currentY = 25;
            expected.print(QString::number(c.x).prepend(u' '));
            expected.fontSize = valuePoints;
            expected.currentX = column + c.shift;
            expected.currentY = 70;
            expected.print(QString::fromLatin1(c.y));
        }
        return expected.image();
    }

    /// Runs auto-play at the fastest speed from the start to the end, in fake time.
    void playToTheEnd() {
        window.combo1->setText(QStringLiteral("01"));
        clock.stepPerPump = 7;
        click(window.syokigamen);
        click(window.jidou);
    }

    FakeEventClock clock;
    OverlapWindow window;
};

} // namespace lessons::overlap
