// Writes a test-network block file for the whole-node tests: the mined chain of the test
// fixture (proof-of-work blocks on the test-network genesis, 600 s apart), each block
// framed as in "blk0001.dat" (network magic, 4-byte size, block). The genesis block is
// left out, since every node already has it. The file is written to a temporary name and
// renamed, so a reader never sees a half-written file.
//
//     make_test_blocks [--spends] [--keys FILE] [--payment FILE] <count> <output file>
//
// --spends adds to every block past the first twenty a signed transaction spending the
// coinbase twenty blocks down (the chain fixture's spends); --keys writes the secret each
// block's coinbase pays, one "<height> <secret>" line per block, in the form importprivkey
// reads, so a test can give a wallet the chain's coins; --payment writes, as hex, a signed
// transaction outside the chain that spends the coinbase fifteen blocks below the tip (a
// mature, unspent coin), for a test to send with sendrawtransaction.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chain/chainstate.h"
#include "common/chain_fixture.h"
#include "crypto/base58.h"
#include "crypto/keystore.h"
#include "crypto/sign.h"
#include "support/strencodings.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/version.h"

static int Usage()
{
    fprintf(stderr, "usage: make_test_blocks [--spends] [--keys FILE] [--payment FILE] <count> <output file>\n");
    return 2;
}

int main(int argc, char* argv[])
{
    bool fSpends = false;
    std::string strKeys;
    std::string strPayment;
    int i = 1;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; i++) {
        if (strcmp(argv[i], "--spends") == 0) {
            fSpends = true;
        } else if (strcmp(argv[i], "--keys") == 0 && i + 1 < argc) {
            strKeys = argv[++i];
        } else if (strcmp(argv[i], "--payment") == 0 && i + 1 < argc) {
            strPayment = argv[++i];
        } else {
            return Usage();
        }
    }
    if (argc - i != 2) return Usage();
    const int nBlocks = atoi(argv[i]);
    const std::string strOut = argv[i + 1];
    const std::string strTemp = strOut + ".part";

    const MinedChain& mined = MinedChain::Get(nBlocks, MinedChain::kDefaultSpacing, fSpends);

    // The test network's message start frames the records.
    TestNetScope testnet;
    FILE* file = fopen(strTemp.c_str(), "wb");
    if (file == nullptr) {
        perror(strTemp.c_str());
        return 1;
    }
    CAutoFile out(file, SERIAL_DISK, CLIENT_VERSION);
    for (int h = 1; h <= mined.Height(); h++) {
        const CBlock& block = mined.Block(h);
        const unsigned int nSize = out.GetSerializeSize(block);
        out << FLATDATA(pchMessageStart) << nSize << block;
    }
    FileCommit(out.Get());
    out.fclose();
    if (!RenameOver(strTemp, strOut)) {
        perror(strOut.c_str());
        return 1;
    }
    if (!strPayment.empty()) {
        if (mined.Height() < 16) return Usage();
        const CTransaction& txFrom = mined.Coinbase(mined.Height() - 15);
        CTransaction tx;
        tx.nTime = mined.Block(mined.Height()).nTime + 1;
        tx.vin.push_back(CTxIn(COutPoint(txFrom.GetHash(), 0)));
        tx.vout.push_back(CTxOut(txFrom.vout[0].nValue - MinedChain::kSpendFee,
                                 CScript() << mined.Key(mined.Height()).GetPubKey() << OP_CHECKSIG));
        CBasicKeyStore keystore;
        keystore.AddKey(mined.Key(mined.Height() - 15));
        if (!SignSignature(keystore, txFrom, tx, 0)) {
            fprintf(stderr, "make_test_blocks: signing the payment failed\n");
            return 1;
        }
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        ss << tx;
        FILE* payment = fopen(strPayment.c_str(), "w");
        if (payment == nullptr) {
            perror(strPayment.c_str());
            return 1;
        }
        fprintf(payment, "%s\n", HexStr(ss.begin(), ss.end()).c_str());
        fclose(payment);
    }
    if (!strKeys.empty()) {
        FILE* keys = fopen(strKeys.c_str(), "w");
        if (keys == nullptr) {
            perror(strKeys.c_str());
            return 1;
        }
        for (int h = 1; h <= mined.Height(); h++) {
            bool fCompressed = false;
            const CSecret secret = mined.Key(h).GetSecret(fCompressed);
            fprintf(keys, "%d %s\n", h, CCaldrixSecret(secret, fCompressed).ToString().c_str());
        }
        fclose(keys);
    }
    return 0;
}
