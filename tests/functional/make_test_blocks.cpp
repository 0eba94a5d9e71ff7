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
//
//     make_test_blocks --inputs N <count> <output file>
//
// --inputs splits every coinbase over N pay-to-public-key outputs and adds to every block
// past the first twenty one transaction with N signed inputs, spending all the outputs of
// the coinbase twenty blocks down: a chain whose blocks carry the signature checks of a
// busy network, for benchmarks. It takes none of the other options.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "chain/targets.h"
#include "support/bignum.h"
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
                    "       make_test_blocks --pay PUBKEY [--tx HEX]... <count> <output file>\n"
                    "       make_test_blocks --inputs N <count> <output file>\n");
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

// Searches a nonce that meets block's target on a few threads (any such nonce will do: the
// benchmark chains it serves are not meant to be reproduced).
static void SolveProofOfWorkInParallel(CBlock& block)
{
    block.hashMerkleRoot = block.BuildMerkleTree();
    const uint256 hashTarget = CBigNum().SetCompact(block.nBits).getuint256();
    const unsigned int nThreads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::atomic<bool> fFound{false};
    std::atomic<uint32_t> nFoundNonce{0};
    std::vector<std::thread> threads;
    for (unsigned int t = 0; t < nThreads; t++) {
        threads.emplace_back([&, t] {
            CBlock header;
            header.nVersion = block.nVersion;
            header.hashPrevBlock = block.hashPrevBlock;
            header.hashMerkleRoot = block.hashMerkleRoot;
            header.nTime = block.nTime;
            header.nBits = block.nBits;
            for (uint32_t nNonce = t; !fFound.load(std::memory_order_relaxed); nNonce += nThreads) {
                header.nNonce = nNonce;
                if (header.GetHash() <= hashTarget && !fFound.exchange(true)) nFoundNonce = nNonce;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    block.nNonce = nFoundNonce;
}

// Blocks 1 .. nBlocks whose coinbases pay nInputs outputs to a fresh key each, every block
// past MinedChain::kSpendDepth spending all outputs of the coinbase that far down in one
// transaction. The test network must be active.
static std::vector<CBlock> MineWithInputs(int nBlocks, int nInputs)
{
    LocalIndexChain local;
    local.Add(CreateGenesisBlock(true));
    std::vector<CBlock> blocks;
    std::vector<CKey> keys;
    for (int h = 1; h <= nBlocks; h++) {
        CKey key;
        key.MakeNewKey(true);
        const CScript scriptPay = CScript() << key.GetPubKey() << OP_CHECKSIG;
        const uint32_t nTime = local.Tip()->nTime + MinedChain::kDefaultSpacing;
        std::vector<CTransaction> vtx;
        if (h > MinedChain::kSpendDepth) {
            const CTransaction& txFrom = blocks[h - MinedChain::kSpendDepth - 1].vtx[0];
            CTransaction tx;
            tx.nTime = nTime;
            int64_t nValueIn = 0;
            for (unsigned int n = 0; n < txFrom.vout.size(); n++) {
                tx.vin.push_back(CTxIn(COutPoint(txFrom.GetHash(), n)));
                nValueIn += txFrom.vout[n].nValue;
            }
            tx.vout.push_back(CTxOut(nValueIn - MinedChain::kSpendFee, scriptPay));
            CBasicKeyStore keystore;
            keystore.AddKey(keys[h - MinedChain::kSpendDepth - 1]);
            for (unsigned int n = 0; n < tx.vin.size(); n++)
                if (!SignSignature(keystore, txFrom, tx, n)) {
                    fprintf(stderr, "make_test_blocks: signing a spend failed\n");
                    exit(1);
                }
            vtx.push_back(tx);
        }
        CBlock block;
        block.nVersion = CBlock::CURRENT_VERSION;
        block.hashPrevBlock = local.Tip()->GetBlockHash();
        block.nTime = nTime;
        block.nBits = GetNextTargetRequired(local.Tip(), false);
        CTransaction coinbase;
        coinbase.nTime = nTime;
        coinbase.vin.resize(1);
        // The height push first, as in the fixture's blocks.
        coinbase.vin[0].scriptSig = CScript() << (int64_t)(local.Tip()->nHeight + 1) << OP_0;
        // The reward over nInputs outputs, the remainder on the first.
        const int64_t nReward = ProofOfWorkRewardOn(local.Tip());
        coinbase.vout.assign(nInputs, CTxOut(nReward / nInputs, scriptPay));
        coinbase.vout[0].nValue += nReward % nInputs;
        block.vtx.push_back(coinbase);
        block.vtx.insert(block.vtx.end(), vtx.begin(), vtx.end());
        SolveProofOfWorkInParallel(block);
        blocks.push_back(block);
        keys.push_back(key);
        local.Add(blocks.back());
    }
    return blocks;
}

int main(int argc, char* argv[])
{
    int nInputs = 0;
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
        } else if (strcmp(argv[i], "--inputs") == 0 && i + 1 < argc) {
            nInputs = atoi(argv[++i]);
            if (nInputs < 1) return Usage();
        } else {
            return Usage();
        }
    }
    if (argc - i != 2) return Usage();
    if (strPayTo.empty() ? !vTxHex.empty() : (fSpends || !strKeys.empty() || !strPayment.empty())) return Usage();
    if (nInputs > 0 && (fSpends || !strKeys.empty() || !strPayment.empty() || !strPayTo.empty())) return Usage();
    const int nBlocks = atoi(argv[i]);
    const std::string strOut = argv[i + 1];
    const std::string strTemp = strOut + ".part";

    std::vector<CBlock> blocks;
    const MinedChain* pmined = nullptr;
    if (strPayTo.empty() && nInputs == 0) {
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
    } else if (nInputs > 0) {
        blocks = MineWithInputs(nBlocks, nInputs);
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
