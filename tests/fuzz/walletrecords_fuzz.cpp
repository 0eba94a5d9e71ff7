// Values of the wallet file's records as a damaged or hostile "wallet.dat" may hold them:
// wallet transactions (with the annotations packed into their info map), accounting
// entries (with the info packed behind their comment), key-pool, key-metadata, account,
// legacy key and master-key records, and a merkle transaction alone. Each decodes or fails
// with the stream's failure, and what decodes writes a form that reads back to itself
// (for the records that begin with their writer's version, under this client's version).
// The first byte picks the record; the rest is its value.
#include <stdexcept>

#include "chain/merkletx.h"
#include "crypto/crypter.h"
#include "fuzz.h"
#include "wallet/wallettx.h"
#include "wallet/walletdb.h"

FUZZ_TARGET_INIT(walletrecords, FuzzUseTestNetwork) {
    FuzzInput input(data, size);
    const uint8_t nKind = input.Byte();
    const std::vector<unsigned char> vchValue = input.Rest();
    switch (nKind % 8) {
    case 0: {
        CWalletTx wtx;
        if (!ReadAndCheckRoundTrip(vchValue, wtx, SERIAL_DISK, CLIENT_VERSION, nullptr, WriteBack::Canonical)) return;
        for (unsigned int n = 0; n < wtx.vout.size() && n < 64; n++) wtx.IsSpent(n);
        try {
            wtx.IsSpent((unsigned int)wtx.vout.size());
            FUZZ_ASSERT(false);
        } catch (const std::runtime_error&) {
        }
        wtx.GetTxTime();
        break;
    }
    case 1: {
        CAccountingEntry entry;
        if (!ReadAndCheckRoundTrip(vchValue, entry, SERIAL_DISK, CLIENT_VERSION, nullptr, WriteBack::Canonical)) return;
        break;
    }
    case 2: {
        CKeyPool keypool;
        ReadAndCheckRoundTrip(WithOwnVersion<CKeyPool>(vchValue), keypool, SERIAL_DISK);
        break;
    }
    case 3: {
        CKeyMetadata meta;
        ReadAndCheckRoundTrip(vchValue, meta, SERIAL_DISK);
        break;
    }
    case 4: {
        CAccount account;
        ReadAndCheckRoundTrip(WithOwnVersion<CAccount>(vchValue), account, SERIAL_DISK);
        break;
    }
    case 5: {
        CWalletKey wkey;
        ReadAndCheckRoundTrip(WithOwnVersion<CWalletKey>(vchValue), wkey, SERIAL_DISK);
        break;
    }
    case 6: {
        CMasterKey masterKey;
        ReadAndCheckRoundTrip(vchValue, masterKey, SERIAL_DISK);
        break;
    }
    case 7: {
        CMerkleTx mtx;
        ReadAndCheckRoundTrip(vchValue, mtx, SERIAL_DISK);
        break;
    }
    }
}
