// Signature hashes over transactions a peer sent: any transaction, script code, input
// index and hash type. The hash is a pure function of them, the out-of-range cases give
// the value 1, and the signature check takes any signature and key bytes.
// Layout: 4 bytes input index, 4 bytes hash type, a short signature, a short key, a short
// script code, then the transaction.
#include "crypto/sighash.h"
#include "fuzz.h"
#include "primitives/transaction.h"

FUZZ_TARGET_INIT(sighash, FuzzQuietScratchDataDir) {
    FuzzInput input(data, size);
    const unsigned int nIn = input.Integral<uint32_t>() % 8;
    const int nHashType = input.Integral<int32_t>();
    const std::vector<unsigned char> vchSig = input.ShortBytes();
    const std::vector<unsigned char> vchPubKey = input.ShortBytes();
    const std::vector<unsigned char> vchCode = input.ShortBytes();
    const CScript scriptCode(vchCode.begin(), vchCode.end());
    const std::vector<unsigned char> vchTx = input.Rest();

    CTransaction tx;
    CDataStream ss(vchTx, SERIAL_NETWORK, PROTOCOL_VERSION);
    try {
        ss >> tx;
    } catch (const std::ios_base::failure&) {
        return;
    }
    const CTransaction txCopy = tx;
    const uint256 hash = SignatureHash(scriptCode, tx, nIn, nHashType);
    FUZZ_ASSERT(tx == txCopy);
    FUZZ_ASSERT(SignatureHash(scriptCode, tx, nIn, nHashType) == hash);
    if (nIn >= tx.vin.size()) FUZZ_ASSERT(hash == 1);
    if ((nHashType & 0x1f) == SIGHASH_SINGLE && nIn >= tx.vout.size()) FUZZ_ASSERT(hash == 1);

    IsCanonicalSignature(vchSig);
    IsCanonicalPubKey(vchPubKey);
    if (nIn < tx.vin.size()) CheckSig(vchSig, vchPubKey, scriptCode, tx, nIn, nHashType);
}
