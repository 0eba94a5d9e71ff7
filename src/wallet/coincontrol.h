// The user's choice of inputs and change handling for one payment, made by the coin-control
// dialog and send page and read by coin selection and transaction creation. A plain value
// without a lock: the GUI thread owns its process-wide instance and hands it to the send path.
#pragma once

#include <set>
#include <vector>

#include "crypto/standard.h"
#include "primitives/transaction.h"
#include "support/uint256.h"

class CCoinControl {
public:
    // Where change goes when the user typed a custom change address; CNoDestination = none.
    CDestination destCustomChange;
    // Change goes back to the destination of a spent input.
    bool fReturnChange;
    // The outputs the user picked; empty means automatic selection.
    std::set<COutPoint> setChosen;

    CCoinControl() : fReturnChange(false) {}

    // Leaves fReturnChange as it is: that is a setting of the send page, not of one payment.
    void SetNull() {
        destCustomChange = CNoDestination();
        setChosen.clear();
    }
    bool HasChosen() const { return !setChosen.empty(); }
    bool IsChosen(const uint256& hash, unsigned int n) const { return setChosen.count(COutPoint(hash, n)) != 0; }
    void Choose(const COutPoint& output) { setChosen.insert(output); }
    void Unchoose(const COutPoint& output) { setChosen.erase(output); }
    void ListChosen(std::vector<COutPoint>& vOutpoints) const {
        vOutpoints.assign(setChosen.begin(), setChosen.end());
    }
};
