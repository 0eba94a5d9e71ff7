/*
 * Turns an RSA modulus, a text and a security level into a full parameter set by hashing them into
 * seeds and searching for primes and generators from there. CalculateParams drives the work: the
 * coin group comes first, because the serial-number group and the coin bounds are computed from
 * its modulus. Each search takes a seed, moves it forward after use and hands the result to the
 * next step, so the order of calls and the size of each seed step decide every later number.
 * Changing either gives different parameters for the same input.
 */
#include "ombrin/paramgen.h"

#include "support/hash.h"

namespace libombrin {

namespace {

// Search limits; each bounds a loop whose every step is a fresh, deterministic candidate.
const uint32_t kMaxPrimeAttempts = 10000;
const uint32_t kMaxGeneratorAttempts = 9999;
const uint32_t kMaxSchnorrMultipliers = 9999;

CBigNum PowerOfTwo(uint32_t nBits) { return CBigNum(1) << nBits; }

uint256 AddToSeed(const uint256& seed, uint64_t n) {
    uint256 ret = seed;
    ret += n;
    return ret;
}

// One place fixes the stream type and version, so all seeds are hashed over the same serialized
// form.
CHashWriter NewHasher() { return CHashWriter(SERIAL_HASH, SERIAL_DEFAULT_VERSION); }

// The checks every derived group passes before it is handed out.
bool IsValidGroup(const IntegerGroupParams& group) {
    // A generator whose groupOrder-th power is 1 has an order dividing that prime, so its order is
    // 1 or groupOrder. The remaining tests rule out the element 1, and g and h must differ for
    // commitments to have two bases.
    return group.modulus.isPrime(0) && group.groupOrder.isPrime(0) &&
           group.g.pow_mod(group.groupOrder, group.modulus).isOne() &&
           group.h.pow_mod(group.groupOrder, group.modulus).isOne() &&
           !group.g.pow_mod(CBigNum(100), group.modulus).isOne() &&
           !group.h.pow_mod(CBigNum(100), group.modulus).isOne() && group.g != group.h && !group.g.isOne();
}

}  // namespace

void CalculateParams(Params& params, const CBigNum& N, const std::string& aux, uint32_t securityLevel) {
    // Cleared before anything can throw, so a params object that is reused and then fails does not
    // keep a flag from its earlier contents.
    params.initialized = false;
    params.accumulatorParams.initialized = false;

    const uint32_t NLen = N.bitSize();
    if (NLen < 1023) throw OmbrinException("Modulus must be at least 1023 bits");
    if (securityLevel < 80) throw OmbrinException("Security level must be at least 80 bits.");

    params.accumulatorParams.accumulatorModulus = N;

    uint32_t pLen = 0, qLen = 0;
    // The coin modulus must be at least two bits shorter than N. Level 80 asks for 1024 bits, so N
    // needs 1026 bits or more to get past this call.
    calculateGroupParamLengths(NLen - 2, securityLevel, pLen, qLen);

    params.coinCommitmentGroup =
        deriveIntegerGroupParams(calculateSeed(N, aux, securityLevel, "COIN_COMMITMENT_GROUP"), pLen, qLen);

    // The serial-number group's order is the coin group's modulus, so that a coin's
    // commitment formula can sit in its exponent.
    params.serialNumberGroup = deriveIntegerGroupFromOrder(params.coinCommitmentGroup.modulus);

    // At level 80 qLen is 256, which gives this group a 556-bit modulus and a 257-bit order.
    params.accumulatorParams.internalCommitmentGroup = deriveIntegerGroupParams(
        calculateSeed(N, aux, securityLevel, "ACCUMULATOR_INTERNAL_COMMITMENT_GROUP"), qLen + 300, qLen + 1);

    // Two independent quadratic residues: each from a seed under a label of its own.
    uint32_t iterations = 0;
    // NLen - 1 bits keep x below N without a reduction. Squaring x modulo N then makes the result
    // a quadratic residue; y is treated the same way.
    const CBigNum x =
        generateIntegerFromSeed(NLen - 1, calculateSeed(N, aux, securityLevel, "ACCUMULATOR_QRN_COMMITMENT_GROUPG"), iterations);
    params.accumulatorParams.qrnCommitmentGroup.g = x.pow_mod(CBigNum(2), N);
    const CBigNum y =
        generateIntegerFromSeed(NLen - 1, calculateSeed(N, aux, securityLevel, "ACCUMULATOR_QRN_COMMITMENT_GROUPH"), iterations);
    params.accumulatorParams.qrnCommitmentGroup.h = y.pow_mod(CBigNum(2), N);

    params.accumulatorParams.accumulatorBase = CBigNum(31).pow_mod(CBigNum(2), N);

    params.accumulatorParams.maxCoinValue = params.coinCommitmentGroup.modulus;
    // For a 1024-bit coin modulus the lower bound is 2^(512 + 3) = 2^515.
    params.accumulatorParams.minCoinValue = PowerOfTwo(params.coinCommitmentGroup.modulus.bitSize() / 2 + 3);

    params.accumulatorParams.initialized = true;
    params.initialized = true;
}

void calculateGroupParamLengths(uint32_t maxPLen, uint32_t securityLevel, uint32_t& pLen, uint32_t& qLen) {
    pLen = qLen = 0;
    // The lengths are worked out in locals and copied to the outputs after the last check, which
    // keeps both outputs at 0 on a throw. Level 112 with a 2048-bit N, for instance, arrives with
    // maxPLen 2046 and is refused, as it needs 2048.
    uint32_t p = 0, q = 0;
    if (securityLevel < 80) {
        throw OmbrinException("Security level must be at least 80 bits.");
    } else if (securityLevel == 80) {
        p = 1024;
        q = 256;
    } else if (securityLevel <= 112) {
        p = 2048;
        q = 256;
    } else if (securityLevel <= 128) {
        p = 3072;
        q = 320;
    } else {
        throw OmbrinException("Security level not supported.");
    }
    if (maxPLen < p) throw OmbrinException("Modulus size is too small for this security level.");
    pLen = p;
    qLen = q;
}

uint256 calculateSeed(const CBigNum& N, const std::string& aux, uint32_t securityLevel, const std::string& label) {
    CHashWriter hasher = NewHasher();
    // The separators mark where one field ends: without them, an aux and label pair could run
    // together with another pair split at a different point. The label gives each use its own seed
    // from the same N.
    hasher << N << HASH_SEPARATOR << securityLevel << HASH_SEPARATOR << aux << HASH_SEPARATOR << label;
    return hasher.GetHash();
}

uint256 calculateHash(const uint256& input) {
    CHashWriter hasher = NewHasher();
    hasher << input;
    return hasher.GetHash();
}

CBigNum generateIntegerFromSeed(uint32_t numBits, const uint256& seed, uint32_t& numIterations) {
    // Rounds up to whole 256-bit hashes: 256 bits take 1, 257 take 2 and 1024 take 4. Callers add
    // this count plus one to the seed, so the next number starts past the hashes used here.
    numIterations = (numBits + 255) / 256;
    if (numBits == 0) return CBigNum(0);
    CBigNum result(0);
    for (uint32_t count = 0; count < numIterations; count++)
        result += CBigNum(calculateHash(AddToSeed(seed, count))) << (256 * count);
    // The remainder is below 2^(numBits - 1), so adding top sets the highest bit without a carry.
    // For numBits = 8 the result lies between 128 and 255.
    const CBigNum top = PowerOfTwo(numBits - 1);
    return top + (result % top);
}

bool primalityTestByTrialDivision(uint32_t candidate) { return CBigNum(candidate).isPrime(0); }

CBigNum generateRandomPrime(uint32_t primeBitLen, const uint256& inSeed, uint256& outSeed,
                            uint32_t& primeGenCounter) {
    if (primeBitLen < 2) throw OmbrinException("Prime length is too short");

    // The recursion ends here. A 256-bit request goes down through 129, 66, 34 and 18 bits, and
    // the 18-bit prime is found directly; the larger ones are then built on it in reverse order.
    if (primeBitLen <= 32) {
        uint256 primeSeed = inSeed;
        primeGenCounter = 0;
        while (primeGenCounter < 4 * primeBitLen) {
            uint32_t iterations = 0;
            const CBigNum c = generateIntegerFromSeed(primeBitLen, primeSeed, iterations);
            primeGenCounter++;
            // Setting the lowest bit makes the candidate odd. For length 2, both 2 and 3 become 3.
            const uint32_t intc = (uint32_t)c.getulong() | 1u;
            primeSeed = AddToSeed(primeSeed, iterations + 1);
            if (primalityTestByTrialDivision(intc)) {
                outSeed = primeSeed;
                return CBigNum(intc);
            }
        }
        throw OmbrinException("Unable to find prime in Shawe-Taylor algorithm");
    }

    // Build a prime of about half the length, then search c = 2*t*c0 + 1 and prove each
    // candidate prime with Pocklington's test on c0.
    const CBigNum c0 = generateRandomPrime((primeBitLen + 1) / 2 + 1, inSeed, outSeed, primeGenCounter);
    uint32_t iterations = 0;
    const CBigNum x = generateIntegerFromSeed(primeBitLen, outSeed, iterations);
    outSeed = AddToSeed(outSeed, iterations + 1);

    const CBigNum twoC0 = CBigNum(2) * c0;
    const CBigNum limit = PowerOfTwo(primeBitLen);
    CBigNum t = x / twoC0;
    for (uint32_t attempt = 0; attempt < kMaxPrimeAttempts; attempt++) {
        if (twoC0 * t > limit) t = (limit - CBigNum(1)) / twoC0;
        const CBigNum c = twoC0 * t + CBigNum(1);
        primeGenCounter++;

        CBigNum a = generateIntegerFromSeed(c.bitSize(), outSeed, iterations);
        // Brings the base into the range 2 to c - 2, leaving out 0, 1 and c - 1, which would tell
        // nothing about c.
        a = CBigNum(2) + (a % (c - CBigNum(3)));
        outSeed = AddToSeed(outSeed, iterations + 1);

        // Since c - 1 = 2 * t * c0, z raised to c0 is a^(c - 1), which is 1 for a prime c. With c0
        // = 5, t = 1 and a = 2, c is 11, z is 4, gcd(11, 3) is 1 and 4^5 mod 11 is 1, so 11 is
        // returned.
        const CBigNum z = a.pow_mod(CBigNum(2) * t, c);
        if (c.gcd(z - CBigNum(1)).isOne() && z.pow_mod(c0, c).isOne()) return c;
        t += CBigNum(1);
    }
    throw OmbrinException("Unable to generate random prime (too many tests)");
}

void calculateGroupModulusAndOrder(const uint256& seed, uint32_t pLen, uint32_t qLen, CBigNum& resultModulus,
                                   CBigNum& resultGroupOrder, uint256& resultPseed, uint256& resultQseed) {
    uint256 qSeed, pSeed;
    uint32_t qgenCounter = 0, pgenCounter = 0;
    const CBigNum q = generateRandomPrime(qLen, seed, qSeed, qgenCounter);
    // Continues from qSeed, so p0 depends on how the search for q ended. For pLen = 1024, p0 has
    // 513 bits, over half of p, which the primality proof below relies on.
    const CBigNum p0 = generateRandomPrime((pLen + 1) / 2 + 1, qSeed, pSeed, pgenCounter);
    const uint32_t oldCounter = pgenCounter;

    uint32_t iterations = 0;
    CBigNum x = generateIntegerFromSeed(pLen, pSeed, iterations);
    pSeed = AddToSeed(pSeed, iterations + 1);
    const CBigNum top = PowerOfTwo(pLen - 1);
    x = top + (x % top);

    const CBigNum twoQP0 = CBigNum(2) * q * p0;
    const CBigNum limit = PowerOfTwo(pLen);
    CBigNum t = x / twoQP0;
    // The counter goes on from the p0 search, so the limit is raised by oldCounter. This leaves 4
    // * pLen + 1 candidates, 4097 for a 1024-bit modulus.
    for (; pgenCounter <= 4 * pLen + oldCounter; pgenCounter++) {
        // A candidate beyond pLen bits sends t back to the low end of the range, where the search
        // continues.
        if (twoQP0 * t + CBigNum(1) > limit) t = top / twoQP0;
        const CBigNum p = twoQP0 * t + CBigNum(1);

        CBigNum a = generateIntegerFromSeed(pLen, pSeed, iterations);
        pSeed = AddToSeed(pSeed, iterations + 1);
        a = CBigNum(2) + (a % (p - CBigNum(3)));

        const CBigNum z = a.pow_mod(CBigNum(2) * t * q, p);
        // The same proof as in generateRandomPrime, with p0 as the known prime factor of p - 1.
        // The factor q in the exponent belongs to p - 1 too, which gives the group its subgroup of
        // order q.
        if (p.gcd(z - CBigNum(1)).isOne() && z.pow_mod(p0, p).isOne()) {
            resultModulus = p;
            resultGroupOrder = q;
            resultPseed = pSeed;
            resultQseed = qSeed;
            return;
        }
        t += CBigNum(1);
    }
    throw OmbrinException("Unable to generate a prime modulus for the group");
}

uint256 calculateGeneratorSeed(const uint256& seed, const uint256& pSeed, const uint256& qSeed,
                               const std::string& label, uint32_t index, uint32_t count) {
    CHashWriter hasher = NewHasher();
    hasher << seed << HASH_SEPARATOR << pSeed << HASH_SEPARATOR << qSeed << HASH_SEPARATOR << label << HASH_SEPARATOR << index
           << HASH_SEPARATOR << count;
    return hasher.GetHash();
}

CBigNum calculateGroupGenerator(const uint256& seed, const uint256& pSeed, const uint256& qSeed,
                                const CBigNum& modulus, const CBigNum& groupOrder, uint32_t index) {
    if (index > 255) throw OmbrinException("Invalid index for group generation");
    // Raising to (modulus - 1) / groupOrder moves W into the subgroup. With modulus 23 and order
    // 11, e is 2, so W = 5 gives 25 mod 23 = 2, and 2^11 mod 23 is 1.
    const CBigNum e = (modulus - CBigNum(1)) / groupOrder;
    for (uint32_t count = 1; count <= kMaxGeneratorAttempts; count++) {
        const CBigNum W(calculateGeneratorSeed(seed, pSeed, qSeed, "ggen", index, count));
        const CBigNum generator = W.pow_mod(e, modulus);
        // Results 0 and 1 generate nothing, so the next count is hashed instead.
        if (generator > CBigNum(1)) return generator;
    }
    throw OmbrinException("Unable to find a generator, too many attempts");
}

IntegerGroupParams deriveIntegerGroupParams(const uint256& seed, uint32_t pLen, uint32_t qLen) {
    IntegerGroupParams result;
    uint256 pSeed, qSeed;
    calculateGroupModulusAndOrder(seed, pLen, qLen, result.modulus, result.groupOrder, pSeed, qSeed);
    // Index 1 for g and 2 for h feed different hashes, so the derivation itself yields no exponent
    // that links the two.
    result.g = calculateGroupGenerator(seed, pSeed, qSeed, result.modulus, result.groupOrder, 1);
    result.h = calculateGroupGenerator(seed, pSeed, qSeed, result.modulus, result.groupOrder, 2);

    // Rounding t down can put the modulus just under 2^(pLen - 1), one bit short, so the lengths
    // are checked as well as the group.
    if ((uint32_t)result.modulus.bitSize() < pLen || (uint32_t)result.groupOrder.bitSize() < qLen ||
        !IsValidGroup(result))
        throw OmbrinException("Group parameters are not valid");
    return result;
}

IntegerGroupParams deriveIntegerGroupFromOrder(const CBigNum& groupOrder) {
    IntegerGroupParams result;
    result.groupOrder = groupOrder;

    bool fFound = false;
    // For order 11, k = 1 already gives the prime 23. The loop condition stops the search before
    // another k can overwrite the modulus found.
    for (uint32_t k = 1; k <= kMaxSchnorrMultipliers && !fFound; k++) {
        result.modulus = groupOrder * CBigNum(2 * k) + CBigNum(1);
        fFound = result.modulus.isPrime(256);
    }
    if (!fFound) throw OmbrinException("Too many attempts to generate Schnorr group.");

    // No prime search supplies seeds here, so they form a hash chain that starts from the order.
    const uint256 seed = calculateSeed(groupOrder, "", 128, "");
    const uint256 pSeed = calculateHash(seed);
    const uint256 qSeed = calculateHash(pSeed);
    result.g = calculateGroupGenerator(seed, pSeed, qSeed, result.modulus, result.groupOrder, 1);
    result.h = calculateGroupGenerator(seed, pSeed, qSeed, result.modulus, result.groupOrder, 2);

    if (!IsValidGroup(result)) throw OmbrinException("Group parameters are not valid");
    return result;
}

}  // namespace libombrin
