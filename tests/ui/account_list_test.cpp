/*
 * Tests the account list from its plain functions up to the real window. rebuildRows and cellText
 * are called directly; the AccountListWindow tests open the window through ShowAccountList on a
 * store shared by the suite, find its widgets by object name and send them clicks and keys. A pick
 * arrives through the callback in picked_, and the list takes its time from now_, so the limit
 * between two clicks is tested without waiting. shownRows supplies the records that the table rows
 * stand for.
 */
#include "ui/account_list.h"

#include <QAccessible>
#include <QCheckBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "ui/app_state.h"
#include "ui/print_summary.h"
#include "window_lookup.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;
using store::AccountDetails;

// Leaves special characters off, the algorithm at 0 and the creation time at its zero value, so a
// test names just what it varies.
AccountDetails record(std::string name, std::int64_t version, std::int64_t length) {
    return {std::move(name), length, false, version, 0, {}};
}

// Lengths identify the records below.
std::vector<std::int64_t> lengths(const std::vector<AccountDetails>& rows) {
    std::vector<std::int64_t> out;
    out.reserve(rows.size());
    for (const AccountDetails& row : rows) out.push_back(row.Length);
    return out;
}

TEST(RebuildRows, CollapsesByNameInAnyCaseAndFilters) {
    const std::vector<AccountDetails> all{
        record("Mail", 1, 1),       record("webmail", 1, 2),    record("mail", 3, 3),
        record("MAIL", 2, 4),       record("Box", 2, 5),        record("box", 2, 6),
        record("box", 1, 7),        record("space name", 1, 8), record("Caf\u00c9", 1, 9),
        record("caf\u00e9", 2, 10),
    };
    struct Case {
        bool showAll;
        const char* search;
        std::vector<std::int64_t> expected;
    };
    // Box and box tie at version 2, so the earlier record, length 5, stands for that name; mail at
    // version 3 beats Mail and MAIL. With showAll the rows keep the order of the input. The search
    // text is not trimmed: "mail " finds nothing, while "e " finds "space name".
    const Case cases[] = {
        // Highest version wins, the first of equals wins, rows sorted by name.
        {false, "", {5, 10, 3, 8, 2}}, {true, "", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {false, "AIL", {3, 2}},        {true, "ail", {1, 2, 3, 4}},
        {false, "mail ", {}},          {false, "e ", {8}},
        {false, "CAF\u00c9", {10}},    {false, "zzz", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lengths(rebuildRows(all, c.showAll, c.search)), c.expected)
            << "showAll " << c.showAll << ", search '" << c.search << "'";
    }
}

TEST(CellText, ShowsEveryColumn) {
    AccountDetails account{"Mail", -12, true, 4, 1, {}};
    EXPECT_EQ(cellText(account, 0).toStdString(), "Mail");
    EXPECT_EQ(cellText(account, 1).toStdString(), "-12");
    EXPECT_EQ(cellText(account, 2).toStdString(), "Yes");
    EXPECT_EQ(cellText(account, 3).toStdString(), "4");
    EXPECT_EQ(cellText(account, 5).toStdString(), "0001-01-01");
    account.SpecialChars = false;
    EXPECT_EQ(cellText(account, 2).toStdString(), "No");

    // Values other than 1 fall back to Legacy, here 0, 2 and -1.
    for (const auto& [algorithm, label] : {std::pair<std::int64_t, const char*>{0, "Legacy"},
                                           {1, "Argon2id (v3)"},
                                           {2, "Legacy"},
                                           {-1, "Legacy"}}) {
        account.Algorithm = algorithm;
        EXPECT_EQ(cellText(account, 4).toStdString(), label) << algorithm;
    }

    // The date is the one in the offset the time was saved in, not here.
    const auto lateEvening = std::chrono::sys_days{std::chrono::year{2024} / 3 / 1} + 23h + 30min;
    // 23:30 UTC plus 3600 s is 00:30 on March 2.
    account.Created = {lateEvening, 0, 3600};
    EXPECT_EQ(cellText(account, 5).toStdString(), "2024-03-02");
    // 00:30 UTC minus 3600 s is 23:30 on the day before, February 29 in a leap year.
    account.Created = {lateEvening - 23h, 0, -3600};
    EXPECT_EQ(cellText(account, 5).toStdString(), "2024-02-29");
}

TEST(AccountList, NoWindowWithoutAStore) {
    AppState state;
    ShowAccountList(state, nullptr, [](const AccountDetails&) {});
    EXPECT_EQ(visibleWindow(u"accountListWindow"_s), nullptr);
}

// One store for the whole suite: opening one costs a 64 MiB key derivation.
class AccountListWindow : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = std::make_unique<QTemporaryDir>();
        auto db = store::Open(dir_->path().toStdString(), "correct horse battery", "1379");
        // A failure here leaves db_ null, which SetUp then turns into a failure of each test
        // instead of a crash.
        ASSERT_TRUE(db.has_value()) << db.error().message;
        // Three spellings of one name and one other name: collapsed, the list shows mail (version
        // 3) and webmail; with all shown, it has the four in this order.
        for (const AccountDetails& account :
             {record("Mail", 1, 10), AccountDetails{"webmail", 12, true, 1, 1, {}},
              record("mail", 3, 20), record("MAIL", 2, 30)}) {
            ASSERT_TRUE(db->SaveAccount(account).has_value());
        }
        db_ = std::make_shared<store::DB>(std::move(*db));
    }
    static void TearDownTestSuite() {
        // The suite gives up its hold on the store before the folder under it is removed.
        db_.reset();
        dir_.reset();
    }

    // state_ is new for each test while db_ is shared, so a test may reset state_.DB and the store
    // stays open for the next one.
    void SetUp() override {
        ASSERT_NE(db_, nullptr);
        state_.App = qApp;
        state_.DB = db_;
    }
    // An open list holds callbacks that use this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { closeAllWindows(); }

    // Opens a list whose clock reads `now_` and whose picks land in `picked_`.
    QTableView* open(bool withCallback = true) {
        // Forgets the pick of an earlier list, so a second open in one test cannot pass on it.
        picked_.reset();
        SelectCallback onSelect;
        if (withCallback) onSelect = [this](const AccountDetails& account) { picked_ = account; };
        // The clock reads now_ at each call, so a test can move time after the window is open.
        ShowAccountList(state_, nullptr, std::move(onSelect), [this] { return now_; });
        window_ = visibleWindow(u"accountListWindow"_s);
        watched_ = window_;
        if (window_ == nullptr) return nullptr;
        // Clicks are aimed at cell positions, so the window has to be laid out and shown first.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
        return window_->findChild<QTableView*>(u"accountTable"_s);
    }
    // Opens a list in the active window with the keyboard in its table.
    QTableView* openFocused() {
        QTableView* table = open();
        if (table == nullptr) return nullptr;
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_)) {
            // A fatal ASSERT cannot be used in a function that returns a pointer; this records the
            // failure and lets the caller's null check stop the test.
            ADD_FAILURE() << "the list window never became active";
            return nullptr;
        }
        table->setFocus();
        return table;
    }
    static void click(QTableView* table, int row, int column = 0) {
        // visualRect gives viewport coordinates, so the event goes to the viewport and not to the
        // table.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(row, column)).center());
    }
    // The collapsed rows as the list shows them.
    static std::vector<AccountDetails> shownRows() {
        // Matches the table while the search is empty and showAllCheck is off: row 0 is mail with
        // length 20, row 1 is webmail with length 12.
        return rebuildRows(db_->GetAll().value(), false, "");
    }

    static inline std::unique_ptr<QTemporaryDir> dir_;
    static inline std::shared_ptr<store::DB> db_;
    AppState state_;
    QWidget* window_ = nullptr;
    // Turns null when the window is deleted, which window_ does not; use this one after a pick or
    // a close.
    QPointer<QWidget> watched_;
    std::chrono::steady_clock::time_point now_{};
    std::optional<AccountDetails> picked_;
};

TEST_F(AccountListWindow, ShowsTheStoreAndFollowsSearchAndShowAll) {
    QTableView* table = open();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(window_->windowTitle(), u"Account List"_s);
    EXPECT_EQ(window_->size(), QSize(720, 520));
    auto* search = window_->findChild<QLineEdit*>(u"searchEntry"_s);
    EXPECT_EQ(search->placeholderText().toStdString(), "Search accounts\u2026");

    const QAbstractItemModel* model = table->model();
    const char* titles[] = {"Account", "Length",    "Special Chars",
                            "Version", "Algorithm", "Created"};
    int total = 0;
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), QString::fromUtf8(titles[c]));
        if (kPinnedFontMetrics) {
            EXPECT_GE(table->columnWidth(c), table->horizontalHeader()->sectionSizeHint(c)) << c;
        }
        total += table->columnWidth(c);
    }
    // The names take the room the short columns leave.
    EXPECT_EQ(total, table->viewport()->width());
    if (kPinnedFontMetrics) {
        EXPECT_GT(table->columnWidth(0), table->columnWidth(4));
    }
    EXPECT_TRUE(table->horizontalHeader()->font().bold());

    auto names = [model] {
        QStringList out;
        for (int r = 0; r < model->rowCount(); ++r) out << model->index(r, 0).data().toString();
        return out;
    };
    EXPECT_EQ(names(), QStringList({u"mail"_s, u"webmail"_s}));
    EXPECT_EQ(model->index(0, 3).data().toString(), u"3"_s);
    EXPECT_EQ(model->index(1, 4).data().toString(), u"Argon2id (v3)"_s);

    QTest::keyClicks(search, u"WEB"_s);
    EXPECT_EQ(names(), QStringList({u"webmail"_s}));
    // The search is emptied first, or the list would still be filtered to webmail.
    search->clear();
    window_->findChild<QCheckBox*>(u"showAllCheck"_s)->setChecked(true);
    EXPECT_EQ(names(), QStringList({u"Mail"_s, u"webmail"_s, u"mail"_s, u"MAIL"_s}));

    auto* print = window_->findChild<QPushButton*>(u"printSummaryButton"_s);
    print->click();
    QWidget* summary = visibleWindow(u"summaryWindow"_s);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->windowTitle(), u"Account Summary (Printable)"_s);
    EXPECT_EQ(summary->size(), QSize(680, 500));
    auto* report = summary->findChild<QPlainTextEdit*>(u"summaryText"_s);
    EXPECT_EQ(report->toPlainText().toStdString(), summaryText(db_->GetAll().value()));
    EXPECT_TRUE(report->isReadOnly());
    // Columns line up only when every character is as wide as any other. Measured,
    // since some monospaced fonts do not declare themselves fixed-pitch.
    const QFontMetrics metrics(report->font());
    EXPECT_EQ(metrics.horizontalAdvance(u'i'), metrics.horizontalAdvance(u'W'));
    EXPECT_EQ(metrics.horizontalAdvance(u'.'), metrics.horizontalAdvance(u'M'));
    summary->close();

    // The store switched off meanwhile: the list empties and prints nothing.
    state_.DB.reset();
    // Changing the text makes the list read the store again. "mail" would match all four records,
    // so zero rows come from the missing store and not from the filter.
    search->setText(u"mail"_s);
    EXPECT_EQ(model->rowCount(), 0);
    print->click();
    EXPECT_EQ(visibleWindow(u"summaryWindow"_s), nullptr);

    window_->findChild<QPushButton*>(u"closeButton"_s)->click();
    EXPECT_TRUE(closedAndDeleted(watched_));
}

// The table once kept Tab for its cells, so its buttons were out of reach.
TEST_F(AccountListWindow, TabLeavesTheTableForTheButtons) {
    QTableView* table = openFocused();
    ASSERT_NE(table, nullptr);
    QTest::keyClick(table, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), u"showAllCheck"_s);
}

// The cells assistive tools take for focused: the table's focus child and
// every cell whose state says so.
QStringList focusedCells(QTableView* table) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(table);
    QStringList cells;
    // The prefix tells this report of focus from the one in the cell states below, so a test sees
    // when just one of them is present.
    if (const QAccessibleInterface* child = face->focusChild())
        cells << u"focus child "_s + child->text(QAccessible::Name);
    for (int i = 0; i < face->childCount(); ++i) {
        const QAccessibleInterface* cell = face->child(i);
        if (cell->state().focused) cells << cell->text(QAccessible::Name);
    }
    return cells;
}

// After Tab left the table, assistive tools still reported a cell as focused.
TEST_F(AccountListWindow, OnlyTheFocusedTableHasAFocusedCell) {
    QTableView* table = openFocused();
    ASSERT_NE(table, nullptr);
    const QModelIndex webmail = table->model()->index(1, 0);
    table->setCurrentIndex(webmail);
    EXPECT_EQ(focusedCells(table), QStringList({u"focus child webmail"_s, u"webmail"_s}));

    QTest::keyClick(table, Qt::Key_Tab);
    ASSERT_FALSE(table->hasFocus());
    EXPECT_EQ(focusedCells(table), QStringList());

    // Back in the table, the keyboard goes on from the cell it left.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_TRUE(table->hasFocus());
    EXPECT_EQ(table->currentIndex(), webmail);
    QTest::keyClick(table, Qt::Key_Return);
    // An empty picked_ compares unequal to a record, so this also fails when nothing was picked.
    EXPECT_EQ(picked_, shownRows()[1]);
}

TEST_F(AccountListWindow, TwoClicksOnOneRowWithinHalfASecondPickIt) {
    struct Click {
        int row;
        int column;
        std::chrono::milliseconds at;
    };
    struct Case {
        std::vector<Click> clicks;
        std::optional<int> picked;
    };
    // The limit is exclusive: 499 ms picks, 500 ms does not. In the third case the click at 500 is
    // too late for the one at 0 but starts a new pair, and 999 - 500 = 499 picks. The two clicks
    // must share a row but not a column, as the last two cases show.
    const Case cases[] = {
        {{{0, 0, 0ms}, {0, 0, 499ms}}, 0},
        {{{0, 0, 0ms}, {0, 0, 500ms}}, std::nullopt},
        {{{0, 0, 0ms}, {0, 0, 500ms}, {0, 0, 999ms}}, 0},
        {{{0, 0, 0ms}, {1, 0, 100ms}}, std::nullopt},
        {{{1, 0, 0ms}, {1, 4, 200ms}}, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        QTableView* table = open();
        ASSERT_NE(table, nullptr);
        const auto start = std::chrono::steady_clock::now();
        for (const Click& c : cases[i].clicks) {
            // The clicks are sent without waiting; now_ alone carries the gap between them.
            now_ = start + c.at;
            click(table, c.row, c.column);
        }
        if (const std::optional<int> row = cases[i].picked) {
            EXPECT_EQ(picked_, shownRows()[static_cast<std::size_t>(*row)]);
            EXPECT_TRUE(closedAndDeleted(watched_));
        } else {
            EXPECT_FALSE(picked_.has_value());
            EXPECT_TRUE(window_->isVisible());
        }
        // A case without a pick leaves its list open; it has to go before open() looks up the next
        // one by name.
        closeAllWindows();
    }
}

TEST_F(AccountListWindow, DoubleClickEnterAndNoCallback) {
    QTableView* table = open();
    ASSERT_NE(table, nullptr);
    // What the system delivers for a double-click: the second press arrives as
    // a double-click event.
    const QPoint cell = table->visualRect(table->model()->index(1, 2)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    // The table is used once more after the double-click, so a pick must not delete the window on
    // the spot.
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(picked_, shownRows()[1]);
    EXPECT_TRUE(closedAndDeleted(watched_));

    table = open();
    ASSERT_NE(table, nullptr);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(picked_, shownRows()[1]);

    // Without a callback a pick only closes the list.
    table = open(false);
    ASSERT_NE(table, nullptr);
    click(table, 0);
    // now_ has not moved, so the two clicks are 0 ms apart and count as a pair.
    click(table, 0);
    EXPECT_TRUE(closedAndDeleted(watched_));
}

}  // namespace
}  // namespace corvane::ui
