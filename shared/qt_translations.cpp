#include "qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace lessons {

QString qtTranslationsDirectory() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

std::unique_ptr<QTranslator> qtJapaneseTranslator(const QString& directory) {
    auto translator = std::make_unique<QTranslator>();
    // By file name, not by locale: the lessons speak Japanese on any system.
    if (!translator->load(QStringLiteral("qtbase_ja"), directory)) return nullptr;
    return translator;
}

bool installQtJapanese(QCoreApplication& application) {
    std::unique_ptr<QTranslator> translator = qtJapaneseTranslator(qtTranslationsDirectory());
    if (!translator) return false;
    // The application owns it from here and keeps it as long as it lives.
    translator->setParent(&application);
    return QCoreApplication::installTranslator(translator.release());
}

} // namespace lessons
