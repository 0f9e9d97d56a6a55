#pragma once

#include <QLocale>

class QCoreApplication;

namespace corvane::ui {

// Shows the desktop in the first of the user's languages that it has a
// translation for, with Qt's own dialogs in that language too; in English
// when English comes first, when none is found, or when Qt's own translation
// for it is missing (a window half in one language, half in another, helps
// nobody). Returns the language installed, empty for English.
QString installTranslations(QCoreApplication& app, const QLocale& locale = QLocale::system());

}  // namespace corvane::ui
