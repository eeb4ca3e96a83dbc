#pragma once

// Drives the graph explorer's window as a user would, for its tests: its controls are found by
// their design names.
#include "buttons.h"
#include "graph_window.h"
#include "lesson_driver.h"
#include "picture_box.h"
#include "text_inputs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace lessons::graph_equation {

class GraphDriver {
public:
    explicit GraphDriver(double ratio = 1.0) : window(ratio) {
        window.load();
        window.show();
    }

    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    /// Types text at the end of a box, key by key; full-width characters come as the text of
    /// a key without a key code, as an input method gives them.
    void type(QLineEdit* box, const QString& text) {
        box->setFocus();
        box->end(false);
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(box, c.toLatin1());
            } else {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &press);
            }
        }
    }
    /// Empties a box as a user would, by selecting everything and deleting it.
    void erase(QLineEdit* box) {
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    void enter(QWidget* widget) { QTest::keyClick(widget, Qt::Key_Return); }

    /// Types a and b, draws the two graphs and, if asked, prints their crossings.
    void drawLine(const QString& a, const QString& b, bool crossings = true) {
        type(text1[0], a);
        type(text1[1], b);
        click(command4);
        if (crossings) click(command5);
    }
    /// Types p and q, draws the equation's graphs and, if asked, prints its roots.
    void drawEquation(const QString& p, const QString& q, bool roots = true) {
        type(text2[0], p);
        type(text2[1], q);
        click(command6);
        if (roots) click(command7);
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, picture1->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(picture1, &event);
    }
    void press(QPointF at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void drag(QPointF to) { mouse(QEvent::MouseMove, to, Qt::LeftButton); }
    void hover(QPointF to) { mouse(QEvent::MouseMove, to, Qt::NoButton); }
    /// A move with the button held as the window system delivers it: it waits, with any moves
    /// after it, until the event loop runs.
    void dragFromTheWindowSystem(QPointF to) {
        QMouseEvent event(QEvent::MouseMove, to, picture1->mapToGlobal(to), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(picture1, &event);
    }
    void release(QPointF at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }

    /// The enabled states of Command4, Command5, Command6, Command7, ▲ and ▼ as 0 and 1.
    std::string buttonStates() const {
        std::string s;
        for (auto* b : {command4, command5, command6, command7, command8[0], command8[1]})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }

    const GraphState& state() const { return window.lesson().state(); }
    const LineControl& line1() const { return window.shownLine1(); }
    const Label& label(const char16_t* designName) const {
        return window.shownLabel(QString::fromUtf16(designName));
    }

    const PictureSurface& plane() const { return picture1->surface; }
    Color at(int x, int y) const { return plane().pointColor(x, y); }
    bool printed(const QString& text, double x, double y, Color colour) const {
        return printedOn(plane(), text, x, y, colour);
    }
    QRectF inkBox(const QString& text, double x, double y) const {
        return inkBoxOn(plane(), text, x, y);
    }

    GraphWindow window;

    template <typename Control> Control* find(const QString& designName) {
        auto* control = window.findChild<Control*>(designName);
        if (!control) ADD_FAILURE() << "no control named " << designName.toStdString();
        return control;
    }
    template <typename Control, std::size_t n>
    std::array<Control*, n> findAll(const char* designName) {
        std::array<Control*, n> controls{};
        for (std::size_t i = 0; i < n; ++i)
            controls[i] = find<Control>(QStringLiteral("%1(%2)").arg(designName).arg(i));
        return controls;
    }

    PictureBox* picture1 = find<PictureBox>(QStringLiteral("Picture1"));
    CommandButton* command1 = find<CommandButton>(QStringLiteral("Command1"));
    CommandButton* command2 = find<CommandButton>(QStringLiteral("Command2"));
    std::array<CommandButton*, 5> command3 = findAll<CommandButton, 5>("Command3");
    CommandButton* command4 = find<CommandButton>(QStringLiteral("Command4"));
    CommandButton* command5 = find<CommandButton>(QStringLiteral("Command5"));
    CommandButton* command6 = find<CommandButton>(QStringLiteral("Command6"));
    CommandButton* command7 = find<CommandButton>(QStringLiteral("Command7"));
    std::array<CommandButton*, 2> command8 = findAll<CommandButton, 2>("Command8");
    std::array<TextBox*, 2> text1 = findAll<TextBox, 2>("Text1");
    std::array<TextBox*, 2> text2 = findAll<TextBox, 2>("Text2");
};

} // namespace lessons::graph_equation
