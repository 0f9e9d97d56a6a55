#include "ui/custom_length_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace corvane::ui {
namespace {

// The lengths the row offers; a stored preference may lie outside them.
constexpr int kMinCustomLength = 4;
constexpr int kMaxCustomLength = 128;
constexpr std::int64_t kUnsetLength = 16;
constexpr int kEntryPadding = 16;

// The whole text as a decimal number with an optional sign; nothing else.
std::optional<std::int64_t> parseDecimal(const QString& text) {
    const std::string bytes = text.toStdString();
    std::string_view digits = bytes;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

CustomLengthRow::CustomLengthRow(std::int64_t preferred, QWidget* parent)
    : QWidget(parent), slider_(new QSlider(Qt::Horizontal)), entry_(new QLineEdit) {
    setObjectName("customLengthRow");
    slider_->setObjectName("lengthSlider");
    slider_->setRange(kMinCustomLength, kMaxCustomLength);
    entry_->setObjectName("lengthEntry");
    entry_->setMaximumWidth(entry_->fontMetrics().horizontalAdvance("00000") + kEntryPadding);
    setValue(preferred < 1 ? kUnsetLength : preferred);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel("Length:"));
    layout->addWidget(slider_, 1);
    layout->addWidget(entry_);

    connect(slider_, &QSlider::valueChanged, this, [this](int length) {
        value_ = length;
        entry_->setText(QString::number(length));
    });
    connect(entry_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const auto length = parseDecimal(text);
        if (!length || *length < kMinCustomLength || *length > kMaxCustomLength) return;
        value_ = *length;
        // Following the entry must not rewrite what is being typed ("+20").
        const QSignalBlocker quiet(slider_);
        slider_->setValue(static_cast<int>(*length));
    });
}

void CustomLengthRow::setValue(std::int64_t length) {
    value_ = length;
    // A clamped slider must not replace the exact length it only approximates.
    const QSignalBlocker quietSlider(slider_);
    const QSignalBlocker quietEntry(entry_);
    slider_->setValue(
        static_cast<int>(std::clamp<std::int64_t>(length, kMinCustomLength, kMaxCustomLength)));
    entry_->setText(QString::number(length));
}

}  // namespace corvane::ui
