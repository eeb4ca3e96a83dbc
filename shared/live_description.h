#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace lessons {

/// The accessible description of a picture, in words that follow the lesson's state: a
/// screen reader, or a test through QAccessible, that asks for the widget's Description gets
/// the text describe builds from the state at that moment, and the widget's accessible role is
/// a graphic. Nothing is built while no screen reader listens. One at a time per widget; it
/// must not outlive its widget.
class LiveDescription {
public:
    LiveDescription(QWidget& widget, std::function<QString()> describe);
    ~LiveDescription();
    LiveDescription(const LiveDescription&) = delete;
    LiveDescription& operator=(const LiveDescription&) = delete;

    QString text() const { return describe(); }
    /// To be called whenever the state may have changed: while a screen reader listens, it
    /// builds the text and, when it differs from the text last told, tells the reader of the
    /// change (a DescriptionChanged event).
    void update();

private:
    QWidget& widget;
    std::function<QString()> describe;
    QString told;
};

} // namespace lessons
