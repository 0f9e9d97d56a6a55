#pragma once

#include <cstdint>

class QComboBox;

namespace corvane::ui {

// The algorithm and password-type selects. An option's index is the code it
// stands for; a code outside the options chooses none and the placeholder
// "(Select one)" shows, so currentIndex() is -1.
QComboBox* makeAlgorithmSelect(std::int64_t code);
QComboBox* makePasswordTypeSelect(std::int64_t code);

// The password type whose length is the custom one.
inline constexpr int kCustomType = 3;

}  // namespace corvane::ui
