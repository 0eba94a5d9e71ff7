#include "rpc/rawtx_cmds.h"

#include <set>
#include <stdexcept>
#include <vector>

#include "chain/mempool.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "chain/walletregistry.h"
#include "crypto/base58.h"
#include "crypto/script.h"
#include "crypto/standard.h"
#include "net/relay.h"
#include "primitives/transaction.h"
#include "rpc/addresstext.h"
#include "rpc/txjson.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/hash.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/version.h"
#include "wallet/wallet.h"

static std::string TransactionHex(const CTransaction& tx) {
    CDataStream ssTx(SERIAL_NETWORK, PROTOCOL_VERSION);
    ssTx << tx;
    return HexStr(ssTx.begin(), ssTx.end());
}

// One transaction from the front of the hex text's bytes; whatever follows it is ignored.
// At most MAX_BLOCK_SIZE bytes are read: no larger transaction is valid anywhere, and one
// of the 15 MB a request can carry cost hundreds of megabytes to decode and describe.
static CTransaction DecodeTransactionHex(const std::string& strHex) {
    std::vector<unsigned char> txData(ParseHex(strHex));
    if (txData.size() > MAX_BLOCK_SIZE) txData.resize(MAX_BLOCK_SIZE);
    CDataStream ssData(txData, SERIAL_NETWORK, PROTOCOL_VERSION);
    CTransaction tx;
    try {
        ssData >> tx;
    } catch (const std::exception&) {
        throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "TX decode failed");
    }
    return tx;
}

std::vector<std::pair<CScript, int64_t>> PaymentsFromObject(const Object& sendTo) {
    std::set<CCaldrixAddress> setAddress;
    std::vector<std::pair<CScript, int64_t>> vecSend;
    for (const Pair& s : sendTo) {
        const CCaldrixAddress address(s.name_);
        if (!address.IsValid())
            throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, std::string("Invalid mosVantrel address: ") + s.name_);
        if (!setAddress.insert(address).second)
            throw JSONRPCError(RPC_INVALID_PARAMETER, std::string("Invalid parameter, duplicated address: ") + s.name_);
        CScript scriptPubKey;
        scriptPubKey.SetDestination(address.Get());
        vecSend.push_back(std::make_pair(scriptPubKey, AmountFromValue(s.value_)));
    }
    return vecSend;
}

Value getrawtransaction(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("getrawtransaction <txid> [verbose=0]\n"
                                 "If verbose=0, returns a string that is\n"
                                 "serialized, hex-encoded data for <txid>.\n"
                                 "If verbose is non-zero, returns an Object\n"
                                 "with information about <txid>.");
    uint256 hash;
    hash.SetHex(params[0].get_str());
    const bool fVerbose = params.size() > 1 && params[1].get_int() != 0;

    CTransaction tx;
    uint256 hashBlock = 0;
    if (!GetTransaction(hash, tx, hashBlock))
        throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "No information available about transaction");
    // A transaction damaged in the block file reads back as another one, which was shown
    // under the id asked for.
    if (tx.GetHash() != hash) throw JSONRPCError(RPC_MISC_ERROR, "Can't read transaction from disk");

    const std::string strHex = TransactionHex(tx);
    if (!fVerbose) return strHex;
    Object result;
    result.push_back(Pair("hex", strHex));
    TxToJSON(tx, hashBlock, result);
    return result;
}

Value listunspent(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 3)
        throw std::runtime_error("listunspent [minconf=1] [maxconf=9999999]  [\"address\",...]\n"
                                 "Returns array of unspent transaction outputs\n"
                                 "with between minconf and maxconf (inclusive) confirmations.\n"
                                 "Optionally filtered to only include txouts paid to specified addresses.\n"
                                 "Results are an array of Objects, each of which has:\n"
                                 "{txid, vout, scriptPubKey, amount, confirmations}");
    RPCTypeCheck(params, {int_type, int_type, array_type});
    const int nMinDepth = params.size() > 0 ? params[0].get_int() : 1;
    const int nMaxDepth = params.size() > 1 ? params[1].get_int() : 9999999;

    std::set<CCaldrixAddress> setAddress;
    if (params.size() > 2) {
        for (const Value& input : params[2].get_array()) {
            const CCaldrixAddress address(input.get_str());
            if (!address.IsValid())
                throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, std::string("Invalid mosVantrel address: ") + input.get_str());
            if (!setAddress.insert(address).second)
                throw JSONRPCError(RPC_INVALID_PARAMETER, std::string("Invalid parameter, duplicated address: ") + input.get_str());
        }
    }

    CWallet& wallet = RequireWallet();
    std::vector<COutput> vecOutputs;
    wallet.AvailableCoins(vecOutputs, false);
    Array results;
    TxHashMemo txHashes;
    AddressTextMemo addressTexts;
    for (const COutput& out : vecOutputs) {
        if (out.nDepth < nMinDepth || out.nDepth > nMaxDepth) continue;
        const CTxOut& txout = out.pwtx->vout[out.nOut];
        CDestination address;
        const bool fHasAddress = ExtractDestination(txout.scriptPubKey, address);
        if (!setAddress.empty() && (!fHasAddress || !setAddress.count(CCaldrixAddress(address)))) continue;

        Object entry;
        entry.push_back(Pair("txid", txHashes.Of(*out.pwtx).GetHex()));
        entry.push_back(Pair("vout", out.nOut));
        const std::string* pstrAddress = fHasAddress ? addressTexts.Of(address) : nullptr;
        if (pstrAddress != nullptr) {
            entry.push_back(Pair("address", *pstrAddress));
            const auto it = wallet.mapAddressBook.find(address);
            if (it != wallet.mapAddressBook.end()) entry.push_back(Pair("account", it->second));
        }
        entry.push_back(Pair("scriptPubKey", HexStr(txout.scriptPubKey.begin(), txout.scriptPubKey.end())));
        entry.push_back(Pair("amount", ValueFromAmount(txout.nValue)));
        entry.push_back(Pair("confirmations", out.nDepth));
        results.push_back(std::move(entry));
    }
    return results;
}

Value createrawtransaction(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 2)
        throw std::runtime_error("createrawtransaction [{\"txid\":txid,\"vout\":n},...] {address:amount,...}\n"
                                 "Create a transaction spending given inputs\n"
                                 "(array of objects containing transaction id and output number),\n"
                                 "sending to given address(es).\n"
                                 "Returns hex-encoded raw transaction.\n"
                                 "Note that the transaction's inputs are not signed, and\n"
                                 "it is not stored in the wallet or transmitted to the network.");
    RPCTypeCheck(params, {array_type, obj_type});
    const Array& inputs = params[0].get_array();
    const Object& sendTo = params[1].get_obj();

    CTransaction rawTx;  // version 1, stamped with the adjusted time of now
    for (const Value& input : inputs) {
        const Object& o = input.get_obj();
        const Value& txid_v = find_value(o, "txid");
        if (txid_v.type() != str_type)
            throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid parameter, missing txid key");
        const std::string& txid = txid_v.get_str();
        if (!IsHex(txid)) throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid parameter, expected hex txid");
        const Value& vout_v = find_value(o, "vout");
        if (vout_v.type() != int_type)
            throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid parameter, missing vout key");
        const int nOutput = vout_v.get_int();
        if (nOutput < 0) throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid parameter, vout must be positive");
        uint256 hashPrev;
        hashPrev.SetHex(txid);
        rawTx.vin.push_back(CTxIn(COutPoint(hashPrev, (uint32_t)nOutput)));
    }

    for (const auto& [scriptPubKey, nAmount] : PaymentsFromObject(sendTo))
        rawTx.vout.push_back(CTxOut(nAmount, scriptPubKey));
    return TransactionHex(rawTx);
}

Value decoderawtransaction(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("decoderawtransaction <hex string>\n"
                                 "Return a JSON object representing the serialized, hex-encoded transaction.");
    RPCTypeCheck(params, {str_type});
    const CTransaction tx = DecodeTransactionHex(params[0].get_str());
    Object result;
    TxToJSON(tx, 0, result);
    return result;
}

Value decodescript(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("decodescript <hex string>\nDecode a hex-encoded script.");
    RPCTypeCheck(params, {str_type});
    CScript script;
    if (!params[0].get_str().empty()) {
        const std::vector<unsigned char> scriptData(ParseHexV(params[0], "argument"));
        script = CScript(scriptData.begin(), scriptData.end());
    }
    Object r;
    ScriptPubKeyToJSON(script, r, false);
    r.push_back(Pair("p2sh", CCaldrixAddress(CScriptID(Hash160(script.begin(), script.end()))).ToString()));
    return r;
}

Value sendrawtransaction(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("sendrawtransaction <hex string>\n"
                                 "Submits raw transaction (serialized, hex-encoded) to local node and network.");
    RPCTypeCheck(params, {str_type});
    CTransaction tx = DecodeTransactionHex(params[0].get_str());
    const uint256 hashTx = tx.GetHash();

    CTransaction existingTx;
    uint256 hashBlock = 0;
    if (GetTransaction(hashTx, existingTx, hashBlock)) {
        if (hashBlock != 0)
            throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, std::string("transaction already in block ") + hashBlock.GetHex());
        // Already in the pool: relayed again below, not offered to the pool or wallets twice.
    } else {
        CTxDB txdb("r");
        if (!tx.AcceptToMemoryPool(txdb, true, nullptr)) throw JSONRPCError(RPC_DESERIALIZATION_ERROR, "TX rejected");
        SyncWithWallets(tx, nullptr, true, true);
    }
    RelayTransaction(tx, hashTx);
    return hashTx.GetHex();
}
