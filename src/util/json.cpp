#include "util/json.h"

#include "util/hex.h"
#include "util/utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

namespace corvane::util::json {
namespace {

// A number that no integer field takes: a fraction, an exponent, or beyond 64
// bits. An empty text stands for one beyond what a double holds.
struct OtherNumber {
    std::string text;
};

// The parser refuses a number beyond what a double holds even where no field
// takes it; such a number is read as this stand-in, which is not likely to be
// written by hand and is described as out of range.
constexpr std::string_view kOutOfRange = "0e-999999999";
// Marks only the start of an object or array; what is inside arrives as later events.
enum class Container { Object, Array };
using Value = std::variant<std::nullptr_t, bool, std::int64_t, OtherNumber, std::string, Container>;

// `value` comes from std::get_if, so null means that the variant holds another type; the target is
// then left alone and the caller reports the mismatch.
template <class T, class V>
bool put(T* target, V* value) {
    if (value == nullptr) return false;
    *target = std::move(*value);
    return true;
}

bool is(const Value& v, Container kind) {
    const auto* c = std::get_if<Container>(&v);
    return c != nullptr && *c == kind;
}

struct JsonTexts {
    CORVANE_MESSAGES(Message)
    //: A value read from a settings file; fills %1 of "json: cannot read %1 ...".
    static constexpr Text kNull{CORVANE_TEXT("null")};
    static constexpr Text kBoolean{CORVANE_TEXT("a boolean")};
    static constexpr Text kNumber{CORVANE_TEXT("the number %1")};
    static constexpr Text kOutOfRange{CORVANE_TEXT("a number out of range")};
    static constexpr Text kString{CORVANE_TEXT("a string")};
    static constexpr Text kObject{CORVANE_TEXT("an object")};
    static constexpr Text kArray{CORVANE_TEXT("an array")};

    static constexpr Text kAtEnd{
        CORVANE_TEXT("json: line %1, column %2: unexpected end of the text")};
    static constexpr Text kUnexpected{CORVANE_TEXT("json: line %1, column %2: unexpected '%3'")};
    static constexpr Text kUnexpectedByte{
        CORVANE_TEXT("json: line %1, column %2: unexpected byte 0x%3")};
    static constexpr Text kNotUtf8{
        CORVANE_TEXT("json: line %1, column %2: invalid UTF-8 byte 0x%3")};
    static constexpr Text kNul{CORVANE_TEXT("json: invalid NUL byte at offset %1")};
    static constexpr Text kBinary{CORVANE_TEXT("json: binary values are not JSON")};
    static constexpr Text kObjectExpected{
        CORVANE_TEXT("json: cannot read %1 where an object is expected")};
    static constexpr Text kArrayExpected{
        CORVANE_TEXT("json: cannot read %1 where an array is expected")};
    static constexpr Text kTakesBoolean{
        CORVANE_TEXT("json: cannot read %1 into \"%2\", which takes a boolean")};
    static constexpr Text kTakesInteger{
        CORVANE_TEXT("json: cannot read %1 into \"%2\", which takes an integer")};
    static constexpr Text kTakesString{
        CORVANE_TEXT("json: cannot read %1 into \"%2\", which takes a string")};
    // A field's own reading of its text failed.
    static constexpr Text kField{CORVANE_TEXT("json: %1")};
};

// The value, as the messages name it.
Error describe(const Value& v) {
    // The case numbers are the positions of the alternatives in Value, so a change to their order
    // must be made here too.
    switch (v.index()) {
        case 0: return Error::of(JsonTexts::kNull);
        case 1: return Error::of(JsonTexts::kBoolean);
        case 2: return Error::of(JsonTexts::kNumber, std::to_string(std::get<std::int64_t>(v)));
        case 3: {
            const std::string& text = std::get<OtherNumber>(v).text;
            return text.empty() ? Error::of(JsonTexts::kOutOfRange)
                                : Error::of(JsonTexts::kNumber, text);
        }
        case 4: return Error::of(JsonTexts::kString);
        default:
            return Error::of(std::get<Container>(v) == Container::Object ? JsonTexts::kObject
                                                                         : JsonTexts::kArray);
    }
}

// Where the parse stopped, and at what, in the program's own words: the
// parser's texts are its own and change between its versions. `position`
// counts the bytes read, the one it stopped at included; a byte that is not
// UTF-8 may lie before it, and is what a person must find.
Error syntaxError(std::string_view text, std::size_t position) {
    // Turns the one-based count into an index. With 5 bytes of text, position 6 gives index 5, the
    // end of the text; larger positions are cut to the same.
    std::size_t at = std::min(position, text.size() + 1) - 1;
    // When no newline is found, npos + 1 wraps to 0, the start of the text. Searching from at - 1
    // keeps a newline at `at` itself on the line that it ends.
    const std::size_t lineStart = at == 0 ? 0 : text.rfind('\n', at - 1) + 1;
    bool utf8 = true;
    // Steps by whole characters from the start of the line, so a continuation byte is not mistaken
    // for a bad one. The first invalid byte replaces the place where the parser stopped.
    for (std::size_t i = lineStart; i < at && utf8; i += decodeUtf8(text.substr(i)).length) {
        if (!decodeUtf8(text.substr(i)).valid) {
            at = i;
            utf8 = false;
        }
    }
    const auto line = std::ranges::count(text.substr(0, lineStart), '\n') + 1;
    const std::string lineText = std::to_string(line);
    const std::string column = std::to_string(at - lineStart + 1);
    if (at >= text.size()) return Error::of(JsonTexts::kAtEnd, lineText, column);
    const auto c = static_cast<unsigned char>(text[at]);
    // Only printable ASCII is quoted as it is; other bytes are shown as two hexadecimal digits, a
    // tab as 09.
    if (utf8 && c >= 0x20 && c < 0x7F)
        return Error::of(JsonTexts::kUnexpected, lineText, column,
                         std::string(1, static_cast<char>(c)));
    std::string hex;
    appendHex(hex, c, 2);
    return Error::of(utf8 ? JsonTexts::kUnexpectedByte : JsonTexts::kNotUtf8, lineText, column,
                     hex);
}

// Applies parse events straight to the fields, in document order, so that the
// last of repeated keys wins whatever their letter case.
class FieldReader final : public nlohmann::json_sax<nlohmann::json> {
public:
    // `text` and `nextRecord` are not copied, so both must outlive the reader.
    FieldReader(std::string_view text, bool topIsArray,
                const std::function<std::vector<Field>()>& nextRecord)
        : text_(text), recordDepth_(topIsArray ? 2 : 1), nextRecord_(nextRecord) {}

    // Meaningful only after the parse has returned false.
    [[nodiscard]] const Error& error() const { return error_; }

    bool null() override { return take(nullptr); }
    bool boolean(bool v) override { return take(v); }
    bool number_integer(std::int64_t v) override { return take(v); }
    // The parser reports whole numbers without a minus sign here. Up to 9223372036854775807 they
    // become signed; from 9223372036854775808 on they are kept as text, which no integer field
    // takes but a message can still quote.
    bool number_unsigned(std::uint64_t v) override {
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return take(static_cast<std::int64_t>(v));
        }
        return take(OtherNumber{std::to_string(v)});
    }
    bool number_float(double /*value*/, const std::string& text) override {
        return take(OtherNumber{text == kOutOfRange ? std::string() : text});
    }
    bool string(std::string& v) override { return take(std::move(v)); }
    bool binary(nlohmann::json::binary_t& /*value*/) override {
        return fail(Error::of(JsonTexts::kBinary));  // only binary formats produce them
    }
    bool start_object(std::size_t /*elements*/) override { return take(Container::Object); }
    bool start_array(std::size_t /*elements*/) override { return take(Container::Array); }
    bool end_object() override { return leave(); }
    bool end_array() override { return leave(); }
    bool key(std::string& k) override {
        // Keys of deeper objects are passed over, so {"a":{"b":1}} does not set a field "b". An
        // unknown key clears current_, and its value is then ignored.
        if (depth_ == recordDepth_) {
            const auto it = std::ranges::find_if(
                fields_, [&](const Field& f) { return equalFoldingCase(f.key, k); });
            current_ = it == fields_.end() ? nullptr : &*it;
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string& /*lastToken*/,
                     const nlohmann::json::exception& /*error*/) override {
        return fail(syntaxError(text_, position));
    }

private:
    // A container is placed before the depth is raised, so it is judged at the depth of its
    // parent. In [{"a":1}] the array is placed at depth 0, the object at 1 and the number at 2.
    // Assigning may move the content out of `v`, but not change which alternative it holds.
    bool take(Value v) {
        const bool ok = place(v);
        if (std::holds_alternative<Container>(v)) ++depth_;
        return ok;
    }

    bool leave() {
        --depth_;
        return true;
    }

    bool place(Value& v) {
        const bool isNull = std::holds_alternative<std::nullptr_t>(v);
        // Tested before depth 0, because a lone object is itself a record at depth 0, while in an
        // array the records start at depth 1.
        if (depth_ + 1 == recordDepth_) {  // a whole record; null is an empty one
            // A null element still asks for its fields, so [null] calls nextRecord_ once and
            // assigns nothing.
            if (isNull || is(v, Container::Object)) return beginRecord();
            return fail(Error::of(JsonTexts::kObjectExpected, describe(v)));
        }
        if (depth_ == 0) {  // the array of records
            // A null in place of the array is accepted without calling nextRecord_, just like an
            // empty array.
            if (isNull || is(v, Container::Array)) return true;
            return fail(Error::of(JsonTexts::kArrayExpected, describe(v)));
        }
        if (depth_ == recordDepth_ && current_ != nullptr) return assign(*current_, v);
        return true;  // a member no field takes, or something nested in one
    }

    // current_ points into the vector that is replaced here, so it must not survive from one
    // record to the next.
    bool beginRecord() {
        fields_ = nextRecord_();
        current_ = nullptr;
        return true;
    }

    bool assign(const Field& field, Value& v) {
        // Comes before the type check, so null is accepted for every kind of target.
        if (std::holds_alternative<std::nullptr_t>(v)) {
            if (auto* const* opt = std::get_if<std::optional<bool>*>(&field.target))
                (*opt)->reset();
            return true;
        }
        bool taken = false;
        // The cases follow the order of the alternatives of Field::target; the first two differ
        // only in whether the bool is optional.
        switch (field.target.index()) {
            case 0: taken = put(std::get<0>(field.target), std::get_if<bool>(&v)); break;
            case 1: taken = put(std::get<1>(field.target), std::get_if<bool>(&v)); break;
            case 2: taken = put(std::get<2>(field.target), std::get_if<std::int64_t>(&v)); break;
            case 3: taken = put(std::get<3>(field.target), std::get_if<std::string>(&v)); break;
            default:
                // A failure of the field's own parser returns at once with its message. A value
                // that is not a string leaves `taken` false and gets the type message below.
                if (const auto* s = std::get_if<std::string>(&v)) {
                    const Status parsed = std::get<TextParser>(field.target)(*s);
                    return parsed ? true : fail(Error::of(JsonTexts::kField, parsed.error()));
                }
        }
        // In the order of the alternatives of Field::target.
        static constexpr std::array<Text, 5> kTakes = {
            JsonTexts::kTakesBoolean, JsonTexts::kTakesBoolean, JsonTexts::kTakesInteger,
            JsonTexts::kTakesString, JsonTexts::kTakesString};
        // put moves from `v` only when it succeeds, so describe still sees the whole value here.
        return taken || fail(Error::of(kTakes[field.target.index()], describe(v), field.key));
    }

    // The false result, handed back through the event method, makes the parser stop; the error
    // waits here for read to collect it.
    bool fail(Error error) {
        error_ = std::move(error);
        return false;
    }

    const std::string_view text_;
    // The value of depth_ among a record's own members: 1 for a lone object, 2 when an array
    // encloses the records.
    const int recordDepth_;
    const std::function<std::vector<Field>()>& nextRecord_;
    std::vector<Field> fields_;
    // Points into fields_, or is null when no field takes the current member.
    const Field* current_ = nullptr;
    // The number of objects and arrays now open.
    int depth_ = 0;
    Error error_;
};

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJsonNumber(std::string_view s) {
    std::size_t i = 0;
    // Steps `i` over a run of digits and returns how many there were, so that 0 shows a missing
    // part.
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        return i - from;
    };
    if (i < s.size() && s[i] == '-') ++i;
    // A leading zero stands alone: for "01" the scan stops at index 1 and the final test fails.
    if (i < s.size() && s[i] == '0') {
        ++i;
    } else if (digits() == 0) {
        return false;
    }
    // The comma steps over the point before the digits are counted, so "1." is refused.
    if (i < s.size() && s[i] == '.' && (++i, digits() == 0)) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

// std::from_chars takes a range and ignores the locale, so a slice from the middle of the text can
// be tested in place; 1e999 is out of range.
bool outOfDoubleRange(std::string_view number) {
    double value = 0;
    return std::from_chars(number.data(), number.data() + number.size(), value).ec ==
           std::errc::result_out_of_range;
}

// `text` with every number outside a double's range replaced by kOutOfRange,
// or nothing when it holds none.
std::optional<std::string> withOutOfRangeReplaced(std::string_view text) {
    std::string out;
    std::size_t copied = 0;  // stays 0 until a number is replaced
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Digits inside strings are content and must stay as they are.
        if (inString) {
            if (c == '\\') {
                // Skips the escaped character, so that \" does not end the string.
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const std::size_t end =
                std::min(text.find_first_not_of("0123456789+-.eE", i), text.size());
            const std::string_view number = text.substr(i, end - i);
            // A malformed run, such as 1-2, stays in the text for the parser to report.
            if (isJsonNumber(number) && outOfDoubleRange(number)) {
                out.append(text.substr(copied, i - copied)).append(kOutOfRange);
                copied = end;
            }
            // The loop's own increment then moves to the first character after the run.
            i = end - 1;
        }
    }
    if (copied == 0) return std::nullopt;
    out.append(text.substr(copied));
    return out;
}

Status read(std::string_view text, bool topIsArray,
            const std::function<std::vector<Field>()>& nextRecord) {
    // The parser would take a NUL byte for the end of the text.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        return failure(JsonTexts::kNul, std::to_string(nul));
    }
    // Must outlive the reader, since `parsed` may be a view into it.
    const auto replaced = withOutOfRangeReplaced(text);
    const std::string_view parsed = replaced ? std::string_view(*replaced) : text;
    // The reader gets the same text as the parser, because syntaxError uses the parser's positions
    // to index it.
    FieldReader reader(parsed, topIsArray, nextRecord);
    if (!nlohmann::json::sax_parse(parsed, &reader)) return std::unexpected(reader.error());
    return {};
}

}  // namespace

// The lambda runs at most once, since a lone object is the only record.
Status readObject(std::string_view text, std::span<const Field> fields) {
    return read(text, false, [&] { return std::vector<Field>(fields.begin(), fields.end()); });
}

Status readArray(std::string_view text, const std::function<std::vector<Field>()>& nextElement) {
    return read(text, true, nextElement);
}

void appendString(std::string& out, std::string_view text) {
    // Four digits are enough, as every code point passed here is at most 0xFFFF.
    const auto escape = [&](char32_t c) {
        out += "\\u";
        appendHex(out, c, 4);
    };
    out += '"';
    while (!text.empty()) {
        const Utf8Char decoded = decodeUtf8(text);
        const std::string_view bytes = text.substr(0, decoded.length);
        // Done before the validity test, so that the loop moves on after invalid input too. It
        // relies on decodeUtf8 giving a length of at least 1.
        text.remove_prefix(decoded.length);
        if (!decoded.valid) {
            escape(0xFFFD);
            continue;
        }
        const char32_t c = decoded.codePoint;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '<':
            case '>':
            case '&':
            case 0x2028:
            case 0x2029: escape(c); break;
            default:
                if (c < 0x20) {
                    escape(c);
                } else {
                    out.append(bytes);
                }
        }
    }
    out += '"';
}

// Keeps a reference to `out` and appends to what it already holds, so the string must outlive the
// writer.
ObjectWriter::ObjectWriter(std::string& out, int indent) : out_(out), indent_(indent) {
    out_ += '{';
}

// Writes all that comes before a value, so each member method must call it first. Two members come
// out as {"a":1,"b":2} with indent 0; with indent 2 each starts on a new line after two spaces, as
// "a": 1.
void ObjectWriter::startMember(std::string_view key) {
    if (!empty_) out_ += ',';
    empty_ = false;
    if (indent_ > 0) {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(indent_), ' ');
    }
    appendString(out_, key);
    out_ += ':';
    if (indent_ > 0) out_ += ' ';
}

ObjectWriter& ObjectWriter::boolean(std::string_view key, bool value) {
    startMember(key);
    out_ += value ? "true" : "false";
    return *this;
}

ObjectWriter& ObjectWriter::integer(std::string_view key, std::int64_t value) {
    startMember(key);
    out_ += std::to_string(value);
    return *this;
}

ObjectWriter& ObjectWriter::string(std::string_view key, std::string_view value) {
    startMember(key);
    appendString(out_, value);
    return *this;
}

ObjectWriter& ObjectWriter::null(std::string_view key) {
    startMember(key);
    out_ += "null";
    return *this;
}

// An object without members stays {} even when indented. The closing brace itself gets no
// indentation.
void ObjectWriter::close() {
    if (indent_ > 0 && !empty_) out_ += '\n';
    out_ += '}';
}

}  // namespace corvane::util::json
