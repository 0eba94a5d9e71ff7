// JSON values of the RPC interface and their text form.
// An Object is an ordered list of members, not a map: handlers append members in the
// order the reply format fixes, a name may occur twice (both are written) and readers
// look a name up with find_value, which takes the first member of that name.
// Reading a value as the wrong type throws std::runtime_error "value is type X, expected Y".
// The writer is ours because the text is fixed (member order, reals with exactly eight
// decimals); the reader drives Boost.JSON's parser and keeps every member it meets.
// Values are plain data: no locks, no sharing; one thread uses a value at a time.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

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
    Value(std::string&& str);
    Value(bool f);
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    Value(T n);
    Value(double d);
    Value(const Object& obj);
    Value(Object&& obj);
    Value(const Array& arr);
    Value(Array&& arr);

    Value_type type() const { return type_; }
    bool is_null() const { return type_ == null_type; }

    // Each throws the type error unless the value has that type; get_real also takes an
    // integer, get_int gives the low 32 bits of the integer as a signed number.
    const std::string& get_str() const;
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
    std::string str_;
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

// Overwrites a text that held a secret and empties it.
void WipeString(std::string& str);

// The value of the first member called name, or null when there is none.
const Value& find_value(const Object& obj, const std::string& name);

// Compact text (no blanks or line breaks), or with fPretty the indented layout for people:
// four blanks per level, " : " between name and value, one element per line.
// Reals are written in fixed notation with eight decimals; a real that is not finite is
// written as null, so the text stays JSON.
std::string write_string(const Value& value, bool fPretty = false);

// Reads the first complete JSON value of the text, after leading white space, and
// ignores whatever follows it. False, with valueRet null, when no value can be read.
bool read_string(const std::string& text, Value& valueRet);
