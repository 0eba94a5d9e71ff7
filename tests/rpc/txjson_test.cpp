/*
 * Checks the JSON written for output scripts and transactions, comparing the order of member names
 * as well as the values. Expected script results are computed from the same keys and scripts,
 * because the keys are new on each run. Transactions go through TxToJSON, first hand-made ones
 * with no block, then coinbases of the fixture's chain together with various block hashes. The
 * last check rewires the chain's tip for one call and puts it back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "common/chain_fixture.h"
#include "crypto/base58.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "crypto/standard.h"
#include "primitives/transaction.h"
#include "rpc/txjson.h"
#include "support/hash.h"
#include "support/strencodings.h"

namespace {

// Keeps order and duplicates, so a member written twice shows up twice, which a lookup by name
// could not reveal.
std::vector<std::string> Names(const Object& obj) {
    std::vector<std::string> names;
    for (const Pair& p : obj) names.push_back(p.name_);
    return names;
}

CKey NewKey() {
    CKey key;
    key.MakeNewKey(true);
    return key;
}

// Takes the bytes as they are, where operator<< would encode a push. That allows a script that
// ends in the middle of an instruction.
CScript ScriptOfBytes(const std::vector<unsigned char>& bytes) { return CScript(bytes.begin(), bytes.end()); }

}  // namespace

TEST(ScriptPubKeyJSON, EachStandardFormAndTheOthers) {
    const CKey k1 = NewKey(), k2 = NewKey(), k3 = NewKey();
    const CScript multisig = CScript() << OP_2 << k1.GetPubKey() << k2.GetPubKey() << k3.GetPubKey() << OP_3
                                       << OP_CHECKMULTISIG;
    // The output holds the hash of the multisig script, not its keys, so one script address and
    // reqSigs 1 are expected, although the script itself asks for two signatures.
    const CScript p2sh = GetScriptForDestination(CScriptID(Hash160(multisig.begin(), multisig.end())));
    const struct {
        const char* what;
        CScript script;
        const char* type;
        int reqSigs;  // 0: not extractable, no "reqSigs" or "addresses"
        std::vector<std::string> addresses;
    } cases[] = {
        {"pay-to-key", CScript() << k1.GetPubKey() << OP_CHECKSIG, "pubkey", 1, {KeyAddress(k1)}},
        {"key hash", GetScriptForDestination(k2.GetPubKey().GetID()), "pubkeyhash", 1, {KeyAddress(k2)}},
        {"script hash", p2sh, "scripthash", 1,
         {CCaldrixAddress(CDestination(CScriptID(Hash160(multisig.begin(), multisig.end())))).ToString()}},
        {"2-of-3", multisig, "multisig", 2, {KeyAddress(k1), KeyAddress(k2), KeyAddress(k3)}},
        {"nulldata", CScript() << OP_RETURN, "nulldata", 0, {}},
        {"empty", CScript(), "nonstandard", 0, {}},
        {"unparsable", ScriptOfBytes({0x4c}),
         "nonstandard", 0, {}},
    };
    for (const auto& c : cases) {
        for (const bool fHex : {false, true}) {
            Object o;
            ScriptPubKeyToJSON(c.script, o, fHex);
            // Built in the order the members must appear: a key hash with hex gives asm, hex,
            // reqSigs, type, addresses; an empty script without hex gives asm, type.
            std::vector<std::string> expected{"asm"};
            if (fHex) expected.push_back("hex");
            if (c.reqSigs) expected.push_back("reqSigs");
            expected.push_back("type");
            if (c.reqSigs) expected.push_back("addresses");
            EXPECT_EQ(Names(o), expected) << c.what;
            EXPECT_EQ(find_value(o, "asm").get_str(), c.script.ToString()) << c.what;
            EXPECT_EQ(find_value(o, "type").get_str(), c.type) << c.what;
            if (fHex) {
                EXPECT_EQ(find_value(o, "hex").get_str(), HexStr(c.script.begin(), c.script.end())) << c.what;
            }
            if (!c.reqSigs) continue;
            EXPECT_EQ(find_value(o, "reqSigs").get_int(), c.reqSigs) << c.what;
            std::vector<std::string> addresses;
            for (const Value& v : find_value(o, "addresses").get_array()) addresses.push_back(v.get_str());
            EXPECT_EQ(addresses, c.addresses) << c.what;
        }
    }
    // The loop takes its expected asm from ToString() itself, so the literal text for a script
    // that fails to parse is pinned here.
    Object o;
    ScriptPubKeyToJSON(ScriptOfBytes({0x4c}), o,
                       false);
    EXPECT_EQ(find_value(o, "asm").get_str(), "[error]");
}

TEST(TxJSON, InputsOutputsAndUnsignedFields) {
    CTransaction tx;
    tx.nVersion = -2;  // top bit set: written as a negative number
    tx.nTime = 0xFFFFFFFF;
    tx.nLockTime = 0xFFFFFFFE;
    // One input with a null outpoint but no outputs: not a coinbase, the ordinary form.
    tx.vin.push_back(CTxIn(COutPoint(0, 0xFFFFFFFF), CScript() << OP_2));
    Object o;
    TxToJSON(tx, 0, o);
    EXPECT_EQ(Names(o), (std::vector<std::string>{"txid", "version", "time", "locktime", "vin", "vout"}));
    // Comparing the written text also fixes the number formats. Time 0xFFFFFFFF must come out as
    // 4294967295; passed through a signed 32-bit integer it would be -1.
    EXPECT_EQ(write_string(Value(o)),
              "{\"txid\":\"" + tx.GetHash().GetHex() + "\",\"version\":-2,\"time\":4294967295,\"locktime\":4294967294,"
              "\"vin\":[{\"txid\":\"" + std::string(64, '0') + "\",\"vout\":4294967295,"
              "\"scriptSig\":{\"asm\":\"2\",\"hex\":\"52\"},\"sequence\":4294967295}],\"vout\":[]}");

    // With an output it is a coinbase; a coinstake's empty first output is nonstandard.
    tx.vout.push_back(CTxOut(0, CScript()));
    tx.vout.push_back(CTxOut(0, CScript()));
    Object cb;
    TxToJSON(tx, 0, cb);
    // In the coinbase form the input's script, here the single byte 52, replaces txid, vout and
    // scriptSig.
    EXPECT_EQ(write_string(find_value(cb, "vin")), "[{\"coinbase\":\"52\",\"sequence\":4294967295}]");
    EXPECT_EQ(write_string(find_value(cb, "vout")),
              "[{\"value\":0.00000000,\"n\":0,\"scriptPubKey\":{\"asm\":\"\",\"type\":\"nonstandard\"}},"
              "{\"value\":0.00000000,\"n\":1,\"scriptPubKey\":{\"asm\":\"\",\"type\":\"nonstandard\"}}]");
}

class TxJSONBlockTest : public ChainFixture {};

TEST_F(TxJSONBlockTest, BlockKeysFollowWhereTheBlockStands) {
    const CTransaction& tx = chain->Mined().Coinbase(3);
    const std::vector<std::string> base{"txid", "version", "time", "locktime", "vin", "vout"};
    auto with = [&](std::vector<std::string> extra) {
        std::vector<std::string> v = base;
        v.insert(v.end(), extra.begin(), extra.end());
        return v;
    };

    Object unknown;
    // No block has the hash 12345, so the hash is echoed and no depth or time follows it.
    TxToJSON(tx, 12345, unknown);
    EXPECT_EQ(Names(unknown), with({"blockhash"}));

    Object inTip;
    TxToJSON(chain->Mined().Coinbase(12), chain->Tip()->GetBlockHash(), inTip);
    EXPECT_EQ(Names(inTip), with({"blockhash", "confirmations", "time", "blocktime"}));
    // The depth counts the block itself: 12 - 12 + 1 = 1 at the tip, and 2 for block 11.
    EXPECT_EQ(find_value(inTip, "confirmations").get_int(), 1);

    Object below;
    TxToJSON(chain->Mined().Coinbase(11), chain->Index(11)->GetBlockHash(), below);
    EXPECT_EQ(find_value(below, "confirmations").get_int(), 2);
    // "time" twice: the transaction's own first, then the block's.
    EXPECT_EQ(below[2].value_.get_int64(), (int64_t)chain->Mined().Coinbase(11).nTime);
    // The six base members take positions 0 to 5, blockhash 6 and confirmations 7, so the block's
    // time is at 8.
    EXPECT_EQ(below[8].value_.get_int64(), (int64_t)chain->Index(11)->nTime);
    EXPECT_EQ(find_value(below, "blocktime").get_int64(), (int64_t)chain->Index(11)->nTime);

    // Off the best chain: the tip block once the best chain ends below it.
    CBlockIndex* pindexTip = pindexBest;
    CBlockIndex* pindex11 = chain->Index(11);
    // Block 11 loses its successor and becomes the tip, which leaves block 12 known but outside
    // the best chain.
    pindex11->pnext = nullptr;
    pindexBest = pindex11;
    Object off;
    TxToJSON(tx, pindexTip->GetBlockHash(), off);
    // The result is already in the object, so the shared chain is put back before the checks.
    pindex11->pnext = pindexTip;
    pindexBest = pindexTip;
    EXPECT_EQ(Names(off), with({"blockhash", "confirmations"}));
    EXPECT_EQ(find_value(off, "confirmations").get_int(), 0);
}
