#include "chain/genesis.h"

#include <cstring>

const uint256 hashGenesisMerkleRoot(
    "0x512b59c5766329fd23991ad169ddcfd6f35710a52d674cdd15c42a6bbaa2c9e3");

CBlock CreateGenesisBlock(bool fTestNetwork) {
    static const uint32_t nGenesisTime = 1545754511;  // 2018-12-25 16:15:11 UTC

    // The coinbase script: the number 0, the number 42 and the 10-byte text, as pushes.
    static const char pszTimestamp[] = "xmass 2018";
    std::vector<unsigned char> vchScript = {0x00, 0x01, 0x2a, 0x0a};
    vchScript.insert(vchScript.end(), pszTimestamp, pszTimestamp + std::strlen(pszTimestamp));

    CTransaction txNew;
    txNew.nVersion = 1;
    txNew.nTime = nGenesisTime;
    txNew.vin.resize(1);
    txNew.vin[0].scriptSig = CScript(vchScript.data(), vchScript.data() + vchScript.size());
    txNew.vout.resize(1);
    txNew.vout[0].nValue = 0;
    txNew.vout[0].scriptPubKey.clear();
    txNew.nLockTime = 0;

    CBlock block;
    block.vtx.push_back(txNew);
    block.nVersion = 1;
    block.hashPrevBlock = 0;
    block.hashMerkleRoot = block.BuildMerkleTree();
    block.nTime = nGenesisTime;
    if (fTestNetwork) {
        // The test-network limit as bits, with a nonce mined once to meet it.
        block.nBits = 0x1f00ffff;
        block.nNonce = 175309;
    } else {
        block.nBits = 0x1e00ffff;  // the main-network proof-of-work limit
        block.nNonce = 9089738;
    }
    return block;
}
