#include "key_help_panel.h"

#include "lesson_font.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>

namespace lessons {

namespace {

QLabel* helpLabel(QWidget& panel, const QString& text, const QFont& font) {
    auto* label = new QLabel(text, &panel);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

KeyHelpPanel::KeyHelpPanel(QWidget& window, std::span<const KeyHelpRow> lessonRows)
    : QFrame(&window) {
    setObjectName(QStringLiteral("keyHelp"));
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(2);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, QColor(0x30, 0x30, 0x30));
    setPalette(colours);
    setAutoFillBackground(true);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 12, 18, 14);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(4);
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
    if (grid->rowCount() > 1) grid->setRowMinimumHeight(grid->rowCount(), 8);
    int row = grid->rowCount();
    for (const KeyHelpRow& r : rows) {
        grid->addWidget(helpLabel(*this, QString::fromUtf16(r.keys), lessonFont(12, true)), row, 0);
        grid->addWidget(helpLabel(*this, QString::fromUtf16(r.action), lessonFont(12)), row, 1);
        ++row;
    }
}

void KeyHelpPanel::showOver() {
    adjustSize();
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
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) placeCentred();
    return false;
}

void KeyHelpPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    hide();
}

} // namespace lessons
