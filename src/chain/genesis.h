// The genesis blocks of the two networks, built from their fixed contents.
// Both carry the same coinbase (and so the same merkle root); the test network's block
// differs only in its bits and nonce. Building one needs no chain state and no lock.
#pragma once

#include "primitives/block.h"
#include "support/uint256.h"

// Merkle root of the genesis coinbase, the same on both networks.
extern const uint256 hashGenesisMerkleRoot;

// The genesis block of the main network (fTestNetwork false) or of the test network.
// Its hash equals hashGenesisBlock or hashGenesisBlockTestNet respectively.
CBlock CreateGenesisBlock(bool fTestNetwork);
