#include "ui/print_summary.h"

#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <memory>
#include <utility>

#include "ui/app_state.h"
#include "ui/dialogs.h"
#include "ui/keyboard.h"
#include "ui/screen_fit.h"
#include "ui/widgets.h"
#include "util/files.h"
#include "util/utf8.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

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

class SummaryWindow final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SummaryWindow)

public:
    explicit SummaryWindow(std::string text) : text_(std::move(text)) {
        // No parent: the summary outlives the list window that asked for it.
        setObjectName(u"summaryWindow"_s);
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(u"Account Summary (Printable)"_s);
        resize(sizeOnScreen(this, QSize(680, 500)));

        auto* report = new QPlainTextEdit;
        report->setObjectName(u"summaryText"_s);
        report->setAccessibleName(u"Account summary"_s);
        report->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        report->setLineWrapMode(QPlainTextEdit::NoWrap);
        report->setPlainText(QString::fromStdString(text_));
        // Read-only rather than disabled, so the text can still be scrolled and copied.
        report->setReadOnly(true);

        auto* print = makeButton("printButton", u"Print\u2026"_s);
        auto* save = makeButton("saveTextButton", u"Save as Text\u2026"_s);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(print);
        buttons->addWidget(save);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(report);
        layout->addLayout(buttons);

        connect(print, &QPushButton::clicked, this, &SummaryWindow::print);
        connect(save, &QPushButton::clicked, this, &SummaryWindow::saveAsText);
        enterPressesFocusedButton(this);
        escapeCloses(this);
    }

private:
    void print() {
        // One printer per window keeps the user's choices between prints.
        if (!printer_) printer_ = std::make_unique<QPrinter>();
        auto* dialog = new QPrintDialog(printer_.get(), this);
        dialog->setObjectName(u"printDialog"_s);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(
            dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), this,
            [this](QPrinter* printer) { printSummary(QString::fromStdString(text_), *printer); });
        dialog->open();
    }

    void saveAsText() {
        auto* chooser = new QFileDialog(this, u"Save Summary as Text"_s);
        chooser->setObjectName(u"saveTextDialog"_s);
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->setAcceptMode(QFileDialog::AcceptSave);
        chooser->setNameFilter(u"Text files (*.txt)"_s);
        chooser->setDefaultSuffix(u"txt"_s);
        chooser->selectFile(u"corvane-summary.txt"_s);
        connect(chooser, &QFileDialog::fileSelected, this, [this](const QString& path) {
            const util::Status saved =
                util::writeFileAtomic(QFile::encodeName(path).toStdString(), text_);
            if (!saved) showError(this, saved.error().message);
        });
        chooser->open();
    }

    std::string text_;
    std::unique_ptr<QPrinter> printer_;
};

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

void printSummary(const QString& report, QPagedPaintDevice& printer) {
    QTextDocument document;
    document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    document.setPlainText(report);
    document.print(&printer);
}

void showPrintSummary(AppState& state, QWidget* /*parent*/) {
    if (!state.DB) return;
    const auto records = state.DB->GetAll();
    if (!records) return;
    (new SummaryWindow(summaryText(*records)))->show();
}

}  // namespace corvane::ui

#include "print_summary.moc"
