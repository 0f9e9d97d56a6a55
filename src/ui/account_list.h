#pragma once

#include <functional>

#include "store/db.h"

class QWidget;

namespace corvane::ui {

struct AppState;

using SelectCallback = std::function<void(store::AccountDetails)>;

// Opens a new account list window over the open store; does nothing without one.
void ShowAccountList(AppState& state, QWidget* parent, SelectCallback onSelect);

}  // namespace corvane::ui
