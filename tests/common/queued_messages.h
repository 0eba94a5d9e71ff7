// Reading back what a node queued for its peer: every finished message of vSendQueue split
// into its command and its payload (checked against the header's size and checksum), for
// tests that look at what a handler or relay sent. Header-only; the caller makes sure no
// other thread is sending to the node meanwhile.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/node.h"
#include "net/protocol.h"
#include "support/streams.h"
#include "support/version.h"

struct QueuedMessage {
    std::string strCommand;
    std::vector<char> vchPayload;

    // The payload as a stream at the given version (the handshake version by default).
    CDataStream Payload(int nVersion = PROTOCOL_VERSION) const {
        return CDataStream(vchPayload, SERIAL_NETWORK, nVersion);
    }
};

// Splits a byte sequence of whole messages; a header or checksum that does not hold fails
// the calling test.
inline std::vector<QueuedMessage> SplitMessages(const std::vector<char>& vchBytes) {
    std::vector<QueuedMessage> vMessages;
    size_t nPos = 0;
    while (nPos < vchBytes.size()) {
        if (vchBytes.size() - nPos < (size_t)CMessageHeader::HEADER_SIZE) {
            ADD_FAILURE() << "a partial header at the end";
            break;
        }
        CDataStream ssHeader(&vchBytes[nPos], &vchBytes[nPos] + CMessageHeader::HEADER_SIZE, SERIAL_NETWORK,
                             PROTOCOL_VERSION);
        CMessageHeader hdr;
        ssHeader >> hdr;
        nPos += CMessageHeader::HEADER_SIZE;
        if (vchBytes.size() - nPos < hdr.nMessageSize) {
            ADD_FAILURE() << "a payload shorter than its header says";
            break;
        }
        QueuedMessage msg;
        msg.strCommand = hdr.GetCommand();
        msg.vchPayload.assign(vchBytes.begin() + nPos, vchBytes.begin() + nPos + hdr.nMessageSize);
        EXPECT_EQ(hdr.nChecksum, MessageChecksum(msg.vchPayload.data(), msg.vchPayload.size())) << msg.strCommand;
        nPos += hdr.nMessageSize;
        vMessages.push_back(std::move(msg));
    }
    return vMessages;
}

inline std::vector<QueuedMessage> QueuedMessages(CNode& node) {
    LOCK(node.cs_vSendQueue);
    std::vector<char> vchBytes;
    for (const CSerializeData& data : node.vSendQueue) vchBytes.insert(vchBytes.end(), data.begin(), data.end());
    return SplitMessages(vchBytes);
}

inline size_t CountMessages(CNode& node, const std::string& strCommand) {
    size_t n = 0;
    for (const QueuedMessage& msg : QueuedMessages(node))
        if (msg.strCommand == strCommand) n++;
    return n;
}

// Forgets what was queued so far.
inline void ClearQueuedMessages(CNode& node) {
    LOCK(node.cs_vSendQueue);
    node.vSendQueue.clear();
    node.nSendSize = 0;
    node.nSendOffset = 0;
}
