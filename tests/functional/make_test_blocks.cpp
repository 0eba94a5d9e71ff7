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
//
//     make_test_blocks --pay <public key hex> [--tx <transaction hex>]... <count> <output file>
//
// --pay makes every coinbase pay that key (a node's own wallet key, say), and the last block
// also carries the --tx transactions (its time then no earlier than theirs). Mining is
// deterministic, so the same count and key give the same blocks: a longer run extends a
// shorter one. It takes none of the other options.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/genesis.h"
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
    fprintf(stderr, "usage: make_test_blocks [--spends] [--keys FILE] [--payment FILE] <count> <output file>\n"
                    "       make_test_blocks --pay PUBKEY [--tx HEX]... <count> <output file>\n");
    return 2;
}

// Blocks 1 .. nBlocks paying scriptCoinbase, the last one carrying vtxLast. The test
// network must be active.
static std::vector<CBlock> MinePaying(int nBlocks, const CScript& scriptCoinbase,
                                      const std::vector<CTransaction>& vtxLast)
{
    LocalIndexChain local;
    local.Add(CreateGenesisBlock(true));
    std::vector<CBlock> blocks;
    for (int h = 1; h <= nBlocks; h++) {
        const bool fLast = h == nBlocks;
        uint32_t nTime = local.Tip()->nTime + MinedChain::kDefaultSpacing;
        if (fLast)
            for (const CTransaction& tx : vtxLast) nTime = std::max(nTime, tx.nTime);
        blocks.push_back(MinedChain::MineBlockPaying(local.Tip(), scriptCoinbase,
                                                     fLast ? vtxLast : std::vector<CTransaction>(), nTime));
        local.Add(blocks.back());
    }
    return blocks;
}

int main(int argc, char* argv[])
{
    bool fSpends = false;
    std::string strKeys;
    std::string strPayment;
    std::string strPayTo;
    std::vector<std::string> vTxHex;
    int i = 1;
    for (; i < argc && strncmp(argv[i], "--", 2) == 0; i++) {
        if (strcmp(argv[i], "--spends") == 0) {
            fSpends = true;
        } else if (strcmp(argv[i], "--keys") == 0 && i + 1 < argc) {
            strKeys = argv[++i];
        } else if (strcmp(argv[i], "--payment") == 0 && i + 1 < argc) {
            strPayment = argv[++i];
        } else if (strcmp(argv[i], "--pay") == 0 && i + 1 < argc) {
            strPayTo = argv[++i];
        } else if (strcmp(argv[i], "--tx") == 0 && i + 1 < argc) {
            vTxHex.push_back(argv[++i]);
        } else {
            return Usage();
        }
    }
    if (argc - i != 2) return Usage();
    if (strPayTo.empty() ? !vTxHex.empty() : (fSpends || !strKeys.empty() || !strPayment.empty())) return Usage();
    const int nBlocks = atoi(argv[i]);
    const std::string strOut = argv[i + 1];
    const std::string strTemp = strOut + ".part";

    std::vector<CBlock> blocks;
    const MinedChain* pmined = nullptr;
    if (strPayTo.empty()) {
        pmined = &MinedChain::Get(nBlocks, MinedChain::kDefaultSpacing, fSpends);
        for (int h = 1; h <= pmined->Height(); h++) blocks.push_back(pmined->Block(h));
    }

    // The test network's message start frames the records.
    TestNetScope testnet;
    if (!strPayTo.empty()) {
        const CPubKey pubkey(ParseHex(strPayTo));
        if (!pubkey.IsValid()) {
            fprintf(stderr, "make_test_blocks: not a public key: %s\n", strPayTo.c_str());
            return 2;
        }
        std::vector<CTransaction> vtx;
        for (const std::string& strHex : vTxHex) {
            CDataStream ss(ParseHex(strHex), SERIAL_NETWORK, PROTOCOL_VERSION);
            CTransaction tx;
            ss >> tx;
            vtx.push_back(tx);
        }
        blocks = MinePaying(nBlocks, CScript() << pubkey << OP_CHECKSIG, vtx);
    }
    FILE* file = fopen(strTemp.c_str(), "wb");
    if (file == nullptr) {
        perror(strTemp.c_str());
        return 1;
    }
    CAutoFile out(file, SERIAL_DISK, CLIENT_VERSION);
    for (const CBlock& block : blocks) {
        const unsigned int nSize = out.GetSerializeSize(block);
        out << FLATDATA(pchMessageStart) << nSize << block;
    }
    FileCommit(out.Get());
    out.fclose();
    if (!RenameOver(strTemp, strOut)) {
        perror(strOut.c_str());
        return 1;
    }
    if (pmined == nullptr) return 0;
    const MinedChain& mined = *pmined;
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
