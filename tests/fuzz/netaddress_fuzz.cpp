// Addresses and inventory entries as peers send them: CNetAddr (16 bytes), CService (plus a
// big-endian port), CInv (type and hash), and the onion and I2P names SetSpecial reads.
// Classification, text forms, the group key and socket-address conversion take any bytes.
#include <arpa/inet.h>

#include <stdexcept>

#include "fuzz.h"
#include "net/protocol.h"
#include "support/netaddress.h"

// Asserts only the relations between answers that hold for any 16 bytes. The calls whose results
// are dropped are run for their own sake, since either answer is acceptable.
static void ExerciseAddress(const CNetAddr& addr, const CNetAddr& partner) {
    const enum Network net = addr.GetNetwork();
    FUZZ_ASSERT(net >= NET_UNROUTABLE && net < NET_MAX);
    if (addr.IsRoutable()) FUZZ_ASSERT(addr.IsValid() && !addr.IsLocal());
    FUZZ_ASSERT(!(addr.IsIPv4() && addr.IsIPv6()));
    addr.IsMulticast();
    addr.IsRFC1918();
    addr.IsRFC3849();
    addr.IsRFC3927();
    addr.IsRFC3964();
    addr.IsRFC4193();
    addr.IsRFC4380();
    addr.IsRFC4843();
    addr.IsRFC4862();
    addr.IsRFC6052();
    addr.IsRFC6145();
    FUZZ_ASSERT(!addr.ToStringIP().empty());
    (void)addr.ToString();
    addr.GetHash();
    FUZZ_ASSERT(!addr.GetGroup().empty());
    // The partner is a default address when the input has fewer than 32 bytes, so the score must
    // stay within 0 to 6 for that one too.
    const int nReach = addr.GetReachabilityFrom(&partner);
    FUZZ_ASSERT(nReach >= 0 && nReach <= 6);
    addr.GetReachabilityFrom(nullptr);
    struct in_addr a4;
    // The IPv4 form may be refused, so the round trip is checked only on success; the IPv6 form
    // below must exist for every address.
    if (addr.GetInAddr(&a4)) FUZZ_ASSERT(CNetAddr(a4) == addr);
    struct in6_addr a6;
    FUZZ_ASSERT(addr.GetIn6Addr(&a6) && CNetAddr(a6) == addr);
}

FUZZ_TARGET_INIT(netaddress, FuzzQuietScratchDataDir) {
    FuzzInput input(data, size);
    const uint8_t nKind = input.Byte();
    const std::vector<unsigned char> vchValue = input.Rest();
    // The remainder picks the reader, so first bytes 1, 5 and 9 all select CService.
    switch (nKind % 4) {
    case 0: {
        CNetAddr addr;
        const bool fRead = ReadAndCheckRoundTrip(vchValue, addr, SERIAL_NETWORK, PROTOCOL_VERSION);
        // Reading must succeed exactly when 16 bytes are there; longer input is accepted and the
        // surplus is not an error.
        FUZZ_ASSERT(fRead == (vchValue.size() >= 16));
        if (!fRead) return;
        CNetAddr partner;
        if (vchValue.size() >= 32) partner.SetRaw(vchValue.data() + 16);
        ExerciseAddress(addr, partner);
        FUZZ_ASSERT(addr == addr && !(addr < addr) && !(addr != addr));
        break;
    }
    case 1: {
        CService service;
        const bool fRead = ReadAndCheckRoundTrip(vchValue, service, SERIAL_NETWORK, PROTOCOL_VERSION);
        FUZZ_ASSERT(fRead == (vchValue.size() >= 18));
        if (!fRead) return;
        FUZZ_ASSERT(service.GetKey().size() == 18);
        // The port is the big-endian pair after the address: bytes 4b 85 give 0x4b85, which is
        // 19333.
        FUZZ_ASSERT(service.GetPort() == ((vchValue[16] << 8) | vchValue[17]));
        (void)service.ToString();
        (void)service.ToStringIPPort();
        struct sockaddr_storage sockaddr;
        socklen_t len = sizeof(sockaddr);
        if (service.GetSockAddr((struct sockaddr*)&sockaddr, &len)) {
            CService back;
            FUZZ_ASSERT(back.SetSockAddr((const struct sockaddr*)&sockaddr));
            FUZZ_ASSERT(back == service);
        } else {
            // Only onion and I2P addresses may lack a socket form; a refusal for any other address
            // aborts.
            FUZZ_ASSERT(service.IsTor() || service.IsI2P());
        }
        break;
    }
    case 2: {
        CInv inv;
        const bool fRead = ReadAndCheckRoundTrip(vchValue, inv, SERIAL_NETWORK, PROTOCOL_VERSION);
        // A 4-byte type and a 32-byte hash make 36 bytes.
        FUZZ_ASSERT(fRead == (vchValue.size() >= 36));
        if (!fRead) return;
        try {
            (void)inv.ToString();
            // Reached only if ToString did not throw, so an unknown type has to throw
            // std::out_of_range there and land in the handler below.
            FUZZ_ASSERT(inv.IsKnownType());
            FUZZ_ASSERT(CInv(inv.GetCommand(), inv.hashItem) == inv);
        } catch (const std::out_of_range&) {
            FUZZ_ASSERT(!inv.IsKnownType());
        }
        break;
    }
    case 3: {
        // The name part of an onion or I2P name: SetSpecial either takes exactly the
        // text the address writes back, or leaves the address alone.
        const std::string strName(vchValue.begin(), vchValue.end());
        CNetAddr addr;
        if (addr.SetSpecial(strName)) {
            FUZZ_ASSERT(addr.IsTor() || addr.IsI2P());
            CNetAddr again;
            FUZZ_ASSERT(again.SetSpecial(addr.ToStringIP()) && again == addr);
        } else {
            // Equality with a fresh address shows that a refused name wrote nothing, not even part
            // of a decoded value.
            FUZZ_ASSERT(addr == CNetAddr());
        }
        break;
    }
    }
}
