/*
 * Turns a passcode and PIN into a row of coloured symbols and paints them. Setting the secrets
 * computes the marks once and stores them; painting only reads the stored marks, so the widget
 * itself keeps neither secret. Each mark holds two indexes into the core tables, one for the
 * colour and one for the symbol, which serve both the picture and its description for screen
 * readers.
 */
#include "ui/fingerprint_badge.h"

#include <QPainter>
#include <QStringList>

#include "ui/messages.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

QString glyph(const core::FingerprintMark& mark) {
    return QString::fromUtf8(core::kFingerprintSymbols[mark.symbol].glyph);
}

QString usualToolTip() {
    return FingerprintBadge::tr(
        "Your passcode fingerprint: if it looks different from usual, check for a typo.");
}

QString describe(const core::FingerprintMark& mark) {
    //: A coloured symbol of the passcode fingerprint, read out: %1 a colour, %2 a symbol.
    return FingerprintBadge::tr("%1 %2").arg(
        translatedText(core::kFingerprintColours[mark.colour].name),
        translatedText(core::kFingerprintSymbols[mark.symbol].name));
}

}  // namespace

FingerprintBadge::FingerprintBadge(QWidget* parent) : QWidget(parent) {
    setObjectName(u"passcodeFingerprint"_s);
    setAccessibleName(tr("Passcode fingerprint"));
    setToolTip(usualToolTip());
    QFont larger = font();
    larger.setBold(true);
    larger.setPointSizeF(larger.pointSizeF() * 1.25);
    setFont(larger);
    QSizePolicy policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

// Ends in one of three states: hidden without marks when either secret is empty, visible with
// marks, or visible but blank with the reason as description and tooltip.
void FingerprintBadge::setSecrets(std::string_view passcode, std::string_view pin) {
    if (passcode.empty() || pin.empty()) {
        hide();
        marks_.reset();
        setAccessibleDescription(QString());
        return;
    }
    const auto marks = core::passcodeFingerprint(passcode, pin);
    if (marks) {
        marks_ = *marks;
        QStringList parts;
        for (const auto& mark : *marks) parts << describe(mark);
        setAccessibleDescription(parts.join(u", "_s));
        // Replaces the failure text that an earlier call may have left as the tooltip.
        setToolTip(usualToolTip());
    } else {
        // An empty badge, and why, to the eye too: any picture would vouch
        // for a passcode it never saw.
        marks_.reset();
        const QString why = tr("No fingerprint: %1").arg(translated(marks.error()));
        setAccessibleDescription(why);
        setToolTip(why);
    }
    // A badge that is already visible is not repainted by show(), so new marks need this request.
    update();
    show();
}

QSize FingerprintBadge::sizeHint() const {
    // Uses the enlarged font set in the constructor. A font height of 20 gives 64 by 20 pixels,
    // and the fixed size policy keeps layouts to that.
    const QFontMetrics metrics(font());
    return {3 * metrics.height() + 4, metrics.height()};
}

void FingerprintBadge::paintEvent(QPaintEvent* /*event*/) {
    if (!marks_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto& marks = *marks_;
    // Integer division leaves any remainder at the right edge: a width of 64 gives three cells of
    // 21 pixels, starting at 0, 21 and 42, with one pixel over.
    const int cell = width() / static_cast<int>(marks.size());
    for (std::size_t k = 0; k < marks.size(); ++k) {
        // QColor::fromRgb ignores the alpha byte, so the symbols are drawn opaque whatever the
        // table holds there.
        painter.setPen(QColor::fromRgb(core::kFingerprintColours[marks[k].colour].rgb));
        const QRect box(static_cast<int>(k) * cell, 0, cell, height());
        painter.drawText(box, Qt::AlignCenter, glyph(marks[k]));
    }
}

}  // namespace corvane::ui
