// The byte stream of a peer connection cut into messages: 24-byte headers and payloads,
// arriving in pieces of any size. However the bytes are split, the receive queue holds the
// same messages, and the pump takes whatever the queue holds.
// Layout: a byte giving the piece length (0: the whole input at once), then the stream.
#include "chain/chainstate.h"
#include "fuzz.h"
#include "net/node.h"
#include "net/protocol.h"
#include "net/pump.h"
#include "support/sync.h"

struct Received {
    bool fAccepted = true;
    std::vector<std::string> vMessages;  // header bytes and payload bytes of each
};

static Received Receive(const std::vector<unsigned char>& vchStream, size_t nPiece, CNode& node) {
    Received received;
    LOCK(node.cs_vRecvQueue);
    for (size_t nPos = 0; nPos < vchStream.size(); nPos += nPiece) {
        const size_t n = std::min(nPiece, vchStream.size() - nPos);
        if (!node.ReceiveMsgBytes(reinterpret_cast<const char*>(vchStream.data() + nPos), (unsigned int)n)) {
            received.fAccepted = false;
            break;
        }
    }
    for (const CNetMessage& msg : node.vRecvQueue) {
        FUZZ_ASSERT(msg.nPayloadBytes == msg.ssPayload.size());
        FUZZ_ASSERT(!msg.fPayloadPhase || msg.nPayloadBytes <= msg.hdr.nMessageSize);
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        if (msg.fPayloadPhase) ss << msg.hdr;
        received.vMessages.push_back(ss.str() + msg.ssPayload.str());
    }
    return received;
}

FUZZ_TARGET_INIT(framing, FuzzUseTestNetwork) {
    FuzzInput input(data, size);
    size_t nPiece = input.Byte();
    const std::vector<unsigned char> vchStream = input.Rest();
    if (nPiece == 0) nPiece = std::max<size_t>(1, vchStream.size());

    // A header on its own.
    if (vchStream.size() >= CMessageHeader::HEADER_SIZE) {
        CMessageHeader hdr;
        const std::vector<unsigned char> vchHeader(vchStream.begin(), vchStream.begin() + CMessageHeader::HEADER_SIZE);
        FUZZ_ASSERT(ReadAndCheckRoundTrip(vchHeader, hdr, SERIAL_NETWORK, PROTOCOL_VERSION));
        if (hdr.IsValid()) FUZZ_ASSERT(hdr.GetCommand().size() <= 12 && hdr.nMessageSize <= MAX_SIZE);
    }

    CNode nodeWhole(CService(), "whole", true);
    CNode nodePieces(CService(), "pieces", true);
    const Received whole = Receive(vchStream, std::max<size_t>(1, vchStream.size()), nodeWhole);
    const Received pieces = Receive(vchStream, nPiece, nodePieces);
    FUZZ_ASSERT(whole.fAccepted == pieces.fAccepted);
    FUZZ_ASSERT(whole.vMessages == pieces.vMessages);

    // The pump takes the complete messages of a peer that has not finished its handshake.
    {
        LOCK(nodePieces.cs_vRecvQueue);
        ProcessMessages(&nodePieces);
    }
}
