#include "ui/messages.h"

#include <QCoreApplication>
#include <vector>

namespace corvane::ui {

QString translated(const util::Error& error) {
    if (error.text == nullptr) return QString::fromStdString(error.message);
    std::vector<std::string> args;
    args.reserve(error.args.size());
    for (const util::Arg& arg : error.args) {
        const auto* message = std::get_if<std::shared_ptr<const util::Error>>(&arg);
        args.push_back(message != nullptr ? translated(**message).toStdString()
                                          : std::get<std::string>(arg));
    }
    // Filled here rather than with QString::arg, which would expand a %1 that
    // an argument (a path, say) brings along.
    const QString templ = QCoreApplication::translate("Message", error.text);
    return QString::fromStdString(util::format(templ.toStdString(), args));
}

QString translatedCheck(const std::string& text) {
    if (text.empty()) return {};
    return QCoreApplication::translate("Message", text.c_str());
}

}  // namespace corvane::ui
