#include "ui/option_selects.h"

#include <QComboBox>

#include <initializer_list>
#include <utility>

#include "core/generator.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

QComboBox* makeSelect(std::initializer_list<std::pair<QString, int>> options, std::int64_t code) {
    auto* select = new QComboBox;
    for (const auto& [label, option] : options) select->addItem(label, option);
    select->setPlaceholderText(u"(Select one)"_s);
    select->setCurrentIndex(optionIndex(*select, code));
    return select;
}

}  // namespace

QComboBox* makeAlgorithmSelect(std::int64_t code) {
    return makeSelect({{u"Legacy (v1/v2 compatible)"_s, core::kAlgorithmLegacy},
                       {u"Argon2id (v3, recommended)"_s, core::kAlgorithmV3}},
                      code);
}

QComboBox* makePasswordTypeSelect(std::int64_t code) {
    return makeSelect({{u"Legacy (8 characters)"_s, 0},
                       {u"Recommended (16 characters)"_s, 1},
                       {u"WiFi / Encryption (64 characters)"_s, 2},
                       {u"Custom (specify length)"_s, kCustomType}},
                      code);
}

int selectedCode(const QComboBox& select) {
    const QVariant code = select.currentData();
    return code.isValid() ? code.toInt() : -1;
}

int optionIndex(const QComboBox& select, std::int64_t code) {
    // findData compares QVariants, so the code is given in the items' own type.
    return std::in_range<int>(code) ? select.findData(static_cast<int>(code)) : -1;
}

}  // namespace corvane::ui
