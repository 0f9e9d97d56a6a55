#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "util/error.h"

// The JSON dialect of the program's own files. Reading matches keys under
// Unicode simple case folding, lets the last of repeated keys win, ignores
// unknown keys (whatever their value, a number too large for a double
// included) and leaves a field untouched for a missing key or null. Values are
// type-checked: an integer field takes only a whole number that fits in 64
// bits. Anything after the one value but white space, a NUL byte included,
// makes the text malformed.
namespace corvane::util::json {

// A field that takes a text and converts it itself (a time, say).
using TextParser = std::function<Status(std::string_view)>;

// Where the value of one member goes. An optional<bool> becomes empty on null.
struct Field {
    std::string_view key;
    std::variant<bool*, std::optional<bool>*, std::int64_t*, std::string*, TextParser> target;
};

// Reads a JSON object, or null, into `fields`.
Status readObject(std::string_view text, std::span<const Field> fields);

// Reads a JSON array of objects, or null. `nextElement` is called once per
// element, in order, and returns where that element's members go; those
// targets need only stay valid until the next call.
Status readArray(std::string_view text, const std::function<std::vector<Field>()>& nextElement);

// Appends `text` as a JSON string. Besides the usual escapes, <, >, & and
// U+2028/U+2029 are escaped so the text is safe to embed in HTML or script,
// and each byte of invalid UTF-8 becomes U+FFFD.
void appendString(std::string& out, std::string_view text);

// Writes one JSON object member by member: compact when `indent` is 0,
// otherwise one member per line indented by `indent` spaces.
class ObjectWriter {
public:
    ObjectWriter(std::string& out, int indent);
    ObjectWriter& boolean(std::string_view key, bool value);
    ObjectWriter& integer(std::string_view key, std::int64_t value);
    ObjectWriter& string(std::string_view key, std::string_view value);
    ObjectWriter& null(std::string_view key);
    // Writes the closing brace; the writer is not used afterwards.
    void close();

private:
    void startMember(std::string_view key);

    std::string& out_;
    int indent_;
    bool empty_ = true;
};

}  // namespace corvane::util::json
