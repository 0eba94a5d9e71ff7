/*
 * Runs RPCConvertValues over two tables of command-line words. The first compares the written JSON
 * of the converted parameters, the second the text of the exception that a bad word raises.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "rpc/convert.h"

TEST(RPCConvert, ConvertsListedPositionsOnly) {
    // Which words are parsed as JSON depends on the method and the position. For "move", "a" and
    // "b" stay strings while "2" becomes a real and "3" an integer; the written text shows the
    // difference, since reals carry eight decimals.
    const struct { const char* method; std::vector<std::string> words; const char* json; } cases[] = {
        {"stop", {"true"}, "[true]"},
        {"stop", {"\"true\""}, "[true]"},  // a quoted word is read twice
        {"sendtoaddress", {"A", "1", "hello"}, "[\"A\",1.00000000,\"hello\"]"},
        {"getblockhash", {"12abc"}, "[12]"},
        {"getbalance", {"*"}, "[\"*\"]"},
        {"getbalance", {"*", "6"}, "[\"*\",6]"},
        {"signrawtransaction", {"hex", "null", "null"}, "[\"hex\",null,null]"},
        {"signrawtransaction", {"hex", "[]"}, "[\"hex\",[]]"},
        {"getblocktemplate", {"{\"mode\":\"template\"}"}, "[{\"mode\":\"template\"}]"},
        {"listreceivedbyaddress", {"\"5\"", "false"}, "[5,false]"},
        {"createrawtransaction", {"[{\"txid\":\"a\",\"vout\":0}]", "{\"addr\":1.5}"},
         "[[{\"txid\":\"a\",\"vout\":0}],{\"addr\":1.50000000}]"},
        {"nosuchcommand", {"1", "true"}, "[\"1\",\"true\"]"},
        {"getInfo", {}, "[]"},
        {"stop", {"true", "extra"}, "[true,\"extra\"]"},
        {"keypoolrefill", {"100"}, "[100]"},
        {"move", {"a", "b", "2", "3"}, "[\"a\",\"b\",2.00000000,3]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(write_string(Value(RPCConvertValues(c.method, c.words))), c.json) << c.method;
}

TEST(RPCConvert, RefusesWhatCannotBeConverted) {
    // In the sendmany row the empty first word passes as a plain string, so the error comes from
    // the second. Null is refused where createrawtransaction wants an array, though
    // signrawtransaction takes it above.
    const struct { const char* method; std::vector<std::string> words; const char* message; } cases[] = {
        {"stop", {"yes"}, "Error parsing JSON:yes"},
        {"getblockhash", {"1.5"}, "value is type real, expected int"},
        {"createrawtransaction", {"null"}, "value is type null, expected array"},
        {"listunspent", {""}, "Error parsing JSON:"},
        {"stop", {"5"}, "value is type int, expected bool"},
        {"sendtoaddress", {"A", "\"x\""}, "Error parsing JSON:x"},
        {"sendmany", {"", "[1]"}, "value is type array, expected obj"},
    };
    for (const auto& c : cases) {
        try {
            RPCConvertValues(c.method, c.words);
            // Reached when nothing was thrown; it records the failure and lets the remaining rows
            // run.
            ADD_FAILURE() << c.method << " converted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.message) << c.method;
        }
    }
}
