#include "ui/option_selects.h"

#include <QComboBox>
#include <QStringList>

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

QComboBox* makeSelect(const QStringList& options, std::int64_t code) {
    auto* select = new QComboBox;
    select->addItems(options);
    select->setPlaceholderText(u"(Select one)"_s);
    select->setCurrentIndex(code >= 0 && code < options.size() ? static_cast<int>(code) : -1);
    return select;
}

}  // namespace

QComboBox* makeAlgorithmSelect(std::int64_t code) {
    return makeSelect({u"Legacy (v1/v2 compatible)"_s, u"Argon2id (v3, recommended)"_s}, code);
}

QComboBox* makePasswordTypeSelect(std::int64_t code) {
    return makeSelect({u"Legacy (8 characters)"_s, u"Recommended (16 characters)"_s,
                       u"WiFi / Encryption (64 characters)"_s, u"Custom (specify length)"_s},
                      code);
}

}  // namespace corvane::ui
