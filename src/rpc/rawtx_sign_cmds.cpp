#include "rpc/rawtx_sign_cmds.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "crypto/base58.h"
#include "crypto/interpreter.h"
#include "crypto/key.h"
#include "crypto/keystore.h"
#include "crypto/sign.h"
#include "node/init.h"
#include "primitives/transaction.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/version.h"
#include "wallet/wallet.h"

// The hash type a name stands for; -8 for any other name (names are case-sensitive).
static int SigHashFromName(const std::string& strName) {
    static const std::map<std::string, int> mapSigHashValues = {
        {"ALL", SIGHASH_ALL},
        {"ALL|ANYONECANPAY", SIGHASH_ALL | SIGHASH_ANYONECANPAY},
        {"NONE", SIGHASH_NONE},
        {"NONE|ANYONECANPAY", SIGHASH_NONE | SIGHASH_ANYONECANPAY},
        {"SINGLE", SIGHASH_SINGLE},
        {"SINGLE|ANYONECANPAY", SIGHASH_SINGLE | SIGHASH_ANYONECANPAY},
    };
    const auto it = mapSigHashValues.find(strName);
    if (it == mapSigHashValues.end()) throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid sighash param");
    return it->second;
}

// Every transaction of the hex text, back to back.
static std::vector<CTransaction> DecodeVariants(const std::string& strHex) {
    const std::vector<unsigned char> txData(ParseHex(strHex));
    CDataStream ssData(txData, SERIAL_NETWORK, PROTOCOL_VERSION);
    std::vector<CTransaction> txVariants;
    while (!ssData.empty()) {
        try {
            CTransaction tx;
            ssData >> tx;
            txVariants.push_back(tx);
        } catch (const std::exception&) {
            throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "TX decode failed");
        }
    }
    if (txVariants.empty()) throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "Missing transaction");
    return txVariants;
}

// The output scripts the node knows for the transaction's inputs, each previous transaction
// fetched on its own so that one unknown previous transaction affects only its inputs. Each
// is fetched once for all the inputs naming it, and let go before the next: a payment
// gathering thousands of coins of one split would otherwise read and parse the whole split
// again for every input.
static void FetchKnownPrevOuts(const CTransaction& tx, std::map<COutPoint, CScript>& mapPrevOut) {
    std::map<uint256, std::vector<const CTxIn*>> mapInputsByPrev;
    for (const CTxIn& txin : tx.vin) mapInputsByPrev[txin.prevout.hash].push_back(&txin);
    CTxDB txdb("r");
    for (const auto& [hashPrev, vInputs] : mapInputsByPrev) {
        CTransaction tempTx;
        tempTx.vin.push_back(*vInputs.front());
        FetchedInputs mapPrevTx;
        bool fInvalid = false;
        tempTx.FetchInputs(txdb, PendingIndexMap(), false, false, mapPrevTx, fInvalid);
        const auto it = mapPrevTx.find(hashPrev);
        if (it == mapPrevTx.end()) continue;
        const CTransaction& txPrev = it->second.second;
        for (const CTxIn* ptxin : vInputs)
            if (txPrev.vout.size() > ptxin->prevout.n)
                mapPrevOut[ptxin->prevout] = txPrev.vout[ptxin->prevout.n].scriptPubKey;
    }
}

// The caller's previous outputs, checked against what the node knows.
static void AddGivenPrevOuts(const Array& prevTxs, std::map<COutPoint, CScript>& mapPrevOut) {
    for (const Value& p : prevTxs) {
        if (p.type() != obj_type)
            throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "expected object with {\"txid'\",\"vout\",\"scriptPubKey\"}");
        const Object& prevOut = p.get_obj();
        RPCTypeCheck(prevOut, {{"txid", str_type}, {"vout", int_type}, {"scriptPubKey", str_type}});

        const std::string& txidHex = find_value(prevOut, "txid").get_str();
        if (!IsHex(txidHex)) throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "txid must be hexadecimal");
        uint256 txid;
        txid.SetHex(txidHex);

        const int nOut = find_value(prevOut, "vout").get_int();
        if (nOut < 0) throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "vout must be positive");

        const std::string& pkHex = find_value(prevOut, "scriptPubKey").get_str();
        if (!IsHex(pkHex)) throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "scriptPubKey must be hexadecimal");
        const std::vector<unsigned char> pkData(ParseHex(pkHex));
        const CScript scriptPubKey(pkData.begin(), pkData.end());

        const COutPoint outpoint(txid, nOut);
        const auto it = mapPrevOut.find(outpoint);
        if (it != mapPrevOut.end()) {
            if (it->second != scriptPubKey)
                throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "Previous output scriptPubKey mismatch:\n" +
                                                                  it->second.ToString() + "\nvs:\n" +
                                                                  scriptPubKey.ToString());
        } else {
            mapPrevOut[outpoint] = scriptPubKey;
        }
    }
}

// The keys the caller gives, in a store that keeps their secrets in locked memory.
static void AddGivenKeys(const Array& keys, CBasicKeyStore& tempKeystore) {
    for (const Value& k : keys) {
        CCaldrixSecret vchSecret;
        if (!vchSecret.SetString(k.get_text())) throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Invalid private key");
        bool fCompressed;
        const CSecret secret = vchSecret.GetSecret(fCompressed);
        CKey key;
        try {
            key.SetSecret(secret, fCompressed);
        } catch (const key_error&) {
            throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Invalid private key");
        }
        tempKeystore.AddKey(key);
    }
}

Value signrawtransaction(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 4)
        throw std::runtime_error(
            "signrawtransaction <hex string> [{\"txid\":txid,\"vout\":n,\"scriptPubKey\":hex},...] [<privatekey1>,...] "
            "[sighashtype=\"ALL\"]\n"
            "Sign inputs for raw transaction (serialized, hex-encoded).\n"
            "Second optional argument (may be null) is an array of previous transaction outputs that\n"
            "this transaction depends on but may not yet be in the blockchain.\n"
            "Third optional argument (may be null) is an array of base58-encoded private\n"
            "keys that, if given, will be the only keys used to sign the transaction.\n"
            "Fourth optional argument is a string that is one of six values; ALL, NONE, SINGLE or\n"
            "ALL|ANYONECANPAY, NONE|ANYONECANPAY, SINGLE|ANYONECANPAY.\n"
            "Returns json object with keys:\n"
            "  hex : raw transaction with signature(s) (hex-encoded string)\n"
            "  complete : 1 if transaction has a complete set of signature (0 if not)" +
            HelpRequiringPassphrase());

    RPCTypeCheck(params, {str_type, array_type, array_type, str_type}, true);

    const std::vector<CTransaction> txVariants = DecodeVariants(params[0].get_str());
    CTransaction mergedTx(txVariants[0]);

    std::map<COutPoint, CScript> mapPrevOut;
    FetchKnownPrevOuts(mergedTx, mapPrevOut);
    if (params.size() > 1 && params[1].type() != null_type) AddGivenPrevOuts(params[1].get_array(), mapPrevOut);

    const bool fGivenKeys = params.size() > 2 && params[2].type() != null_type;
    CBasicKeyStore tempKeystore;
    if (fGivenKeys)
        AddGivenKeys(params[2].get_array(), tempKeystore);
    else
        EnsureWalletIsUnlocked();
    const CKeyStore& keystore = fGivenKeys ? (const CKeyStore&)tempKeystore : (const CKeyStore&)RequireWallet();

    int nHashType = SIGHASH_ALL;
    if (params.size() > 3 && params[3].type() != null_type) nHashType = SigHashFromName(params[3].get_str());
    const bool fHashSingle = (nHashType & ~SIGHASH_ANYONECANPAY) == SIGHASH_SINGLE;

    bool fComplete = true;
    for (unsigned int i = 0; i < mergedTx.vin.size(); i++) {
        CTxIn& txin = mergedTx.vin[i];
        const auto it = mapPrevOut.find(txin.prevout);
        if (it == mapPrevOut.end()) {
            fComplete = false;
            continue;
        }
        const CScript& prevPubKey = it->second;

        txin.scriptSig.clear();
        // SINGLE signs the output of the same index: an input beyond the outputs has none.
        if (!fHashSingle || i < mergedTx.vout.size()) SignSignature(keystore, prevPubKey, mergedTx, i, nHashType);

        // A variant with fewer inputs has nothing to give for this one.
        for (const CTransaction& txv : txVariants)
            if (i < txv.vin.size())
                txin.scriptSig = CombineSignatures(prevPubKey, mergedTx, i, txin.scriptSig, txv.vin[i].scriptSig);
        if (!VerifyScript(txin.scriptSig, prevPubKey, mergedTx, i, 0)) fComplete = false;
    }

    CDataStream ssTx(SERIAL_NETWORK, PROTOCOL_VERSION);
    ssTx << mergedTx;
    Object result;
    result.push_back(Pair("hex", HexStr(ssTx.begin(), ssTx.end())));
    result.push_back(Pair("complete", fComplete));
    return result;
}
