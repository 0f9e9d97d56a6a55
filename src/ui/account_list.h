#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "store/db.h"

class QWidget;

namespace corvane::ui {

struct AppState;

using SelectCallback = std::function<void(const store::AccountDetails&)>;
using MonotonicClock = std::function<std::chrono::steady_clock::time_point()>;

// Opens the account list window over `parent`, on the open store, or brings
// the open one forward; does nothing without a store. It follows the store's
// changes while it is open.
void ShowAccountList(AppState& state, QWidget* parent, SelectCallback onSelect);
// The same, timing the double selection with `now` instead of the steady clock.
void ShowAccountList(AppState& state, QWidget* parent, SelectCallback onSelect, MonotonicClock now);

// The rows the list shows: every record, or per account name (any letter case)
// the one with the highest version, sorted by name; then only those whose
// lower-cased name contains the lower-cased search text.
std::vector<store::AccountDetails> rebuildRows(std::vector<store::AccountDetails> all, bool showAll,
                                               std::string_view search);

// The text of one cell of a data row (columns 0 to 5).
QString cellText(const store::AccountDetails& account, int column);

}  // namespace corvane::ui
