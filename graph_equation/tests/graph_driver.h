#pragma once

// Drives the graph explorer's window as a user would, for its tests.
#include "graph_window.h"
#include "pixels.h"
#include "placed_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <string>

namespace lessons::graph_equation {

inline void PrintTo(const PlacedText& t, std::ostream* out) {
    *out << t.text << " at (" << t.x << ", " << t.y << ")";
}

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
        type(window.text1[0], a);
        type(window.text1[1], b);
        click(window.command4);
        if (crossings) click(window.command5);
    }
    /// Types p and q, draws the equation's graphs and, if asked, prints its roots.
    void drawEquation(const QString& p, const QString& q, bool roots = true) {
        type(window.text2[0], p);
        type(window.text2[1], q);
        click(window.command6);
        if (roots) click(window.command7);
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButtons held) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, window.picture1->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(window.picture1, &event);
    }
    void press(QPointF at) { mouse(QEvent::MouseButtonPress, at, Qt::LeftButton); }
    void drag(QPointF to) { mouse(QEvent::MouseMove, to, Qt::LeftButton); }
    void hover(QPointF to) { mouse(QEvent::MouseMove, to, Qt::NoButton); }
    void release(QPointF at) { mouse(QEvent::MouseButtonRelease, at, Qt::NoButton); }

    /// The enabled states of Command4, Command5, Command6, Command7, ▲ and ▼ as 0 and 1.
    std::string buttonStates() const {
        std::string s;
        for (auto* b : {window.command4, window.command5, window.command6, window.command7,
                        window.command8[0], window.command8[1]})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }

    const PictureSurface& plane() const { return window.picture1->surface; }
    Color at(int x, int y) const { return plane().pointColor(x, y); }

    /// Whether text printed bold at 20 points with its top-left corner at (x, y) shows on the
    /// plane in colour: every pixel of its glyphs has that colour. The glyphs of a text in
    /// another place or with other characters miss some of them.
    bool printed(const QString& text, double x, double y, Color colour) const {
        PictureSurface alone(plane().width(), plane().height(), plane().devicePixelRatio(),
                             0xFFFFFF);
        alone.fontSize = 20;
        alone.fontBold = true;
        alone.currentX = x;
        alone.currentY = y;
        alone.print(text);
        int glyphPixels = 0;
        for (int py = 0; py < plane().height(); ++py)
            for (int px = 0; px < plane().width(); ++px) {
                if (alone.pointColor(px, py) == 0xFFFFFF) continue;
                ++glyphPixels;
                if (at(px, py) != colour) return false;
            }
        return glyphPixels > 0;
    }

    /// The box of the glyphs of text printed bold at 20 points at (x, y) on the plane, in
    /// plane pixels, found on a surface that reaches a plane's size beyond every edge.
    QRectF inkBox(const QString& text, double x, double y) const {
        const int w = plane().width(), h = plane().height();
        PictureSurface wide(3 * w, 3 * h, plane().devicePixelRatio(), 0xFFFFFF);
        wide.fontSize = 20;
        wide.fontBold = true;
        wide.currentX = x + w;
        wide.currentY = y + h;
        wide.print(text);
        const QImage& image = wide.image();
        const double r = plane().devicePixelRatio();
        // The glyphs stand within a line height of 30 pixels below y.
        const int top = std::max(0, int((y + h - 30) * r)), bottom = int((y + h + 60) * r);
        QRect ink;
        for (int py = top; py < std::min(bottom, image.height()); ++py)
            for (int px = 0; px < image.width(); ++px)
                if (colorAt(image, px, py) != 0xFFFFFF) ink |= QRect(px, py, 1, 1);
        return {ink.x() / r - w, ink.y() / r - h, ink.width() / r, ink.height() / r};
    }

    GraphWindow window;
};

} // namespace lessons::graph_equation
