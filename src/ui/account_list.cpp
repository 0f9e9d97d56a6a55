/*
 * Lists the store's records in a searchable table, hands the one picked to a callback and closes.
 * Data flows one way: rebuild reads the store, rebuildRows filters and orders the records, and the
 * table model holds the result for the view. That happens on opening and again whenever the search
 * text, the version box or the store changes. Mouse and keyboard picks both end in choose, which
 * takes the record from the model by its row.
 */
#include "ui/account_list.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <utility>

#include "core/generator.h"
#include "ui/app_state.h"
#include "ui/keyboard.h"
#include "ui/open_windows.h"
#include "ui/print_summary.h"
#include "ui/screen_fit.h"
#include "ui/widgets.h"
#include "util/utf8.h"

namespace corvane::ui {

using namespace Qt::StringLiterals;

namespace {

using namespace std::chrono_literals;
using store::AccountDetails;

// The context is the one the column titles below are marked with, so tr() finds them. The window
// class translates under its own name instead.
struct AccountList {
    Q_DECLARE_TR_FUNCTIONS(AccountList)
};

// The order is that of the case numbers in cellText. The titles are only marked here and get
// translated in headerData, when a view asks for them.
constexpr std::array<const char*, 6> kColumns{
    QT_TRANSLATE_NOOP("AccountList", "Account"),       QT_TRANSLATE_NOOP("AccountList", "Length"),
    QT_TRANSLATE_NOOP("AccountList", "Special Chars"), QT_TRANSLATE_NOOP("AccountList", "Version"),
    QT_TRANSLATE_NOOP("AccountList", "Algorithm"),     QT_TRANSLATE_NOOP("AccountList", "Created")};

// The second click must come sooner than this after the first; at exactly 500 ms it counts as a
// new first click.
constexpr auto kDoubleSelection = 500ms;

// A read-only model that owns its records and replaces them as a whole, so there is no signalling
// for single rows.
class AccountTableModel final : public QAbstractTableModel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountTableModel)

public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<AccountDetails> rows) {
        // The reset pair must enclose the change: it makes views drop what they know of the old
        // rows and invalidates persistent indexes, among them the cell AccountTable remembers.
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
    }
    // The row is not checked, so it must lie between 0 and rowCount() - 1.
    [[nodiscard]] const AccountDetails& record(int row) const {
        return rows_[static_cast<std::size_t>(row)];
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: cells have no children, so a valid parent has no rows.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(kColumns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // The row test guards the unchecked access in record().
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return {};
        return cellText(record(index.row()), index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
            section >= columnCount()) {
            return QAbstractTableModel::headerData(section, orientation, role);
        }
        return AccountList::tr(kColumns[static_cast<std::size_t>(section)]);
    }

private:
    std::vector<AccountDetails> rows_;
};

// Assistive tools take the current cell for the focused one, also once the
// focus has moved on: so the table has a current cell only while it has the
// focus, and gets the one it left back when the focus returns.
class AccountTable final : public QTableView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountTable)

public:
    using QTableView::QTableView;

protected:
    void focusInEvent(QFocusEvent* event) override {
        // NoUpdate moves the current cell without touching the selection. It is put back before
        // the base class handles the event, so that one already finds it; after a reset there is
        // nothing to put back.
        if (left_.isValid())
            selectionModel()->setCurrentIndex(left_, QItemSelectionModel::NoUpdate);
        QTableView::focusInEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QTableView::focusOutEvent(event);
        // Remembered before the next line clears it.
        left_ = currentIndex();
        selectionModel()->clearCurrentIndex();
    }

private:
    // Persistent, so that a model reset makes it invalid instead of leaving it on a row that now
    // holds another record.
    QPersistentModelIndex left_;
};

QTableView* makeTable(QAbstractItemModel* model) {
    auto* table = new AccountTable;
    table->setObjectName("accountTable");
    table->setAccessibleName(AccountList::tr("Accounts"));
    table->setModel(model);
    // A pick is two clicks on one row, so no row is ever left highlighted.
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrows move between rows; Tab goes on to the buttons.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    QHeaderView* header = table->horizontalHeader();
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The names take all the room the short columns leave, so that they are
    // cut only when the window is too narrow for them.
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for all sections, which would otherwise overwrite it.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    return table;
}

// Keeps the choices that shape the list (search text and version box) and the state of a half-made
// pick. storeChanged only rebuilds, so both choices survive a change of the store.
class AccountListWindow final : public QWidget, public StoreView {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AccountListWindow)

public:
    AccountListWindow(AppState& state, SelectCallback onSelect, MonotonicClock now)
        : state_(state), onSelect_(std::move(onSelect)), now_(std::move(now)) {
        setObjectName("accountListWindow");
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(tr("Account List"));
        resize(sizeOnScreen(this, QSize(720, 520)));

        auto* search = new QLineEdit;
        search->setObjectName("searchEntry");
        search->setPlaceholderText(tr("Search accounts\u2026"));
        search->setAccessibleName(tr("Search accounts"));

        // The window is the model's parent because a view does not own the model it shows.
        model_ = new AccountTableModel(this);
        table_ = makeTable(model_);

        auto* showAll = new QCheckBox(tr("Show &all versions"));
        showAll->setObjectName("showAllCheck");
        auto* print = makeButton("printSummaryButton", tr("&Print Summary"));
        auto* closeButton = makeButton("closeButton", tr("&Close"));

        auto* buttons = new QHBoxLayout;
        buttons->addWidget(showAll);
        buttons->addStretch();
        buttons->addWidget(print);
        buttons->addWidget(closeButton);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(search);
        layout->addWidget(table_, 1);
        layout->addLayout(buttons);

        // Needs model_, so it cannot move above the line that creates it.
        rebuild();

        connect(search, &QLineEdit::textChanged, this, [this](const QString& text) {
            search_ = text.toStdString();
            rebuild();
        });
        connect(showAll, &QCheckBox::toggled, this, [this](bool on) {
            showAll_ = on;
            rebuild();
        });
        connect(print, &QPushButton::clicked, this, [this] { showPrintSummary(state_, this); });
        connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
        enterPressesFocusedButton(this);
        escapeCloses(this);
        // Qt reports the second click of a fast pair as a double-click only.
        connect(table_, &QTableView::clicked, this, &AccountListWindow::rowSelected);
        connect(table_, &QTableView::doubleClicked, this, &AccountListWindow::rowSelected);

        // Keyboard users pick the current row with Enter.
        auto* pick = new QAction(table_);
        // Qt has separate key codes for the main Return key and the keypad's Enter.
        pick->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
        // Works only while the table itself has the focus, so that Enter on a button still presses
        // that button.
        pick->setShortcutContext(Qt::WidgetShortcut);
        table_->addAction(pick);
        connect(pick, &QAction::triggered, this, [this] {
            // An empty table has no current row to pick.
            const QModelIndex current = table_->currentIndex();
            if (current.isValid()) choose(current.row());
        });
    }

    void storeChanged() override { rebuild(); }

private:
    void rebuild() {
        // A store switched off meanwhile is gone from the state and is never
        // read; GetAll fails only on a closed one.
        std::vector<AccountDetails> rows;
        // Without a store, or when reading fails, the list is shown empty.
        if (state_.DB) {
            if (auto records = state_.DB->GetAll()) {
                rows = rebuildRows(std::move(*records), showAll_, search_);
            }
        }
        model_->setRows(std::move(rows));
        // Rows now mean other records, so a pending first click no longer counts.
        lastRow_ = -1;
    }

    void rowSelected(const QModelIndex& index) {
        const auto now = now_();
        // Only the row is compared, so the two clicks may hit different columns. Row 3 at 0 ms and
        // again at 400 ms is a pick; row 3 and then row 4 makes row 4 the new first click.
        if (index.row() == lastRow_ && now - lastTime_ < kDoubleSelection) {
            choose(index.row());
            return;
        }
        lastRow_ = index.row();
        lastTime_ = now;
    }

    void choose(int row) {
        // The callback gets a reference into the model's rows, which the next rebuild replaces, so
        // it must copy what it needs for longer.
        if (onSelect_) onSelect_(model_->record(row));
        close();
    }

    // Held by reference, so the state must outlive the window.
    AppState& state_;
    SelectCallback onSelect_;
    MonotonicClock now_;
    AccountTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    bool showAll_ = false;
    std::string search_;
    // Row of the pending first click, or -1 for none; lastTime_ has a meaning only when this is
    // not -1.
    int lastRow_ = -1;
    std::chrono::steady_clock::time_point lastTime_{};
};

}  // namespace

std::vector<AccountDetails> rebuildRows(std::vector<AccountDetails> all, bool showAll,
                                        std::string_view search) {
    // The lower-cased name is worked out once and then serves grouping, sorting and searching.
    struct Keyed {
        std::string key;
        AccountDetails record;
    };
    std::vector<Keyed> rows;
    // Maps a lower-cased name to its position in `rows`. Positions stay right while the vector
    // grows, where pointers would not, and sorting waits until the map is no longer used.
    std::unordered_map<std::string, std::size_t> byKey;
    for (AccountDetails& record : all) {
        std::string key = util::lowerCase(record.AccountName);
        if (showAll) {
            rows.push_back({std::move(key), std::move(record)});
            continue;
        }
        // rows.size() is the position the new row gets if the name is new. The map takes a copy of
        // the key, which is still needed for the row itself.
        const auto [entry, added] = byKey.try_emplace(key, rows.size());
        if (added) {
            rows.push_back({std::move(key), std::move(record)});
        } else if (rows[entry->second].record.Version < record.Version) {
            // "Mail" version 1, "mail" version 3 and "MAIL" version 2 leave one row, spelled
            // "mail". Of equal versions the first one stays. The key needs no update, being the
            // same for both records.
            rows[entry->second].record = std::move(record);
        }
    }
    // One row per name gets a stable order; every version stays in store order.
    if (!showAll) std::ranges::sort(rows, {}, &Keyed::key);

    // An empty search text is found in every name, so it hides nothing.
    const std::string needle = util::lowerCase(search);
    std::vector<AccountDetails> shown;
    for (Keyed& row : rows) {
        if (row.key.find(needle) != std::string::npos) shown.push_back(std::move(row.record));
    }
    return shown;
}

QString cellText(const AccountDetails& account, int column) {
    switch (column) {
        case 0: return QString::fromStdString(account.AccountName);
        case 1: return QString::number(account.Length);
        case 2: return account.SpecialChars ? AccountList::tr("Yes") : AccountList::tr("No");
        case 3: return QString::number(account.Version);
        // Whatever is not the v3 identifier is shown as legacy.
        case 4:
            return account.Algorithm == core::kAlgorithmV3 ? AccountList::tr("Argon2id (v3)")
                                                           : AccountList::tr("Legacy");
        case 5: return QString::fromStdString(account.Created.date());
        default: return {};
    }
}

void ShowAccountList(AppState& state, QWidget* parent, SelectCallback onSelect) {
    ShowAccountList(state, parent, std::move(onSelect),
                    [] { return std::chrono::steady_clock::now(); });
}

void ShowAccountList(AppState& state, QWidget* parent, SelectCallback onSelect,
                     MonotonicClock now) {
    // The store is tested first, so without one an open window is not raised either. When this
    // returns early, the new callback is dropped and an open window keeps its own.
    if (!state.DB || raiseOpenWindow(u"accountListWindow")) return;
    // No pointer is kept, as the window deletes itself when it closes.
    auto* window = new AccountListWindow(state, std::move(onSelect), std::move(now));
    placeOver(*window, parent);
    window->show();
}

}  // namespace corvane::ui

#include "account_list.moc"
