/*
 * Builds the JSON of a transaction from the inside out: each input and output fills its own
 * object, which is then moved into its array, and the finished array into the entry. Output
 * scripts go through ScriptPubKeyToJSON. The members that depend on the chain come last, so the
 * leading members are the same with or without a block hash.
 */
#include "rpc/txjson.h"

#include <vector>

#include "chain/chainstate.h"
#include "crypto/base58.h"
#include "crypto/script.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "rpc/values.h"
#include "support/strencodings.h"

void ScriptPubKeyToJSON(const CScript& scriptPubKey, Object& out, bool fIncludeHex) {
    out.push_back(Pair("asm", scriptPubKey.ToString()));
    if (fIncludeHex) out.push_back(Pair("hex", HexStr(scriptPubKey.begin(), scriptPubKey.end())));

    txnouttype type;
    std::vector<CDestination> addresses;
    int nRequired = 0;
    // type has no initial value and is printed on both paths, so ExtractDestinations has to set it
    // even when it returns false.
    if (!ExtractDestinations(scriptPubKey, type, addresses, nRequired)) {
        out.push_back(Pair("type", GetTxnOutputType(type)));
        return;
    }
    out.push_back(Pair("reqSigs", nRequired));
    out.push_back(Pair("type", GetTxnOutputType(type)));
    Array a;
    for (const CDestination& dest : addresses) a.push_back(CCaldrixAddress(dest).ToString());
    out.push_back(Pair("addresses", std::move(a)));
}

void TxToJSON(const CTransaction& tx, uint256 hashBlock, Object& entry) {
    entry.push_back(Pair("txid", tx.GetHash().GetHex()));
    entry.push_back(Pair("version", tx.nVersion));
    entry.push_back(Pair("time", (int64_t)tx.nTime));
    entry.push_back(Pair("locktime", (int64_t)tx.nLockTime));

    // The coinbase test is made once: it decides the form of the (single) input.
    const bool fCoinBase = tx.IsCoinbaseTx();
    Array vin;
    for (const CTxIn& txin : tx.vin) {
        Object in;
        if (fCoinBase) {
            in.push_back(Pair("coinbase", HexStr(txin.scriptSig.begin(), txin.scriptSig.end())));
        } else {
            in.push_back(Pair("txid", txin.prevout.hash.GetHex()));
            in.push_back(Pair("vout", (int64_t)txin.prevout.n));
            Object o;
            o.push_back(Pair("asm", txin.scriptSig.ToString()));
            o.push_back(Pair("hex", HexStr(txin.scriptSig.begin(), txin.scriptSig.end())));
            in.push_back(Pair("scriptSig", std::move(o)));
        }
        // Widened to 64 bits so that 4294967295 prints as that number and not as -1.
        in.push_back(Pair("sequence", (int64_t)txin.nSequence));
        vin.push_back(std::move(in));
    }
    entry.push_back(Pair("vin", std::move(vin)));

    Array vout;
    for (size_t i = 0; i < tx.vout.size(); ++i) {
        const CTxOut& txout = tx.vout[i];
        Object out;
        out.push_back(Pair("value", ValueFromAmount(txout.nValue)));
        out.push_back(Pair("n", (int64_t)i));
        Object o;
        // Asks for no hex, so an output's script shows "asm" without "hex", while an input's
        // scriptSig carries both.
        ScriptPubKeyToJSON(txout.scriptPubKey, o, false);
        out.push_back(Pair("scriptPubKey", std::move(o)));
        vout.push_back(std::move(out));
    }
    entry.push_back(Pair("vout", std::move(vout)));

    if (hashBlock == 0) return;
    entry.push_back(Pair("blockhash", hashBlock.GetHex()));
    const auto mi = mapBlockIndex.find(hashBlock);
    // A hash the index does not know leaves "blockhash" alone, which differs from the explicit 0
    // confirmations of a block off the best chain.
    if (mi == mapBlockIndex.end() || mi->second == nullptr) return;
    const CBlockIndex* pindex = mi->second;
    // The tip has no successor, so pnext alone would miss it.
    if (pindex->pnext != nullptr || pindex == pindexBest) {
        // The block itself counts: with the best height at 100, a block at 98 gives 3 and the tip
        // gives 1.
        entry.push_back(Pair("confirmations", 1 + nBestHeight - pindex->nHeight));
        entry.push_back(Pair("time", (int64_t)pindex->nTime));
        entry.push_back(Pair("blocktime", (int64_t)pindex->nTime));
    } else {
        entry.push_back(Pair("confirmations", 0));
    }
}
