// Transactions from a peer, a block or a stored record: one serialised form for every stream
// type, and the context-free checks, policy and counts must take whatever decodes.
#include <stdexcept>

#include "chain/txcheck.h"
#include "fuzz.h"
#include "primitives/transaction.h"
#include "support/hash.h"

FUZZ_TARGET_INIT(transaction, FuzzUseTestNetwork) {
    const std::vector<unsigned char> vchInput(data, data + size);
    CTransaction tx;
    size_t nConsumed = 0;
    if (!ReadAndCheckRoundTrip(vchInput, tx, SERIAL_NETWORK, PROTOCOL_VERSION, &nConsumed)) return;

    // The disk and hash forms are the network form.
    CTransaction txDisk;
    size_t nConsumedDisk = 0;
    FUZZ_ASSERT(ReadAndCheckRoundTrip(vchInput, txDisk, SERIAL_DISK, CLIENT_VERSION, &nConsumedDisk));
    FUZZ_ASSERT(txDisk == tx && nConsumedDisk == nConsumed);
    FUZZ_ASSERT(tx.GetHash() == SerializeHash(tx));

    const bool fValid = tx.CheckTransaction();
    tx.IsStandard();
    tx.IsFinal();
    tx.IsFinal(1000, 1400000000);
    tx.GetLegacySigOpCount();
    tx.GetMinFee(1, GMF_RELAY, (unsigned int)nConsumed);
    tx.IsCoinbaseTx();
    tx.IsCoinstakeTx();
    (void)tx.ToString();

    // The output sum is in range for every transaction the checks let through.
    try {
        tx.GetValueOut();
        tx.GetBurnedValue();
    } catch (const std::runtime_error&) {
        FUZZ_ASSERT(!fValid);
    }
}
