// The index records read back from "txleveldb" and the locator a peer sends: block index
// entries, transaction index records, transaction positions and block locators. The first
// byte picks the record; the rest is its value. Each begins with the version of the
// program that wrote it, which the reader skips and the writer replaces (WithOwnVersion).
#include "fuzz.h"
#include "primitives/block.h"

FUZZ_TARGET_INIT(blockindex, FuzzUseTestNetwork) {
    FuzzInput input(data, size);
    const uint8_t nKind = input.Byte();
    const std::vector<unsigned char> vchValue = input.Rest();
    switch (nKind % 4) {
    case 0: {
        CDiskBlockIndex diskindex;
        if (!ReadAndCheckRoundTrip(WithOwnVersion<CDiskBlockIndex>(vchValue), diskindex, SERIAL_DISK)) return;
        // The hash of the stored header, and the cached one, never fail.
        diskindex.GetBlockHash();
        diskindex.IsStakeBlock();
        (void)diskindex.ToString();
        // The stake fields are written for stake entries only.
        if (!diskindex.IsStakeBlock()) FUZZ_ASSERT(diskindex.prevoutStake.IsNull() && diskindex.nStakeTime == 0);
        break;
    }
    case 1: {
        CTxIndex txindex;
        if (!ReadAndCheckRoundTrip(WithOwnVersion<CTxIndex>(vchValue), txindex, SERIAL_DISK)) return;
        txindex.IsNull();
        break;
    }
    case 2: {
        CDiskTxPos pos;
        const bool fRead = ReadAndCheckRoundTrip(vchValue, pos, SERIAL_DISK);
        FUZZ_ASSERT(fRead == (vchValue.size() >= 12));
        if (fRead) (void)pos.ToString();
        break;
    }
    case 3: {
        CBlockLocator locator;
        if (!ReadAndCheckRoundTrip(WithOwnVersion<CBlockLocator>(vchValue, SERIAL_NETWORK, PROTOCOL_VERSION), locator,
                                   SERIAL_NETWORK, PROTOCOL_VERSION))
            return;
        locator.IsNull();
        break;
    }
    }
}
