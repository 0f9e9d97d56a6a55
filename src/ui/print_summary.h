#pragma once

#include <string>
#include <vector>

#include "store/db.h"
#include "util/error.h"

class QPrinter;
class QString;
class QWidget;

namespace corvane::ui {

struct AppState;

// The fixed-width report of every stored record.
std::string summaryText(const std::vector<store::AccountDetails>& accounts);

// Lays the report out on pages in a monospaced font, so its columns stay
// aligned. A PDF file is written owner-only, like the text file.
util::Status printSummary(const QString& report, QPrinter& printer);

// Opens a read-only window over `parent` with the report and its Print and Save buttons,
// or brings the open one forward; does nothing without an open store. The report
// follows the store's changes while the window is open.
void showPrintSummary(AppState& state, QWidget* parent);

}  // namespace corvane::ui
