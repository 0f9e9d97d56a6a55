#include "ui/custom_length_row.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <QValidator>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "config/prefs.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

// The lengths the row offers; a stored preference may lie outside them.
constexpr int kMinCustomLength = 4;
constexpr int kMaxCustomLength = 128;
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

// Refuses, as they are typed, texts that can never become a length from 4 to
// 128; a length on its way ("1" before "12") is let through. On leaving the
// entry, an unfinished text gives way to the length in use.
class LengthValidator final : public QValidator {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LengthValidator)

public:
    LengthValidator(const std::int64_t& inUse, QObject* parent)
        : QValidator(parent), inUse_(inUse) {}

    State validate(QString& input, int& /*pos*/) const override {
        if (input.isEmpty() || input == QLatin1String("+")) return Intermediate;
        const auto length = parseDecimal(input);
        if (!length || *length < 0 || *length > kMaxCustomLength) return Invalid;
        return *length < kMinCustomLength ? Intermediate : Acceptable;
    }
    void fixup(QString& input) const override { input = QString::number(inUse_); }

private:
    const std::int64_t& inUse_;
};

}  // namespace

CustomLengthRow::CustomLengthRow(std::int64_t preferred, QWidget* parent)
    : QWidget(parent), slider_(new QSlider(Qt::Horizontal)), entry_(new QLineEdit) {
    setObjectName("customLengthRow");
    slider_->setObjectName("lengthSlider");
    slider_->setRange(kMinCustomLength, kMaxCustomLength);
    slider_->setAccessibleName(tr("Length"));
    entry_->setObjectName("lengthEntry");
    entry_->setAccessibleName(tr("Length"));
    entry_->setToolTip(
        tr("A length from %1 to %2 characters").arg(kMinCustomLength).arg(kMaxCustomLength));
    entry_->setMaximumWidth(entry_->fontMetrics().horizontalAdvance(u"00000"_s) + kEntryPadding);
    setValue(preferred < 1 ? config::kDefaultCustomLength : preferred);
    entry_->setValidator(new LengthValidator(value_, entry_));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Lengt&h:"));
    label->setBuddy(entry_);
    layout->addWidget(label);
    layout->addWidget(slider_, 1);
    layout->addWidget(entry_);

    connect(slider_, &QSlider::valueChanged, this, [this](int length) {
        value_ = length;
        // The entry's handler below takes it from here, change signal included.
        entry_->setText(QString::number(length));
    });
    connect(entry_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const auto length = parseDecimal(text);
        if (!length || *length < kMinCustomLength || *length > kMaxCustomLength) return;
        value_ = *length;
        // Following the entry must not rewrite what is being typed ("+20").
        const QSignalBlocker quiet(slider_);
        slider_->setValue(static_cast<int>(*length));
        Q_EMIT lengthChanged(value_);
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

#include "custom_length_row.moc"
