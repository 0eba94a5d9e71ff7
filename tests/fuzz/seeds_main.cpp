// Writes the seed inputs of the fuzz targets from real test-network data: a small chain
// mined here (blocks, their transactions, the block file and the index records the node
// stored for it), a signed spend, and the text forms users type.
//     fuzz_seeds DIR     writes DIR/<target>/seed-<name> (the repository keeps them in
//                        tests/fuzz/corpus)
#include <arpa/inet.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <leveldb/db.h>

#include "chain/accept.h"
#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/loadindex.h"
#include "chain/merkletx.h"
#include "chain/syncpoint.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "crypto/base58.h"
#include "node/layerhooks.h"
#include "crypto/keystore.h"
#include "crypto/sighash.h"
#include "crypto/sign.h"
#include "fuzz_fixtures.h"
#include "net/addrman.h"
#include "net/alert.h"
#include "net/node.h"
#include "net/protocol.h"
#include "net/pump.h"
#include "rpc/http.h"
#include "rpc/json.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/netaddress.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/sync.h"
#include "support/version.h"
#include "wallet/walletdb.h"
#include "wallet/wallettx.h"

namespace fs = boost::filesystem;
typedef std::vector<unsigned char> Bytes;

namespace {

// Root of the output tree. main sets it from the argument before the first WriteSeed call, which
// is the one place that reads it.
fs::path dirOut;

// Ends the program with status 1 at the first failed step, because later seeds are built from the
// results of earlier ones.
void Require(bool fOk, const char* pszWhat) {
    if (fOk) return;
    fprintf(stderr, "fuzz_seeds: %s failed\n", pszWhat);
    exit(1);
}

// Creates the target's directory on demand and opens the file truncated, so a second run replaces
// a seed of the same name. Target and name together must therefore be unique within a run.
void WriteSeed(const std::string& strTarget, const std::string& strName, const Bytes& vch) {
    const fs::path dir = dirOut / strTarget;
    fs::create_directories(dir);
    std::ofstream out((dir / ("seed-" + strName)).string(), std::ios::binary);
    out.write((const char*)vch.data(), (std::streamsize)vch.size());
}
// Copies by the string's length, not up to a NUL, so texts with embedded NUL separators arrive
// whole.
void WriteSeed(const std::string& strTarget, const std::string& strName, const std::string& str) {
    WriteSeed(strTarget, strName, Bytes(str.begin(), str.end()));
}

// The type and version choose the wire or the disk layout. The defaults suit data that peers send;
// the index and wallet records pass SERIAL_DISK and CLIENT_VERSION instead. A seed written with
// another pair than its reader uses may decode differently.
template <typename T>
Bytes Serialized(const T& obj, int nType = SERIAL_NETWORK, int nVersion = PROTOCOL_VERSION) {
    CDataStream ss(nType, nVersion);
    ss << obj;
    return Bytes(ss.begin(), ss.end());
}

// Joins the parts in order with nothing between them, so any lengths must be added by the caller.
// In the calls below a braced {5} is one byte of value 5, not five zero bytes, because a vector
// prefers its initializer-list constructor; an empty {} adds nothing.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}
// Low byte first, whatever the host's byte order: 300 is 0x012c and becomes 2c 01.
Bytes Le16(uint16_t n) { return {(unsigned char)n, (unsigned char)(n >> 8)}; }
Bytes Le32(uint32_t n) { return {(unsigned char)n, (unsigned char)(n >> 8), (unsigned char)(n >> 16), (unsigned char)(n >> 24)}; }
// Puts a one-byte length in front, so the content must stay below 256 bytes; a 72-byte value
// starts with 0x48.
Bytes Short(const Bytes& vch) { return Cat({{(unsigned char)vch.size()}, vch}); }
Bytes FromText(const std::string& str) { return Bytes(str.begin(), str.end()); }

// A file that can't be opened yields an empty result, not an error.
Bytes ReadWholeFile(const fs::path& path) {
    std::ifstream in(path.string(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Genesis plus nBlocks mined blocks, accepted through the node's own entry point.
void BuildChain(int nBlocks) {
    Require(LoadBlockIndex(true), "loading the index");
    // The counter only sets how many blocks are made. Each one is mined on the current best block,
    // so the previous one has to be accepted before the next is mined.
    for (int h = 1; h <= nBlocks; h++) {
        CKey key;
        key.MakeNewKey(true);
        CBlock block;
        {
            // pindexBest is read under cs_main, and the inner scope releases the lock before it is
            // taken again for acceptance.
            LOCK(cs_main);
            block = MinedChain::MineBlock(pindexBest, key, {}, 0);
        }
        LOCK(cs_main);
        Require(ProcessBlock(nullptr, &block), "accepting a mined block");
    }
}

}  // namespace

// Mines the chain first, since nearly everything after it is cut from those blocks. The spend, the
// multisig script, the checkpoint and the alert are each made once and reused by later seeds, so
// moving a section can break those below it. Expects the test network and a fresh data directory,
// which main sets up.
static void WriteChainSeeds() {
    const int kBlocks = 4;
    BuildChain(kBlocks);
    std::vector<CBlock> vBlocks;
    std::vector<CBlockIndex*> vIndex;
    {
        LOCK(cs_main);
        // Walks back from the tip and inserts at the front, so the position equals the height:
        // with 4 mined blocks, vIndex[0] is genesis and vIndex[4] the tip. vBlocks is filled in
        // the same order, so vBlocks[2] is the block at height 2.
        for (CBlockIndex* pindex = pindexBest; pindex; pindex = pindex->pprev) vIndex.insert(vIndex.begin(), pindex);
        for (CBlockIndex* pindex : vIndex) {
            CBlock block;
            Require(block.ReadFromDisk(pindex), "reading a block back");
            vBlocks.push_back(block);
        }
    }

    // Blocks and their transactions.
    WriteSeed("block", "genesis", Serialized(vBlocks[0]));
    WriteSeed("block", "height1", Serialized(vBlocks[1]));
    WriteSeed("transaction", "genesis-coinbase", Serialized(vBlocks[0].vtx[0]));
    WriteSeed("transaction", "coinbase", Serialized(vBlocks[2].vtx[0]));

    // A spend of a mined coinbase, signed with a key of our own.
    CKey keySpender = FuzzSigningKey(true);
    CTransaction txFrom, txTo;
    // Locks the output with the bare public key and OP_CHECKSIG. The script target builds its pair
    // with the same function from the locking script alone, so a signature made here verifies
    // there.
    MakeFuzzSpend(CScript() << keySpender.GetPubKey() << OP_CHECKSIG, txFrom, txTo);
    CBasicKeyStore keystore;
    keystore.AddKey(keySpender);
    // The keystore must already hold the key. The result goes into txTo.vin[0].scriptSig, which
    // the transaction, script and sighash seeds all read later.
    Require(SignSignature(keystore, txFrom, txTo, 0), "signing a spend");
    WriteSeed("transaction", "signed-spend", Serialized(txTo));
    CBlock blockTwoTx = vBlocks[1];
    blockTwoTx.vtx.push_back(txTo);
    // The root covers the transaction list, so it has to be recomputed after the append; the
    // copied one still describes the block without the spend.
    blockTwoTx.hashMerkleRoot = blockTwoTx.BuildMerkleTree();
    WriteSeed("block", "two-transactions", Serialized(blockTwoTx));

    // Index records as the node stored them, and a locator of the chain.
    {
        LOCK(cs_main);
        // The first byte tells the record kinds of this target apart: 0 for a block index entry, 1
        // for a transaction record, 2 for a position and 3 for a locator. Only the locator uses
        // the network layout, since it travels between peers.
        WriteSeed("blockindex", "genesis", Cat({{0}, Serialized(CDiskBlockIndex(vIndex[0]), SERIAL_DISK, CLIENT_VERSION)}));
        WriteSeed("blockindex", "tip", Cat({{0}, Serialized(CDiskBlockIndex(vIndex.back()), SERIAL_DISK, CLIENT_VERSION)}));
        CTxDB txdb("r");
        CTxIndex txindex;
        Require(txdb.ReadTxIndex(vBlocks[2].vtx[0].GetHash(), txindex), "reading a transaction record");
        WriteSeed("blockindex", "txindex", Cat({{1}, Serialized(txindex, SERIAL_DISK, CLIENT_VERSION)}));
        WriteSeed("blockindex", "txpos", Cat({{2}, Serialized(txindex.pos, SERIAL_DISK, CLIENT_VERSION)}));
        WriteSeed("blockindex", "locator", Cat({{3}, Serialized(CBlockLocator(pindexBest))}));
    }

    // The block file as import reads it, also with garbage around a damaged record.
    CloseIndexDatabase();
    const Bytes vchBlockFile = ReadWholeFile(BlockFilePath(1));
    WriteSeed("import", "chain", vchBlockFile);
    // Three bytes in front and one behind mean that a reader can't assume that records begin at
    // offset 0 or fill the file to its end.
    Bytes vchDamaged = Cat({{0x00, 0x11, 0x22}, vchBlockFile, {0x33}});
    // Flips one bit at offset 111 of this copy, which is byte 108 of the original file; the 3
    // makes up for the garbage in front. XOR changes the byte whatever its value was.
    vchDamaged[3 + 8 + 100] ^= 0x40;
    WriteSeed("import", "damaged", vchDamaged);

    // The whole index database and block file, for the start-up load.
    leveldb::DB* pdb = nullptr;
    leveldb::Options options;
    // LevelDB lets one handle at a time hold a database directory, so this open depends on
    // CloseIndexDatabase having run above. The default options don't create a missing database, so
    // a wrong path stops here and can't give an empty seed.
    Require(leveldb::DB::Open(options, (GetDataDir() / "txleveldb").string(), &pdb).ok(), "opening the index");
    // Open hands over a raw pointer that the caller must delete; the unique_ptr takes that over.
    std::unique_ptr<leveldb::DB> db(pdb);
    Bytes vchRecords;
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        // Keys and values are binary and are copied by size. The copy is also needed because the
        // iterator's memory is valid only until it moves on.
        const Bytes vchKey(it->key().data(), it->key().data() + it->key().size());
        const Bytes vchValue(it->value().data(), it->value().data() + it->value().size());
        // The layout below has one byte for the key's length and two for the value's; a larger
        // record would lose the high bits of its length and shift everything after it.
        Require(vchKey.size() < 256 && vchValue.size() < 65536, "a record within the seed layout");
        // Each record starts with a 1, and a single 0 ends the list. A 5-byte key with a 300-byte
        // value becomes 01 05, the key, 2c 01 and the value, 309 bytes in all.
        vchRecords = Cat({vchRecords, {1}, Short(vchKey), Le16((uint16_t)vchValue.size()), vchValue});
    }
    // LevelDB requires iterators to be deleted before their database. Resetting both here also
    // frees the directory now and not at the end of this long function.
    it.reset();
    db.reset();
    // Both seeds hold the same records and block file and differ only in the first byte. The block
    // file needs no length because it comes last and runs to the end.
    for (int nLevel : {1, 6}) WriteSeed("loadindex", "chain-level" + itostr(nLevel), Cat({{(unsigned char)nLevel}, vchRecords, {0}, vchBlockFile}));

    // Checkpoint and alert messages as a peer relays them (signed with a key that is not
    // the master key: only the master key's holder can make a valid one).
    CUnsignedSyncCheckpoint unsignedCheckpoint;
    unsignedCheckpoint.hashCheckpoint = vBlocks[3].GetHash();
    CSyncCheckpoint checkpoint;
    // The signature is made over the hash of exactly these bytes, so the content must be final and
    // serialized before the Sign call.
    checkpoint.vchMsg = Serialized(unsignedCheckpoint);
    Require(keySpender.Sign(Hash256(checkpoint.vchMsg.begin(), checkpoint.vchMsg.end()), checkpoint.vchSig), "signing");
    WriteSeed("syncpoint", "checkpoint", Serialized(checkpoint));

    CUnsignedAlert unsignedAlert;
    unsignedAlert.nRelayUntil = 1900000000;
    unsignedAlert.nExpiration = 1900000000;
    unsignedAlert.nID = 1010;
    unsignedAlert.nCancel = 1009;
    unsignedAlert.setCancel = {1001, 1002};
    unsignedAlert.nMinVer = 0;
    unsignedAlert.nMaxVer = PROTOCOL_VERSION;
    unsignedAlert.setSubVer = {"/mosVantrel:3.0.0/"};
    unsignedAlert.nPriority = 5000;
    unsignedAlert.strComment = "test";
    unsignedAlert.strStatusBar = "Upgrade required";
    CAlert alert;
    // Same order as for the checkpoint: fields set after this line would be in neither the payload
    // nor the signature.
    alert.vchPayload = Serialized(unsignedAlert);
    Require(keySpender.Sign(Hash256(alert.vchPayload.begin(), alert.vchPayload.end()), alert.vchSignature), "signing");
    WriteSeed("alert", "alert", Serialized(alert));

    // Peer messages as the handlers take them: a handshake, then requests and relayed items
    // of the chain above (the messages target's node holds only the genesis block).
    auto msg = [](const char* pszCommand, const Bytes& vchPayload) {
        // Builds one entry: the command's position in kDispatchedCommands, a two-byte length and
        // the payload. A command missing from the table keeps 0xff. The table must stay at 255
        // entries or fewer, because both counter and index are single bytes and 0xff has to remain
        // free. A ping with Le32(7) gives the index, 04 00 and 07 00 00 00, seven bytes in all.
        unsigned char nIndex = 0xff;
        for (unsigned char i = 0; i < std::size(kDispatchedCommands); i++)
            if (std::string(kDispatchedCommands[i]) == pszCommand) nIndex = i;
        return Cat({{nIndex}, Le16((uint16_t)vchPayload.size()), vchPayload});
    };
    struct in_addr aPeer;
    inet_pton(AF_INET, "10.2.3.4", &aPeer);
    const CAddress addrPeer(CService(aPeer, 19333));
    CDataStream ssVersion(SERIAL_NETWORK, PROTOCOL_VERSION);
    // The stream writes each value at the width of its C++ type, so the casts are part of the
    // message format: dropping the one on 1 would write four bytes where eight belong and shift
    // all later fields.
    ssVersion << PROTOCOL_VERSION << (uint64_t)1 << (int64_t)1400000000 << addrPeer << addrPeer << (uint64_t)0x1234
              << std::string("/fuzz:1.0/") << (int)kBlocks;
    // Two entries that differ only by port, so the list holds one IP address under two services.
    std::vector<CAddress> vAddr(2, addrPeer);
    vAddr[1].SetPort(19334);
    WriteSeed("messages", "handshake", Cat({{0}, msg("version", Bytes(ssVersion.begin(), ssVersion.end())),
                                            msg("verack", {}), msg("ping", Le32(7)), msg("getaddr", {}),
                                            msg("addr", Serialized(vAddr)), msg("mempool", {})}));
    {
        LOCK(cs_main);
        // The locator starts at genesis and getdata asks for the genesis block, so both refer to
        // the one block the target's node holds.
        const CBlockLocator locator(pindexGenesisBlock);
        WriteSeed("messages", "requests", Cat({{1}, msg("getblocks", Cat({Serialized(locator), Serialized(uint256(0))})),
                                               msg("getheaders", Cat({Serialized(locator), Serialized(uint256(0))})),
                                               msg("getdata", Serialized(std::vector<CInv>{CInv(MSG_BLOCK, vBlocks[0].GetHash())}))}));
    }
    // The block at height 1 extends genesis. The one at height 3 arrives without its parent at
    // height 2, which is only announced by the inv, so the seed carries both a connecting block
    // and an orphan.
    WriteSeed("messages", "relayed", Cat({{1}, msg("inv", Serialized(std::vector<CInv>{CInv(MSG_BLOCK, vBlocks[2].GetHash()), CInv(MSG_TX, txTo.GetHash())})),
                                          msg("block", Serialized(vBlocks[1])), msg("block", Serialized(vBlocks[3])),
                                          msg("tx", Serialized(txTo)), msg("alert", Serialized(alert)),
                                          msg("checkpoint", Serialized(checkpoint))}));
    WriteSeed("messages", "orders", Cat({{1}, msg("checkorder", Cat({Serialized(uint256(5)), Serialized(CWalletTx())})),
                                         msg("reply", Serialized(uint256(5))), msg("unknowncmd", {1, 2, 3})}));

    // Scripts: the signed spend above (pay-to-public-key), and a pay-to-key-hash one.
    WriteSeed("script", "pay-to-pubkey", Cat({Le16(0), Le16((uint16_t)txTo.vin[0].scriptSig.size()),
                                             txTo.vin[0].scriptSig, txFrom.vout[0].scriptPubKey}));
    CTransaction txFromHash, txToHash;
    MakeFuzzSpend(PayToKeyHash(keySpender), txFromHash, txToHash);
    Require(SignSignature(keystore, txFromHash, txToHash, 0), "signing a key-hash spend");
    // The locking script has no length of its own; the script target takes whatever follows the
    // unlocking script. The hash type of 0 comes first, as two bytes.
    WriteSeed("script", "pay-to-keyhash", Cat({Le16(0), Le16((uint16_t)txToHash.vin[0].scriptSig.size()),
                                              txToHash.vin[0].scriptSig, txFromHash.vout[0].scriptPubKey}));
    CScript scriptMulti;
    // One signature out of two keys: the first number is how many signatures are needed, the
    // second how many keys are listed.
    scriptMulti << OP_1 << keySpender.GetPubKey() << FuzzSigningKey(false).GetPubKey() << OP_2 << OP_CHECKMULTISIG;
    // The unlocking script is three one-byte opcodes, hence the length 3. It pushes small numbers
    // where a signature belongs, so OP_CHECKMULTISIG runs on malformed input.
    WriteSeed("script", "multisig", Cat({Le16(1), Le16(3), {OP_0, OP_1, OP_1}, scriptMulti}));

    // Signature hash: the spend's own signature, key and script code.
    const CScript& scriptCode = txFrom.vout[0].scriptPubKey;
    Bytes vchSig;
    CScript::const_iterator pc = txTo.vin[0].scriptSig.begin();
    opcodetype opcode;
    // The unlocking script of a pay-to-public-key spend is a single push, so its first operation
    // yields the whole signature in vchSig.
    txTo.vin[0].scriptSig.GetOp(pc, opcode, vchSig);
    // Two 4-byte numbers, then signature, key and script code, each behind a one-byte length. The
    // transaction goes last because it has no length in front.
    WriteSeed("sighash", "signed-spend", Cat({Le32(0), Le32(SIGHASH_ALL), Short(vchSig), Short(keySpender.GetPubKey().Raw()),
                                             Short(scriptCode), Serialized(txTo)}));
    // Uses the same signature with another hash type and with the first transaction of block 1,
    // which that signature was not made for.
    WriteSeed("sighash", "single", Cat({Le32(0), Le32(SIGHASH_SINGLE | SIGHASH_ANYONECANPAY), Short(vchSig),
                                       Short(keySpender.GetPubKey().Raw()), Short(scriptCode), Serialized(blockTwoTx.vtx[0])}));

    // Keys and signatures: a valid signature with its key and record, both key forms.
    for (bool fCompressed : {true, false}) {
        CKey key = FuzzSigningKey(fCompressed);
        // Any 32-byte digest would do as the message; this one hashes the first 80 bytes of the
        // block file, so the file must be at least that long.
        const uint256 hash = Hash256(vchBlockFile.begin(), vchBlockFile.begin() + 80);
        Bytes vchKeySig;
        Require(key.Sign(hash, vchKeySig), "signing");
        const CPrivKey vchPriv = key.GetPrivKey();
        // Key and signature carry their lengths and the hash is a fixed 32 bytes, so the private
        // key can follow without a length. The compact seeds below end after the hash.
        WriteSeed("key", fCompressed ? "compressed" : "uncompressed",
                  Cat({Short(key.GetPubKey().Raw()), Short(vchKeySig), Bytes(hash.begin(), hash.end()),
                       Bytes(vchPriv.begin(), vchPriv.end())}));
        Bytes vchCompact;
        Require(key.SignCompact(hash, vchCompact), "signing compactly");
        WriteSeed("key", fCompressed ? "compact-compressed" : "compact-uncompressed",
                  Cat({Short(key.GetPubKey().Raw()), Short(vchCompact), Bytes(hash.begin(), hash.end())}));
    }

    // Base58 forms of the test network (first byte 1) and of the main network (0).
    for (bool fTest : {true, false}) {
        // The text forms follow this global, so it must be set before any ToString call in the
        // loop. The same flag becomes the seed's first byte, which keeps the two in agreement.
        fTestNet = fTest;
        const std::string strNet = fTest ? "test-" : "main-";
        WriteSeed("base58", strNet + "address", Cat({{(unsigned char)fTest}, FromText(CCaldrixAddress(keySpender.GetPubKey().GetID()).ToString())}));
        WriteSeed("base58", strNet + "script-address", Cat({{(unsigned char)fTest}, FromText(CCaldrixAddress(CScriptID(Hash160(scriptMulti))).ToString())}));
        bool fCompressed = false;
        // GetSecret also reports through fCompressed whether the key is of the compressed form.
        // The encoder needs that flag, so the call has to be a statement of its own before it.
        const CSecret secret = keySpender.GetSecret(fCompressed);
        WriteSeed("base58", strNet + "secret", Cat({{(unsigned char)fTest}, FromText(" " + CCaldrixSecret(secret, fCompressed).ToString() + "\n")}));
    }
    // The loop ends with the main network selected. The wallet seeds below encode an address again
    // and the remaining seeds use the network's magic, so the test network has to be put back.
    fTestNet = true;

    // Wire forms of addresses and inventory entries.
    struct in_addr a4;
    inet_pton(AF_INET, "127.0.0.1", &a4);
    WriteSeed("netaddress", "ipv4", Cat({{0}, Serialized(CNetAddr(a4))}));
    struct in6_addr a6;
    inet_pton(AF_INET6, "2001:db8::1", &a6);
    // Two addresses make 32 bytes: the netaddress target examines the first and uses the second as
    // the partner for reachability. The IPv4 seed above has 16 bytes and leaves the partner at its
    // default.
    WriteSeed("netaddress", "ipv6", Cat({{0}, Serialized(CNetAddr(a6)), Serialized(CNetAddr(a4))}));
    WriteSeed("netaddress", "service", Cat({{1}, Serialized(CService(a4, 19333))}));
    WriteSeed("netaddress", "inv-block", Cat({{2}, Serialized(CInv(MSG_BLOCK, vBlocks[1].GetHash()))}));
    WriteSeed("netaddress", "inv-tx", Cat({{2}, Serialized(CInv(MSG_TX, txTo.GetHash()))}));
    // Sixteen base32 characters hold 16 x 5 = 80 bits, or 10 bytes.
    WriteSeed("netaddress", "onion", Cat({{3}, FromText("aaaaaaaaaaaaaaaa.onion")}));
    WriteSeed("netaddress", "i2p", Cat({{3}, FromText("aaaaaaaaaaaaaaaa.oc.b32.i2p")}));

    // Wallet-file record values of a wallet that received the spend above.
    CWalletTx wtx(nullptr, txTo);
    // The record is only serialized here, so the block it names need not really contain the spend.
    wtx.hashBlock = vBlocks[2].GetHash();
    wtx.nIndex = 0;
    wtx.mapTxInfo["comment"] = "rent";
    wtx.vOrderInfo.push_back(std::make_pair(std::string("to"), std::string("landlord")));
    wtx.nReceivedTime = 1400000700;
    wtx.nSmartTime = 1400000650;
    wtx.strSourceAccount = "savings";
    // This position and the 8 of the accounting entry below fit together with the orderposnext
    // record written later.
    wtx.nOrderPosition = 7;
    wtx.MarkSpent(0);
    wtx.vtxSupporting.push_back(CMerkleTx(txFrom));
    // The first byte numbers the record kind, from 0 here to 7 for the merkle transaction, and
    // every value is in the disk layout.
    WriteSeed("walletrecords", "tx", Cat({{0}, Serialized(wtx, SERIAL_DISK, CLIENT_VERSION)}));
    CAccountingEntry entry;
    entry.strAcctName = "savings";
    // Amounts count base units, 100000000 to the coin, so this is a move of 1.5 out of the
    // account.
    entry.nAcctDelta = -150000000;
    entry.nAcctTime = 1400000800;
    entry.strOtherAcct = "spending";
    entry.strAcctComment = "move";
    entry.nOrderPosition = 8;
    entry.vchAcctExtra = {'x', 'y'};
    WriteSeed("walletrecords", "acentry", Cat({{1}, Serialized(entry, SERIAL_DISK, CLIENT_VERSION)}));
    WriteSeed("walletrecords", "pool", Cat({{2}, Serialized(CKeyPool(keySpender.GetPubKey()), SERIAL_DISK, CLIENT_VERSION)}));
    WriteSeed("walletrecords", "keymeta", Cat({{3}, Serialized(CKeyMetadata(1400000000), SERIAL_DISK, CLIENT_VERSION)}));
    CAccount account;
    account.vchAccountPubKey = keySpender.GetPubKey();
    WriteSeed("walletrecords", "acc", Cat({{4}, Serialized(account, SERIAL_DISK, CLIENT_VERSION)}));
    CWalletKey wkey;
    wkey.vchLegacySecret = keySpender.GetPrivKey();
    wkey.strLegacyComment = "old";
    WriteSeed("walletrecords", "wkey", Cat({{5}, Serialized(wkey, SERIAL_DISK, CLIENT_VERSION)}));
    CMasterKey masterKey;
    masterKey.vchEncryptedKey.assign(48, 0x5a);
    masterKey.vchDeriveSalt.assign(8, 0x11);
    WriteSeed("walletrecords", "mkey", Cat({{6}, Serialized(masterKey, SERIAL_DISK, CLIENT_VERSION)}));
    CMerkleTx mtx(vBlocks[2].vtx[0]);
    mtx.hashBlock = vBlocks[2].GetHash();
    // Branch and nIndex must name the same position: while hashing up to the root, the index
    // decides at each level on which side the sibling goes.
    mtx.vMerkleBranch = vBlocks[2].GetMerkleBranch(0);
    mtx.nIndex = 0;
    WriteSeed("walletrecords", "merkletx", Cat({{7}, Serialized(mtx, SERIAL_DISK, CLIENT_VERSION)}));

    // The same records under their keys, as the wallet file holds them.
    auto record = [](const Bytes& vchKey, const Bytes& vchValue) {
        // The whole key, type name included, must fit the one-byte length, and the value the
        // two-byte one.
        return Cat({Short(vchKey), Le16((uint16_t)vchValue.size()), vchValue});
    };
    auto key = [](const std::string& strType, const Bytes& vchFields) {
        // The type name is serialized first, with its length, so a loader can read it and then
        // decide how to read the fields: "version" with no fields is eight bytes, 07 and the
        // letters.
        return Cat({Serialized(strType, SERIAL_DISK, CLIENT_VERSION), vchFields});
    };
    const Bytes vchPubKey = keySpender.GetPubKey().Raw();
    // After the version, all records concern one key: its private key, its metadata, pool entry 1,
    // the default key and the name given to its address.
    WriteSeed("walletload", "keys-and-pool",
              Cat({record(key("version", {}), Serialized(CLIENT_VERSION, SERIAL_DISK, CLIENT_VERSION)),
                   record(key("key", Serialized(vchPubKey, SERIAL_DISK, CLIENT_VERSION)),
                          Serialized(keySpender.GetPrivKey(), SERIAL_DISK, CLIENT_VERSION)),
                   record(key("keymeta", Serialized(keySpender.GetPubKey(), SERIAL_DISK, CLIENT_VERSION)),
                          Serialized(CKeyMetadata(1400000000), SERIAL_DISK, CLIENT_VERSION)),
                   record(key("pool", Serialized((int64_t)1, SERIAL_DISK, CLIENT_VERSION)),
                          Serialized(CKeyPool(keySpender.GetPubKey()), SERIAL_DISK, CLIENT_VERSION)),
                   record(key("defaultkey", {}), Serialized(vchPubKey, SERIAL_DISK, CLIENT_VERSION)),
                   record(key("name", Serialized(CCaldrixAddress(keySpender.GetPubKey().GetID()).ToString(), SERIAL_DISK, CLIENT_VERSION)),
                          Serialized(std::string("savings"), SERIAL_DISK, CLIENT_VERSION))}));
    // The next order position is 9 because the transaction holds 7 and the accounting entry 8. The
    // entry's key repeats the account name stored in its value, followed by a number that tells
    // entries of one account apart.
    WriteSeed("walletload", "transactions",
              Cat({record(key("tx", Serialized(wtx.GetHash(), SERIAL_DISK, CLIENT_VERSION)), Serialized(wtx, SERIAL_DISK, CLIENT_VERSION)),
                   record(key("acentry", Cat({Serialized(std::string("savings"), SERIAL_DISK, CLIENT_VERSION), Serialized((uint64_t)3, SERIAL_DISK, CLIENT_VERSION)})),
                          Serialized(entry, SERIAL_DISK, CLIENT_VERSION)),
                   record(key("orderposnext", {}), Serialized((int64_t)9, SERIAL_DISK, CLIENT_VERSION))}));
    // The script is stored under its own Hash160, so key and value must both come from
    // scriptMulti.
    WriteSeed("walletload", "encrypted",
              Cat({record(key("mkey", Serialized((unsigned int)1, SERIAL_DISK, CLIENT_VERSION)), Serialized(masterKey, SERIAL_DISK, CLIENT_VERSION)),
                   record(key("ckey", Serialized(vchPubKey, SERIAL_DISK, CLIENT_VERSION)), Serialized(Bytes(48, 0x33), SERIAL_DISK, CLIENT_VERSION)),
                   record(key("cscript", Serialized(Hash160(scriptMulti), SERIAL_DISK, CLIENT_VERSION)),
                          Serialized(scriptMulti, SERIAL_DISK, CLIENT_VERSION))}));
}

// Needs nothing from the chain. The seeds are literals, apart from small binary prefixes where a
// target expects numbers before its text.
static void WriteTextSeeds() {
    WriteSeed("encodings", "hex", "0123456789abcdefABCDEF");
    WriteSeed("encodings", "hex-spaced", "04 67 8a fd");
    WriteSeed("encodings", "base64", "SGVsbG8sIHdvcmxkIQ==");
    WriteSeed("encodings", "base32", "nbswy3dpfqqho33snrsccii=");
    WriteSeed("money", "whole", "21000000");
    WriteSeed("money", "fraction", " 1.50000001 ");
    WriteSeed("money", "smallest", "0.00000001");
    WriteSeed("money", "amount", Le32(0x12345678));
    // Four little-endian bytes, a byte string behind its length, and then text that runs to the
    // end.
    WriteSeed("bignum", "target", Cat({Le32(0x1f00ffff), Short({0xff, 0x7f}), FromText("0x00ffff")}));
    WriteSeed("bignum", "negative", Cat({Le32(0x04923456), Short({0x01, 0x80}), FromText(" -ffffffffffffffffffffffffffffffff")}));
    // The first byte separates the two forms, 0 for a configuration file and 1 for a command line.
    // The text repeats a key, puts spaces around one equals sign and has a section header.
    WriteSeed("config", "file", Cat({{0}, FromText("# node settings\nrpcuser=alice\nrpcpassword = secret\nnolisten=1\n"
                                                   "addnode=127.0.0.1:19333\naddnode=127.0.0.2\n[test]\nport=19333\n")}));
    WriteSeed("config", "command-line", Cat({{1}, FromText(std::string("-testnet\0--datadir=/tmp\0-nolisten\0-addnode=a\0-addnode=b\0x\0-ignored", 63))}));
}

// A complete peer message: header with this network's magic and the payload's checksum.
static Bytes Message(const char* pszCommand, const Bytes& vchPayload) {
    CMessageHeader hdr(pszCommand, (unsigned int)vchPayload.size());
    // The header is constructed from command and size alone, so the checksum is filled in
    // afterwards. It must cover the same bytes that are appended below; an empty payload gets one
    // as well.
    hdr.nChecksum = MessageChecksum((const char*)vchPayload.data(), vchPayload.size());
    return Cat({Serialized(hdr), vchPayload});
}

// Runs under the test network, because the framed messages and the peers file both take their
// magic from the network in force.
static void WriteNetworkAndRpcSeeds() {
    WriteSeed("hostport", "ipv4-port", "127.0.0.1:19333");
    WriteSeed("hostport", "ipv6-bracketed", "[2001:db8::1]:8333");
    WriteSeed("hostport", "ipv6", "::ffff:10.0.0.1");
    WriteSeed("hostport", "onion", "aaaaaaaaaaaaaaaa.onion:9050");
    WriteSeed("hostport", "name", "node.invalid:1");

    const Bytes vchPing = Message("ping", Le32(0x01020304));
    const Bytes vchAddrs = Message("getaddr", {});
    WriteSeed("framing", "ping-whole", Cat({{0}, vchPing, vchAddrs}));
    WriteSeed("framing", "ping-pieces", Cat({{5}, vchPing, vchAddrs}));
    // The framing seeds differ mainly in the first byte. Here 23 is one less than the 24 bytes of
    // a message header: 4 magic, 12 command, 4 length and 4 checksum.
    WriteSeed("framing", "ping-split-header", Cat({{23}, vchPing}));

    CAddrMan addrman;
    struct in_addr a4;
    for (int i = 1; i <= 6; i++) {
        const std::string strIp = "10.1." + itostr(i) + "." + itostr(10 * i);
        inet_pton(AF_INET, strIp.c_str(), &a4);
        CAddress addr(CService(a4, (unsigned short)(19333 + i)));
        addr.nSeenTime = 1400000000 + i;
        // The buffer is reused for the source address, so addr has to be complete before this line
        // overwrites it.
        inet_pton(AF_INET, "192.0.2.1", &a4);
        addrman.Add(addr, CNetAddr(a4));
        if (i % 2 == 0) addrman.Good(addr, 1400001000);
    }
    CDataStream ssPeers(SERIAL_DISK, CLIENT_VERSION);
    addrman.Serialize(ssPeers, SERIAL_DISK, CLIENT_VERSION);
    const Bytes vchPeers(ssPeers.begin(), ssPeers.end());
    // With a first byte other than 0xff the peersdat target adds magic and checksum itself, so the
    // bare content is enough.
    WriteSeed("peersdat", "six-peers", Cat({{0}, vchPeers}));
    Bytes vchFile(pchMessageStart, pchMessageStart + 4);
    vchFile = Cat({vchFile, vchPeers});
    const uint256 hashFile = Hash256(vchFile.begin(), vchFile.end());
    // 0xff makes the target write the rest unchanged, so this seed must bring the whole file: the
    // magic, the content and the hash over both, in that order.
    WriteSeed("peersdat", "six-peers-file", Cat({{0xff}, vchFile, Bytes(hashFile.begin(), hashFile.end())}));

    Array params;
    params.push_back(Value("mUpJ1AGGpmjrNfzQzxkdaFH7mDyZrJvYT9"));
    params.push_back(Value(1.5));
    const std::string strRequest = JSONRPCRequest("sendtoaddress", params, Value(1));
    std::map<std::string, std::string> mapHeaders;
    mapHeaders["Authorization"] = "Basic " + EncodeBase64("user:password");
    WriteSeed("http", "request", HTTPPost(strRequest, mapHeaders));
    WriteSeed("http", "reply", HTTPReply(200, "{\"result\":null,\"error\":null,\"id\":1}\n", true));
    WriteSeed("jsonrpc", "request", strRequest);
    // The batch mixes a full request, one with empty parameters and a bare 7, which is no request
    // object at all.
    WriteSeed("jsonrpc", "batch", "[" + strRequest + ",{\"method\":\"help\",\"params\":[],\"id\":\"x\"},7]");
    // The name "a" occurs twice in the object, with values of different types.
    WriteSeed("jsonrpc", "values", "{\"a\":[1,-2,3.25,true,false,null,\"\\u00e9\"],\"a\":{}}");
    auto words = [](std::initializer_list<std::string> vWords) {
        std::string str;
        // Puts one NUL between words and none at either end: "getblock", "00" and "true" give 8 +
        // 1 + 2 + 1 + 4 = 16 bytes. The separator is built by count, since a "\0" literal would
        // convert to an empty string.
        for (const std::string& word : vWords) str += (str.empty() ? "" : std::string(1, '\0')) + word;
        return str;
    };
    WriteSeed("convert", "sendtoaddress", words({"sendtoaddress", "mUpJ1AGGpmjrNfzQzxkdaFH7mDyZrJvYT9", "1.5"}));
    WriteSeed("convert", "sendmany", words({"sendmany", "savings", "{\"mUpJ1AGGpmjrNfzQzxkdaFH7mDyZrJvYT9\":2}", "1"}));
    WriteSeed("convert", "getblock", words({"getblock", "00", "true"}));
}

int main(int argc, char** argv) {
    ConnectLayerHooks();
    if (argc != 2) {
        fprintf(stderr, "Usage: %s DIR\n", argv[0]);
        return 2;
    }
    dirOut = argv[1];
    // Each percent sign becomes a random hex digit, so parallel runs get separate directories and
    // the user's own data directory is not used.
    const fs::path dataDir = fs::temp_directory_path() / fs::unique_path("mosvantrel-seeds-%%%%-%%%%");
    fs::create_directories(dataDir);
    mapArgs["-datadir"] = dataDir.string();
    // Follows the change of -datadir, so that a directory remembered from an earlier call can't be
    // used in its place.
    ClearDatadirCache();
    fPrintToDebugger = true;
    {
        // The test network applies to the block that follows, and the chain seeds come first in it
        // because they need the untouched data directory.
        TestNetScope testnet;
        WriteChainSeeds();
        WriteTextSeeds();
        WriteNetworkAndRpcSeeds();
        // The database must have let go of its files before the directory is removed below.
        CloseIndexDatabase();
    }
    boost::system::error_code ignored;
    // The overload with an error code doesn't throw, so a directory that can't be removed leaves
    // the exit status at 0.
    fs::remove_all(dataDir, ignored);
    printf("seeds written to %s\n", dirOut.string().c_str());
    return 0;
}
