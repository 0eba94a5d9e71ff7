// The texts and icon names of the main window's status indicators, apart from the
// window so that their thresholds can be checked on their own. Translated in the
// context CaldrixGUI; plural forms come from the catalogue. Pure functions; nothing
// throws.
#pragma once

#include <QString>

#include <cstdint>

namespace StatusTexts {

// ":/icons/connect_0" to ":/icons/connect_4". The count is compared as unsigned, so a
// negative count shows the fullest icon.
QString ConnectionIcon(int count);
// "%n second(s) ago" … "%n day(s) ago"; empty for an age of zero or less (a block
// dated in the future).
QString BlockAgeText(int64_t secs);
// "%n second(s)" … "%n day(s)".
QString StakingTimeText(uint32_t secs);
// Seconds to the expected reward: spacing × network weight ÷ own weight on 64-bit
// integers, cut to 32 bits. The weight must not be 0.
uint32_t ExpectedStakingTime(uint64_t nTargetSpacing, uint64_t nNetworkWeight, uint64_t nWeight);

}  // namespace StatusTexts
