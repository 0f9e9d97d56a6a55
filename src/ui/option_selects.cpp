#include "ui/option_selects.h"

#include <QComboBox>
#include <QStringList>

namespace corvane::ui {
namespace {

QComboBox* makeSelect(const QStringList& options, std::int64_t code) {
    auto* select = new QComboBox;
    select->addItems(options);
    select->setPlaceholderText("(Select one)");
    select->setCurrentIndex(code >= 0 && code < options.size() ? static_cast<int>(code) : -1);
    return select;
}

}  // namespace

QComboBox* makeAlgorithmSelect(std::int64_t code) {
    return makeSelect({"Legacy (v1/v2 compatible)", "Argon2id (v3, recommended)"}, code);
}

QComboBox* makePasswordTypeSelect(std::int64_t code) {
    return makeSelect({"Legacy (8 characters)", "Recommended (16 characters)",
                       "WiFi / Encryption (64 characters)", "Custom (specify length)"},
                      code);
}

}  // namespace corvane::ui
