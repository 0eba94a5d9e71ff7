#include "rpc/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <boost/json/basic_parser_impl.hpp>

#include <openssl/crypto.h>

const char* Value_type_name(Value_type type) {
    switch (type) {
    case obj_type: return "obj";
    case array_type: return "array";
    case str_type: return "str";
    case bool_type: return "bool";
    case int_type: return "int";
    case real_type: return "real";
    case null_type: return "null";
    }
    return "null";
}

ValueText SecretText() {
    ValueText text{ValueTextAllocator<char>(true)};
    text.reserve(text.capacity() + 1);
    return text;
}

namespace {

// A copy that keeps a secret text out of the string object's own buffer.
ValueText CopyText(const ValueText& text) {
    if (!text.get_allocator().IsSecret()) return text;
    ValueText copy = SecretText();
    copy.assign(text);
    return copy;
}

}  // namespace

Value::Value(const char* psz) : type_(str_type), str_(psz) {}
Value::Value(const std::string& str) : type_(str_type), str_(str.data(), str.size()) {}
Value::Value(std::string&& str) : type_(str_type), str_(str.data(), str.size()) { WipeString(str); }
Value::Value(ValueText&& text) : type_(str_type), str_(std::move(text)) {}
Value::Value(bool f) : type_(bool_type), bool_(f) {}
Value::Value(int64_t n, IntTag) : type_(int_type), int_(n) {}
Value::Value(double d) : type_(real_type), real_(d) {}
Value::Value(const Object& obj) : type_(obj_type), obj_(obj) {}
Value::Value(Object&& obj) : type_(obj_type), obj_(std::move(obj)) {}
Value::Value(const Array& arr) : type_(array_type), arr_(arr) {}
Value::Value(Array&& arr) : type_(array_type), arr_(std::move(arr)) {}
Value::Value(const Value& other)
    : type_(other.type_), bool_(other.bool_), int_(other.int_), real_(other.real_), str_(CopyText(other.str_)),
      obj_(other.obj_), arr_(other.arr_) {}
Value& Value::operator=(const Value& other) {
    if (this != &other) *this = Value(other);
    return *this;
}

void Value::CheckType(Value_type wanted) const {
    if (type_ != wanted)
        throw std::runtime_error(std::string("value is type ") + Value_type_name(type_) +
                                 ", expected " + Value_type_name(wanted));
}

std::string Value::get_str() const { CheckType(str_type); return std::string(str_.data(), str_.size()); }
const ValueText& Value::get_text() const { CheckType(str_type); return str_; }
bool Value::get_bool() const { CheckType(bool_type); return bool_; }
int Value::get_int() const { CheckType(int_type); return static_cast<int>(static_cast<uint32_t>(int_)); }
int64_t Value::get_int64() const { CheckType(int_type); return int_; }
double Value::get_real() const {
    if (type_ == int_type) return static_cast<double>(int_);
    CheckType(real_type);
    return real_;
}
const Object& Value::get_obj() const { CheckType(obj_type); return obj_; }
Object& Value::get_obj() { CheckType(obj_type); return obj_; }
const Array& Value::get_array() const { CheckType(array_type); return arr_; }
Array& Value::get_array() { CheckType(array_type); return arr_; }

bool Value::operator==(const Value& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
    case obj_type: return obj_ == other.obj_;
    case array_type: return arr_ == other.arr_;
    case str_type: return str_ == other.str_;
    case bool_type: return bool_ == other.bool_;
    case int_type: return int_ == other.int_;
    case real_type: return real_ == other.real_;
    case null_type: return true;
    }
    return false;
}

namespace {

template <typename Text>
void WipeText(Text& str) {
    if (!str.empty()) OPENSSL_cleanse(str.data(), str.size());
    str.clear();
}

}  // namespace

void WipeString(std::string& str) { WipeText(str); }
void WipeString(ValueText& str) { WipeText(str); }
void WipeString(CSecureText& str) { WipeText(str); }
void WipeString(CRequestText& str) { WipeText(str); }

void Value::Wipe() {
    WipeString(str_);
    for (Pair& pair : obj_) {
        WipeString(pair.name_);
        pair.value_.Wipe();
    }
    for (Value& value : arr_) value.Wipe();
}

const Value& find_value(const Object& obj, const std::string& name) {
    static const Value null;
    for (const Pair& pair : obj)
        if (pair.name_ == name) return pair.value_;
    return null;
}

// ---- Writer ----

namespace {

// The characters written escaped: controls, delete, the quote and the backslash (and, by
// WriteQuoted, every byte that is not part of well-formed UTF-8).
struct EscapeTable {
    bool f[256] = {};
    constexpr EscapeTable() {
        for (int c = 0; c < 0x20; ++c) f[c] = true;
        f[0x7f] = f[static_cast<unsigned char>('"')] = f[static_cast<unsigned char>('\\')] = true;
    }
};
constexpr EscapeTable kEscape;

bool NeedsEscape(unsigned char c) { return kEscape.f[c]; }

// The length of the well-formed UTF-8 sequence (RFC 3629: no overlong forms, surrogates or
// code points past U+10FFFF) that starts at str[i], a byte of 0x80 or more; 0 when none does.
size_t UTF8SequenceAt(std::string_view str, size_t i) {
    const unsigned char c = static_cast<unsigned char>(str[i]);
    size_t n;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (str.size() - i < n) return 0;
    const unsigned char c1 = static_cast<unsigned char>(str[i + 1]);
    if (c1 < lo || c1 > hi) return 0;
    for (size_t k = 2; k < n; ++k) {
        const unsigned char ck = static_cast<unsigned char>(str[i + k]);
        if (ck < 0x80 || ck > 0xBF) return 0;
    }
    return n;
}

void WriteQuoted(std::string_view str, std::string& out, JSONBytes bytes) {
    out.push_back('"');
    size_t nRun = 0;  // start of the run of characters that go out as they are
    for (size_t i = 0; i < str.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        if (c >= 0x80) {
            if (bytes == JSONBytes::AS_GIVEN) continue;
            const size_t n = UTF8SequenceAt(str, i);
            if (n > 0) {
                i += n - 1;
                continue;
            }
        } else if (!NeedsEscape(c)) {
            continue;
        }
        out.append(str.data() + nRun, i - nRun);
        nRun = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            char buf[8];
            std::snprintf(buf, sizeof(buf), "\\u%04x", c);
            out += buf;
        }
        }
    }
    out.append(str.data() + nRun, str.size() - nRun);
    out.push_back('"');
}

void WriteInteger(int64_t n, std::string& out) {
    char buf[24];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), n);
    out.append(buf, r.ptr);
}

void WriteReal(double d, std::string& out) {
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    // Fixed with eight decimals, the very characters of printf's %.8f in the C locale, but
    // without the formatter's locale look-ups (about a tenth of a getinfo reply's cost) and
    // whatever locale the process runs in. The largest double needs a little over 300.
    char buf[400];
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof(buf), d, std::chars_format::fixed, 8);
    out.append(buf, r.ptr);
}

class Writer {
public:
    Writer(bool fPretty, JSONBytes bytes) : fPretty(fPretty), bytes(bytes) {}

    void Write(const Value& value, std::string& out) {
        switch (value.type()) {
        case obj_type: WriteObject(value.get_obj(), out); break;
        case array_type: WriteArray(value.get_array(), out); break;
        case str_type: WriteQuoted(value.get_text(), out, bytes); break;
        case bool_type: out += value.get_bool() ? "true" : "false"; break;
        case int_type: WriteInteger(value.get_int64(), out); break;
        case real_type: WriteReal(value.get_real(), out); break;
        case null_type: out += "null"; break;
        }
    }

private:
    void NewLine(std::string& out) { if (fPretty) out.push_back('\n'); }
    void Indent(std::string& out) { if (fPretty) out.append(4 * nLevel, ' '); }

    void WriteObject(const Object& obj, std::string& out) {
        out.push_back('{');
        NewLine(out);
        ++nLevel;
        for (size_t i = 0; i < obj.size(); ++i) {
            Indent(out);
            WriteQuoted(obj[i].name_, out, bytes);
            out += fPretty ? " : " : ":";
            Write(obj[i].value_, out);
            if (i + 1 < obj.size()) out.push_back(',');
            NewLine(out);
        }
        --nLevel;
        Indent(out);
        out.push_back('}');
    }

    void WriteArray(const Array& arr, std::string& out) {
        out.push_back('[');
        NewLine(out);
        ++nLevel;
        for (size_t i = 0; i < arr.size(); ++i) {
            Indent(out);
            Write(arr[i], out);
            if (i + 1 < arr.size()) out.push_back(',');
            NewLine(out);
        }
        --nLevel;
        Indent(out);
        out.push_back(']');
    }

    bool fPretty;
    JSONBytes bytes;
    size_t nLevel = 0;
};

}  // namespace

std::string write_string(const Value& value, bool fPretty, JSONBytes bytes) {
    std::string out;
    Writer(fPretty, bytes).Write(value, out);
    return out;
}

void AppendJSON(const Value& value, std::string& out) { Writer(false, JSONBytes::ESCAPE_INVALID_UTF8).Write(value, out); }

// ---- Reader ----

namespace {

// Nesting deeper than this is refused as unreadable: it protects the recursive writer,
// Wipe and destructors from a crafted body, and no command takes anything near it.
constexpr size_t kMaxJSONDepth = 256;

// Builds our Value from the parser's events. Containers under construction sit on a
// stack; a finished value goes into the container on top, under the pending key.
class ValueBuilder {
public:
    static constexpr std::size_t max_object_size = std::size_t(-1);
    static constexpr std::size_t max_array_size = std::size_t(-1);
    static constexpr std::size_t max_key_size = std::size_t(-1);
    static constexpr std::size_t max_string_size = std::size_t(-1);

    Value result;

    // A call nests two deep (the object, its parameters): room for that in one allocation.
    ValueBuilder() { stack.reserve(2); }

    bool on_document_begin(boost::json::error_code&) { return true; }
    bool on_document_end(boost::json::error_code&) { return true; }

    bool on_object_begin(boost::json::error_code&) {
        // A call has three members (method, params, id): room for them in one allocation.
        Object obj;
        obj.reserve(3);
        stack.push_back(Frame{Value(std::move(obj)), {}});
        return true;
    }
    bool on_object_end(std::size_t, boost::json::error_code&) { return Close(); }
    bool on_array_begin(boost::json::error_code&) {
        stack.push_back(Frame{Value(Array()), {}});
        return true;
    }
    bool on_array_end(std::size_t, boost::json::error_code&) { return Close(); }

    bool on_key_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.back().key.append(s.data(), s.size());
        return true;
    }
    bool on_key(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        stack.back().key.append(s.data(), s.size());
        return true;
    }
    bool on_string_part(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        strPart.append(s.data(), s.size());
        return true;
    }
    bool on_string(boost::json::string_view s, std::size_t, boost::json::error_code&) {
        strPart.append(s.data(), s.size());
        Value v(std::move(strPart));
        strPart = SecretText();
        return Add(std::move(v));
    }
    bool on_number_part(boost::json::string_view s, boost::json::error_code&) {
        strNumber.append(s.data(), s.size());
        return true;
    }
    bool on_int64(int64_t i, boost::json::string_view, boost::json::error_code&) {
        strNumber.clear();
        return Add(Value(i));
    }
    bool on_uint64(uint64_t u, boost::json::string_view s, boost::json::error_code& ec) {
        // Above the signed range an integer can only be kept approximately.
        return on_double(static_cast<double>(u), s, ec);
    }
    bool on_double(double d, boost::json::string_view s, boost::json::error_code&) {
        // This parser's own conversion may miss the nearest double by a little for long
        // numbers, and then the text we write for the value would read back as another
        // one; the standard conversion of the number's text is exact (and ignores the
        // locale, which the GUI sets).
        strNumber.append(s.data(), s.size());
        double dExact = 0;
        const std::from_chars_result r = std::from_chars(strNumber.data(), strNumber.data() + strNumber.size(), dExact);
        if (r.ec == std::errc() && r.ptr == strNumber.data() + strNumber.size()) d = dExact;
        strNumber.clear();
        return Add(Value(d));
    }
    bool on_bool(bool b, boost::json::error_code&) { return Add(Value(b)); }
    bool on_null(boost::json::error_code&) { return Add(Value()); }
    bool on_comment_part(boost::json::string_view, boost::json::error_code&) { return true; }
    bool on_comment(boost::json::string_view, boost::json::error_code&) { return true; }

    // The parser stops before the text runs out; partial strings must not outlive it.
    void Wipe() {
        for (Frame& frame : stack) {
            frame.container.Wipe();
            WipeString(frame.key);
        }
        WipeString(strPart);
    }

private:
    struct Frame {
        Value container;
        std::string key;
    };

    bool Add(Value&& v) {
        if (stack.empty()) {
            result = std::move(v);
            return true;
        }
        Frame& top = stack.back();
        if (top.container.type() == obj_type) {
            top.container.get_obj().emplace_back(std::move(top.key), std::move(v));
            top.key.clear();
        } else {
            top.container.get_array().push_back(std::move(v));
        }
        return true;
    }

    bool Close() {
        Value v = std::move(stack.back().container);
        stack.pop_back();
        return Add(std::move(v));
    }

    std::vector<Frame> stack;
    ValueText strPart = SecretText();
    std::string strNumber;  // the text of the number being read, in parts
};

// The parser unescapes strings through a buffer on the stack; what it leaves there is
// overwritten before the stack is used for anything else. Not inlined, so that its frame
// lies where the parser's frames were. A string without an escape is handed over as a view
// of the text itself and never copied there, so a text without a backslash leaves nothing
// of its strings on the stack and needs no wipe.
[[gnu::noinline]] void WipeStackBelow() {
    char buf[32768];
    OPENSSL_cleanse(buf, sizeof(buf));
}

}  // namespace

bool read_string(std::string_view text, Value& valueRet) {
    valueRet = Value();
    boost::json::parse_options options;
    options.max_depth = kMaxJSONDepth;
    // Clients have always been able to send any bytes inside strings; keep taking them.
    options.allow_invalid_utf8 = true;
    boost::json::basic_parser<ValueBuilder> parser(options);
    boost::json::error_code ec;
    // Passing the whole text with more=false lets the parser finish a trailing number;
    // it stops after the first complete value and leaves the rest unread.
    parser.write_some(false, text.data(), text.size(), ec);
    if (text.find('\\') != std::string_view::npos) WipeStackBelow();
    if ((ec && ec != boost::json::error::extra_data) || !parser.done()) {
        parser.handler().Wipe();
        return false;
    }
    valueRet = std::move(parser.handler().result);
    return true;
}
