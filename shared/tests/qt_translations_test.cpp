// Qt's own texts in Japanese: the translator the lesson application installs at its start.
#include "qt_translations.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace lessons;

namespace {

// Looks for the file on disk instead of calling qtJapaneseTranslator, so a translator that can't
// load an installed file fails the tests below rather than skipping them.
bool qtJapaneseInstalled() {
    return QFileInfo::exists(QDir(qtTranslationsDirectory()).filePath("qtbase_ja.qm"));
}

std::string notInstalled() {
    return "Qt's Japanese translations (qtbase_ja.qm, Debian package qt6-translations-l10n) "
           "are not installed in " +
           qtTranslationsDirectory().toStdString();
}

TEST(QtTranslations, AbsentFileGivesNoTranslator) {
    // Runs without the installed-file check, as it needs no translations on the machine.
    EXPECT_EQ(qtJapaneseTranslator(QStringLiteral("/nonexistent/translations")), nullptr);
    // Without a translator Qt keeps its English texts.
    QTranslator none;
    // A translator with nothing loaded answers with a null string; it is
    // QCoreApplication::translate that falls back to the source text.
    EXPECT_EQ(none.translate("QLineEdit", "&Copy"), QString());
}

TEST(QtTranslations, TranslatorOfQtsDirectorySpeaksJapanese) {
    if (!qtJapaneseInstalled()) GTEST_SKIP() << notInstalled();
    // Asked directly, without being installed in the application, so this covers the loading of
    // the file apart from the application's start.
    const std::unique_ptr<QTranslator> translator = qtJapaneseTranslator(qtTranslationsDirectory());
    ASSERT_NE(translator, nullptr);
    EXPECT_EQ(translator->translate("QLineEdit", "&Copy"), QStringLiteral("コピー(&C)"));
}

// The test program's application is a LessonApplication, as every lesson's is.
TEST(QtTranslations, TheApplicationTranslatesQtsTexts) {
    if (!qtJapaneseInstalled()) GTEST_SKIP() << notInstalled();
    const struct {
        const char* english;
        const char16_t* japanese;
    } texts[] = {{"&Undo", u"元に戻す(&U)"},     {"&Redo", u"やり直す(&R)"},
                 {"Cu&t", u"切り取り(&T)"},      {"&Copy", u"コピー(&C)"},
                 {"&Paste", u"貼り付け(&P)"},    {"Delete", u"削除"},
                 {"Select All", u"すべてを選択"}};
    // Goes through the translators installed in the application. With none installed, translate
    // would return the English text and each comparison would fail.
    for (const auto& t : texts)
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", t.english),
                  QString::fromUtf16(t.japanese))
            << t.english;
}

TEST(QtTranslations, TextBoxContextMenuIsJapanese) {
    if (!qtJapaneseInstalled()) GTEST_SKIP() << notInstalled();
    QLineEdit edit;
    // The caller owns the menu. Declared after edit, it is destroyed before the box whose actions
    // it shows.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    // An action's text may carry its shortcut after a tab: "コピー(&C)\tCtrl+C" is kept as "コピー(&C)".
    // Separators would add entries without a text.
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                                  QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                                  QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                                  QStringLiteral("すべてを選択")}));
}

} // namespace
