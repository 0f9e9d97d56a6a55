#include "ui/store_settings.h"

namespace corvane::ui {

// Placeholder until the settings window is built.
void ShowStoreSettings(AppState&, QWidget*) {}

}  // namespace corvane::ui
