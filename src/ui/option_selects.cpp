/*
 * Builds combo boxes whose items carry an integer code and converts between code and index. Both
 * builders pass their options to makeSelect, which picks the starting one through optionIndex;
 * selectedCode reads the choice back.
 */
#include "ui/option_selects.h"

#include <QComboBox>
#include <QCoreApplication>

#include <initializer_list>
#include <utility>

#include "core/generator.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

struct Options {
    Q_DECLARE_TR_FUNCTIONS(Options)
};

QComboBox* makeSelect(std::initializer_list<std::pair<QString, int>> options, std::int64_t code) {
    auto* select = new QComboBox;
    for (const auto& [label, option] : options) select->addItem(label, option);
    select->setPlaceholderText(Options::tr("(Select one)"));
    // Needed even for -1: the first item added became current by itself, and the placeholder shows
    // only at index -1.
    select->setCurrentIndex(optionIndex(*select, code));
    return select;
}

}  // namespace

QComboBox* makeAlgorithmSelect(std::int64_t code) {
    return makeSelect({{Options::tr("Legacy (v1/v2 compatible)"), core::kAlgorithmLegacy},
                       {Options::tr("Argon2id (v3, recommended)"), core::kAlgorithmV3}},
                      code);
}

QComboBox* makePasswordTypeSelect(std::int64_t code) {
    return makeSelect({{Options::tr("Legacy (8 characters)"), 0},
                       {Options::tr("Recommended (16 characters)"), 1},
                       {Options::tr("WiFi / Encryption (64 characters)"), 2},
                       {Options::tr("Custom (specify length)"), kCustomType}},
                      code);
}

// With nothing chosen the data is invalid, and toInt() alone would give 0, the code of the
// 8-character type.
int selectedCode(const QComboBox& select) {
    const QVariant code = select.currentData();
    return code.isValid() ? code.toInt() : -1;
}

// A code too large for int gives -1; merely cast, 4294967297 would become 1 and choose the
// 16-character type.
int optionIndex(const QComboBox& select, std::int64_t code) {
    // findData compares QVariants, so the code is given in the items' own type.
    return std::in_range<int>(code) ? select.findData(static_cast<int>(code)) : -1;
}

}  // namespace corvane::ui
