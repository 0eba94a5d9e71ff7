// "peers.dat": the address manager's file. The target writes the input as the file's
// content behind this network's magic and with its right checksum, so the content parser
// itself is reached, and also reads the raw input as a whole file. A manager that loads
// satisfies every invariant its own check knows, and writes a content that loads to itself.
#include <cstdio>

#include "chain/chainstate.h"
#include "fuzz.h"
#include "net/addrdb.h"
#include "net/addrman.h"
#include "support/hash.h"
#include "support/options.h"

static std::string strPeersPath;

static void InitPeers() {
    FuzzUseTestNetwork();
    strPeersPath = (GetDataDir() / "peers.dat").string();
}

static void WriteFile(const std::vector<unsigned char>& vch) {
    FILE* file = fopen(strPeersPath.c_str(), "wb");
    FUZZ_ASSERT(file != nullptr);
    FUZZ_ASSERT(fwrite(vch.data(), 1, vch.size(), file) == vch.size());
    fclose(file);
}

static std::vector<unsigned char> Content(CAddrMan& addrman) {
    CDataStream ss(SERIAL_DISK, CLIENT_VERSION);
    addrman.Serialize(ss, SERIAL_DISK, CLIENT_VERSION);
    return std::vector<unsigned char>(ss.begin(), ss.end());
}

FUZZ_TARGET_INIT(peersdat, InitPeers) {
    FuzzInput input(data, size);
    const bool fRawFile = input.Byte() == 0xff;
    const std::vector<unsigned char> vchContent = input.Rest();

    std::vector<unsigned char> vchFile;
    if (fRawFile) {
        vchFile = vchContent;
    } else {
        vchFile.assign(pchMessageStart, pchMessageStart + 4);
        vchFile.insert(vchFile.end(), vchContent.begin(), vchContent.end());
        const uint256 hash = Hash256(vchFile.begin(), vchFile.end());
        vchFile.insert(vchFile.end(), hash.begin(), hash.end());
    }
    WriteFile(vchFile);

    CAddrMan addrman;
    CAddrDB adb;
    if (!adb.Read(addrman)) {
        // A refused file leaves the manager as it was.
        FUZZ_ASSERT(addrman.size() == 0);
        return;
    }
    FUZZ_ASSERT(addrman.Check() == 0);
    addrman.Select(50);
    addrman.GetAddr();

    const std::vector<unsigned char> vchOut = Content(addrman);
    CAddrMan again;
    CDataStream ss(vchOut, SERIAL_DISK, CLIENT_VERSION);
    again.Unserialize(ss, SERIAL_DISK, CLIENT_VERSION);
    FUZZ_ASSERT(again.Check() == 0 && again.size() == addrman.size());
    FUZZ_ASSERT(Content(again) == vchOut);
}
