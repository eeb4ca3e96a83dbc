#include "form_window.h"

#include "program.h"

#include <QCloseEvent>
#include <cmath>

namespace lessons {

namespace {

constexpr int frameAllowanceWidth = 16;
constexpr int frameAllowanceHeight = 39;

} // namespace

QRect twipsRect(double left, double top, double width, double height) {
    return QRect(int(std::lround(twips(left))), int(std::lround(twips(top))),
                 int(std::lround(twips(width))), int(std::lround(twips(height))));
}

FormWindow::FormWindow(const QString& caption, Color back) {
    setWindowTitle(caption);
    setBackColor(back);
}

void FormWindow::setOuterSizeTwips(int width, int height) {
    outerWidth = width;
    outerHeight = height;
    setClientSize(int(std::lround(twips(width))) - frameAllowanceWidth,
                  int(std::lround(twips(height))) - frameAllowanceHeight);
}

void FormWindow::setClientSize(int width, int height) {
    setFixedSize(std::max(1, width), std::max(1, height));
}

void FormWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    endProgram();
}

} // namespace lessons
