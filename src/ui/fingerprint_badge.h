#pragma once

#include <array>
#include <optional>
#include <string_view>

#include <QWidget>

#include "core/fingerprint.h"

namespace corvane::ui {

// Three coloured symbols drawn from the passcode and PIN, beside the passcode
// field, so that a mistyped passcode shows an unfamiliar picture. Hidden
// while either is empty; it keeps its room then, so the form does not move.
// Empty, with the reason as its description, when no fingerprint can be made.
class FingerprintBadge final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FingerprintBadge)

public:
    explicit FingerprintBadge(QWidget* parent = nullptr);

    void setSecrets(std::string_view passcode, std::string_view pin);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // None while the crypto library cannot draw one.
    std::optional<std::array<core::FingerprintMark, 3>> marks_;
};

}  // namespace corvane::ui
