// Scripts: the byte-string programs that lock transaction outputs and unlock inputs.
// CScript is a plain byte vector; each building operator appends one opcode or one push
// in its shortest form. Parsing never throws: GetOp reports false at the first operation
// it cannot read and callers stop there. Streaming an opcode outside 0..255 throws
// std::runtime_error and leaves the script unchanged. Nothing here holds shared state.
#pragma once

#include <climits>
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/uint256.h"

class CBigNum;
class CPubKey;

// Pushes longer than this never run; the interpreter refuses them.
static const unsigned int MAX_SCRIPT_ELEMENT_SIZE = 520;

enum opcodetype : int32_t {
    // push value
    OP_0 = 0x00,
    OP_FALSE = OP_0,
    OP_PUSHDATA1 = 0x4c,
    OP_PUSHDATA2 = 0x4d,
    OP_PUSHDATA4 = 0x4e,
    OP_1NEGATE = 0x4f,
    OP_RESERVED = 0x50,
    OP_1 = 0x51,
    OP_TRUE = OP_1,
    OP_2 = 0x52,
    OP_3 = 0x53,
    OP_4 = 0x54,
    OP_5 = 0x55,
    OP_6 = 0x56,
    OP_7 = 0x57,
    OP_8 = 0x58,
    OP_9 = 0x59,
    OP_10 = 0x5a,
    OP_11 = 0x5b,
    OP_12 = 0x5c,
    OP_13 = 0x5d,
    OP_14 = 0x5e,
    OP_15 = 0x5f,
    OP_16 = 0x60,

    // control
    OP_NOP = 0x61,
    OP_VER = 0x62,
    OP_IF = 0x63,
    OP_NOTIF = 0x64,
    OP_VERIF = 0x65,
    OP_VERNOTIF = 0x66,
    OP_ELSE = 0x67,
    OP_ENDIF = 0x68,
    OP_VERIFY = 0x69,
    OP_RETURN = 0x6a,

    // stack ops
    OP_TOALTSTACK = 0x6b,
    OP_FROMALTSTACK = 0x6c,
    OP_2DROP = 0x6d,
    OP_2DUP = 0x6e,
    OP_3DUP = 0x6f,
    OP_2OVER = 0x70,
    OP_2ROT = 0x71,
    OP_2SWAP = 0x72,
    OP_IFDUP = 0x73,
    OP_DEPTH = 0x74,
    OP_DROP = 0x75,
    OP_DUP = 0x76,
    OP_NIP = 0x77,
    OP_OVER = 0x78,
    OP_PICK = 0x79,
    OP_ROLL = 0x7a,
    OP_ROT = 0x7b,
    OP_SWAP = 0x7c,
    OP_TUCK = 0x7d,

    // splice ops
    OP_CAT = 0x7e,
    OP_SUBSTR = 0x7f,
    OP_LEFT = 0x80,
    OP_RIGHT = 0x81,
    OP_SIZE = 0x82,

    // bit logic
    OP_INVERT = 0x83,
    OP_AND = 0x84,
    OP_OR = 0x85,
    OP_XOR = 0x86,
    OP_EQUAL = 0x87,
    OP_EQUALVERIFY = 0x88,
    OP_RESERVED1 = 0x89,
    OP_RESERVED2 = 0x8a,

    // numeric
    OP_1ADD = 0x8b,
    OP_1SUB = 0x8c,
    OP_2MUL = 0x8d,
    OP_2DIV = 0x8e,
    OP_NEGATE = 0x8f,
    OP_ABS = 0x90,
    OP_NOT = 0x91,
    OP_0NOTEQUAL = 0x92,
    OP_ADD = 0x93,
    OP_SUB = 0x94,
    OP_MUL = 0x95,
    OP_DIV = 0x96,
    OP_MOD = 0x97,
    OP_LSHIFT = 0x98,
    OP_RSHIFT = 0x99,
    OP_BOOLAND = 0x9a,
    OP_BOOLOR = 0x9b,
    OP_NUMEQUAL = 0x9c,
    OP_NUMEQUALVERIFY = 0x9d,
    OP_NUMNOTEQUAL = 0x9e,
    OP_LESSTHAN = 0x9f,
    OP_GREATERTHAN = 0xa0,
    OP_LESSTHANOREQUAL = 0xa1,
    OP_GREATERTHANOREQUAL = 0xa2,
    OP_MIN = 0xa3,
    OP_MAX = 0xa4,
    OP_WITHIN = 0xa5,

    // crypto
    OP_RIPEMD160 = 0xa6,
    OP_SHA1 = 0xa7,
    OP_SHA256 = 0xa8,
    OP_HASH160 = 0xa9,
    OP_HASH256 = 0xaa,
    OP_CODESEPARATOR = 0xab,
    OP_CHECKSIG = 0xac,
    OP_CHECKSIGVERIFY = 0xad,
    OP_CHECKMULTISIG = 0xae,
    OP_CHECKMULTISIGVERIFY = 0xaf,

    // expansion
    OP_NOP1 = 0xb0,
    OP_NOP2 = 0xb1,
    OP_NOP3 = 0xb2,
    OP_NOP4 = 0xb3,
    OP_NOP5 = 0xb4,
    OP_NOP6 = 0xb5,
    OP_NOP7 = 0xb6,
    OP_NOP8 = 0xb7,
    OP_NOP9 = 0xb8,
    OP_NOP10 = 0xb9,

    // placeholders of the standard templates; never meaningful in a real script
    OP_TEMPLATE_SMALLINT = 0xfa,
    OP_TEMPLATE_PUBKEYS = 0xfb,
    OP_TEMPLATE_KEYHASH = 0xfd,
    OP_TEMPLATE_PUBKEY = 0xfe,

    OP_INVALIDOPCODE = 0xff,
};

// The printable name: "0", "-1", "1".."16" for the small numbers, the opcode's own name
// for the other defined opcodes, "OP_UNKNOWN" for everything else (direct pushes included).
const char* GetOpName(opcodetype opcode);

// Data of at most 4 bytes as a decimal number, longer data as lower-case hex.
std::string ValueString(const std::vector<unsigned char>& vch);
// The elements of a stack, bottom first, as ValueString separated by single spaces.
std::string StackString(const std::vector<std::vector<unsigned char>>& vStack);

class CScript : public std::vector<unsigned char> {
public:
    CScript() {}
    CScript(const CScript& b) = default;
    CScript(const_iterator pbegin, const_iterator pend) : std::vector<unsigned char>(pbegin, pend) {}
    CScript(const unsigned char* pbegin, const unsigned char* pend)
        : std::vector<unsigned char>(pbegin, pend) {}

    template <std::signed_integral T>
    explicit CScript(T n) { push_int64(n); }
    template <std::unsigned_integral T>
    explicit CScript(T n) { push_uint64(n); }
    explicit CScript(opcodetype b) { operator<<(b); }
    explicit CScript(const CBigNum& b) { operator<<(b); }
    explicit CScript(const std::vector<unsigned char>& b) { operator<<(b); }

    CScript& operator=(const CScript& b) = default;

    CScript& operator+=(const CScript& b) {
        insert(end(), b.begin(), b.end());
        return *this;
    }
    friend CScript operator+(const CScript& a, const CScript& b) {
        CScript ret = a;
        ret += b;
        return ret;
    }

    // Small numbers (-1, 1..16) become their single opcode; everything else, 0 included,
    // is pushed as the signed little-endian number form (0 is the empty push OP_0).
    CScript& push_int64(int64_t n);
    CScript& push_uint64(uint64_t n);

    template <std::signed_integral T>
    CScript& operator<<(T n) { return push_int64(n); }
    template <std::unsigned_integral T>
    CScript& operator<<(T n) { return push_uint64(n); }
    // bool would otherwise stream as a number; a script has no use for it.
    CScript& operator<<(bool) = delete;

    CScript& operator<<(opcodetype opcode) {
        if ((int32_t)opcode < 0 || (int32_t)opcode > 0xff)
            throw std::runtime_error("CScript::operator<<() : invalid opcode");
        insert(end(), (unsigned char)opcode);
        return *this;
    }

    // A key or script identifier: the direct push 0x14 and its 20 bytes in storage order.
    CScript& operator<<(const uint160& b) {
        insert(end(), (unsigned char)sizeof(b));
        insert(end(), b.begin(), b.end());
        return *this;
    }
    CScript& operator<<(const uint256& b) {
        insert(end(), (unsigned char)sizeof(b));
        insert(end(), b.begin(), b.end());
        return *this;
    }

    CScript& operator<<(const CBigNum& b);
    CScript& operator<<(const CPubKey& key);
    CScript& operator<<(const std::vector<unsigned char>& b);

    // Ambiguous between concatenating and pushing: use + to concatenate, and stream a
    // std::vector<unsigned char> copy of the bytes to push a script as data.
    CScript& operator<<(const CScript& b) = delete;

    // Reads the operation at pc and advances pc past it. On failure the opcode result is
    // OP_INVALIDOPCODE and pc may already have moved; callers stop parsing there.
    bool GetOp(iterator& pc, opcodetype& opcodeRet, std::vector<unsigned char>& vchRet);
    bool GetOp(iterator& pc, opcodetype& opcodeRet);
    bool GetOp(const_iterator& pc, opcodetype& opcodeRet, std::vector<unsigned char>& vchRet) const {
        return GetOp2(pc, opcodeRet, &vchRet);
    }
    bool GetOp(const_iterator& pc, opcodetype& opcodeRet) const { return GetOp2(pc, opcodeRet, nullptr); }
    bool GetOp2(const_iterator& pc, opcodetype& opcodeRet, std::vector<unsigned char>* pvchRet) const;

    // Removes every occurrence of b that starts at an operation boundary; returns the count.
    int FindAndDelete(const CScript& b);
    // Counts occurrences of the single opcode at operation boundaries.
    int Find(opcodetype op) const;

    // Signature operations: 1 per CHECKSIG(VERIFY), 20 per CHECKMULTISIG(VERIFY) unless
    // fAccurate and a small number OP_1..OP_16 right before it gives the key count.
    unsigned int GetSigOpCount(bool fAccurate) const;
    // For a pay-to-script-hash output: the accurate count of the redeem script that the
    // spending input's unlocking script pushes last.
    unsigned int GetSigOpCount(const CScript& scriptSig) const;

    bool IsPayToScriptHash() const;

    // Every operation parses and is a push or a small-number opcode (up to OP_16).
    bool IsPushOnly() const {
        const_iterator pc = begin();
        while (pc < end()) {
            opcodetype opcode;
            if (!GetOp(pc, opcode)) return false;
            if (opcode > OP_16) return false;
        }
        return true;
    }

    // Every push uses its shortest encoding.
    bool HasCanonicalPushes() const;

    // Operations joined by single spaces; "[error]" where parsing fails. With fShort each
    // push shows at most its first 10 characters.
    std::string ToString(bool fShort = false) const;
    void print() const;

    // Destination and multisig builders, defined in crypto/standard.cpp.
    void SetDestination(const class CDestination& dest);
    bool SetMultisig(int nRequired, const std::vector<class CKey>& keys);
};

// Reports a broken caller contract on standard error and aborts. Unlike assert() it stays
// active under NDEBUG: continuing would silently build or read a different script.
[[noreturn]] void ScriptContractFailed(const char* expr, const char* file, int line, const char* func);
#define SCRIPT_CONTRACT(cond) \
    ((cond) ? (void)0 : ScriptContractFailed(#cond, __FILE__, __LINE__, __func__))

// OP_0 gives 0, OP_1..OP_16 give 1..16; nothing else may be passed.
inline int DecodeOP_N(opcodetype opcode) {
    if (opcode == OP_0) return 0;
    SCRIPT_CONTRACT(opcode >= OP_1 && opcode <= OP_16);
    return (int)opcode - (int)(OP_1 - 1);
}

// 0 gives OP_0, 1..16 give OP_1..OP_16; callers range-check first.
inline opcodetype EncodeOP_N(int n) {
    SCRIPT_CONTRACT(n >= 0 && n <= 16);
    if (n == 0) return OP_0;
    return (opcodetype)(OP_1 + n - 1);
}

inline bool IsPushOnly(const CScript& script) { return script.IsPushOnly(); }
