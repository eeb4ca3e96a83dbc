#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

class QCoreApplication;

namespace lessons {

/// Where Qt's own translations are installed.
QString qtTranslationsDirectory();

/// Qt's Japanese texts (the text boxes' context menu, the dialogs' buttons) from qtbase_ja in
/// directory, whatever the system's language; none when the file is absent or unreadable.
std::unique_ptr<QTranslator> qtJapaneseTranslator(const QString& directory);

/// Has the application speak Qt's own texts in Japanese, from qtJapaneseTranslator of Qt's
/// directory; without the file Qt's English texts stay. Whether they were installed.
bool installQtJapanese(QCoreApplication& application);

} // namespace lessons
