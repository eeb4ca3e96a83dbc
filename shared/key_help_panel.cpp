#include "key_help_panel.h"

#include "control_host.h"
#include "lesson_font.h"
#include "zoom_layout.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <cmath>

namespace lessons {

namespace {

// The panel's lengths at the design size; all of them grow with the lesson's zoom.
constexpr int borderWidth = 2;
constexpr QMargins margins(18, 12, 18, 14);
constexpr int columnGap = 24, rowGap = 4, blankLine = 8;

const char* const designFont = "lessonsDesignFont";

QLabel* helpLabel(QWidget& panel, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, &panel);
    label->setProperty(designFont, font);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

int atZoom(int length, double zoom) {
    return std::max(1, int(std::lround(length * zoom)));
}

} // namespace

KeyHelpPanel::KeyHelpPanel(QWidget& window, std::span<const KeyHelpRow> lessonRows)
    : QFrame(&window) {
    setObjectName(QStringLiteral("keyHelp"));
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    // The panel lays itself out at the lesson's zoom when it shows.
    keepOutOfZoom(*this);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, QColor(0x30, 0x30, 0x30));
    setPalette(colours);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(helpLabel(*this, QStringLiteral("キー操作"), lessonFont(14.25, true)), 0, 0, 1,
                    2);
    addRows(lessonRows);
    addRows(windowKeyRows());
    hide();
    window.installEventFilter(this);
}

void KeyHelpPanel::addRows(std::span<const KeyHelpRow> rows) {
    auto* grid = static_cast<QGridLayout*>(layout());
    // A blank line between the lesson's keys and those of every window.
    if (grid->rowCount() > 1) {
        blankRows.push_back(grid->rowCount());
        grid->setRowMinimumHeight(grid->rowCount(), blankLine);
    }
    int row = grid->rowCount();
    for (const KeyHelpRow& r : rows) {
        grid->addWidget(helpLabel(*this, QString::fromUtf16(r.keys), lessonFont(12, true)), row, 0);
        grid->addWidget(helpLabel(*this, QString::fromUtf16(r.action), lessonFont(12)), row, 1);
        ++row;
    }
}

void KeyHelpPanel::fitZoom() {
    const auto* host = dynamic_cast<const ControlHost*>(parentWidget());
    const double zoom = host ? host->zoom() : 1.0;
    setLineWidth(atZoom(borderWidth, zoom));
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->setContentsMargins(atZoom(margins.left(), zoom), atZoom(margins.top(), zoom),
                             atZoom(margins.right(), zoom), atZoom(margins.bottom(), zoom));
    grid->setHorizontalSpacing(atZoom(columnGap, zoom));
    grid->setVerticalSpacing(atZoom(rowGap, zoom));
    for (int row : blankRows)
        grid->setRowMinimumHeight(row, atZoom(blankLine, zoom));
    for (QLabel* label : findChildren<QLabel*>())
        label->setFont(zoomedFont(label->property(designFont).value<QFont>(), zoom));
    // The panel takes the size of its rows at once, not at the next pass of the event loop.
    grid->invalidate();
    grid->activate();
    adjustSize();
}

void KeyHelpPanel::showOver() {
    fitZoom();
    placeCentred();
    raise();
    show();
}

void KeyHelpPanel::toggle() {
    if (isVisible())
        hide();
    else
        showOver();
}

void KeyHelpPanel::placeCentred() {
    const QSize room = parentWidget()->size();
    move(std::max(0, (room.width() - width()) / 2), std::max(0, (room.height() - height()) / 2));
}

bool KeyHelpPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        // A resize may bring a new zoom, which the window takes once it has handled the resize.
        QTimer::singleShot(0, this, [this] {
            fitZoom();
            placeCentred();
        });
    }
    return false;
}

void KeyHelpPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    hide();
}

} // namespace lessons
