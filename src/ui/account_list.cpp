#include "ui/account_list.h"

namespace corvane::ui {

// Placeholder until the account list window is built.
void ShowAccountList(AppState&, QWidget*, SelectCallback) {}

}  // namespace corvane::ui
