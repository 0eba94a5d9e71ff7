/*
 * Turns raw counts and durations into icon names and translated phrases. The threshold chains run
 * from small to large and the first match wins, so the order of the tests matters.
 * ExpectedStakingTime gives seconds in the type StakingTimeText takes.
 */
#include "gui/statustexts.h"

#include <QCoreApplication>

namespace StatusTexts {

namespace {

// The texts are marked for lupdate where they are chosen; the lookup is the window's.
QString Plural(const char* text, int64_t n)
{
    return QCoreApplication::translate("CaldrixGUI", text, nullptr, static_cast<int>(n));
}

}  // namespace

QString ConnectionIcon(int count)
{
    // A count of -1 becomes 4294967295 here and passes every limit below.
    const unsigned int n = static_cast<unsigned int>(count);
    if (n == 0) return QStringLiteral(":/icons/connect_0");
    if (n < 4) return QStringLiteral(":/icons/connect_1");
    if (n < 7) return QStringLiteral(":/icons/connect_2");
    if (n < 10) return QStringLiteral(":/icons/connect_3");
    return QStringLiteral(":/icons/connect_4");
}

QString BlockAgeText(int64_t secs)
{
    if (secs <= 0) return QString();
    if (secs < 60) return Plural(QT_TRANSLATE_N_NOOP("CaldrixGUI", "%n second(s) ago"), secs);
    if (secs < 60 * 60) return Plural(QT_TRANSLATE_N_NOOP("CaldrixGUI", "%n minute(s) ago"), secs / 60);
    // Integer division drops the remainder: 7199 seconds read as 1 hour, not 2.
    if (secs < 24 * 60 * 60) return Plural(QT_TRANSLATE_N_NOOP("CaldrixGUI", "%n hour(s) ago"), secs / (60 * 60));
    return Plural(QT_TRANSLATE_N_NOOP("CaldrixGUI", "%n day(s) ago"), secs / (24 * 60 * 60));
}

QString StakingTimeText(uint32_t secs)
{
    // Unlike a block age, zero still gives a text here.
    if (secs < 60) return Plural(QT_TRANSLATE_N_NOOP("CaldrixGUI", "%n second(s)"), secs);
    if (secs < 60 * 60) return Plural(QT_TRANSLATE_N_NOOP("CaldrixGUI", "%n minute(s)"), secs / 60);
    if (secs < 24 * 60 * 60) return Plural(QT_TRANSLATE_N_NOOP("CaldrixGUI", "%n hour(s)"), secs / (60 * 60));
    return Plural(QT_TRANSLATE_N_NOOP("CaldrixGUI", "%n day(s)"), secs / (24 * 60 * 60));
}

uint32_t ExpectedStakingTime(uint64_t nTargetSpacing, uint64_t nNetworkWeight, uint64_t nWeight)
{
    // Multiplying first keeps the fraction of the weight ratio: 60 * 1000 / 400 gives 150, while
    // dividing first would give 120.
    return static_cast<uint32_t>(nTargetSpacing * nNetworkWeight / nWeight);
}

}  // namespace StatusTexts
