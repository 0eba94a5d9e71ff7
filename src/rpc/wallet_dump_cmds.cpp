#include "rpc/wallet_dump_cmds.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <boost/date_time/posix_time/posix_time.hpp>
#include <boost/filesystem/operations.hpp>

#include "chain/chainstate.h"
#include "crypto/base58.h"
#include "crypto/key.h"
#include "node/init.h"
#include "primitives/block.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/allocators.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/timedata.h"
#include "support/version.h"
#include "support/wholefile.h"
#include "wallet/wallet.h"

namespace pt = boost::posix_time;

// ---- Text of the dump file ----

std::string EncodeDumpTime(int64_t nTime) {
    const time_t t = (time_t)nTime;
    struct tm tmUtc;
    char buf[200];
    if (gmtime_r(&t, &tmUtc) == nullptr || strftime(buf, sizeof(buf), "%Y-%m-%dT%H:%M:%SZ", &tmUtc) == 0)
        return std::string();
    return buf;
}

// The readers of DecodeDumpTime, in the order they are tried. Built once, read-only after.
static const std::vector<std::locale>& DumpTimeFormats() {
    static const std::vector<std::locale> formats = [] {
        std::vector<std::locale> v;
        for (const char* fmt : {"%Y-%m-%dT%H:%M:%SZ", "%Y-%m-%d %H:%M:%S", "%Y/%m/%d %H:%M:%S", "%d.%m.%Y %H:%M:%S",
                                "%Y-%m-%d"})
            v.emplace_back(std::locale::classic(), new pt::time_input_facet(fmt));
        return v;
    }();
    return formats;
}

static int64_t pt_to_time_t(const pt::ptime& t) {
    return (t - pt::ptime(boost::gregorian::date(1970, 1, 1))).total_microseconds() / 1000000;
}

int64_t DecodeDumpTime(const std::string& str) {
    for (const std::locale& loc : DumpTimeFormats()) {
        std::istringstream iss(str);
        iss.imbue(loc);
        pt::ptime t(pt::not_a_date_time);
        iss >> t;
        if (!t.is_not_a_date_time()) return pt_to_time_t(t);
    }
    return DUMP_TIME_UNREADABLE;
}

std::string EncodeDumpString(const std::string& str) {
    std::string ret;
    for (const unsigned char c : str) {
        if (c <= 32 || c >= 128 || c == '%')
            ret += strprintf("%%%02x", (unsigned int)c);
        else
            ret += (char)c;
    }
    return ret;
}

std::string DecodeDumpString(const std::string& str) {
    std::string ret;
    for (size_t pos = 0; pos < str.size(); ++pos) {
        unsigned char c = str[pos];
        if (c == '%' && pos + 2 < str.size()) {
            const unsigned char h = str[pos + 1], l = str[pos + 2];
            c = (unsigned char)((((h >> 6) * 9 + (h & 15)) << 4) | ((l >> 6) * 9 + (l & 15)));
            pos += 2;
        }
        ret += (char)c;
    }
    return ret;
}

// ---- Commands ----

// The key id an address parameter names, for dumpprivkey.
static CKeyID KeyIdOfAddress(const std::string& strAddress) {
    CCaldrixAddress address;
    if (!address.SetString(strAddress)) throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Invalid mosVantrel address");
    if (!address.IsValid() || address.IsScript())
        throw JSONRPCError(RPC_TYPE_ERROR, "Address does not refer to a key");
    return std::get<CKeyID>(address.Get());
}

Value dumpprivkey(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("dumpprivkey <mosVantreladdress>\n"
                                 "Reveals the private key corresponding to <mosVantreladdress>.");
    CWallet& wallet = RequireWallet();
    EnsureWalletIsUnlocked();
    const std::string& strAddress = params[0].get_str();
    const CKeyID keyID = KeyIdOfAddress(strAddress);
    CSecret vchSecret;
    bool fCompressed;
    if (!wallet.GetSecret(keyID, vchSecret, fCompressed))
        throw JSONRPCError(RPC_WALLET_ERROR, "Private key for address " + strAddress + " is not known");
    return CCaldrixSecret(vchSecret, fCompressed).ToString();
}

// The key a private-key text (a locked string of either allocator) holds, or false when
// the text is not a valid secret of this network.
template <typename SecretText>
static bool KeyFromSecretText(const SecretText& strSecret, CKey& keyOut) {
    CCaldrixSecret secret;
    if (!secret.SetString(strSecret)) return false;
    bool fCompressed;
    const CSecret vchSecret = secret.GetSecret(fCompressed);
    try {
        keyOut.SetSecret(vchSecret, fCompressed);
    } catch (const key_error&) {
        return false;  // payload valid in form but not a scalar of the curve
    }
    return true;
}

namespace {

// The file a dump command reads or writes (-8 for a name the system would cut short).
std::string DumpFileName(const Value& value) {
    const std::string strFile = value.get_str();
    if (!IsUsableFileName(strFile))
        throw JSONRPCError(RPC_INVALID_PARAMETER, "Cannot open wallet dump file: a file name cannot hold a zero byte");
    return strFile;
}

// A rescan that could not read some blocks fails the import that asked for it: the keys
// are in, but the balance and history lack whatever those blocks paid them.
void ThrowIfBlocksUnread(const CWallet::UnreadBlocks& unread) {
    if (unread.nCount == 0) return;
    throw JSONRPCError(RPC_DATABASE_ERROR, "Keys imported, but the rescan " + unread.Consequence());
}

}  // namespace

Value importprivkey(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("importprivkey <mosVantrelprivkey> [label]\n"
                                 "Adds a private key (as returned by dumpprivkey) to your wallet.");
    CWallet& wallet = RequireWallet();
    const ValueText& strSecret = params[0].get_text();
    const std::string strLabel = params.size() > 1 ? params[1].get_str() : std::string();

    CKey key;
    if (!KeyFromSecretText(strSecret, key)) throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Invalid private key");
    if (fWalletUnlockStakingOnly) throw JSONRPCError(RPC_WALLET_UNLOCK_NEEDED, "Wallet is unlocked for staking only.");
    const CKeyID keyID = key.GetPubKey().GetID();

    LOCK2(cs_main, wallet.cs_wallet);
    wallet.MarkDirty();
    if (wallet.HaveKey(keyID)) {
        wallet.SetAddressBookName(keyID, strLabel);  // a re-import only relabels
        return Value();
    }

    // The label goes in once the key is in: a key the wallet refuses (a locked wallet cannot
    // encrypt it) left its label behind, an address book entry for an address that was
    // nobody's, shown among the addresses paid to.
    wallet.mapKeyMeta[keyID].nKeyCreateTime = 1;
    if (!wallet.AddKey(key)) throw JSONRPCError(RPC_WALLET_ERROR, "Error adding key to wallet");
    wallet.SetAddressBookName(keyID, strLabel);

    // The key's history is unknown: look through the whole chain.
    wallet.nEarliestKeyTime = 1;
    CWallet::UnreadBlocks unread;
    wallet.ScanForWalletTransactions(pindexGenesisBlock, true, &unread);
    wallet.ReacceptWalletTransactions();
    ThrowIfBlocksUnread(unread);
    return Value();
}

Value dumpwallet(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("dumpwallet <filename>\nDumps all wallet keys in a human-readable format.");
    CWallet& wallet = RequireWallet();
    EnsureWalletIsUnlocked();

    const std::string strFile = DumpFileName(params[0]);
    // The dump replaces its target: over the wallet file it would leave the node a text file
    // where its database was (backupwallet refuses the same target).
    boost::system::error_code ec;
    if (boost::filesystem::equivalent(GetDataDir() / wallet.strFileName, strFile, ec) && !ec)
        throw JSONRPCError(RPC_INVALID_PARAMETER, "Cannot open wallet dump file: it is the wallet file itself");
    // Replaced only once whole; a device or pipe as the target is written directly.
    WholeFileWriter file(strFile, "dumpwallet", true);
    if (!file.IsOpen()) throw JSONRPCError(RPC_INVALID_PARAMETER, "Cannot open wallet dump file");

    std::map<CKeyID, int64_t> mapKeyBirth;
    std::set<CKeyID> setKeyPool;
    wallet.GetKeyBirthTimes(mapKeyBirth);
    wallet.GetAllReserveKeys(setKeyPool);

    std::vector<std::pair<int64_t, CKeyID>> vKeyBirth;
    for (const auto& [keyid, nTime] : mapKeyBirth) vKeyBirth.emplace_back(nTime, keyid);
    std::sort(vKeyBirth.begin(), vKeyBirth.end());

    file.Write(strprintf("# Wallet dump created by mosVantrel %s (%s)\n", CLIENT_BUILD.c_str(), CLIENT_DATE.c_str()));
    file.Write(strprintf("# * Created on %s\n", EncodeDumpTime(GetTime()).c_str()));
    file.Write(strprintf("# * Best block at time of backup was %i (%s),\n", nBestHeight.load(), hashBestChain.GetHex().c_str()));
    file.Write(strprintf("#   mined on %s\n", EncodeDumpTime(pindexBest ? pindexBest->BlockTime() : 0).c_str()));
    file.Write(std::string("\n"));
    for (const auto& [nTime, keyid] : vKeyBirth) {
        const std::string strTime = EncodeDumpTime(nTime);
        const std::string strAddr = CCaldrixAddress(keyid).ToString();
        CKey key;
        if (!wallet.GetKey(keyid, key)) continue;
        bool fCompressed;
        const CSecret vchSecret = key.GetSecret(fCompressed);
        std::string strSecret = CCaldrixSecret(vchSecret, fCompressed).ToString();
        CSecureText line;
        line.reserve(200);
        line.append(strSecret.data(), strSecret.size());
        OPENSSL_cleanse(strSecret.data(), strSecret.size());
        line += " " + strTime + " ";
        const auto it = wallet.mapAddressBook.find(keyid);
        if (it != wallet.mapAddressBook.end())
            line += "label=" + EncodeDumpString(it->second);
        else if (setKeyPool.count(keyid))
            line += "reserve=1";
        else
            line += "change=1";
        line += " # addr=" + strAddr + "\n";
        file.Write(line.data(), line.size());
    }
    file.Write(std::string("\n# End of dump\n"));
    if (!file.Commit()) throw JSONRPCError(RPC_WALLET_ERROR, "Error writing wallet dump file");
    return Value();
}

// The fields of a dump line, split at every blank.
static std::vector<CSecureText> SplitDumpLine(const CSecureText& line) {
    std::vector<CSecureText> vFields(1);
    for (const char c : line) {
        if (c == ' ')
            vFields.emplace_back();
        else
            vFields.back() += c;
    }
    return vFields;
}

DumpLineKind ParseDumpLine(const CSecureText& line, DumpKeyLine& out) {
    if (line.empty() || line[0] == '#') return DumpLineKind::Comment;
    const std::vector<CSecureText> vFields = SplitDumpLine(line);
    if (vFields.size() < 2) return DumpLineKind::TooFewFields;
    if (!KeyFromSecretText(vFields[0], out.key)) return DumpLineKind::NotAKey;
    out.nTime = DecodeDumpTime(std::string(vFields[1].begin(), vFields[1].end()));
    out.strLabel.clear();
    out.fLabel = true;
    for (size_t n = 2; n < vFields.size(); ++n) {
        const std::string field(vFields[n].begin(), vFields[n].end());
        if (!field.empty() && field[0] == '#') break;
        if (field == "change=1" || field == "reserve=1") out.fLabel = false;
        if (field.compare(0, 6, "label=") == 0) {
            out.strLabel = DecodeDumpString(field.substr(6));
            out.fLabel = true;
        }
    }
    return DumpLineKind::Key;
}

Value importwallet(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("importwallet <filename>\nImports keys from a wallet dump file (see dumpwallet).");
    CWallet& wallet = RequireWallet();
    EnsureWalletIsUnlocked();

    const std::string strFile = DumpFileName(params[0]);
    std::ifstream file(strFile);
    if (!file.is_open()) throw JSONRPCError(RPC_INVALID_PARAMETER, "Cannot open wallet dump file");

    int64_t nTimeBegin = pindexBest ? pindexBest->BlockTime() : GetTime();
    bool fGood = true;
    int nLine = 0;
    CSecureText line;
    line.reserve(200);
    while (file.good()) {
        std::getline(file, line);
        ++nLine;
        DumpKeyLine dumpLine;
        const DumpLineKind kind = ParseDumpLine(line, dumpLine);
        if (kind == DumpLineKind::Comment) continue;
        if (kind == DumpLineKind::TooFewFields) {
            OutputDebugStringF("importwallet: skipping line %d: too few fields\n", nLine);
            continue;
        }
        if (kind == DumpLineKind::NotAKey) {
            OutputDebugStringF("importwallet: skipping line %d: not a private key of this network\n", nLine);
            continue;
        }
        const CKey& key = dumpLine.key;
        const int64_t nTime = dumpLine.nTime;
        const std::string& strLabel = dumpLine.strLabel;
        const bool fLabel = dumpLine.fLabel;
        const CKeyID keyid = key.GetPubKey().GetID();
        const std::string strAddr = CCaldrixAddress(keyid).ToString();
        if (wallet.HaveKey(keyid)) {
            OutputDebugStringF("Skipping import of %s (key already present)\n", strAddr.c_str());
            continue;
        }
        OutputDebugStringF("Importing %s...\n", strAddr.c_str());
        // The birth time goes in before the key: AddKey writes the key's metadata record
        // with it. Set after, it lived in memory only, and the next start read a birth
        // time of 0 for every imported key, which let the wallet's own newer keys set the
        // time before which a rescan skips blocks: a rescan then skipped the blocks that
        // paid the imported keys.
        wallet.mapKeyMeta[keyid].nKeyCreateTime = nTime;
        if (!wallet.AddKey(key)) {
            wallet.mapKeyMeta.erase(keyid);
            fGood = false;
            continue;
        }
        if (fLabel) wallet.SetAddressBookName(keyid, strLabel);
        nTimeBegin = std::min(nTimeBegin, nTime);
    }
    file.close();

    CBlockIndex* pindex = pindexBest;
    while (pindex && pindex->pprev && pindex->BlockTime() > nTimeBegin - 7200) pindex = pindex->pprev;
    if (!wallet.nEarliestKeyTime || nTimeBegin < wallet.nEarliestKeyTime) wallet.nEarliestKeyTime = nTimeBegin;

    CWallet::UnreadBlocks unread;
    if (pindex != nullptr) {
        OutputDebugStringF("Rescanning last %i blocks\n", pindexBest->nHeight - pindex->nHeight + 1);
        wallet.ScanForWalletTransactions(pindex, false, &unread);
    }
    wallet.ReacceptWalletTransactions();
    wallet.MarkDirty();

    if (!fGood) throw JSONRPCError(RPC_WALLET_ERROR, "Error adding some keys to wallet");
    ThrowIfBlocksUnread(unread);
    return Value();
}
