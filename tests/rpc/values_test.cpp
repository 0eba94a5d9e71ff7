/*
 * Checks the helpers that turn JSON parameters into typed values and back, and the errors they
 * throw. ErrorOf runs a call and reduces its outcome to a code and a message, so accepted and
 * refused inputs can share one table. Code 1 stands for a normal return, 0 for a runtime_error,
 * and the negative codes come from thrown error objects.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rpc/values.h"

namespace {

// The code of a thrown error object, or 0 when something else (or nothing) was thrown.
template <typename F>
std::pair<int, std::string> ErrorOf(F f) {
    try {
        f();
    } catch (const Object& err) {
        return {find_value(err, "code").get_int(), find_value(err, "message").get_str()};
    } catch (const std::runtime_error& e) {
        return {0, e.what()};
    }
    return {1, ""};
}

}  // namespace

TEST(RPCValues, ErrorObjectWritesCodeBeforeMessage) {
    EXPECT_EQ(write_string(Value(JSONRPCError(-8, "Invalid parameter"))),
              R"({"code":-8,"message":"Invalid parameter"})");
}

TEST(RPCValues, AmountFromValue) {
    // One coin is 100000000 units, and fractions round to the nearest unit: 0.000000006 is 0.6
    // units and becomes 1. The upper limit is 350000000 coins. 9.3e10 coins would be 9.3e18 units,
    // just past the 64-bit limit of about 9.22e18, so it must be refused instead of wrapping.
    const struct { Value value; int64_t amount; int code; } cases[] = {
        {Value(1), 100000000, 1},
        {Value(0.000000006), 1, 1},
        {Value(0.000000004), 0, 1},  // positive but below half a unit: rounds to nothing
        {Value(1.23456789), 123456789, 1},
        {Value(350000000), 35000000000000000LL, 1},
        {Value(0), 0, -3},
        {Value(-1), 0, -3},
        {Value(350000001), 0, -3},
        {Value(1e30), 0, -3},
        {Value(9.3e10), 0, -3},
    };
    for (const auto& c : cases) {
        // No case expects -1, so an accepted call that left the amount unassigned would show.
        int64_t nAmount = -1;
        const auto [code, message] = ErrorOf([&] { nAmount = AmountFromValue(c.value); });
        EXPECT_EQ(code, c.code) << write_string(c.value);
        if (c.code == 1) EXPECT_EQ(nAmount, c.amount) << write_string(c.value);
        else EXPECT_EQ(message, "Invalid amount");
    }
    // A string is the type error, reported by the dispatcher as -1.
    EXPECT_EQ(ErrorOf([] { AmountFromValue(Value("1")); }),
              std::make_pair(0, std::string("value is type str, expected real")));
}

TEST(RPCValues, ValueFromAmountAndHexBits) {
    EXPECT_EQ(write_string(ValueFromAmount(-150000000)), "-1.50000000");
    EXPECT_EQ(write_string(ValueFromAmount(1)), "0.00000001");
    EXPECT_EQ(HexBits(0), "00000000");
    EXPECT_EQ(HexBits(0x1d00ffff), "1d00ffff");
}

TEST(RPCValues, TypeCheckOverArray) {
    Array params;
    params.push_back("abc");
    // One parameter against two types passes: a type with no parameter to match is not an error.
    EXPECT_EQ(ErrorOf([&] { RPCTypeCheck(params, {str_type, int_type}); }).first, 1);
    params[0] = 5;
    EXPECT_EQ(ErrorOf([&] { RPCTypeCheck(params, {str_type, int_type}); }),
              std::make_pair(-3, std::string("Expected type str, got int")));
    params[0] = Value();
    // With the last argument true, a null passes in place of a string.
    EXPECT_EQ(ErrorOf([&] { RPCTypeCheck(params, {str_type}, true); }).first, 1);
}

TEST(RPCValues, TypeCheckOverObject) {
    Object obj;
    obj.emplace_back("txid", Value());
    obj.emplace_back("vout", "0");
    // A null member counts as missing unless nulls are allowed. Members without a listed type,
    // here vout, are not reported.
    EXPECT_EQ(ErrorOf([&] { RPCTypeCheck(obj, {{"txid", str_type}}); }),
              std::make_pair(-3, std::string("Missing txid")));
    EXPECT_EQ(ErrorOf([&] { RPCTypeCheck(obj, {{"txid", str_type}}, true); }).first, 1);
    EXPECT_EQ(ErrorOf([&] { RPCTypeCheck(obj, {{"vout", int_type}}); }),
              std::make_pair(-3, std::string("Expected type int for vout, got str")));
    EXPECT_EQ(ErrorOf([&] { RPCTypeCheck(obj, {{"absent", int_type}}); }),
              std::make_pair(-3, std::string("Missing absent")));
}

TEST(RPCValues, HexParameters) {
    EXPECT_EQ(ParseHexV(Value("00ff"), "x"), std::vector<unsigned char>({0x00, 0xff}));
    // An odd digit count, a number, an empty string and non-hex digits are refused alike. The
    // number is quoted as '' because it has no string to show.
    const struct { Value value; const char* message; } refused[] = {
        {Value("abc"), "redeemScript must be hexadecimal string (not 'abc')"},
        {Value(12), "redeemScript must be hexadecimal string (not '')"},
        {Value(""), "redeemScript must be hexadecimal string (not '')"},
        {Value("zz"), "redeemScript must be hexadecimal string (not 'zz')"},
    };
    for (const auto& c : refused)
        EXPECT_EQ(ErrorOf([&] { ParseHexV(c.value, "redeemScript"); }), std::make_pair(-8, std::string(c.message)));
    Object obj;
    obj.emplace_back("hash", std::string(62, '0') + "1f");
    // 62 zeros and 1f make 64 digits; the last ones are the least significant, so the value is
    // 0x1f = 31.
    EXPECT_EQ(ParseHashO(obj, "hash"), uint256(31));
    EXPECT_EQ(ErrorOf([&] { ParseHexO(obj, "other"); }).first, -8);
}
