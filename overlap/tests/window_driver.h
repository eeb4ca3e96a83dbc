#pragma once

// Drives a sliding lesson's window as a user would, for the tests of both lessons.
#include "lesson_driver.h"
#include "overlap_window.h"
#include "pixels.h"
#include "typing.h"

#include <QRadioButton>
#include <QTest>
#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace lessons::overlap {

/// The window's own control of a name in the lesson.
template <class Control> Control& namedControl(QWidget& window, const QString& name) {
    auto* control = window.findChild<Control*>(name, Qt::FindChildrenRecursively);
    if (!control) {
        ADD_FAILURE() << "the window has no control " << name;
        std::abort();
    }
    return *control;
}

/// The windowed controls of a lesson's window, found by their names in the lesson.
struct WindowControls {
    explicit WindowControls(QWidget& w)
        : syokigamen(namedControl<CommandButton>(w, QStringLiteral("syokigamen"))),
          jidou(namedControl<CommandButton>(w, QStringLiteral("jidou"))),
          tomeru(namedControl<CommandButton>(w, QStringLiteral("tomeru"))),
          modoru(namedControl<CommandButton>(w, QStringLiteral("modoru"))),
          susumu(namedControl<CommandButton>(w, QStringLiteral("susumu"))),
          end(namedControl<CommandButton>(w, QStringLiteral("end"))),
          check1(namedControl<CheckBox>(w, QStringLiteral("check1"))),
          check2(namedControl<CheckBox>(w, QStringLiteral("check2"))),
          check3(namedControl<CheckBox>(w, QStringLiteral("check3"))),
          text1(namedControl<TextBox>(w, QStringLiteral("text1"))),
          combo1(namedControl<ComboBox>(w, QStringLiteral("combo1"))),
          kokuban(namedControl<PictureBox>(w, QStringLiteral("kokuban"))),
          gamen(namedControl<PictureBox>(w, QStringLiteral("gamen"))),
          hyo(namedControl<PictureBox>(w, QStringLiteral("hyo"))),
          frame1(namedControl<Frame>(w, QStringLiteral("frame1"))),
          frame2(namedControl<Frame>(w, QStringLiteral("frame2"))) {
        for (int i = 0; i < 3; ++i) {
            option1[i] = &namedControl<QRadioButton>(w, QStringLiteral("option1(%1)").arg(i));
            option4[i] = &namedControl<QRadioButton>(w, QStringLiteral("option4(%1)").arg(i));
        }
    }

    /// The index of the checked member of an option array, or -1.
    static int selected(const std::array<QRadioButton*, 3>& options) {
        for (int i = 0; i < 3; ++i)
            if (options[std::size_t(i)]->isChecked()) return i;
        return -1;
    }

    CommandButton &syokigamen, &jidou, &tomeru, &modoru, &susumu, &end;
    CheckBox &check1, &check2, &check3;
    TextBox& text1;
    ComboBox& combo1;
    PictureBox &kokuban, &gamen, &hyo;
    Frame &frame1, &frame2;
    std::array<QRadioButton*, 3> option1{}, option4{};
};

class WindowDriver {
public:
    explicit WindowDriver(std::unique_ptr<OverlapScenario> scenario, double ratio = 1.0)
        : window(std::move(scenario), ratio), c(window) {
        window.lesson().setClock(clock);
        window.load();
        window.show();
    }

    OverlapLesson& lesson() { return window.lesson(); }
    const OverlapScenario& scenario() const { return window.lesson().scenario(); }

    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, 6));
    }
    void click(QAbstractButton& button) { click(&button); }
    void forward(int steps) {
        for (int i = 0; i < steps; ++i)
            click(c.susumu);
    }
    void back(int steps) {
        for (int i = 0; i < steps; ++i)
            click(c.modoru);
    }
    /// Moves to a position of the board with clicks on "進む" from the start.
    void goTo(int movingX) {
        click(c.syokigamen);
        forward((movingX - scenario().startPosition()) / scenario().stepSize());
    }
    Color boardAt(int x, int y) const { return c.kokuban.surface.pointColor(x, y); }
    /// Types a speed into 表示速度 in place of its text.
    void typeSpeed(const QString& text) { typeInPlace(*c.combo1.lineEdit(), text); }

    /// The enabled states of the buttons 進む, 戻る, 初期画面, 自動 and ストップ.
    std::string buttonStates() const {
        std::string s;
        for (auto* b : {&c.susumu, &c.modoru, &c.syokigamen, &c.jidou, &c.tomeru})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }
    QImage expectedTable(const std::vector<TableColumn>& columns, double valuePoints) const {
        return overlap::expectedTable(c.hyo.surface, scenario(), columns, valuePoints);
    }

    /// Runs auto-play at the fastest speed from the start to the end, in fake time.
    void playToTheEnd() {
        c.combo1.setText(QStringLiteral("01"));
        clock.stepPerPump = 7;
        click(c.syokigamen);
        click(c.jidou);
    }

    FakeEventClock clock;
    OverlapWindow window;
    WindowControls c;
};

} // namespace lessons::overlap
