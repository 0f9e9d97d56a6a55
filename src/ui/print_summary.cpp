#include "ui/print_summary.h"

namespace corvane::ui {

// Placeholders until the summary window is built.
std::string summaryText(const std::vector<store::AccountDetails>&) { return {}; }
void showPrintSummary(AppState&, QWidget*) {}

}  // namespace corvane::ui
