#include "ui/messages.h"

#include <QCoreApplication>

namespace corvane::ui {

QString translatedText(const char* text) { return QCoreApplication::translate("Message", text); }

QString translated(const util::Error& error) {
    // Filled by the lower layer's own formatter rather than with QString::arg,
    // which would expand a %1 that an argument (a path, say) brings along.
    return QString::fromStdString(
        error.render([](const char* text) { return translatedText(text).toStdString(); }));
}

QString translatedCheck(const std::string& text) {
    if (text.empty()) return {};
    return translatedText(text.c_str());
}

}  // namespace corvane::ui
