/*
 * Runs the scripts that lock and unlock transaction outputs and reports whether a spend is valid.
 * VerifySignature finds the output an input spends and hands both scripts to VerifyScript, which
 * runs them one after the other through EvalScript on a shared stack. EvalScript limits the
 * script's size and turns exceptions other than memory exhaustion into false around RunScript, the
 * opcode loop. Within a run, the conditional state, the alternate stack, the operation count and
 * the start of the signed code are local, so only the main stack passes from one script to the
 * next. A false result can leave that stack half changed, so it must then be discarded.
 */
#include "crypto/interpreter.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "crypto/sighash.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/hash.h"

// One stack element: plain bytes with no type of their own. Each operator decides whether to read
// them as a number, a truth value, a key or a signature.
typedef std::vector<unsigned char> valtype;

namespace {

// False is the empty element and true the single byte 1, the same bytes the numbers 0 and 1 encode
// to. Results pushed from here and from the bnFalse and bnTrue paths are therefore
// interchangeable, even for OP_EQUAL.
const valtype vchFalse(0);
const valtype vchTrue(1, 1);
const CBigNum bnZero(0);
const CBigNum bnOne(1);
const CBigNum bnFalse(0);
const CBigNum bnTrue(1);

// Element access counted from the top (-1 is the top); outside the stack it throws,
// which the run turns into false.
inline valtype& stacktop(std::vector<valtype>& stack, int i) {
    // The negative index wraps when added to the unsigned size: with 3 elements, -1 gives index 2.
    // On an empty stack it gives the largest size_t, which at() rejects with an exception.
    return stack.at(stack.size() + i);
}

// A count read from a number operand (OP_PICK, OP_ROLL, the multisig counts). The 4-byte
// operand limit makes every such number fit a 32-bit signed integer exactly.
int CastToInt(const valtype& vch) {
    // The exception ends the run with false, just as CastToBigNum does for the same length.
    if (vch.size() > MAX_NUMERIC_OPERAND_SIZE) throw std::runtime_error("CastToBigNum() : overflow");
    // Zero is the empty element. It has to leave here, because the sign bit below is placed by
    // size() - 1, which would wrap for an empty vector.
    if (vch.empty()) return 0;
    uint32_t magnitude = 0;
    // Bytes are little-endian, and the top bit of the last one is the sign. The bytes ff 00 give
    // 255, while the single byte 81 has its sign bit set and gives -1. The widening to uint32_t
    // comes before the shift, so a high byte does not shift into the sign of an int.
    for (size_t i = 0; i < vch.size(); i++) magnitude |= (uint32_t)vch[i] << (8 * i);
    const uint32_t signBit = (uint32_t)0x80 << (8 * (vch.size() - 1));
    // The sign bit is cleared before the conversion, so the magnitude is at most 2147483647 and
    // can be negated without overflow. A lone byte 80 gives 0.
    if (magnitude & signBit) return -(int)(magnitude & ~signBit);
    return (int)magnitude;
}

// The digests of the hashing operators; the low-level calls behind them cost nothing per
// call, which matters as every pay-to-key-hash input hashes its key here.
valtype Digest(opcodetype opcode, const valtype& vch) {
    const void* p = vch.data();
    switch (opcode) {
    case OP_RIPEMD160: {
        valtype out(20);
        Ripemd160Bytes(p, vch.size(), out.data());
        return out;
    }
    case OP_SHA1: {
        valtype out(20);
        Sha1Bytes(p, vch.size(), out.data());
        return out;
    }
    case OP_SHA256: {
        valtype out(32);
        Sha256Bytes(p, vch.size(), out.data());
        return out;
    }
    case OP_HASH160: {
        const uint160 hash = Hash160Bytes(p, vch.size());
        return valtype(hash.begin(), hash.end());
    }
    // RunScript calls this for five hashing opcodes only, so the default stands for OP_HASH256. A
    // new hashing opcode needs its own case, or it would silently get this digest.
    default: {
        const uint256 hash = Hash256Bytes(p, vch.size());
        return valtype(hash.begin(), hash.end());
    }
    }
}

bool IsDisabled(opcodetype opcode) {
    switch (opcode) {
    case OP_CAT: case OP_SUBSTR: case OP_LEFT: case OP_RIGHT:
    case OP_INVERT: case OP_AND: case OP_OR: case OP_XOR:
    case OP_2MUL: case OP_2DIV: case OP_MUL: case OP_DIV: case OP_MOD:
    case OP_LSHIFT: case OP_RSHIFT:
        return true;
    default:
        return false;
    }
}

// A rejected encoding only fails the pair; the checks log why.
bool CheckSignaturePair(const valtype& vchSig, const valtype& vchPubKey, const CScript& scriptCode,
                        const CTransaction& txTo, unsigned int nIn, int nHashType) {
    // The encoding checks come first, so a signature or key in a refused form costs no signature
    // verification. The order matters to the cost, not to the verdict.
    return IsCanonicalSignature(vchSig) && IsCanonicalPubKey(vchPubKey) &&
           CheckSig(vchSig, vchPubKey, scriptCode, txTo, nIn, nHashType);
}

// The body of EvalScript; runtime errors propagate to the caller's catch.
bool RunScript(std::vector<valtype>& stack, const CScript& script, const CTransaction& txTo,
               unsigned int nIn, int nHashType) {
    // GetOp moves pc past each opcode and its data. The range from pbegincodehash to pend is the
    // code that signatures commit to; it is the whole script until an OP_CODESEPARATOR runs.
    CScript::const_iterator pc = script.begin();
    const CScript::const_iterator pend = script.end();
    CScript::const_iterator pbegincodehash = script.begin();
    opcodetype opcode;
    valtype vchPushValue;
    // One entry for each OP_IF or OP_NOTIF still open, innermost last. Every change to it must be
    // matched in nExecFalse, which spares a scan of all entries for each opcode.
    std::vector<bool> vfExec;
    size_t nExecFalse = 0;  // the false entries of vfExec: a branch runs when there is none
    std::vector<valtype> altstack;
    int nOpCount = 0;

    while (pc < pend) {
        // Taken before the opcode is handled, so a conditional acts on the state it was met in,
        // not on the one it creates.
        const bool fExec = nExecFalse == 0;

        // Decoding and the two limits below also apply in a branch that does not run, so a
        // truncated push or an oversized element fails the script even there.
        if (!script.GetOp(pc, opcode, vchPushValue)) return false;
        if (vchPushValue.size() > MAX_SCRIPT_ELEMENT_SIZE) return false;
        // Pushes and the small constants up to OP_16 are free. Other opcodes count even when
        // skipped, and the multisig operators add their key count on top.
        if (opcode > OP_16 && ++nOpCount > MAX_OPS_PER_SCRIPT) return false;
        // Disabled everywhere, even in a branch that does not run, so that no script can
        // depend on whether a branch is taken to be valid.
        if (IsDisabled(opcode)) return false;

        if (fExec && opcode <= OP_PUSHDATA4) {
            stack.push_back(vchPushValue);
        } else if (fExec || (OP_IF <= opcode && opcode <= OP_ENDIF)) {
            // Conditionals come here even while skipping, because nested blocks must be tracked to
            // find the OP_ENDIF that belongs to the outer one.
            switch (opcode) {
            case OP_1NEGATE:
            case OP_1: case OP_2: case OP_3: case OP_4: case OP_5: case OP_6: case OP_7:
            case OP_8: case OP_9: case OP_10: case OP_11: case OP_12: case OP_13:
            case OP_14: case OP_15: case OP_16: {
                // The constants are numbered in sequence, so subtracting OP_1 - 1 gives 1 for OP_1
                // and 16 for OP_16. OP_1NEGATE lies two below OP_1 and gives -1.
                CBigNum bn((int)opcode - (int)(OP_1 - 1));
                stack.push_back(bn.getvch());
                break;
            }

            case OP_NOP:
            case OP_NOP1: case OP_NOP2: case OP_NOP3: case OP_NOP4: case OP_NOP5:
            case OP_NOP6: case OP_NOP7: case OP_NOP8: case OP_NOP9: case OP_NOP10:
                break;

            case OP_IF:
            case OP_NOTIF: {
                // In a skipped branch no condition is popped and the entry stays false. With an
                // outer false the count goes from 1 to 2; an inner OP_ELSE lowers it to 1, so the
                // inner block still does not run.
                bool fValue = false;
                if (fExec) {
                    if (stack.size() < 1) return false;
                    valtype& vch = stacktop(stack, -1);
                    fValue = CastToBool(vch);
                    if (opcode == OP_NOTIF) fValue = !fValue;
                    popstack(stack);
                }
                vfExec.push_back(fValue);
                if (!fValue) nExecFalse++;
                break;
            }

            case OP_ELSE:
                if (vfExec.empty()) return false;
                // Nothing limits a block to one OP_ELSE: each further one flips the branch again.
                vfExec.back() = !vfExec.back();
                if (vfExec.back()) nExecFalse--; else nExecFalse++;
                break;

            case OP_ENDIF:
                if (vfExec.empty()) return false;
                // The entry must be counted out before it is popped, or nExecFalse would stay
                // above zero and the rest of the script would be skipped.
                if (!vfExec.back()) nExecFalse--;
                vfExec.pop_back();
                break;

            case OP_VERIFY:
                if (stack.size() < 1) return false;
                if (!CastToBool(stacktop(stack, -1))) return false;
                popstack(stack);
                break;

            case OP_RETURN:
                return false;

            case OP_TOALTSTACK:
                if (stack.size() < 1) return false;
                altstack.push_back(stacktop(stack, -1));
                popstack(stack);
                break;

            case OP_FROMALTSTACK:
                if (altstack.size() < 1) return false;
                stack.push_back(stacktop(altstack, -1));
                popstack(altstack);
                break;

            case OP_2DROP:
                if (stack.size() < 2) return false;
                popstack(stack);
                popstack(stack);
                break;

            case OP_2DUP: {
                if (stack.size() < 2) return false;
                // Copies, not references: the first push may move the stack's storage and would
                // leave a reference to the second element dangling.
                valtype vch1 = stacktop(stack, -2);
                valtype vch2 = stacktop(stack, -1);
                stack.push_back(vch1);
                stack.push_back(vch2);
                break;
            }

            case OP_3DUP: {
                if (stack.size() < 3) return false;
                valtype vch1 = stacktop(stack, -3);
                valtype vch2 = stacktop(stack, -2);
                valtype vch3 = stacktop(stack, -1);
                stack.push_back(vch1);
                stack.push_back(vch2);
                stack.push_back(vch3);
                break;
            }

            case OP_2OVER: {
                if (stack.size() < 4) return false;
                valtype vch1 = stacktop(stack, -4);
                valtype vch2 = stacktop(stack, -3);
                stack.push_back(vch1);
                stack.push_back(vch2);
                break;
            }

            case OP_2ROT: {
                if (stack.size() < 6) return false;
                valtype vch1 = stacktop(stack, -6);
                valtype vch2 = stacktop(stack, -5);
                // The two deepest of the six are removed and pushed back on top: a b c d e f
                // becomes c d e f a b.
                stack.erase(stack.end() - 6, stack.end() - 4);
                stack.push_back(vch1);
                stack.push_back(vch2);
                break;
            }

            case OP_2SWAP:
                if (stack.size() < 4) return false;
                std::swap(stacktop(stack, -4), stacktop(stack, -2));
                std::swap(stacktop(stack, -3), stacktop(stack, -1));
                break;

            case OP_IFDUP: {
                if (stack.size() < 1) return false;
                valtype vch = stacktop(stack, -1);
                if (CastToBool(vch)) stack.push_back(vch);
                break;
            }

            case OP_DEPTH: {
                // The depth is taken before the push, so it does not count itself.
                CBigNum bn((int64_t)stack.size());
                stack.push_back(bn.getvch());
                break;
            }

            case OP_DROP:
                if (stack.size() < 1) return false;
                popstack(stack);
                break;

            case OP_DUP: {
                if (stack.size() < 1) return false;
                valtype vch = stacktop(stack, -1);
                stack.push_back(std::move(vch));
                break;
            }

            case OP_NIP:
                if (stack.size() < 2) return false;
                stack.erase(stack.end() - 2);
                break;

            case OP_OVER: {
                if (stack.size() < 2) return false;
                valtype vch = stacktop(stack, -2);
                stack.push_back(vch);
                break;
            }

            case OP_PICK:
            case OP_ROLL: {
                if (stack.size() < 2) return false;
                const int n = CastToInt(stacktop(stack, -1));
                popstack(stack);
                // The count is already popped, so n = 0 means the element now on top and size() -
                // 1 the deepest. Without this check the erase for OP_ROLL could get an iterator
                // outside the stack.
                if (n < 0 || (size_t)n >= stack.size()) return false;
                // The copy must be made before the erase. With a b c below a count of 2, this
                // reads a; OP_PICK leaves a b c a and OP_ROLL leaves b c a.
                valtype vch = stacktop(stack, -n - 1);
                if (opcode == OP_ROLL) stack.erase(stack.end() - n - 1);
                stack.push_back(vch);
                break;
            }

            case OP_ROT:
                if (stack.size() < 3) return false;
                // Two swaps bring the third element to the top: a b c becomes b a c, then b c a.
                std::swap(stacktop(stack, -3), stacktop(stack, -2));
                std::swap(stacktop(stack, -2), stacktop(stack, -1));
                break;

            case OP_SWAP:
                if (stack.size() < 2) return false;
                std::swap(stacktop(stack, -2), stacktop(stack, -1));
                break;

            case OP_TUCK: {
                if (stack.size() < 2) return false;
                valtype vch = stacktop(stack, -1);
                // The top is inserted below the second element: a b becomes b a b.
                stack.insert(stack.end() - 2, vch);
                break;
            }

            case OP_SIZE: {
                if (stack.size() < 1) return false;
                CBigNum bn((int64_t)stacktop(stack, -1).size());
                stack.push_back(bn.getvch());
                break;
            }

            case OP_EQUAL:
            case OP_EQUALVERIFY: {
                if (stack.size() < 2) return false;
                // This compares bytes, not values: the empty element and a single zero byte are
                // both the number 0, yet differ here. OP_NUMEQUAL treats them as equal.
                const bool fEqual = stacktop(stack, -2) == stacktop(stack, -1);
                popstack(stack);
                popstack(stack);
                // The verifying form would pop the result it pushed at once.
                if (opcode == OP_EQUALVERIFY) {
                    if (!fEqual) return false;
                } else {
                    stack.push_back(fEqual ? vchTrue : vchFalse);
                }
                break;
            }

            case OP_1ADD: case OP_1SUB: case OP_NEGATE: case OP_ABS: case OP_NOT:
            case OP_0NOTEQUAL: {
                if (stack.size() < 1) return false;
                // Operands are limited in length but results are not: 2147483647 plus 1 needs five
                // bytes. Such a result can be pushed and compared as bytes, but reading it as a
                // number again fails the script.
                CBigNum bn = CastToBigNum(stacktop(stack, -1));
                switch (opcode) {
                case OP_1ADD: bn = bn + bnOne; break;
                case OP_1SUB: bn = bn - bnOne; break;
                case OP_NEGATE: bn = bnZero - bn; break;
                case OP_ABS: if (bn < bnZero) bn = bnZero - bn; break;
                case OP_NOT: bn = (bn == bnZero) ? bnTrue : bnFalse; break;
                case OP_0NOTEQUAL: bn = (bn != bnZero) ? bnTrue : bnFalse; break;
                default: return false;
                }
                popstack(stack);
                stack.push_back(bn.getvch());
                break;
            }

            case OP_ADD: case OP_SUB: case OP_BOOLAND: case OP_BOOLOR: case OP_NUMEQUAL:
            case OP_NUMEQUALVERIFY: case OP_NUMNOTEQUAL: case OP_LESSTHAN: case OP_GREATERTHAN:
            case OP_LESSTHANOREQUAL: case OP_GREATERTHANOREQUAL: case OP_MIN: case OP_MAX: {
                if (stack.size() < 2) return false;
                // The deeper element is the left operand, so 5 3 OP_SUB gives 2 and 3 5
                // OP_LESSTHAN gives true.
                CBigNum bn1 = CastToBigNum(stacktop(stack, -2));
                CBigNum bn2 = CastToBigNum(stacktop(stack, -1));
                CBigNum bn;
                switch (opcode) {
                case OP_ADD: bn = bn1 + bn2; break;
                case OP_SUB: bn = bn1 - bn2; break;
                case OP_BOOLAND: bn = (bn1 != bnZero && bn2 != bnZero) ? bnTrue : bnFalse; break;
                case OP_BOOLOR: bn = (bn1 != bnZero || bn2 != bnZero) ? bnTrue : bnFalse; break;
                case OP_NUMEQUAL: bn = (bn1 == bn2) ? bnTrue : bnFalse; break;
                case OP_NUMEQUALVERIFY: bn = (bn1 == bn2) ? bnTrue : bnFalse; break;
                case OP_NUMNOTEQUAL: bn = (bn1 != bn2) ? bnTrue : bnFalse; break;
                case OP_LESSTHAN: bn = (bn1 < bn2) ? bnTrue : bnFalse; break;
                case OP_GREATERTHAN: bn = (bn1 > bn2) ? bnTrue : bnFalse; break;
                case OP_LESSTHANOREQUAL: bn = (bn1 <= bn2) ? bnTrue : bnFalse; break;
                case OP_GREATERTHANOREQUAL: bn = (bn1 >= bn2) ? bnTrue : bnFalse; break;
                case OP_MIN: bn = (bn1 < bn2) ? bn1 : bn2; break;
                case OP_MAX: bn = (bn1 > bn2) ? bn1 : bn2; break;
                default: return false;
                }
                popstack(stack);
                popstack(stack);
                stack.push_back(bn.getvch());
                if (opcode == OP_NUMEQUALVERIFY) {
                    if (!CastToBool(stacktop(stack, -1))) return false;
                    popstack(stack);
                }
                break;
            }

            case OP_WITHIN: {
                if (stack.size() < 3) return false;
                CBigNum bn1 = CastToBigNum(stacktop(stack, -3));
                CBigNum bn2 = CastToBigNum(stacktop(stack, -2));
                CBigNum bn3 = CastToBigNum(stacktop(stack, -1));
                // The lower bound is included and the upper one is not: with bounds 5 and 10, the
                // value 5 is within and 10 is not.
                const bool fValue = (bn2 <= bn1 && bn1 < bn3);
                popstack(stack);
                popstack(stack);
                popstack(stack);
                stack.push_back(fValue ? vchTrue : vchFalse);
                break;
            }

            case OP_RIPEMD160: case OP_SHA1: case OP_SHA256: case OP_HASH160: case OP_HASH256: {
                if (stack.size() < 1) return false;
                // The digest takes the operand's place.
                valtype& vch = stacktop(stack, -1);
                // Digest returns a new vector before the assignment replaces the element, so it
                // never reads bytes that are being overwritten.
                vch = Digest(opcode, vch);
                break;
            }

            case OP_CODESEPARATOR:
                // GetOp has already moved pc past this opcode, so the signed code starts just
                // after the separator. Later signature checks in this run use the new start; a
                // separator in a skipped branch has no effect.
                pbegincodehash = pc;
                break;

            case OP_CHECKSIG:
            case OP_CHECKSIGVERIFY: {
                if (stack.size() < 2) return false;
                valtype& vchSig = stacktop(stack, -2);
                valtype& vchPubKey = stacktop(stack, -1);

                // A signature cannot sign itself: drop it from the signed code. Its push
                // is longer than the signature, so shorter code cannot hold it.
                CScript scriptCode(pbegincodehash, pend);
                if (scriptCode.size() > vchSig.size()) scriptCode.FindAndDelete(CScript(vchSig));

                // Both operands are references into the stack, so the check has to finish before
                // the pops below.
                const bool fSuccess = CheckSignaturePair(vchSig, vchPubKey, scriptCode, txTo, nIn, nHashType);

                popstack(stack);
                popstack(stack);
                // The verifying form would pop the result it pushed at once.
                if (opcode == OP_CHECKSIGVERIFY) {
                    if (!fSuccess) return false;
                } else {
                    stack.push_back(fSuccess ? vchTrue : vchFalse);
                }
                break;
            }

            case OP_CHECKMULTISIG:
            case OP_CHECKMULTISIGVERIFY: {
                // ([extra] [sig ...] nSigs [pubkey ...] nKeys -- bool)
                int i = 1;
                if ((int)stack.size() < i) return false;

                // i is a depth from the top, and ends as the number of elements the operator
                // takes. For two signatures and three keys, the key count is at depth 1, the keys
                // start at 2, the signature count is at 5, the signatures start at 6, and the
                // extra element is at 8.
                int nKeysCount = CastToInt(stacktop(stack, -i));
                if (nKeysCount < 0 || nKeysCount > MAX_PUBKEYS_PER_MULTISIG) return false;
                // All listed keys are charged, even if fewer are tried. The range check comes
                // first, so a negative count cannot lower the total.
                nOpCount += nKeysCount;
                if (nOpCount > MAX_OPS_PER_SCRIPT) return false;
                int ikey = ++i;
                i += nKeysCount;
                if ((int)stack.size() < i) return false;

                int nSigsCount = CastToInt(stacktop(stack, -i));
                // Zero signatures are allowed: the matching loop then does not run and the result
                // is true.
                if (nSigsCount < 0 || nSigsCount > nKeysCount) return false;
                int isig = ++i;
                i += nSigsCount;
                // The element below the signatures is required but never examined; every
                // existing multisig spend carries it, so it stays part of the rule.
                if ((int)stack.size() < i) return false;

                CScript scriptCode(pbegincodehash, pend);
                // All signatures are removed before the first is checked, so every pair is
                // verified against the same code.
                for (int k = 0; k < nSigsCount; k++) {
                    valtype& vchSig = stacktop(stack, -isig - k);
                    scriptCode.FindAndDelete(CScript(vchSig));
                }

                // Which key a signature is matched with follows each verdict, so these
                // checks cannot be left for later.
                ScopedImmediateSignatureChecks immediate;
                // Matching starts at the top, with the last signature and the last key. The key
                // advances on every try, the signature only on a match, so signatures must be in
                // key order. For keys k1 k2 k3, signatures s1 s3 succeed: s3 matches k3, s1 fails
                // on k2, then matches k1. In the order s3 s1, s1 fails on k3 and k2, leaving two
                // signatures for one key, which is failure.
                bool fSuccess = true;
                while (fSuccess && nSigsCount > 0) {
                    valtype& vchSig = stacktop(stack, -isig);
                    valtype& vchPubKey = stacktop(stack, -ikey);
                    if (CheckSignaturePair(vchSig, vchPubKey, scriptCode, txTo, nIn, nHashType)) {
                        isig++;
                        nSigsCount--;
                    }
                    ikey++;
                    nKeysCount--;
                    // Keys are tried once each, in order; too few left means failure.
                    if (nSigsCount > nKeysCount) fSuccess = false;
                }

                while (i-- > 0) popstack(stack);
                // One result replaces everything popped, including the extra element below the
                // signatures.
                stack.push_back(fSuccess ? vchTrue : vchFalse);
                if (opcode == OP_CHECKMULTISIGVERIFY) {
                    if (!fSuccess) return false;
                    popstack(stack);
                }
                break;
            }

            // An opcode with no case fails the script only when it gets here. In a skipped branch,
            // one outside the range OP_IF to OP_ENDIF is passed over.
            default:
                return false;
            }
        }

        // Both stacks count together, so moving elements to the alternate stack gains no room. The
        // test follows each opcode, so a single operator may go over the limit for a moment.
        if (stack.size() + altstack.size() > MAX_STACK_SIZE) return false;
    }

    // A conditional left open at the end makes the script invalid, whatever is on the stack.
    return vfExec.empty();
}

}  // namespace

// Elements of any length are accepted, unlike in the numeric casts. The bytes 00 80 are false as
// negative zero, but 80 00 is true, since there 80 is not the last byte.
bool CastToBool(const valtype& vch) {
    for (size_t i = 0; i < vch.size(); i++) {
        if (vch[i] != 0) {
            // Negative zero is false.
            if (i == vch.size() - 1 && vch[i] == 0x80) return false;
            return true;
        }
    }
    return false;
}

CBigNum CastToBigNum(const valtype& vch) {
    if (vch.size() > MAX_NUMERIC_OPERAND_SIZE) throw std::runtime_error("CastToBigNum() : overflow");
    // Non-minimal encodings are accepted: the byte form reads them by value.
    return CBigNum(vch);
}

// RunScript tests the depth before it pops, so the exception is a backstop; pop_back on an empty
// vector would be undefined behaviour.
void popstack(std::vector<valtype>& stack) {
    if (stack.empty()) throw std::runtime_error("popstack() : stack empty");
    stack.pop_back();
}

bool EvalScript(std::vector<valtype>& stack, const CScript& script, const CTransaction& txTo,
                unsigned int nIn, int nHashType) {
    if (script.size() > MAX_SCRIPT_SIZE) return false;
    try {
        return RunScript(stack, script, txTo, nIn, nHashType);
    } catch (const std::bad_alloc&) {
        // Memory ran short: that says nothing of the script, and a verdict of false would
        // mark a sound block or transaction invalid and score the peer that sent it.
        throw;
    } catch (...) {
        // This also takes the exceptions from stacktop, popstack and the numeric casts, so a
        // malformed operand is an ordinary script failure.
        return false;
    }
}

// The unlocking script's results become the locking script's operands. For a script-hash output a
// third run follows: if the unlocking script pushes a signature and a redeem script, the locking
// script checks the hash of the latter, which is then taken off the copy and run with the
// signature as its operand.
bool VerifyScript(const CScript& scriptSig, const CScript& scriptPubKey, const CTransaction& txTo,
                  unsigned int nIn, int nHashType) {
    std::vector<valtype> stack, stackCopy;
    // Room for a pay-to-key-hash spend's deepest stack, so that it grows without moving.
    stack.reserve(4);
    if (!EvalScript(stack, scriptSig, txTo, nIn, nHashType)) return false;
    // Only a script-hash output runs the unlocking script's pushes a second time.
    const bool fPayToScriptHash = scriptPubKey.IsPayToScriptHash();
    // The copy has to be taken between the two runs, because the locking script consumes the
    // serialized redeem script.
    if (fPayToScriptHash) stackCopy = stack;
    if (!EvalScript(stack, scriptPubKey, txTo, nIn, nHashType)) return false;
    // Only the top element decides; others may remain below it.
    if (stack.empty() || !CastToBool(stack.back())) return false;

    if (fPayToScriptHash) {
        // Anything but pushes would let the unlocking script compute the redeem script
        // the hash was checked against.
        if (!scriptSig.IsPushOnly()) return false;
        // The hash check above needed an element, so the copy cannot be empty here.
        if (stackCopy.empty()) return false;
        const valtype& pubKeySerialized = stackCopy.back();
        // The script must be built before the pop, which destroys the element pubKeySerialized
        // refers to.
        CScript pubKey2(pubKeySerialized.begin(), pubKeySerialized.end());
        stackCopy.pop_back();
        if (!EvalScript(stackCopy, pubKey2, txTo, nIn, nHashType)) return false;
        return !stackCopy.empty() && CastToBool(stackCopy.back());
    }
    return true;
}

// Hashes txFrom on every call; a caller that already has the hash, or checks several inputs
// against one transaction, can use the other form.
bool VerifySignature(const CTransaction& txFrom, const CTransaction& txTo, unsigned int nIn,
                     int nHashType) {
    return VerifySignature(txFrom, txFrom.GetHash(), txTo, nIn, nHashType);
}

bool VerifySignature(const CTransaction& txFrom, const uint256& hashFrom, const CTransaction& txTo,
                     unsigned int nIn, int nHashType) {
    // The index is the caller's duty, while a mismatch between the two transactions is an ordinary
    // false result. hashFrom must be txFrom's own hash, as it is not recomputed here.
    SCRIPT_CONTRACT(nIn < txTo.vin.size());
    const CTxIn& txin = txTo.vin[nIn];
    // The output index comes from the spending transaction, so it is checked before it is used on
    // txFrom's outputs.
    if (txin.prevout.n >= txFrom.vout.size()) return false;
    const CTxOut& txout = txFrom.vout[txin.prevout.n];
    if (txin.prevout.hash != hashFrom) return false;
    return VerifyScript(txin.scriptSig, txout.scriptPubKey, txTo, nIn, nHashType);
}
