// Verification ahead of an import: what it leaves in the signature cache, and what it must
// leave alone (the file's position, the log, signatures that do not verify).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "chain/signature_triple.h"
#include "chain/importlookahead.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "crypto/sighash.h"
#include "primitives/block.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/version.h"

namespace {

typedef std::vector<unsigned char> valtype;

std::string Record(const CBlock& block) {
    CDataStream ss(SERIAL_DISK, CLIENT_VERSION);
    ss << block;
    std::string strSize;
    for (int i = 0; i < 4; i++) strSize.push_back((char)((ss.size() >> (8 * i)) & 0xff));
    return std::string((const char*)pchMessageStart, 4) + strSize + ss.str();
}

class ImportLookAheadTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetSignatureCache().clear();
        path = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("lookahead-%%%%-%%%%");
    }
    void TearDown() override {
        GetSignatureCache().clear();
        boost::system::error_code ignored;
        boost::filesystem::remove(path, ignored);
    }

    int WriteAndOpen(const std::string& strContent) {
        FILE* file = fopen(path.string().c_str(), "wb");
        EXPECT_NE(nullptr, file);
        EXPECT_EQ(strContent.size(), fwrite(strContent.data(), 1, strContent.size(), file));
        fclose(file);
        return open(path.string().c_str(), O_RDONLY);
    }

    boost::filesystem::path path;
};

TEST_F(ImportLookAheadTest, CachesTheSignaturesThatVerifyAndNothingElse) {
    CKey key;
    key.MakeNewKey(true);
    const CScript scriptPubKey = PayToKeyHash(key);

    CTransaction txFunding;
    txFunding.vin.resize(1);
    txFunding.vin[0].scriptSig = CScript() << 1 << OP_0;
    for (int i = 0; i < 4; i++) txFunding.vout.push_back(CTxOut(1000 + i, scriptPubKey));
    CBlock blockFunding;
    blockFunding.vtx.push_back(txFunding);

    const CTransaction good = MakeSignedSpend(txFunding, 0, key, {CTxOut(900, scriptPubKey)});
    CTransaction bad = MakeSignedSpend(txFunding, 1, key, {CTxOut(900, scriptPubKey)});
    bad.vout[0].nValue -= 1;  // signed over other outputs
    // A hash-type byte no rule knows: refused, with a log line, before any verification.
    CTransaction oddHashType = MakeSignedSpend(txFunding, 2, key, {CTxOut(900, scriptPubKey)});
    {
        SignatureTriple t = SignatureTripleOf(oddHashType, 0, scriptPubKey);
        t.sig.push_back(0x05);
        oddHashType.vin[0].scriptSig = CScript() << t.sig << t.key;
    }
    // Spends an output of a transaction earlier in its own block.
    const CTransaction chained = MakeSignedSpend(good, 0, key, {CTxOut(800, scriptPubKey)});
    CBlock blockSpends;
    blockSpends.vtx = {txFunding, good, bad, oddHashType, chained};
    blockSpends.vtx[0].vin[0].scriptSig = CScript() << 2 << OP_0;

    // Garbage, a record too large to be a block, and a record that does not parse lie
    // between the two blocks; the search goes on behind each.
    const std::string strMagic((const char*)pchMessageStart, 4);
    const std::string strFile = "\x01\x02" + Record(blockFunding) + strMagic + std::string("\xff\xff\xff\xff", 4) +
                                strMagic + std::string("\x03\x00\x00\x00\x01\x02\x03", 7) + Record(blockSpends);
    const int fd = WriteAndOpen(strFile);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(5, lseek(fd, 5, SEEK_SET));

    const SignatureTriple tripleGood = SignatureTripleOf(good, 0, scriptPubKey);
    const SignatureTriple tripleChained = SignatureTripleOf(chained, 0, good.vout[0].scriptPubKey);
    const SignatureTriple tripleBad = SignatureTripleOf(bad, 0, scriptPubKey);
    // Signing verified and cached what it made.
    GetSignatureCache().clear();
    const std::string strLog = CaptureLog([&] {
        ImportLookAhead lookAhead(fd, 2, 4000000);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!(SignatureCached(tripleGood) && SignatureCached(tripleChained)) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    });
    EXPECT_TRUE(SignatureCached(tripleGood));
    EXPECT_TRUE(SignatureCached(tripleChained));
    EXPECT_FALSE(SignatureCached(tripleBad));
    EXPECT_EQ(2u, GetSignatureCache().size());
    EXPECT_EQ("", strLog);
    EXPECT_EQ(5, lseek(fd, 0, SEEK_CUR)) << "the descriptor's position moved";
    close(fd);
}

// The reader stops at its bound of pending checks (a 128th of the cache), goes on only once
// the import has taken a quarter of them, and is woken for every stretch the import frees:
// each step below must see the checks of every block up to the import plus the bound, and
// never more.
TEST_F(ImportLookAheadTest, StopsAtItsBoundAndResumesAsTheImportMovesOn) {
    struct SigCacheSize {
        SigCacheSize() { mapArgs["-maxsigcachesize"] = "1024"; }  // a bound of 8 pending checks
        ~SigCacheSize() { mapArgs.erase("-maxsigcachesize"); }
    } sigCacheSize;
    const size_t nBound = 8;
    CKey key;
    key.MakeNewKey(true);
    const CScript scriptPubKey = PayToKeyHash(key);

    // Every block funds an output and spends it: one check each.
    const int nBlocks = 40;
    std::string strFile;
    std::vector<uint64_t> vRecordEnd;
    std::vector<SignatureTriple> vTriples;
    for (int i = 0; i < nBlocks; i++) {
        CTransaction txFunding;
        txFunding.vin.resize(1);
        txFunding.vin[0].scriptSig = CScript() << (int64_t)(i + 1) << OP_0;
        txFunding.vout.push_back(CTxOut(1000, scriptPubKey));
        const CTransaction spend = MakeSignedSpend(txFunding, 0, key, {CTxOut(900, scriptPubKey)});
        vTriples.push_back(SignatureTripleOf(spend, 0, scriptPubKey));
        CBlock block;
        block.vtx = {txFunding, spend};
        strFile += Record(block);
        vRecordEnd.push_back(strFile.size());
    }
    const int fd = WriteAndOpen(strFile);
    ASSERT_GE(fd, 0);
    GetSignatureCache().clear();

    auto nCachedFrom = [&](int nFirst) {
        int n = 0;
        for (int i = nFirst; i < nBlocks; i++) n += SignatureCached(vTriples[i]) ? 1 : 0;
        return n;
    };
    {
        ImportLookAhead lookAhead(fd, 2, 4000000);
        int nImported = 0;
        // Imports a block at a time; a step whose expected checks never show is a reader
        // that was not woken.
        while (nImported <= nBlocks) {
            const int nExpectedAhead = std::min<int>(nBlocks - nImported, (int)nBound);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            // A reader held back by the quarter margin catches up once the import frees it.
            while (nCachedFrom(nImported) < std::min(nExpectedAhead, (int)(nBound - nBound / 4)) &&
                   std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const int nAhead = nCachedFrom(nImported);
            ASSERT_GE(nAhead, std::min(nExpectedAhead, (int)(nBound - nBound / 4))) << "after " << nImported << " blocks";
            ASSERT_LE(nAhead, nExpectedAhead) << "past its bound after " << nImported << " blocks";
            if (nImported == nBlocks) break;
            lookAhead.ImportedUpTo(vRecordEnd[nImported++]);
        }
    }
    EXPECT_EQ(nBlocks, nCachedFrom(0));
    close(fd);
}

}  // namespace
