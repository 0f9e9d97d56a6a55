#pragma once

#include <string>
#include <vector>

#include "store/db.h"

class QWidget;

namespace corvane::ui {

struct AppState;

// The fixed-width report of every stored record.
std::string summaryText(const std::vector<store::AccountDetails>& accounts);

// Opens a read-only window with the report; does nothing without an open store.
void showPrintSummary(AppState& state, QWidget* parent);

}  // namespace corvane::ui
