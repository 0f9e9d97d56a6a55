#pragma once

#include <cstdint>

#include <QWidget>

class QLineEdit;
class QSlider;

namespace corvane::ui {

// "Length:", a slider from 4 to 128 and an entry, kept in step around one
// custom password length. The value may lie outside the slider's range when it
// comes from a stored preference; the entry refuses typed text outside 4 to 128.
class CustomLengthRow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(CustomLengthRow)

public:
    // Starts at the preferred length, or at 16 when none is set (below 1).
    explicit CustomLengthRow(std::int64_t preferred, QWidget* parent = nullptr);

    [[nodiscard]] std::int64_t value() const { return value_; }
    // Takes the length as it is, also outside the slider's range (a stored
    // one); the slider stops at its nearer end.
    void setValue(std::int64_t length);

Q_SIGNALS:
    // The user moved the slider or typed a length in range.
    void lengthChanged(std::int64_t length);

private:
    std::int64_t value_ = 0;
    QSlider* slider_;
    QLineEdit* entry_;
};

}  // namespace corvane::ui
