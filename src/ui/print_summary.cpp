#include "ui/print_summary.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <string_view>

#include "ui/app_state.h"
#include "util/utf8.h"

namespace corvane::ui {
namespace {

constexpr std::array<std::size_t, 5> kWidths{30, 8, 8, 8, 12};

// Left-aligned fields one space apart; a long value pushes the rest right
// rather than being cut.
std::string line(const std::array<std::string, 5>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += ' ';
        out += fields[i];
        // Widths count characters, so a name with accents lines up like any other.
        const std::size_t used = util::codePointCount(fields[i]);
        if (used < kWidths[i]) out.append(kWidths[i] - used, ' ');
    }
    out += '\n';
    return out;
}

}  // namespace

std::string summaryText(const std::vector<store::AccountDetails>& accounts) {
    std::string text = "CorVane Account Summary\n";
    text += std::string(24, '=') + "\n\n";
    text += line({"Account", "Length", "Special", "Version", "Algorithm"});
    text += std::string(70, '-') + '\n';
    for (const store::AccountDetails& account : accounts) {
        text += line({account.AccountName, std::to_string(account.Length),
                      account.SpecialChars ? "Yes" : "No", std::to_string(account.Version),
                      account.Algorithm == 1 ? "Argon2id" : "Legacy"});
    }
    text += "\nNote: passwords are NOT stored \u2014 regenerate using your passcode and PIN.\n";
    return text;
}

void showPrintSummary(AppState& state, QWidget* /*parent*/) {
    const auto records = state.DB ? state.DB->GetAll() : std::vector<store::AccountDetails>{};
    if (!state.DB || !records) return;

    // No parent: the summary outlives the list window that asked for it.
    auto* window = new QWidget;
    window->setObjectName("summaryWindow");
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle("Account Summary (Printable)");
    window->resize(680, 500);

    auto* report = new QPlainTextEdit;
    report->setObjectName("summaryText");
    report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report->setLineWrapMode(QPlainTextEdit::NoWrap);
    report->setPlainText(QString::fromStdString(summaryText(*records)));
    // Read-only rather than disabled, so the text can still be scrolled and copied.
    report->setReadOnly(true);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(report);
    window->show();
}

}  // namespace corvane::ui
