#include "ui/print_summary.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPdfWriter>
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

#include "core/generator.h"
#include "ui/app_state.h"
#include "ui/dialogs.h"
#include "ui/keyboard.h"
#include "ui/messages.h"
#include "ui/open_windows.h"
#include "ui/screen_fit.h"
#include "ui/widgets.h"
#include "util/files.h"
#include "util/paths.h"
#include "util/utf8.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

struct Summary {
    Q_DECLARE_TR_FUNCTIONS(Summary)
};

std::string utf8(const QString& text) { return text.toStdString(); }

// The report's own words.
struct SummaryWords {
    std::string title, account, length, special, version, algorithm, yes, no, v3, legacy, note;
};

// In the user's language.
SummaryWords summaryWords() {
    return {
        .title = utf8(Summary::tr("CorVane Account Summary")),
        .account = utf8(Summary::tr("Account")),
        .length = utf8(Summary::tr("Length")),
        .special = utf8(Summary::tr("Special")),
        .version = utf8(Summary::tr("Version")),
        .algorithm = utf8(Summary::tr("Algorithm")),
        .yes = utf8(Summary::tr("Yes")),
        .no = utf8(Summary::tr("No")),
        .v3 = utf8(Summary::tr("Argon2id")),
        .legacy = utf8(Summary::tr("Legacy")),
        .note = utf8(Summary::tr(
            "Note: passwords are NOT stored \u2014 regenerate using your passcode and PIN.")),
    };
}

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

void layOutPages(const QString& report, QPagedPaintDevice& device) {
    QTextDocument document;
    document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    document.setPlainText(report);
    document.print(&device);
}

class SummaryWindow final : public QWidget, public StoreView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SummaryWindow)

public:
    SummaryWindow(AppState& state, std::string text) : state_(state), text_(std::move(text)) {
        // No parent: the summary outlives the list window that asked for it.
        setObjectName(u"summaryWindow"_s);
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(tr("Account Summary (Printable)"));
        resize(sizeOnScreen(this, QSize(680, 500)));

        report_ = new QPlainTextEdit;
        report_->setObjectName(u"summaryText"_s);
        report_->setAccessibleName(tr("Account summary"));
        report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        report_->setLineWrapMode(QPlainTextEdit::NoWrap);
        report_->setPlainText(QString::fromStdString(text_));
        // Read-only rather than disabled, so the text can still be scrolled and copied.
        report_->setReadOnly(true);

        auto* print = makeButton("printButton", tr("&Print\u2026"));
        auto* save = makeButton("saveTextButton", tr("&Save as Text\u2026"));
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(print);
        buttons->addWidget(save);

        auto* layout = new QVBoxLayout(this);
        layout->addWidget(report_);
        layout->addLayout(buttons);

        connect(print, &QPushButton::clicked, this, &SummaryWindow::print);
        connect(save, &QPushButton::clicked, this, &SummaryWindow::saveAsText);
        enterPressesFocusedButton(this);
        escapeCloses(this);
    }

    // A store closed (or lent to a save) leaves the last report: it is what
    // the user asked to print, not an empty store.
    void storeChanged() override {
        if (!state_.DB) return;
        auto records = state_.DB->GetAll();
        if (!records) return;  // only a closed store fails, never held by the state
        std::string text = summaryText(*records);
        // Setting the same text again would only lose the reader's place.
        if (text == text_) return;
        text_ = std::move(text);
        report_->setPlainText(QString::fromStdString(text_));
    }

private:
    // Both file dialogs start where the last file went, at first at home.
    [[nodiscard]] QString folder() const {
        return QString::fromStdString(state_.SummaryFolder.empty() ? util::homeDir()
                                                                   : state_.SummaryFolder);
    }
    void keepFolderOf(const QString& path) {
        state_.SummaryFolder = QFileInfo(path).absolutePath().toStdString();
    }

    void print() {
        // One printer per window keeps the user's choices between prints.
        if (!printer_) printer_ = std::make_unique<QPrinter>();
        if (printer_->outputFormat() == QPrinter::PdfFormat) {
            const QString name = QFileInfo(printer_->outputFileName()).fileName();
            printer_->setOutputFileName(
                QDir(folder()).filePath(name.isEmpty() ? u"corvane-summary.pdf"_s : name));
        }
        auto* dialog = new QPrintDialog(printer_.get(), this);
        dialog->setObjectName(u"printDialog"_s);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(
            dialog, qOverload<QPrinter*>(&QPrintDialog::accepted), this, [this](QPrinter* printer) {
                if (printer->outputFormat() == QPrinter::PdfFormat)
                    keepFolderOf(printer->outputFileName());
                const util::Status printed = printSummary(QString::fromStdString(text_), *printer);
                if (!printed) showError(this, translated(printed.error()));
            });
        dialog->open();
    }

    void saveAsText() {
        auto* chooser = new QFileDialog(this, tr("Save Summary as Text"));
        chooser->setObjectName(u"saveTextDialog"_s);
        chooser->setAttribute(Qt::WA_DeleteOnClose);
        chooser->setAcceptMode(QFileDialog::AcceptSave);
        chooser->setNameFilter(tr("Text files (*.txt)"));
        chooser->setDefaultSuffix(u"txt"_s);
        chooser->setDirectory(folder());
        chooser->selectFile(u"corvane-summary.txt"_s);
        connect(chooser, &QFileDialog::fileSelected, this, [this](const QString& path) {
            keepFolderOf(path);
            const util::Status saved = util::writeFileAtomic(path.toStdString(), text_);
            if (!saved) showError(this, translated(saved.error()));
        });
        chooser->open();
    }

    AppState& state_;
    std::string text_;
    QPlainTextEdit* report_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace

std::string summaryText(const std::vector<store::AccountDetails>& accounts) {
    const SummaryWords words = summaryWords();
    std::string out = words.title + '\n' +
                      // Underlined one past its end, as the English title always was.
                      std::string(util::codePointCount(words.title) + 1, '=') + "\n\n";
    out += line({words.account, words.length, words.special, words.version, words.algorithm});
    out += std::string(70, '-') + '\n';
    for (const store::AccountDetails& account : accounts) {
        out += line({account.AccountName, std::to_string(account.Length),
                     account.SpecialChars ? words.yes : words.no, std::to_string(account.Version),
                     account.Algorithm == core::kAlgorithmV3 ? words.v3 : words.legacy});
    }
    out += '\n' + words.note + '\n';
    return out;
}

util::Status printSummary(const QString& report, QPrinter& printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        layOutPages(report, printer);
        return {};
    }
    // The file lists every account, so it is written like the text file:
    // readable by its owner only, whole or not at all.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPdfVersion(printer.pdfVersion());
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setPageRanges(printer.pageRanges());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        layOutPages(report, writer);
    }
    const QByteArray& bytes = pdf.data();
    return util::writeFileAtomic(printer.outputFileName().toStdString(),
                                 std::string_view(bytes.constData(), bytes.size()));
}

void showPrintSummary(AppState& state, QWidget* parent) {
    if (!state.DB || raiseOpenWindow(u"summaryWindow")) return;
    // GetAll fails only on a closed store, which the state never holds.
    const auto records = state.DB->GetAll();
    if (!records) return;
    auto* window = new SummaryWindow(state, summaryText(*records));
    placeOver(*window, parent);
    window->show();
}

}  // namespace corvane::ui

#include "print_summary.moc"
