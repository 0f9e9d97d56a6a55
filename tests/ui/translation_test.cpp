// Every text a window shows goes through the translations, and each shipped
// language makes every window whole: translated, with one mnemonic per letter.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSet>
#include <QTranslator>

#include "every_window.h"
#include "main_window_fixture.h"
#include "ui/cache_prompt.h"
#include "ui/dialogs.h"
#include "ui/translations.h"
#include "ui/tray.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// Marks whatever it is asked for, so that a text shown unmarked never went
// through a translation. Placeholders and mnemonics stay as they are.
class MarkingTranslator final : public QTranslator {
public:
    using QTranslator::QTranslator;
    [[nodiscard]] bool isEmpty() const override { return false; }
    [[nodiscard]] QString translate(const char* /*context*/, const char* source,
                                    const char* /*disambiguation*/, int /*n*/) const override {
        return u"\u00ab"_s + QString::fromUtf8(source) + u"\u00bb"_s;
    }
};

// Names, addresses and symbols that read the same in every language.
bool untranslatable(const QString& text) {
    static const QSet<QString> kNames{u"CorVane"_s, u"Halvord Ltd"_s, u"https://corvane.app"_s,
                                      u"+"_s};
    return text.isEmpty() || kNames.contains(text);
}

// Every text of `window` a user can see or hear: titles, labels, buttons,
// hints, options, column headings, tool tips and accessible names.
QStringList shownTexts(QWidget* window) {
    QStringList texts{window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window)) continue;
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
        if (auto* entry = qobject_cast<QLineEdit*>(widget)) {
            // The store folder's hint is the folder itself.
            if (entry->objectName() != u"locationEntry"_s) texts << entry->placeholderText();
        }
        if (auto* select = qobject_cast<QComboBox*>(widget)) {
            texts << select->placeholderText();
            for (int i = 0; i < select->count(); ++i) texts << select->itemText(i);
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            for (int c = 0; c < view->model()->columnCount(); ++c)
                texts << view->model()->headerData(c, Qt::Horizontal).toString();
        }
        if (auto* report = qobject_cast<QPlainTextEdit*>(widget))
            texts << report->toPlainText().section(u'\n', 0, 0);
    }
    return texts;
}

// Alt plus a letter reaches one control only, so no two visible labels or
// buttons of a window share their underlined letter.
void expectUniqueMnemonics(QWidget* window) {
    QSet<QChar> seen;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->window() != window) continue;  // a dialog over it has its own
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget); label != nullptr && label->buddy())
            text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
        const qsizetype at = text.indexOf(u'&');
        if (at < 0 || at + 1 >= text.size()) continue;
        const QChar letter = text[at + 1].toLower();
        EXPECT_FALSE(seen.contains(letter))
            << window->objectName().toStdString() << ": &" << QString(letter).toStdString()
            << " twice, in \"" << text.toStdString() << '"';
        seen << letter;
    }
}

// The windows and dialogs of a run with an open store, each opened once.
QList<QWidget*> openEveryWindow(AppState& state, QWidget* main) {
    QList<QWidget*> windows{main};
    for (const SecondaryWindow& secondary : secondaryWindows()) {
        secondary.open(state, main);
        windows << visibleWindow(QLatin1StringView(secondary.name));
    }
    promptCachePreference(state, main, "correct horse", "1234");
    windows << visibleWindow(u"cacheQuestion"_s);
    windows << showInformation(main, MainWindow::tr("Saved"),
                               MainWindow::tr("Account information saved."));
    return windows;
}

class TranslationTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        state_->Prefs.DefaultPasswordType = 3;  // the length row shown too
        state_->DB = sampleStore();
    }
    // Whatever a test installed, installTranslations included, goes again.
    void TearDown() override {
        MainWindowTest::TearDown();
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

TEST_F(TranslationTest, EveryTextShownGoesThroughTheTranslations) {
    QCoreApplication::installTranslator(new MarkingTranslator(qApp));
    open();
    for (QWidget* window : openEveryWindow(*state_, window_.get())) {
        ASSERT_NE(window, nullptr);
        for (const QString& text : shownTexts(window)) {
            if (untranslatable(text)) continue;
            EXPECT_TRUE(text.startsWith(u'\u00ab') && text.contains(u'\u00bb'))
                << window->objectName().toStdString() << ": \"" << text.toStdString() << '"';
        }
        expectUniqueMnemonics(window);
    }
    QMenu* tray = trayMenu(*state_);
    for (const QAction* action : tray->actions()) {
        if (!action->isSeparator()) {
            EXPECT_TRUE(action->text().startsWith(u'\u00ab')) << action->text().toStdString();
        }
    }
}

// A language with no translation, English among them, shows the English texts.
TEST_F(TranslationTest, ALanguageWithoutATranslationKeepsEnglish) {
    for (const char* name : {"en_GB", "es_ES", "C"}) {
        EXPECT_EQ(installTranslations(*qApp, QLocale(QString::fromLatin1(name))), QString())
            << name;
    }
    open();
    EXPECT_EQ(window_->windowTitle(), u"CorVane Password Manager"_s);
}

class ShippedLanguage : public TranslationTest,
                        public ::testing::WithParamInterface<const char*> {};
TEST_P(ShippedLanguage, EveryWindowIsTranslatedWithItsOwnMnemonics) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(
        installTranslations(*qApp, locale).startsWith(QLocale::languageToCode(locale.language())));
    open();
    EXPECT_NE(window_->windowTitle(), u"CorVane Password Manager"_s);
    EXPECT_NE(find<QAbstractButton>("generateButton")->text(), u"&Generate Password"_s);
    // Qt's own dialogs speak the language too.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
    for (QWidget* window : openEveryWindow(*state_, window_.get())) expectUniqueMnemonics(window);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedLanguage, ::testing::Values(CORVANE_TEST_LANGUAGES));

}  // namespace
}  // namespace corvane::ui
