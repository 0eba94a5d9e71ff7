#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "rpc/json.h"

TEST(Json, WriterKeepsMemberOrderAndDuplicateNames) {
    Object obj;
    obj.emplace_back("z", 1);
    obj.emplace_back("a", "x");
    obj.emplace_back("z", true);
    obj.emplace_back("n", Value());
    EXPECT_EQ(write_string(Value(obj)), R"({"z":1,"a":"x","z":true,"n":null})");
    EXPECT_EQ(find_value(obj, "z"), Value(1));
    EXPECT_TRUE(find_value(obj, "missing").is_null());
}

TEST(Json, RealsHaveExactlyEightDecimals) {
    const struct { double d; const char* text; } cases[] = {
        {1.0, "1.00000000"}, {0.0001, "0.00010000"}, {-1.5, "-1.50000000"},
        {0.00000001, "0.00000001"}, {3.5e8, "350000000.00000000"}, {0.0, "0.00000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(write_string(Value(c.d)), c.text) << c.d;
    // Integers stay integers, 64 bits wide.
    EXPECT_EQ(write_string(Value(int64_t(-9223372036854775807LL - 1))), "-9223372036854775808");
}

TEST(Json, RealsAreTheCharactersOfPrintfsFixedFormat) {
    // The reply text is fixed by the old formatter: rounding ties, the largest double, values
    // below half a unit of the last decimal, negative zero and infinities all keep its form.
    const double cases[] = {0.125, 2.675, 1.000000005, 0.000000005, 0.0000000049, -0.0, -0.000000001,
                            1e21, 123456789.123456789, 1.7976931348623157e308, 4.9e-324, 21000000.0,
                            0.1 + 0.2, 10.0 / 3.0, -2.5e-9};
    for (double d : cases) {
        char buf[400];
        std::snprintf(buf, sizeof(buf), "%.8f", d);
        EXPECT_EQ(write_string(Value(d)), buf) << buf;
    }
    EXPECT_EQ(write_string(Value(std::numeric_limits<double>::infinity())), "null");
    EXPECT_EQ(write_string(Value(std::nan(""))), "null");
}

TEST(Json, StringsAreEscaped) {
    EXPECT_EQ(write_string(Value(std::string("a\"b\\c\n\t\x01/\xc3\xa9"))), "\"a\\\"b\\\\c\\n\\t\\u0001/\xc3\xa9\"");
}

// A string may hold any bytes (the reader takes them): those that are not well-formed UTF-8
// are escaped, so that every reply is JSON, which is UTF-8; a label of "bad\xff" made
// listaccounts unreadable to every client. Well-formed sequences go out as they are.
TEST(Json, BytesThatAreNotUTF8AreEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 \xf4\x8f\xbf\xbf"},
        {"\xff\xfe", "\\u00ff\\u00fe"},
        {"a\x80" "b", "a\\u0080b"},                   // a continuation byte alone
        {"\xc0\xaf", "\\u00c0\\u00af"},              // an overlong '/'
        {"\xe0\x80\xaf", "\\u00e0\\u0080\\u00af"},   // an overlong three-byte form
        {"\xed\xa0\x80", "\\u00ed\\u00a0\\u0080"},   // a surrogate
        {"\xf4\x90\x80\x80", "\\u00f4\\u0090\\u0080\\u0080"},  // past U+10FFFF
        {"\xf5", "\\u00f5"},
        {"\xe2\x82", "\\u00e2\\u0082"},              // cut short at the end
        {"\xe2\x82" "A\xc3\xa9", "\\u00e2\\u0082A\xc3\xa9"},  // cut short, then a good one
    };
    for (const auto& [text, written] : cases) {
        EXPECT_EQ(write_string(Value(text)), "\"" + written + "\"") << text;
        // A member name the same; as given, the bytes go out unchanged.
        Object obj;
        obj.emplace_back(text, 1);
        EXPECT_EQ(write_string(Value(obj)), "{\"" + written + "\":1}") << text;
        EXPECT_EQ(write_string(Value(text), false, JSONBytes::AS_GIVEN), "\"" + text + "\"") << text;
    }
    // Read back, an escaped byte is the character of its value.
    Value v;
    ASSERT_TRUE(read_string(write_string(Value(std::string("x\xff"))), v));
    EXPECT_EQ(v.get_str(), "x\xc3\xbf");
}

TEST(Json, PrettyLayoutIndentsByFour) {
    Object inner;
    inner.emplace_back("k", 0.5);
    Array arr;
    arr.push_back(1);
    arr.push_back(Value(inner));
    Object obj;
    obj.emplace_back("list", arr);
    obj.emplace_back("empty", Array());
    EXPECT_EQ(write_string(Value(obj), true),
              "{\n"
              "    \"list\" : [\n"
              "        1,\n"
              "        {\n"
              "            \"k\" : 0.50000000\n"
              "        }\n"
              "    ],\n"
              "    \"empty\" : [\n"
              "    ]\n"
              "}");
}

TEST(Json, ReaderTakesTheFirstValueAndIgnoresTheRest) {
    const struct { const char* text; bool ok; const char* written; } cases[] = {
        {"12abc", true, "12"},
        {"  {\"a\":1,\"a\":2} trailing", true, "{\"a\":1,\"a\":2}"},
        {"[1,2.5,\"x\",null,true]", true, "[1,2.50000000,\"x\",null,true]"},
        {"\"5\"", true, "\"5\""},
        {"1e30", true, "1000000000000000019884624838656.00000000"},
        {"", false, "null"},
        {"yes", false, "null"},
        {"{\"a\":", false, "null"},
        {"[1,]", false, "null"},
        {"\"\\u00e9\"", true, "\"\xc3\xa9\""},
    };
    for (const auto& c : cases) {
        Value v;
        EXPECT_EQ(read_string(c.text, v), c.ok) << c.text;
        EXPECT_EQ(write_string(v), c.written) << c.text;
    }
}

TEST(Json, DuplicateNamesAreKeptAndTheFirstCounts) {
    Value v;
    ASSERT_TRUE(read_string(R"({"method":"help","method":"stop","id":1})", v));
    EXPECT_EQ(v.get_obj().size(), 3u);
    EXPECT_EQ(find_value(v.get_obj(), "method").get_str(), "help");
}

TEST(Json, DeepNestingIsRefusedNotOverflowed) {
    Value v;
    EXPECT_TRUE(read_string(std::string(200, '[') + std::string(200, ']'), v));
    EXPECT_FALSE(read_string(std::string(100000, '['), v));
    EXPECT_FALSE(read_string(std::string(300, '[') + std::string(300, ']'), v));
}

TEST(Json, WrongTypeReadsThrowTheTypeError) {
    const Value str("1");
    try {
        str.get_int();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "value is type str, expected int");
    }
    try {
        Value().get_array();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "value is type null, expected array");
    }
    EXPECT_EQ(Value(7).get_real(), 7.0);
    EXPECT_THROW(Value(7.5).get_int64(), std::runtime_error);
    // The low 32 bits, read as a signed number.
    EXPECT_EQ(Value(int64_t(0x1FFFFFFFFLL)).get_int(), -1);
}

TEST(Json, WipeClearsEveryString) {
    Value v;
    ASSERT_TRUE(read_string(R"({"params":["secret",{"pass":"phrase"}]})", v));
    v.Wipe();
    EXPECT_EQ(write_string(v), R"({"":["",{"":""}]})");
}

TEST(Json, NumbersReadAsTheNearestDoubleSoWrittenRealsReadBack) {
    // Long numbers, where a quick conversion misses the nearest double; each must read as
    // the nearest one, and the text written for it must read back to the same value.
    for (const char* psz : {"6444444444444444444444444444444444444444444444444444444444444444444444444444444444444444666",
                            "18446744073709551616", "0.30000000000000004", "123456789.123456789123456789",
                            "2.2250738585072011e-308", "1e23"}) {
        Value value;
        ASSERT_TRUE(read_string(psz, value)) << psz;
        EXPECT_EQ(value.get_real(), std::strtod(psz, nullptr)) << psz;
        Value again;
        ASSERT_TRUE(read_string(write_string(value), again)) << psz;
        EXPECT_EQ(write_string(again), write_string(value)) << psz;
    }
}
