#pragma once

namespace corvane::util {

// Character properties from the program's own tables of one pinned Unicode
// version (unicode_data.h), so that derived passwords never change with a
// system library. Code points past U+10FFFF have none.

// The simple (one to one) lower-case mapping; the character itself if it has none.
char32_t simpleLowerCase(char32_t c);

// A letter, mark, number, punctuation or symbol: the graphic characters
// other than the spaces.
bool isGraphic(char32_t c);

}  // namespace corvane::util
