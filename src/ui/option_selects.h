#pragma once

#include <cstdint>

class QComboBox;

namespace corvane::ui {

// The algorithm and password-type selects. Each option carries the code it
// stands for as its item data, so the order of the options never decides a
// password; read it with selectedCode(). A code no option stands for chooses
// none and the placeholder "(Select one)" shows.
QComboBox* makeAlgorithmSelect(std::int64_t code);
QComboBox* makePasswordTypeSelect(std::int64_t code);

// The code of the chosen option, or -1 while none is chosen.
int selectedCode(const QComboBox& select);
// The index of the option standing for `code`, or -1.
int optionIndex(const QComboBox& select, std::int64_t code);

// The password type whose length is the custom one.
inline constexpr int kCustomType = 3;

}  // namespace corvane::ui
