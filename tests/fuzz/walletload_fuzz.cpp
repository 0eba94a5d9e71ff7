// The wallet file's records as the loader reads them, one key and value at a time into a
// wallet, as a damaged or hostile "wallet.dat" holds them: the record reader never throws,
// whatever it refuses leaves no transaction behind under a wrong hash, and the wallet it
// filled answers its own queries.
// Layout: records, each a key (a length byte, then the key's bytes: the record type as a
// serialised string, then its key fields) and a value (two bytes of length, then the value).
#include <set>
#include <string>

#include "fuzz.h"
#include "support/sync.h"
#include "wallet/wallet.h"

FUZZ_TARGET_INIT(walletload, FuzzUseTestNetwork) {
    FuzzInput input(data, size);
    CWallet wallet;
    CWalletScanState wss;
    LOCK(wallet.cs_wallet);
    while (!input.Empty()) {
        const std::vector<unsigned char> vchKey = input.ShortBytes();
        const std::vector<unsigned char> vchValue = input.Bytes(input.Integral<uint16_t>());
        CDataStream ssKey(vchKey, SERIAL_DISK, CLIENT_VERSION);
        CDataStream ssValue(vchValue, SERIAL_DISK, CLIENT_VERSION);
        std::string strType, strErr;
        ReadKeyValue(&wallet, ssKey, ssValue, wss, strType, strErr);
    }
    for (const auto& item : wallet.mapWallet) FUZZ_ASSERT(item.second.GetHash() == item.first);
    std::set<CKeyID> setKeys;
    wallet.GetKeys(setKeys);
    for (const CKeyID& keyid : setKeys) {
        FUZZ_ASSERT(wallet.HaveKey(keyid));
        CPubKey pubkey;
        wallet.GetPubKey(keyid, pubkey);
    }
}
