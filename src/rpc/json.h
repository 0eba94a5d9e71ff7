// JSON values of the RPC interface and their text form.
// An Object is an ordered list of members, not a map: handlers append members in the
// order the reply format fixes, a name may occur twice (both are written) and readers
// look a name up with find_value, which takes the first member of that name.
// Reading a value as the wrong type throws std::runtime_error "value is type X, expected Y".
// The writer is ours because the text is fixed (member order, reals with exactly eight
// decimals); the reader drives Boost.JSON's parser and keeps every member it meets.
// Values are plain data: no locks, no sharing; one thread uses a value at a time.
// A request may carry passphrases and private keys, so the texts the reader makes are
// secret: locked in memory from the parse to the command and wiped when freed (ValueText).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <openssl/crypto.h>

#include "support/allocators.h"
#include "support/lockedarena.h"

// Allocator of the texts values hold. A secret text's blocks come from the locked arena
// (kept out of swap, locked once, no system call per text); every block is wiped before it
// is freed. The mark
// travels with the text: copies and moves of a secret text are secret.
template <typename T>
class ValueTextAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    ValueTextAllocator() noexcept = default;
    explicit ValueTextAllocator(bool fSecretIn) noexcept : fSecret(fSecretIn) {}
    template <typename U>
    ValueTextAllocator(const ValueTextAllocator<U>& other) noexcept : fSecret(other.IsSecret()) {}

    T* allocate(std::size_t n) {
        if (fSecret) return locked_arena_allocator<T>().allocate(n);
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) {
        if (fSecret) {
            locked_arena_allocator<T>().deallocate(p, n);  // wipes
            return;
        }
        OPENSSL_cleanse(p, sizeof(T) * n);
        std::allocator<T>().deallocate(p, n);
    }

    bool IsSecret() const noexcept { return fSecret; }
    template <typename U>
    bool operator==(const ValueTextAllocator<U>& other) const noexcept { return fSecret == other.IsSecret(); }

private:
    bool fSecret = false;
};

typedef std::basic_string<char, std::char_traits<char>, ValueTextAllocator<char>> ValueText;

// An empty secret text whose characters will live in a locked block even while there are
// few of them (a short text would otherwise sit inside the string object itself).
ValueText SecretText();

enum Value_type { obj_type, array_type, str_type, bool_type, int_type, real_type, null_type };

// "obj", "array", "str", "bool", "int", "real" or "null": the names type errors use.
const char* Value_type_name(Value_type type);

class Value;
struct Pair;
typedef std::vector<Pair> Object;
typedef std::vector<Value> Array;

class Value {
public:
    Value();
    Value(const char* psz);
    Value(const std::string& str);
    Value(std::string&& str);  // the moved-from text is wiped
    explicit Value(ValueText&& text);
    Value(bool f);
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    Value(T n);
    Value(double d);
    Value(const Object& obj);
    Value(Object&& obj);
    Value(const Array& arr);
    Value(Array&& arr);
    // A copy of a secret text keeps it in a locked block, however short.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Value_type type() const { return type_; }
    bool is_null() const { return type_ == null_type; }

    // Each throws the type error unless the value has that type; get_real also takes an
    // integer, get_int gives the low 32 bits of the integer as a signed number. get_str
    // copies the text into ordinary memory; a command reading a passphrase or a private key
    // reads it in place with get_text.
    std::string get_str() const;
    const ValueText& get_text() const;
    bool get_bool() const;
    int get_int() const;
    int64_t get_int64() const;
    double get_real() const;
    const Object& get_obj() const;
    Object& get_obj();
    const Array& get_array() const;
    Array& get_array();

    bool operator==(const Value& other) const;

    // Overwrites every string held in this value and below it (member names included)
    // before they are freed, for requests that carried passphrases or private keys.
    void Wipe();

private:
    struct IntTag {};
    Value(int64_t n, IntTag);
    void CheckType(Value_type wanted) const;

    Value_type type_ = null_type;
    bool bool_ = false;
    int64_t int_ = 0;
    double real_ = 0;
    ValueText str_;
    std::vector<Pair> obj_;
    std::vector<Value> arr_;
};

struct Pair {
    std::string name_;
    Value value_;

    Pair() = default;
    Pair(std::string name, Value value) : name_(std::move(name)), value_(std::move(value)) {}
    bool operator==(const Pair& other) const = default;
};

// Defined once Pair is complete: the delegating constructor needs Value's destructor, which
// destroys the member list, and clang checks that where the constructor is defined.
template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
Value::Value(T n) : Value(static_cast<int64_t>(n), IntTag()) {}

// Inline, so that building a reply (members made, moved into place, the moved-from ones
// destroyed) compiles down to the few stores a move takes.
inline Value::Value() = default;
inline Value::Value(Value&& other) noexcept = default;
inline Value& Value::operator=(Value&& other) noexcept = default;
inline Value::~Value() = default;

// Overwrites a text that held a secret and empties it.
void WipeString(std::string& str);
void WipeString(ValueText& str);
void WipeString(CSecureText& str);
void WipeString(CRequestText& str);

// The value of the first member called name, or null when there is none.
const Value& find_value(const Object& obj, const std::string& name);

// What the writer does with the bytes of a string that are not well-formed UTF-8 (the
// reader takes any bytes, so a label or a comment may hold them). Escaped, each such byte
// is written as \u00XX, the character of its value: the text stays JSON, which is UTF-8,
// and every reader takes it. As given, they go out unchanged, for a request whose strings
// the node is to store byte for byte.
enum class JSONBytes { ESCAPE_INVALID_UTF8, AS_GIVEN };

// Compact text (no blanks or line breaks), or with fPretty the indented layout for people:
// four blanks per level, " : " between name and value, one element per line.
// Reals are written in fixed notation with eight decimals; a real that is not finite is
// written as null, so the text stays JSON.
std::string write_string(const Value& value, bool fPretty = false, JSONBytes bytes = JSONBytes::ESCAPE_INVALID_UTF8);
// The compact text of the value, appended to out (no copy of the value or of its text),
// invalid UTF-8 escaped.
void AppendJSON(const Value& value, std::string& out);

// Reads the first complete JSON value of the text, after leading white space, and
// ignores whatever follows it. False, with valueRet null, when no value can be read.
// Every text of the value is secret (see ValueText).
bool read_string(std::string_view text, Value& valueRet);
