// mosVantrel-testchain: writes a private test-network chain as a block file that a node
// imports with -loadblock, so that a wallet can hold coins without a network and without
// a miner. The blocks are proof-of-work blocks on the test-network genesis, 600 s apart,
// mined with the tests' chain fixture; each is framed as in "blk0001.dat" (network magic,
// 4-byte size, block) and the genesis block is left out, since every node already has it.
// The file is written to a temporary name and renamed, so a reader never sees half of it.
// Mining is deterministic: the same count and key give the same blocks, and a longer run
// extends a shorter one (except with --inputs, whose keys are fresh on every run).
// With --on the chain starts from the blocks of an existing block file instead of the
// genesis block alone, so that a branch forks where the caller chooses.
// `mosVantrel-testchain --help` prints the usage below.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "chain/targets.h"
#include "chain/txcheck.h"
#include "common/chain_fixture.h"
#include "crypto/base58.h"
#include "crypto/keystore.h"
#include "crypto/sign.h"
#include "support/bignum.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/version.h"

namespace {

const char* const kUsage =
    "Usage:\n"
    "  mosVantrel-testchain --pay PUBKEY [--tx HEX | --tx-file FILE]... COUNT FILE\n"
    "  mosVantrel-testchain [--spends] [--keys FILE] [--payment FILE] COUNT FILE\n"
    "  mosVantrel-testchain --inputs N COUNT FILE\n"
    "  mosVantrel-testchain --on CHAIN [--keep H] (--inputs N | --pay PUBKEY ...) COUNT FILE\n"
    "  mosVantrel-testchain --help\n"
    "\n"
    "Writes COUNT blocks of a private test-network chain to FILE, a block file that\n"
    "\"mosVantreld -testnet -loadblock=FILE\" imports (the import then ends the process).\n"
    "The same count and key always give the same blocks, and a longer run extends a\n"
    "shorter one, so a chain can be lengthened by importing a longer file.\n"
    "\n"
    "  --pay PUBKEY    every coinbase pays this public key (hex), for example the\n"
    "                  \"pubkey\" that validateaddress gives for a wallet address.\n"
    "                  The wallet spends a coinbase after 20 confirmations, so with\n"
    "                  COUNT blocks the coins of blocks 1 to COUNT-19 are spendable.\n"
    "  --tx HEX        with --pay: the last block also carries this signed transaction\n"
    "                  (as getrawtransaction gives it); repeatable. This confirms a\n"
    "                  payment on a private chain.\n"
    "  --tx-file FILE  as --tx, the hex read from FILE (white space around it ignored):\n"
    "                  a transaction of more than about 64 KB does not fit an argument\n"
    "  --spends        the chain of the whole-node tests: past block 20 each block\n"
    "                  spends the coinbase twenty blocks down, with keys of its own\n"
    "  --keys FILE     with the tests' chain: write \"HEIGHT SECRET\" for every block's\n"
    "                  coinbase key, in the form importprivkey reads\n"
    "  --payment FILE  with the tests' chain: write a signed transaction (hex) outside\n"
    "                  the chain that spends the coinbase fifteen blocks below the tip\n"
    "  --inputs N      for benchmarks: every coinbase pays N outputs, and past block 20\n"
    "                  each block carries one transaction with N signed inputs spending\n"
    "                  the coinbase twenty blocks down (fresh keys, so not repeatable)\n"
    "  --on CHAIN      a branch: with --inputs or --pay, mine the COUNT blocks on the\n"
    "                  first H blocks of the chain in CHAIN (a file of this tool, or a\n"
    "                  node's blk0001.dat: its longest chain from the test-network\n"
    "                  genesis is taken). FILE holds those H blocks and the COUNT new\n"
    "                  ones, so a fresh node imports the whole branch and a node on\n"
    "                  CHAIN's chain switches to it once it is longer. With --inputs the\n"
    "                  first twenty new blocks spend nothing (the kept blocks' keys are\n"
    "                  not known); with --pay a key other than CHAIN's gives other blocks.\n"
    "                  New blocks below height 5 pay 1 coin, the reward a node on a\n"
    "                  longer chain judges them by\n"
    "  --keep H        with --on: the height of the fork, 0 for the genesis block\n"
    "                  (by default all of CHAIN, so the new blocks extend it)\n"
    "\n"
    "Example, coins for a test-network wallet:\n"
    "  mosVantrel-testchain --pay 02ab...ef 30 /tmp/chain.dat\n"
    "  mosVantreld -testnet -datadir=DIR -loadblock=/tmp/chain.dat\n"
    "Example, a branch of 101 blocks forking 100 blocks below the tip of a 1,500-block chain:\n"
    "  mosVantrel-testchain --on /tmp/a.dat --keep 1400 --inputs 100 101 /tmp/b.dat\n";

int Usage()
{
    fprintf(stderr, "%s", kUsage);
    return 2;
}

int Fail(const std::string& strMessage)
{
    fprintf(stderr, "mosVantrel-testchain: %s\n", strMessage.c_str());
    return 1;
}

// A branch's blocks below this height pay the reward of the later blocks: a node judges a
// block's coinbase by the height of its own best chain, so on a node whose chain is longer
// the larger reward of the chain's first blocks is refused as exceeding it.
const int kBranchFullRewardHeight = 5;
const int64_t kBranchLowReward = 100000000;  // 1 coin in base units

// nBlocks blocks on top of local's tip paying scriptCoinbase, the last one carrying vtxLast;
// local grows with them. fBranch caps the reward of the chain's first blocks as above. The
// test network must be active.
std::vector<CBlock> MinePaying(LocalIndexChain& local, int nBlocks, const CScript& scriptCoinbase,
                               const std::vector<CTransaction>& vtxLast, bool fBranch)
{
    std::vector<CBlock> blocks;
    for (int n = 1; n <= nBlocks; n++) {
        const bool fLast = n == nBlocks;
        uint32_t nTime = local.Tip()->nTime + MinedChain::kDefaultSpacing;
        if (fLast)
            for (const CTransaction& tx : vtxLast) nTime = std::max(nTime, tx.nTime);
        blocks.push_back(MinedChain::MineBlockPaying(local.Tip(), scriptCoinbase,
                                                     fLast ? vtxLast : std::vector<CTransaction>(), nTime));
        if (fBranch && local.Tip()->nHeight + 1 < kBranchFullRewardHeight) {
            CBlock& block = blocks.back();
            block.vtx[0].vout[0].nValue = std::min(block.vtx[0].vout[0].nValue, kBranchLowReward);
            SolveProofOfWork(block);
        }
        local.Add(blocks.back());
    }
    return blocks;
}

// nBlocks blocks on top of local's tip whose coinbases pay nInputs outputs to a fresh key
// each, every block past MinedChain::kSpendDepth of them spending all outputs of the
// coinbase that far down in one transaction (the blocks below local's tip are not spent:
// their keys are not known here); local grows with them. fBranch caps the reward of the
// chain's first blocks as MinePaying does. The test network must be active.
std::vector<CBlock> MineWithInputs(LocalIndexChain& local, int nBlocks, int nInputs, bool fBranch)
{
    std::vector<CBlock> blocks;
    std::vector<CKey> keys;
    for (int n = 1; n <= nBlocks; n++) {
        CKey key;
        key.MakeNewKey(true);
        const CScript scriptPay = CScript() << key.GetPubKey() << OP_CHECKSIG;
        const uint32_t nTime = local.Tip()->nTime + MinedChain::kDefaultSpacing;
        std::vector<CTransaction> vtx;
        if (n > MinedChain::kSpendDepth) {
            const CTransaction& txFrom = blocks[n - MinedChain::kSpendDepth - 1].vtx[0];
            CTransaction tx;
            tx.nTime = nTime;
            int64_t nValueIn = 0;
            for (unsigned int i = 0; i < txFrom.vout.size(); i++) {
                tx.vin.push_back(CTxIn(COutPoint(txFrom.GetHash(), i)));
                nValueIn += txFrom.vout[i].nValue;
            }
            tx.vout.push_back(CTxOut(nValueIn - MinedChain::kSpendFee, scriptPay));
            CBasicKeyStore keystore;
            keystore.AddKey(keys[n - MinedChain::kSpendDepth - 1]);
            for (unsigned int i = 0; i < tx.vin.size(); i++)
                if (!SignSignature(keystore, txFrom, tx, i)) {
                    fprintf(stderr, "mosVantrel-testchain: signing a spend failed\n");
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
        int64_t nReward = ProofOfWorkRewardOn(local.Tip());
        if (fBranch && local.Tip()->nHeight + 1 < kBranchFullRewardHeight) nReward = std::min(nReward, kBranchLowReward);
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

// The blocks of the longest chain in a block file, from the test-network genesis up (the
// genesis itself left out). A node's block file holds every block it stored in the order
// it stored them, side branches and blocks that came before their parents included, so the
// records are collected by hash first and the chain walked from its tip down afterwards.
// Records are found by the message start, as a node's import finds them, so the padding a
// node leaves at a file's end is passed over. False with strError on a file that cannot be
// read or holds no block on the genesis. The test network must be active.
bool ReadLongestChain(const std::string& strFile, std::vector<CBlock>& chain, std::string& strError)
{
    std::ifstream in(strFile, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        strError = "cannot read " + strFile;
        return false;
    }
    std::vector<CBlock> blocks;
    std::map<uint256, size_t> mapByHash;
    size_t nPos = 0;
    while (nPos + 8 <= data.size()) {
        const unsigned char* pMagic = FindNetworkMagic(data.data() + nPos, data.size() - nPos);
        if (pMagic == nullptr) break;
        nPos = pMagic - data.data();
        if (nPos + 8 > data.size()) break;
        const uint32_t nSize = data[nPos + 4] | (uint32_t)data[nPos + 5] << 8 | (uint32_t)data[nPos + 6] << 16 |
                               (uint32_t)data[nPos + 7] << 24;
        if (nSize < 80 || nSize > MAX_BLOCK_SIZE || nPos + 8 + nSize > data.size()) {
            nPos++;
            continue;
        }
        CBlock block;
        try {
            CDataStream ss(std::vector<unsigned char>(data.begin() + nPos + 8, data.begin() + nPos + 8 + nSize),
                           SERIAL_DISK, CLIENT_VERSION);
            ss >> block;
        } catch (const std::exception&) {
            nPos++;
            continue;
        }
        nPos += 8 + nSize;
        const uint256 hash = block.GetHash();
        if (hash == hashGenesisBlockTestNet || mapByHash.count(hash)) continue;
        mapByHash[hash] = blocks.size();
        blocks.push_back(block);
    }
    // Heights by walking each block's ancestors down to one whose height is known; blocks
    // whose ancestors are not all in the file (or on another genesis) get none.
    std::vector<int> vHeight(blocks.size(), 0);  // 0: not known yet, -1: not on the genesis
    for (size_t i = 0; i < blocks.size(); i++) {
        std::vector<size_t> path;
        size_t j = i;
        int nBase = 0;
        while (vHeight[j] == 0) {
            path.push_back(j);
            const uint256& hashPrev = blocks[j].hashPrevBlock;
            if (hashPrev == hashGenesisBlockTestNet) break;
            const auto it = mapByHash.find(hashPrev);
            if (it == mapByHash.end()) {
                nBase = -1;
                break;
            }
            j = it->second;
        }
        if (nBase == 0 && vHeight[j] != 0) nBase = vHeight[j];
        if (vHeight[j] < 0) nBase = -1;
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            if (nBase >= 0) nBase++;
            vHeight[*it] = nBase < 0 ? -1 : nBase;
        }
    }
    size_t nTip = blocks.size();
    for (size_t i = 0; i < blocks.size(); i++)
        if (vHeight[i] > 0 && (nTip == blocks.size() || vHeight[i] > vHeight[nTip])) nTip = i;
    if (nTip == blocks.size()) {
        strError = strFile + " holds no block on the test-network genesis";
        return false;
    }
    chain.assign(vHeight[nTip], CBlock());
    for (size_t j = nTip;;) {
        chain[vHeight[j] - 1] = blocks[j];
        if (vHeight[j] == 1) break;
        j = mapByHash[blocks[j].hashPrevBlock];
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 2 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        printf("%s", kUsage);
        return 0;
    }
    int nInputs = 0;
    bool fSpends = false;
    std::string strKeys;
    std::string strPayment;
    std::string strPayTo;
    std::vector<std::string> vTxHex;
    std::string strOn;
    long nKeep = -1;  // all of --on's chain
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
        } else if (strcmp(argv[i], "--tx-file") == 0 && i + 1 < argc) {
            std::ifstream file(argv[++i]);
            std::string strHex((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            if (!file && !file.eof()) {
                fprintf(stderr, "Cannot read %s\n", argv[i]);
                return 1;
            }
            const size_t nBegin = strHex.find_first_not_of(" \t\r\n");
            const size_t nEnd = strHex.find_last_not_of(" \t\r\n");
            vTxHex.push_back(nBegin == std::string::npos ? std::string() : strHex.substr(nBegin, nEnd - nBegin + 1));
        } else if (strcmp(argv[i], "--inputs") == 0 && i + 1 < argc) {
            nInputs = atoi(argv[++i]);
            if (nInputs < 1) return Usage();
        } else if (strcmp(argv[i], "--on") == 0 && i + 1 < argc) {
            strOn = argv[++i];
        } else if (strcmp(argv[i], "--keep") == 0 && i + 1 < argc) {
            char* pszKeepEnd = nullptr;
            nKeep = strtol(argv[++i], &pszKeepEnd, 10);
            if (pszKeepEnd == argv[i] || *pszKeepEnd != '\0' || nKeep < 0) return Usage();
        } else {
            return Usage();
        }
    }
    if (argc - i != 2) return Usage();
    if (strPayTo.empty() ? !vTxHex.empty() : (fSpends || !strKeys.empty() || !strPayment.empty())) return Usage();
    if (nInputs > 0 && (fSpends || !strKeys.empty() || !strPayment.empty() || !strPayTo.empty())) return Usage();
    // A branch is mined with fresh or given keys: the tests' chain is mined from the genesis.
    if (strOn.empty() ? nKeep >= 0 : (nInputs == 0 && strPayTo.empty())) return Usage();
    char* pszEnd = nullptr;
    const long nCount = strtol(argv[i], &pszEnd, 10);
    // The fixture mines in memory: far longer chains would take hours and gigabytes.
    if (pszEnd == argv[i] || *pszEnd != '\0' || nCount < 1 || nCount > 100000) {
        fprintf(stderr, "mosVantrel-testchain: COUNT must be a number of blocks from 1 to 100000, not '%s'\n",
                argv[i]);
        return 2;
    }
    const int nBlocks = (int)nCount;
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
    LocalIndexChain local;
    local.Add(CreateGenesisBlock(true));
    const bool fBranch = !strOn.empty();
    if (fBranch) {
        std::string strError;
        if (!ReadLongestChain(strOn, blocks, strError)) return Fail(strError);
        if (nKeep > (long)blocks.size()) {
            return Fail(strprintf("%s holds a chain of %zu blocks, fewer than --keep %ld", strOn.c_str(), blocks.size(),
                                  nKeep));
        }
        if (nKeep >= 0) blocks.resize(nKeep);
        for (const CBlock& block : blocks) local.Add(block);
    }
    if (!strPayTo.empty()) {
        const CPubKey pubkey(ParseHex(strPayTo));
        if (!IsHex(strPayTo) || !pubkey.IsValid()) {
            fprintf(stderr, "mosVantrel-testchain: not a public key: %s\n", strPayTo.c_str());
            return 2;
        }
        std::vector<CTransaction> vtx;
        for (const std::string& strHex : vTxHex) {
            CTransaction tx;
            try {
                if (!IsHex(strHex)) throw std::ios_base::failure("not hex");
                CDataStream ss(ParseHex(strHex), SERIAL_NETWORK, PROTOCOL_VERSION);
                ss >> tx;
                if (!ss.empty()) throw std::ios_base::failure("bytes after the transaction");
            } catch (const std::exception&) {
                fprintf(stderr, "mosVantrel-testchain: not a transaction: %s\n", strHex.c_str());
                return 2;
            }
            vtx.push_back(tx);
        }
        const std::vector<CBlock> mined = MinePaying(local, nBlocks, CScript() << pubkey << OP_CHECKSIG, vtx, fBranch);
        blocks.insert(blocks.end(), mined.begin(), mined.end());
    } else if (nInputs > 0) {
        const std::vector<CBlock> mined = MineWithInputs(local, nBlocks, nInputs, fBranch);
        blocks.insert(blocks.end(), mined.begin(), mined.end());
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
            return Fail("signing the payment failed");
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
