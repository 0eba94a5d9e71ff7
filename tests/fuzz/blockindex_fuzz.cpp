// The index records read back from "txleveldb" and the locator a peer sends: block index
// entries, transaction index records, transaction positions and block locators. The first
// byte picks the record; the rest is its value. The stored records begin with the version
// of the client that wrote them, which the reader skips and the writer replaces with its
// own: a record is compared with its written form with that field set to this version.
#include "chain/block.h"
#include "fuzz.h"

// The value with its leading version field set to CLIENT_VERSION; reading either gives an
// object that writes the same bytes.
template <typename T>
static std::vector<unsigned char> WithOwnVersion(const std::vector<unsigned char>& vchValue) {
    std::vector<unsigned char> vchOwn = vchValue;
    if (vchOwn.size() < 4) return vchOwn;
    for (int i = 0; i < 4; i++) vchOwn[i] = (unsigned char)(CLIENT_VERSION >> (8 * i));
    T fromOriginal, fromOwn;
    CDataStream ssOriginal(vchValue, SERIAL_DISK, CLIENT_VERSION), ssOwn(vchOwn, SERIAL_DISK, CLIENT_VERSION);
    try {
        ssOriginal >> fromOriginal;
    } catch (const std::ios_base::failure&) {
        return vchOwn;
    }
    ssOwn >> fromOwn;
    CDataStream ssA(SERIAL_DISK, CLIENT_VERSION), ssB(SERIAL_DISK, CLIENT_VERSION);
    ssA << fromOriginal;
    ssB << fromOwn;
    FUZZ_ASSERT(ssA.str() == ssB.str());
    return vchOwn;
}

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
        if (!ReadAndCheckRoundTrip(vchValue, locator, SERIAL_NETWORK, PROTOCOL_VERSION)) return;
        locator.IsNull();
        break;
    }
    }
}
