#include "primitives/transaction.h"
#include "primitives/loghash.h"

#include "support/hash.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "support/timedata.h"

std::string COutPoint::ToString() const {
    return strprintf("COutPoint(%s, %u)", ShortTxHash(hash).c_str(), n);
}

void COutPoint::print() const { OutputDebugStringF("%s\n", ToString().c_str()); }

std::string CTxIn::ToString() const {
    std::string str = "CTxIn(";
    str += prevout.ToString();
    if (prevout.IsNull())
        str += strprintf(", coinbase %s", HexStr(scriptSig).c_str());
    else
        str += strprintf(", scriptSig=%s", scriptSig.ToString().substr(0, 24).c_str());
    if (nSequence != (uint32_t)-1) str += strprintf(", nSequence=%u", nSequence);
    str += ")";
    return str;
}

void CTxIn::print() const { OutputDebugStringF("%s\n", ToString().c_str()); }

std::string CTxOut::ToString() const {
    if (IsEmptyOutput()) return "CTxOut(empty)";
    return strprintf("CTxOut(nValue=%s, scriptPubKey=%s)", FormatMoney(nValue).c_str(),
                     scriptPubKey.ToString().c_str());
}

void CTxOut::print() const { OutputDebugStringF("%s\n", ToString().c_str()); }

void CTransaction::SetNull() {
    nVersion = CURRENT_VERSION;
    nTime = (uint32_t)GetAdjustedTime();
    vin.clear();
    vout.clear();
    nLockTime = 0;
    nMisbehaviour = 0;
}

uint256 CTransaction::GetHash() const {
    // The id is taken over the disk/hash form at the disk record version; neither value
    // changes a transaction's bytes, so this is the plain serialised form.
    CHashWriter ss(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    ss << *this;
    return ss.GetHash();
}

std::string CTransaction::ToString() const {
    std::string str;
    str += IsCoinbaseTx() ? "Coinbase" : (IsCoinstakeTx() ? "Coinstake" : "CTransaction");
    // Both times are unsigned 32-bit: as signed numbers, every one from 2038 on read negative.
    str += strprintf("(hash=%s, nTime=%u, ver=%d, vin.size=%zu, vout.size=%zu, nLockTime=%u)\n",
                     ShortTxHash(GetHash()).c_str(), (unsigned int)nTime, nVersion, vin.size(),
                     vout.size(), (unsigned int)nLockTime);
    for (const CTxIn& txin : vin) str += "    " + txin.ToString() + "\n";
    for (const CTxOut& txout : vout) str += "    " + txout.ToString() + "\n";
    return str;
}

void CTransaction::print() const { OutputDebugStringF("%s", ToString().c_str()); }
