/*
 * Checks the account summary as text, as a printed PDF and through its window. summaryText()
 * builds the report that the Save and Print buttons then write out, so the exact layout is tested
 * once on the text and the later tests look at files, permissions and dialogs. The window tests
 * share a fixture that opens the summary over a sample store.
 */
#include "ui/print_summary.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "every_window.h"
#include "window_lookup.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

const std::string kHead =
    "CorVane Account Summary\n"
    "========================\n"
    "\n"
    "Account                        Length   Special  Version  Algorithm   \n"
    "----------------------------------------------------------------------\n";
const std::string kNote =
    "\n"
    "Note: passwords are NOT stored \u2014 regenerate using your passcode and PIN.\n";

store::AccountDetails account(std::string name, std::int64_t length, bool special,
                              std::int64_t version, std::int64_t algorithm) {
    return {std::move(name), length, special, version, algorithm, {}};
}

TEST(SummaryText, EmptyStoreHasOnlyHeadingAndNote) { EXPECT_EQ(summaryText({}), kHead + kNote); }

// Fields are padded to their column and followed by one space, so an overlong value pushes the
// rest of its line right instead of being cut, as the 35-character name does. The accented name
// has 10 characters but 11 bytes in UTF-8; padding by bytes would put its length one column too
// far left. Algorithm code 2 is listed as Legacy, and repeated names keep their own lines.
TEST(SummaryText, PadsByCharactersAndNeverCuts) {
    const std::string text = summaryText({
        account("webmail-home", 16, true, 1, 1),
        account("this-account-name-is-35-characters!", 1234567890, false, -2, 0),
        account("caf\u00e9-login", -5, false, 3, 2),
        account("webmail-home", 16, true, 2, 1),
    });
    EXPECT_EQ(text,
              kHead +
                  "webmail-home                   16       Yes      1        Argon2id    \n"
                  "this-account-name-is-35-characters! 1234567890 No       -2       Legacy      \n"
                  "caf\u00e9-login                     -5       No       3        Legacy      \n"
                  "webmail-home                   16       Yes      2        Argon2id    \n" +
                  kNote);
}

// Whether the file exists and only its owner may read it. On Windows that is
// the owner-only DACL, which the file layer's own tests check.
bool ownerOnly(const QString& path) {
#ifdef _WIN32
    return QFileInfo::exists(path);
#else
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    // The mask leaves only the permission bits, since st_mode also holds the file type. The mode
    // is checked here as well as returned, so that a failure shows its value.
    EXPECT_EQ(info.st_mode & 0777, 0600) << path.toStdString();
    return (info.st_mode & 0777) == 0600;
#endif
}

// The printed pages carry the report in a monospaced font, so the columns
// stay aligned on paper too. The PDF lists every account, so only its owner
// may read it; it was once left readable by every user.
TEST(PrintSummary, PrintsAnOwnerOnlyPDFInAMonospacedFont) {
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"summary.pdf"_s));
    // Writing over an existing file normally keeps its permissions, so a file that others can read
    // is put in the way first.
    QFile earlier(printer.outputFileName());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    ASSERT_TRUE(earlier.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    earlier.close();

    ASSERT_TRUE(printSummary(
        QString::fromStdString(summaryText({account("webmail-home", 16, true, 1, 1)})), printer));
    QFile pdf(printer.outputFileName());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    if (kPinnedFontMetrics) {
        EXPECT_TRUE(bytes.contains("Mono")) << "the font named in the page is a monospaced one";
    }
    EXPECT_TRUE(ownerOnly(pdf.fileName()));
}

class SummaryWindow : public ::testing::Test {
protected:
    void SetUp() override {
        state_.App = qApp;
        state_.DB = sampleStore();
        ASSERT_NE(state_.DB, nullptr);
        showPrintSummary(state_, nullptr);
        window_ = visibleWindow(u"summaryWindow"_s);
        ASSERT_NE(window_, nullptr);
    }
    // Runs before the members are destroyed, so the window is closed while the state it was opened
    // with still exists.
    void TearDown() override { closeAllWindows(); }

    AppState state_;
    QWidget* window_ = nullptr;
};

TEST_F(SummaryWindow, SavesTheReportAsAnOwnerOnlyTextFile) {
    EXPECT_TRUE(window_->findChild<QPlainTextEdit*>(u"summaryText"_s)->isReadOnly());
    window_->findChild<QPushButton*>(u"saveTextButton"_s)->click();
    auto* chooser = window_->findChild<QFileDialog*>(u"saveTextDialog"_s);
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());

    QTemporaryDir dir;
    const QString path = dir.filePath(u"accounts.txt"_s);
    chooser->selectFile(path);
    // QFileDialog declares accept() protected while QDialog has it public, so the call goes
    // through the base class; being virtual, it still runs the file dialog's version.
    static_cast<QDialog*>(chooser)->accept();

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll().toStdString(), summaryText(state_.DB->GetAll().value()));
    EXPECT_TRUE(ownerOnly(path));
}

// Print… started in the working folder and Save as Text… at home.
TEST_F(SummaryWindow, BothDialogsStartAtHomeThenWhereTheLastFileWent) {
    window_->findChild<QPushButton*>(u"printButton"_s)->click();
    auto* print = window_->findChild<QPrintDialog*>(u"printDialog"_s);
    ASSERT_NE(print, nullptr);
    if (print->printer()->outputFormat() != QPrinter::PdfFormat)
        GTEST_SKIP() << "a printer is installed: the dialog offers it first";
    EXPECT_EQ(print->printer()->outputFileName(), home().filePath(u"corvane-summary.pdf"_s));
    print->reject();
    // A dialog due for deletion stays a child until that event is handled. Handling it now keeps
    // the later search for "printDialog" from finding the rejected one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    window_->findChild<QPushButton*>(u"saveTextButton"_s)->click();
    auto* chooser = window_->findChild<QFileDialog*>(u"saveTextDialog"_s);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->directory(), home());
    QTemporaryDir elsewhere;
    chooser->selectFile(elsewhere.filePath(u"accounts.txt"_s));
    static_cast<QDialog*>(chooser)->accept();

    window_->findChild<QPushButton*>(u"printButton"_s)->click();
    print = window_->findChild<QPrintDialog*>(u"printDialog"_s);
    ASSERT_NE(print, nullptr);
    // The folder chosen for the text file now serves the print dialog too, with its own default
    // file name.
    EXPECT_EQ(print->printer()->outputFileName(), elsewhere.filePath(u"corvane-summary.pdf"_s));
    print->accept();
    EXPECT_TRUE(ownerOnly(elsewhere.filePath(u"corvane-summary.pdf"_s)));
}

TEST_F(SummaryWindow, PrintOpensThePrintDialog) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows' print dialog is its own, not a widget; the installed program's "
                    "test under Wine opens it";
#endif
    window_->findChild<QPushButton*>(u"printButton"_s)->click();
    auto* dialog = window_->findChild<QPrintDialog*>(u"printDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();
}

}  // namespace
}  // namespace corvane::ui
