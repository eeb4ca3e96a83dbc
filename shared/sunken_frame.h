#pragma once

#include <QFrame>
#include <QImage>

namespace lessons {

/// A sunken panel frame around a control that fills its inside. Its pixels never change
/// while its size, ratio and colours stay, so it paints them from a copy of its own drawing
/// kept as an image: the drawing of its lines, at every repaint of a sliver of the frame,
/// costs far more than the copy.
class SunkenFrame : public QFrame {
public:
    SunkenFrame(QWidget& parent, const QRect& geometry, int lineWidth);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QImage drawn;
};

} // namespace lessons
