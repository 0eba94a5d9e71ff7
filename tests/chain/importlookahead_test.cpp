// Verification ahead of an import: what it leaves in the signature cache, and what it must
// leave alone (the file's position, the log, signatures that do not verify).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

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

}  // namespace
