/*
 * Builds, walks, edits, counts and prints the byte form of transaction scripts. The push operators
 * append data under a length prefix, turning numbers into script number bytes first, while GetOp2
 * does the reverse and splits a script into one opcode and its data at a time. Counting, deleting,
 * the canonical check and the text form step from opcode to opcode, so a byte inside pushed data
 * is not taken for an opcode. They differ in what they do when decoding fails part way: some stop
 * and keep what they have, others reject the script.
 */
#include "crypto/script.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "crypto/key.h"
#include "support/bignum.h"
#include "support/logging.h"
#include "support/strencodings.h"

namespace {

// The script number form: magnitude little-endian, sign in the top bit of the last byte,
// one extra byte when the magnitude's top bit is taken, zero as the empty vector.
std::vector<unsigned char> EncodeScriptNumber(uint64_t magnitude, bool negative) {
    // Examples: 1000 gives e8 03 and -1000 gives e8 83, as the top bit of 03 is free for the sign.
    // 255 needs the extra byte and gives ff 00, while -255 gives ff 80.
    std::vector<unsigned char> result;
    while (magnitude) {
        result.push_back((unsigned char)(magnitude & 0xff));
        magnitude >>= 8;
    }
    // Zero produced no bytes, and back() on an empty vector is undefined, so this return has to
    // come before the sign handling.
    if (result.empty()) return result;
    if (result.back() & 0x80)
        result.push_back(negative ? 0x80 : 0x00);
    else if (negative)
        result.back() |= 0x80;
    return result;
}

// Reads at most 8 bytes of script number; ValueString only passes 4.
int64_t DecodeScriptNumber(const std::vector<unsigned char>& vch) {
    if (vch.empty()) return 0;
    uint64_t magnitude = 0;
    for (size_t i = 0; i < vch.size(); i++) magnitude |= (uint64_t)vch[i] << (8 * i);
    // The sign is the top bit of the last byte present, so its place depends on the length. For ff
    // 80 the magnitude is 0x80ff and signBit is 0x8000; removing that bit leaves 255, and the
    // result is -255.
    const uint64_t signBit = (uint64_t)0x80 << (8 * (vch.size() - 1));
    if (magnitude & signBit) return -(int64_t)(magnitude & ~signBit);
    return (int64_t)magnitude;
}

}  // namespace

// Reports a broken contract in the style of assert and ends the process; it does not return. It
// writes straight to stderr and flushes before abort, which need not flush open streams itself.
void ScriptContractFailed(const char* expr, const char* file, int line, const char* func) {
    std::fprintf(stderr, "%s:%d: %s: Assertion `%s' failed.\n", file, line, func, expr);
    std::fflush(stderr);
    std::abort();
}

// Names an opcode for display. The small number opcodes return bare digits so that they read like
// the numbers ValueString prints. Direct pushes of 1 to 75 bytes have no case here; ToString
// prints their data instead of asking for a name.
const char* GetOpName(opcodetype opcode) {
    switch (opcode) {
    // push value
    case OP_0: return "0";
    case OP_PUSHDATA1: return "OP_PUSHDATA1";
    case OP_PUSHDATA2: return "OP_PUSHDATA2";
    case OP_PUSHDATA4: return "OP_PUSHDATA4";
    case OP_1NEGATE: return "-1";
    case OP_RESERVED: return "OP_RESERVED";
    case OP_1: return "1";
    case OP_2: return "2";
    case OP_3: return "3";
    case OP_4: return "4";
    case OP_5: return "5";
    case OP_6: return "6";
    case OP_7: return "7";
    case OP_8: return "8";
    case OP_9: return "9";
    case OP_10: return "10";
    case OP_11: return "11";
    case OP_12: return "12";
    case OP_13: return "13";
    case OP_14: return "14";
    case OP_15: return "15";
    case OP_16: return "16";

    // control
    case OP_NOP: return "OP_NOP";
    case OP_VER: return "OP_VER";
    case OP_IF: return "OP_IF";
    case OP_NOTIF: return "OP_NOTIF";
    case OP_VERIF: return "OP_VERIF";
    case OP_VERNOTIF: return "OP_VERNOTIF";
    case OP_ELSE: return "OP_ELSE";
    case OP_ENDIF: return "OP_ENDIF";
    case OP_VERIFY: return "OP_VERIFY";
    case OP_RETURN: return "OP_RETURN";

    // stack ops
    case OP_TOALTSTACK: return "OP_TOALTSTACK";
    case OP_FROMALTSTACK: return "OP_FROMALTSTACK";
    case OP_2DROP: return "OP_2DROP";
    case OP_2DUP: return "OP_2DUP";
    case OP_3DUP: return "OP_3DUP";
    case OP_2OVER: return "OP_2OVER";
    case OP_2ROT: return "OP_2ROT";
    case OP_2SWAP: return "OP_2SWAP";
    case OP_IFDUP: return "OP_IFDUP";
    case OP_DEPTH: return "OP_DEPTH";
    case OP_DROP: return "OP_DROP";
    case OP_DUP: return "OP_DUP";
    case OP_NIP: return "OP_NIP";
    case OP_OVER: return "OP_OVER";
    case OP_PICK: return "OP_PICK";
    case OP_ROLL: return "OP_ROLL";
    case OP_ROT: return "OP_ROT";
    case OP_SWAP: return "OP_SWAP";
    case OP_TUCK: return "OP_TUCK";

    // splice ops
    case OP_CAT: return "OP_CAT";
    case OP_SUBSTR: return "OP_SUBSTR";
    case OP_LEFT: return "OP_LEFT";
    case OP_RIGHT: return "OP_RIGHT";
    case OP_SIZE: return "OP_SIZE";

    // bit logic
    case OP_INVERT: return "OP_INVERT";
    case OP_AND: return "OP_AND";
    case OP_OR: return "OP_OR";
    case OP_XOR: return "OP_XOR";
    case OP_EQUAL: return "OP_EQUAL";
    case OP_EQUALVERIFY: return "OP_EQUALVERIFY";
    case OP_RESERVED1: return "OP_RESERVED1";
    case OP_RESERVED2: return "OP_RESERVED2";

    // numeric
    case OP_1ADD: return "OP_1ADD";
    case OP_1SUB: return "OP_1SUB";
    case OP_2MUL: return "OP_2MUL";
    case OP_2DIV: return "OP_2DIV";
    case OP_NEGATE: return "OP_NEGATE";
    case OP_ABS: return "OP_ABS";
    case OP_NOT: return "OP_NOT";
    case OP_0NOTEQUAL: return "OP_0NOTEQUAL";
    case OP_ADD: return "OP_ADD";
    case OP_SUB: return "OP_SUB";
    case OP_MUL: return "OP_MUL";
    case OP_DIV: return "OP_DIV";
    case OP_MOD: return "OP_MOD";
    case OP_LSHIFT: return "OP_LSHIFT";
    case OP_RSHIFT: return "OP_RSHIFT";
    case OP_BOOLAND: return "OP_BOOLAND";
    case OP_BOOLOR: return "OP_BOOLOR";
    case OP_NUMEQUAL: return "OP_NUMEQUAL";
    case OP_NUMEQUALVERIFY: return "OP_NUMEQUALVERIFY";
    case OP_NUMNOTEQUAL: return "OP_NUMNOTEQUAL";
    case OP_LESSTHAN: return "OP_LESSTHAN";
    case OP_GREATERTHAN: return "OP_GREATERTHAN";
    case OP_LESSTHANOREQUAL: return "OP_LESSTHANOREQUAL";
    case OP_GREATERTHANOREQUAL: return "OP_GREATERTHANOREQUAL";
    case OP_MIN: return "OP_MIN";
    case OP_MAX: return "OP_MAX";
    case OP_WITHIN: return "OP_WITHIN";

    // crypto
    case OP_RIPEMD160: return "OP_RIPEMD160";
    case OP_SHA1: return "OP_SHA1";
    case OP_SHA256: return "OP_SHA256";
    case OP_HASH160: return "OP_HASH160";
    case OP_HASH256: return "OP_HASH256";
    case OP_CODESEPARATOR: return "OP_CODESEPARATOR";
    case OP_CHECKSIG: return "OP_CHECKSIG";
    case OP_CHECKSIGVERIFY: return "OP_CHECKSIGVERIFY";
    case OP_CHECKMULTISIG: return "OP_CHECKMULTISIG";
    case OP_CHECKMULTISIGVERIFY: return "OP_CHECKMULTISIGVERIFY";

    // expansion
    case OP_NOP1: return "OP_NOP1";
    case OP_NOP2: return "OP_NOP2";
    case OP_NOP3: return "OP_NOP3";
    case OP_NOP4: return "OP_NOP4";
    case OP_NOP5: return "OP_NOP5";
    case OP_NOP6: return "OP_NOP6";
    case OP_NOP7: return "OP_NOP7";
    case OP_NOP8: return "OP_NOP8";
    case OP_NOP9: return "OP_NOP9";
    case OP_NOP10: return "OP_NOP10";

    case OP_INVALIDOPCODE: return "OP_INVALIDOPCODE";

    // The template placeholders print as unknown on purpose: they never occur in a real script.
    default: return "OP_UNKNOWN";
    }
}

// Shows data of up to four bytes as a decimal number and anything longer as hex. Four bytes hold a
// magnitude of at most 2^31 - 1 beside the sign bit, so the cast to int loses nothing. Empty data
// prints as 0.
std::string ValueString(const std::vector<unsigned char>& vch) {
    if (vch.size() <= 4) return strprintf("%d", (int)DecodeScriptNumber(vch));
    return HexStr(vch);
}

std::string StackString(const std::vector<std::vector<unsigned char>>& vStack) {
    std::string str;
    for (const auto& vch : vStack) {
        // An empty str means that no element has been written yet. This works because an empty
        // element still prints as "0" and so leaves str non-empty.
        if (!str.empty()) str += " ";
        str += ValueString(vch);
    }
    return str;
}

// Appends a number in its shortest form: one opcode for -1 and 1 to 16, otherwise a data push of
// its script number bytes. Zero takes the second path, where its empty vector becomes the single
// byte OP_0.
CScript& CScript::push_int64(int64_t n) {
    if (n == -1 || (n >= 1 && n <= 16)) {
        // The opcodes lie in numeric order around OP_1 (0x51): 16 gives 0x60, which is OP_16, and
        // -1 gives 0x4f, which is OP_1NEGATE.
        push_back((unsigned char)(n + (OP_1 - 1)));
        return *this;
    }
    const bool negative = n < 0;
    // The magnitude of INT64_MIN does not fit int64_t; compute it unsigned.
    const uint64_t magnitude = negative ? (uint64_t)0 - (uint64_t)n : (uint64_t)n;
    return *this << EncodeScriptNumber(magnitude, negative);
}

// Needed beside push_int64 for values above INT64_MAX, which would turn negative there. The
// largest, 2^64 - 1, becomes eight ff bytes and a 00 that keeps the sign bit clear, nine bytes in
// all.
CScript& CScript::push_uint64(uint64_t n) {
    if (n >= 1 && n <= 16) {
        push_back((unsigned char)(n + (OP_1 - 1)));
        return *this;
    }
    return *this << EncodeScriptNumber(n, false);
}

// Goes through the vector overload, so a small value is pushed as data bytes and not as one of the
// OP_1 to OP_16 opcodes.
CScript& CScript::operator<<(const CBigNum& b) { return *this << b.getvch(); }

CScript& CScript::operator<<(const CPubKey& key) { return *this << key.Raw(); }

// Appends b as one data push with the shortest length prefix that fits. Up to 75 bytes, the length
// byte is itself the opcode; an empty b therefore gives just 00, which is OP_0. A single byte such
// as 05 stays the push 01 05, which HasCanonicalPushes refuses, so small numbers belong in
// push_int64.
CScript& CScript::operator<<(const std::vector<unsigned char>& b) {
    if (b.size() < OP_PUSHDATA1) {
        insert(end(), (unsigned char)b.size());
    } else if (b.size() <= 0xff) {
        insert(end(), (unsigned char)OP_PUSHDATA1);
        insert(end(), (unsigned char)b.size());
    } else if (b.size() <= 0xffff) {
        insert(end(), (unsigned char)OP_PUSHDATA2);
        const uint16_t nSize = (uint16_t)b.size();
        // Lengths are little-endian, as GetOp2 reads them: 300 bytes (0x012c) are announced as 4d
        // 2c 01.
        insert(end(), (unsigned char)(nSize & 0xff));
        insert(end(), (unsigned char)(nSize >> 8));
    } else {
        insert(end(), (unsigned char)OP_PUSHDATA4);
        const uint32_t nSize = (uint32_t)b.size();
        for (int i = 0; i < 4; i++) insert(end(), (unsigned char)(nSize >> (8 * i)));
    }
    insert(end(), b.begin(), b.end());
    return *this;
}

bool CScript::GetOp(iterator& pc, opcodetype& opcodeRet, std::vector<unsigned char>& vchRet) {
    const_iterator pc2 = pc;
    const bool fRet = GetOp2(pc2, opcodeRet, &vchRet);
    // GetOp2 moves a const_iterator, so the new position is carried back to the mutable one as an
    // offset. This happens on failure too, leaving pc where decoding stopped.
    pc = begin() + (pc2 - begin());
    return fRet;
}

bool CScript::GetOp(iterator& pc, opcodetype& opcodeRet) {
    const_iterator pc2 = pc;
    const bool fRet = GetOp2(pc2, opcodeRet, nullptr);
    pc = begin() + (pc2 - begin());
    return fRet;
}

// Decodes the opcode at pc and moves pc past it and its data. False means the end was reached or a
// push was cut short; opcodeRet is then OP_INVALIDOPCODE, the data is empty, and pc may already
// have passed the opcode and length bytes. Callers that need the start of a bad opcode must save
// it first.
bool CScript::GetOp2(const_iterator& pc, opcodetype& opcodeRet,
                     std::vector<unsigned char>* pvchRet) const {
    opcodeRet = OP_INVALIDOPCODE;
    if (pvchRet) pvchRet->clear();
    if (pc >= end()) return false;

    unsigned int opcode = *pc++;

    // Lengths are compared against what remains so that a hostile length never walks
    // the iterator past the end.

    if (opcode <= OP_PUSHDATA4) {
        uint32_t nSize = 0;
        if (opcode < OP_PUSHDATA1) {
            nSize = opcode;
        } else if (opcode == OP_PUSHDATA1) {
            if (end() - pc < 1) return false;
            nSize = *pc++;
        } else if (opcode == OP_PUSHDATA2) {
            if (end() - pc < 2) return false;
            nSize = (uint32_t)pc[0] | ((uint32_t)pc[1] << 8);
            pc += 2;
        } else {
            if (end() - pc < 4) return false;
            nSize = (uint32_t)pc[0] | ((uint32_t)pc[1] << 8) | ((uint32_t)pc[2] << 16) |
                    ((uint32_t)pc[3] << 24);
            pc += 4;
        }
        // Compared in 64 bits and before pc moves: an OP_PUSHDATA4 can claim up to 4294967295
        // bytes in a script of only a few.
        if ((uint64_t)(end() - pc) < (uint64_t)nSize) return false;
        if (pvchRet) pvchRet->assign(pc, pc + nSize);
        pc += nSize;
    }

    // Opcodes above OP_PUSHDATA4 arrive here with the data still cleared. That includes OP_1 to
    // OP_16, so a caller that wants their number must take it from the opcode.
    opcodeRet = (opcodetype)opcode;
    return true;
}

// Removes the occurrences of b that start at an opcode boundary and returns how many went. The
// match is on raw bytes: deleting ac from 02 ac ac ac skips the two bytes inside the push, removes
// the last one and returns 1.
int CScript::FindAndDelete(const CScript& b) {
    int nFound = 0;
    // An empty b would match at each position without shrinking the script, and the inner loop
    // would never end.
    if (b.empty()) return nFound;
    // Work with offsets: erasing invalidates iterators.
    size_t pos = 0;
    while (true) {
        // Stays at the same offset after an erase, so that repeats standing next to each other all
        // go. pos never exceeds size(), which keeps the unsigned subtraction from wrapping.
        while (size() - pos >= b.size() &&
               std::memcmp(data() + pos, b.data(), b.size()) == 0) {
            erase(begin() + pos, begin() + pos + b.size());
            ++nFound;
        }
        if (pos >= size()) break;
        const_iterator pc = begin() + pos;
        opcodetype opcode;
        // From an opcode that cannot be decoded onwards there are no more boundaries to test, so
        // the rest stays as it is.
        if (!GetOp2(pc, opcode, nullptr)) break;
        pos = pc - begin();
    }
    return nFound;
}

// Counts how often op occurs as an opcode, up to the end or the first push that is cut short.
int CScript::Find(opcodetype op) const {
    int nFound = 0;
    opcodetype opcode;
    for (const_iterator pc = begin(); pc != end() && GetOp(pc, opcode);)
        if (opcode == op) ++nFound;
    return nFound;
}

// Counts signature checks without running the script. A multisig check counts as 20 unless
// fAccurate is set and a number opcode stands right before it: a 2-of-3 script ends in OP_3
// OP_CHECKMULTISIG and counts 3 when accurate, 20 otherwise. If decoding fails, the count so far
// stands.
unsigned int CScript::GetSigOpCount(bool fAccurate) const {
    unsigned int n = 0;
    const_iterator pc = begin();
    opcodetype lastOpcode = OP_INVALIDOPCODE;
    while (pc < end()) {
        opcodetype opcode;
        if (!GetOp(pc, opcode)) break;
        if (opcode == OP_CHECKSIG || opcode == OP_CHECKSIGVERIFY) {
            n++;
        } else if (opcode == OP_CHECKMULTISIG || opcode == OP_CHECKMULTISIGVERIFY) {
            if (fAccurate && lastOpcode >= OP_1 && lastOpcode <= OP_16)
                n += DecodeOP_N(lastOpcode);
            else
                n += 20;
        }
        lastOpcode = opcode;
    }
    return n;
}

// Called on the output's script with the unlocking script that spends it. For a pay-to-script-hash
// output the checks are in the redeem script, so that one is counted; any other output counts its
// own.
unsigned int CScript::GetSigOpCount(const CScript& scriptSig) const {
    if (!IsPayToScriptHash()) return GetSigOpCount(true);

    // The redeem script is the last push of the unlocking script; anything that is not a
    // push makes the input invalid anyway, so it counts nothing.
    const_iterator pc = scriptSig.begin();
    std::vector<unsigned char> data;
    while (pc < scriptSig.end()) {
        opcodetype opcode;
        if (!scriptSig.GetOp(pc, opcode, data)) return 0;
        if (opcode > OP_16) return 0;
    }
    // data holds what the last opcode pushed. It is empty when scriptSig is empty or ends in a
    // number opcode, and the count is then 0.
    CScript subscript(data.begin(), data.end());
    return subscript.GetSigOpCount(true);
}

// Matches the exact bytes a9 14, a 20-byte hash and 87, which make 1 + 1 + 20 + 1 = 23. The size
// test comes first to keep the indexes in range. The same hash pushed through OP_PUSHDATA1 takes
// 24 bytes and is not recognised.
bool CScript::IsPayToScriptHash() const {
    return size() == 23 && (*this)[0] == OP_HASH160 && (*this)[1] == 0x14 &&
           (*this)[22] == OP_EQUAL;
}

// Whether each push uses the shortest prefix for its length, the choice operator<< makes for
// vectors, and numbers from 0 to 16 are not pushed as a single data byte. A script that cannot be
// decoded to its end is refused.
bool CScript::HasCanonicalPushes() const {
    const_iterator pc = begin();
    while (pc < end()) {
        opcodetype opcode;
        std::vector<unsigned char> data;
        if (!GetOp(pc, opcode, data)) return false;
        if (opcode > OP_16) continue;
        if (opcode < OP_PUSHDATA1 && opcode > OP_0 && data.size() == 1 && data[0] <= 16)
            return false;  // a small number has its own opcode
        // For example, 75 bytes behind OP_PUSHDATA1 fail because a plain length byte could
        // announce them; 76 bytes pass.
        if (opcode == OP_PUSHDATA1 && data.size() < OP_PUSHDATA1) return false;
        if (opcode == OP_PUSHDATA2 && data.size() <= 0xff) return false;
        if (opcode == OP_PUSHDATA4 && data.size() <= 0xffff) return false;
    }
    return true;
}

// Text for people, not for parsing back: OP_5 and a push of the byte 05 both print as 5. fShort
// cuts each pushed value to ten characters but leaves opcode names whole. A push that is cut short
// ends the text with [error].
std::string CScript::ToString(bool fShort) const {
    std::string str;
    opcodetype opcode;
    std::vector<unsigned char> vch;
    const_iterator pc = begin();
    while (pc < end()) {
        if (!str.empty()) str += " ";
        if (!GetOp(pc, opcode, vch)) {
            str += "[error]";
            return str;
        }
        if (opcode <= OP_PUSHDATA4) {
            const std::string value = ValueString(vch);
            str += fShort ? value.substr(0, 10) : value;
        } else {
            str += GetOpName(opcode);
        }
    }
    return str;
}

void CScript::print() const { OutputDebugStringF("%s\n", ToString().c_str()); }
