#pragma once

#include <QLineEdit>
#include <QTest>

namespace lessons {

/// Types text into a line edit in place of what it holds, as a user does: everything
/// selected and deleted, then one key for each character.
inline void typeInPlace(QLineEdit& edit, const QString& text) {
    edit.setFocus();
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClicks(&edit, text);
}

} // namespace lessons
