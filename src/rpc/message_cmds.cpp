/*
 * Signs and verifies text messages against key addresses. Both commands turn the address into a
 * key id through MessageKeyId and the text into a digest through MessageHash, so the two sides
 * agree as long as both keep using these helpers. Signing needs the unlocked wallet; verifying
 * needs only its three parameters.
 */
#include "rpc/message_cmds.h"

#include <stdexcept>
#include <variant>
#include <vector>

#include "chain/chainstate.h"
#include "crypto/base58.h"
#include "crypto/key.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/hash.h"
#include "support/serialize.h"
#include "support/strencodings.h"
#include "support/version.h"
#include "wallet/wallet.h"

// Strings are serialised with their length in front, so magic and message can't run into each
// other. Changing the order or the magic would invalidate every signature made before.
uint256 MessageHash(const std::string& strMessage) {
    CHashWriter ss(SERIAL_HASH, PROTOCOL_VERSION);
    ss << strMessageMagic;
    ss << strMessage;
    return ss.GetHash();
}

// The key id of a key address of this network (-3 otherwise).
static CKeyID MessageKeyId(const std::string& strAddress) {
    const CCaldrixAddress addr(strAddress);
    if (!addr.IsValid()) throw JSONRPCError(RPC_TYPE_ERROR, "Invalid address");
    const CDestination dest = addr.Get();
    // A valid address may also name something other than a key, such as a script; get_if then
    // gives null.
    const CKeyID* pKeyID = std::get_if<CKeyID>(&dest);
    if (pKeyID == nullptr) throw JSONRPCError(RPC_TYPE_ERROR, "Address does not refer to key");
    return *pKeyID;
}

Value signmessage(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 2)
        throw std::runtime_error("signmessage <mosVantreladdress> <message>\n"
                                 "Sign a message with the private key of an address");
    CWallet& wallet = RequireWallet();
    // Must come before GetKey, which can't hand out a private key from a locked wallet.
    EnsureWalletIsUnlocked();

    const std::string& strAddress = params[0].get_str();
    const std::string& strMessage = params[1].get_str();
    const CKeyID keyID = MessageKeyId(strAddress);

    CKey key;
    if (!wallet.GetKey(keyID, key)) throw JSONRPCError(RPC_WALLET_ERROR, "Private key not available");

    std::vector<unsigned char> vchSig;
    if (!key.SignCompact(MessageHash(strMessage), vchSig)) throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Sign failed");
    return EncodeBase64(vchSig.data(), vchSig.size());
}

Value verifymessage(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 3)
        throw std::runtime_error("verifymessage <mosVantreladdress> <signature> <message>\n"
                                 "Verify a signed message");
    const std::string& strAddress = params[0].get_str();
    const std::string& strSign = params[1].get_str();
    const std::string& strMessage = params[2].get_str();
    const CKeyID keyID = MessageKeyId(strAddress);

    bool fInvalid = false;
    const std::vector<unsigned char> vchSig = DecodeBase64(strSign.c_str(), &fInvalid);
    if (fInvalid) throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Malformed base64 encoding");

    CKey key;
    // Recovers a public key from signature and digest. A changed message usually still yields some
    // key, just a different one, so the comparison of ids below is what decides.
    if (!key.SetCompactSignature(MessageHash(strMessage), vchSig)) return false;
    return key.GetPubKey().GetID() == keyID;
}
