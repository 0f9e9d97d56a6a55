#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

// Compiled into this static library, so nothing would pull them into a
// program without this reference (Qt's macro cannot be used in a namespace).
static void initTranslations() { Q_INIT_RESOURCE(translations); }

namespace corvane::ui {

using namespace Qt::StringLiterals;

QString installTranslations(QCoreApplication& app, const QLocale& locale) {
    initTranslations();
    for (QString language : locale.uiLanguages()) {
        language.replace(u'-', u'_');
        // The texts are written in English: a translation would only differ.
        if (language == u"C"_s || language.startsWith(u"en"_s)) return {};
        auto own = std::make_unique<QTranslator>(&app);
        if (!own->load(u"corvane_"_s + language, u":/i18n"_s)) continue;
        // Finds "qtbase_de" for "de_AT" as it found "corvane_de".
        auto qt = std::make_unique<QTranslator>(&app);
        if (!qt->load(u"qtbase_"_s + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return {};
        QCoreApplication::installTranslator(qt.release());
        QCoreApplication::installTranslator(own.get());
        return own.release()->language();
    }
    return {};
}

}  // namespace corvane::ui
