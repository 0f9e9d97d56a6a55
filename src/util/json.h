#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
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

// One member of a record of type R, listed once for reading and writing
// alike: its key and the data member it holds, or for a value kept as text,
// how that text is read into the record and made from it.
template <class R>
struct Member {
    struct AsText {
        Status (*read)(R&, std::string_view);
        std::string (*write)(const R&);
    };
    std::string_view key;
    std::variant<bool R::*, std::optional<bool> R::*, std::int64_t R::*, std::string R::*, AsText>
        target;
};

// Where each of `members` is read into in `record`.
template <class R>
std::vector<Field> fieldsOf(std::type_identity_t<std::span<const Member<R>>> members, R& record) {
    const auto targetIn = [&record]<class T>(const T& target) -> decltype(Field::target) {
        if constexpr (std::is_same_v<T, typename Member<R>::AsText>) {
            return
                [&record, read = target.read](std::string_view text) { return read(record, text); };
        } else {
            return &(record.*target);
        }
    };
    std::vector<Field> fields;
    fields.reserve(members.size());
    for (const Member<R>& m : members) fields.push_back({m.key, std::visit(targetIn, m.target)});
    return fields;
}

// Appends `record` as an object of `members`, in their order (see ObjectWriter).
template <class R>
void appendObject(std::string& out, int indent,
                  std::type_identity_t<std::span<const Member<R>>> members, const R& record) {
    ObjectWriter w(out, indent);
    for (const Member<R>& m : members) {
        std::visit(
            [&]<class T>(const T& target) {
                if constexpr (std::is_same_v<T, typename Member<R>::AsText>) {
                    w.string(m.key, target.write(record));
                } else {
                    const auto& value = record.*target;
                    using V = std::remove_cvref_t<decltype(value)>;
                    if constexpr (std::is_same_v<V, bool>) {
                        w.boolean(m.key, value);
                    } else if constexpr (std::is_same_v<V, std::optional<bool>>) {
                        if (value) {
                            w.boolean(m.key, *value);
                        } else {
                            w.null(m.key);
                        }
                    } else if constexpr (std::is_same_v<V, std::int64_t>) {
                        w.integer(m.key, value);
                    } else {
                        w.string(m.key, value);
                    }
                }
            },
            m.target);
    }
    w.close();
}

}  // namespace corvane::util::json
